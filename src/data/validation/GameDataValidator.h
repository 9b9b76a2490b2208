#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Code::Tools {

// One broken rule of the designer data: which collection, which row (an id, a key or a
// position, empty for the collection as a whole), which field, and what is wrong.
struct Violation {
    std::string collection;
    std::string row;
    std::string field;
    std::string message;
};

// Loads every designer data file under assetsRoot and checks its rules and cross-references
// (cards to units, waves to enemies, stages to rewards, unlock rows to content, icon names to
// art, clip names to sounds, the campaign's order and difficulty). Returns every violation
// found, in collection order; an empty list means the data set is sound.
std::vector<Violation> ValidateGameData(const std::filesystem::path& assetsRoot);

// The report printed when the data is refused: one line per violation
// ("Collection [row] field: message") under a heading with the count; empty when none.
std::string FormatViolationReport(const std::vector<Violation>& violations);

}  // namespace Code::Tools
