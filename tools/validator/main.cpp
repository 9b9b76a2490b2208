// validate-data [ASSETS_DIR]: checks the designer data set; exit 0 when it is sound, 1 with the
// full report otherwise.
#include <iostream>

#include "tools/validator/GameDataValidator.h"

int main(int argc, char** argv) {
    std::filesystem::path root = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(SOULMARCH_ASSETS_DIR);
    if (argc > 2) {
        std::cerr << "usage: validate-data [ASSETS_DIR]\n";
        return 2;
    }
    std::vector<Code::Tools::Violation> violations = Code::Tools::ValidateGameData(root);
    if (violations.empty()) {
        std::cout << "Designer data at " << root.string() << " is valid.\n";
        return 0;
    }
    std::cout << Code::Tools::FormatViolationReport(violations);
    return 1;
}
