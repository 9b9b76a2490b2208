#pragma once

namespace Code::StateManagement {

// The placeholder views of the main screen's own windows, laid out in code: the equipped-item,
// auto-summon, altar upgrade and idle reward windows, with their row templates.
class MainScreenWindows {
public:
    static constexpr const char* kSummonProbabilityRow = "UI/Items/SummonProbabilityItem";
    static constexpr const char* kAutoSummonRow = "UI/Items/AutoSummonItem";

    // Paths that already have a template keep it.
    static void RegisterTemplates();
};

}  // namespace Code::StateManagement
