#pragma once

namespace Code::StateManagement {

class DungeonController;
class DungeonsSelectionController;

// The placeholder interface of the dungeon pages, laid out in code: the selection page with its
// three cards, the battle page's caption and leave button, the info and end windows and their
// reward cell.
class DungeonLayout {
public:
    static constexpr const char* kRewardItem = "UI/Items/RewardItem";

    // The two windows and the reward cell; paths that already have a template keep it.
    static void RegisterTemplates();
    // The selection page view of the scene "DungeonsSelection".
    static DungeonsSelectionController* BuildSelectionPage();
    // The battle page view of the scene "Dungeon" (the battlefield comes with the scene).
    static DungeonController* BuildDungeonPage();
};

}  // namespace Code::StateManagement
