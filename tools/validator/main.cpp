// validate-data [ASSETS_DIR]: checks the designer data set; exit 0 when it is sound, 1 with the
// full report otherwise.
#include <iostream>
#include <optional>
#include <string>

#include "src/core/GameFolders.h"

#include "src/data/validation/GameDataValidator.h"

namespace {

constexpr const char* kUsage =
    "usage: validate-data [ASSETS_DIR]\n"
    "Checks the game's designer data in ASSETS_DIR (by default the assets found next to the\n"
    "program); exit 0 when it is sound, 1 with every fault by file, row and field.\n";

}  // namespace

int main(int argc, char** argv) {
    // Has to run before the dash check below, which would otherwise turn --help into a usage error
    // with exit 2.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // rfind with position 0 can match only at the start, so this is a prefix test; a folder named
    // -data must be given as ./-data.
    if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
        std::cerr << kUsage;
        return 2;
    }
    std::optional<std::filesystem::path> root;
    if (argc > 1) root = std::filesystem::path(argv[1]);
    else root = Code::Core::GameFolders::FindAssets();
    // Empty only when no argument was given and the search failed; a path from the command line
    // reaches the validator unchecked.
    if (!root) {
        std::cerr << "validate-data: the game's data was not found next to the program; give ASSETS_DIR\n";
        return 2;
    }
    std::vector<Code::Tools::Violation> violations = Code::Tools::ValidateGameData(*root);
    if (violations.empty()) {
        std::cout << "Designer data at " << root->string() << " is valid.\n";
        return 0;
    }
    // Goes to stdout, unlike the exit 2 messages on stderr, so a redirected report holds only
    // findings.
    std::cout << Code::Tools::FormatViolationReport(violations);
    return 1;
}
