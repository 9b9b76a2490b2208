// validate-data [ASSETS_DIR]: checks the designer data set; exit 0 when it is sound, 1 with the
// full report otherwise.
#include <iostream>
#include <optional>

#include "src/core/GameFolders.h"

#include "src/data/validation/GameDataValidator.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: validate-data [ASSETS_DIR]\n";
        return 2;
    }
    std::optional<std::filesystem::path> root;
    if (argc > 1) root = std::filesystem::path(argv[1]);
    else root = Code::Core::GameFolders::FindAssets();
    if (!root) {
        std::cerr << "validate-data: the game's data was not found next to the program; give ASSETS_DIR\n";
        return 2;
    }
    std::vector<Code::Tools::Violation> violations = Code::Tools::ValidateGameData(*root);
    if (violations.empty()) {
        std::cout << "Designer data at " << root->string() << " is valid.\n";
        return 0;
    }
    std::cout << Code::Tools::FormatViolationReport(violations);
    return 1;
}
