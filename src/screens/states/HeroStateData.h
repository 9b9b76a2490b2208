#pragma once

#include <string>
#include <vector>

#include "src/widgets/items/UnitCardItemData.h"

namespace Code::StateManagement {

// What the heroes page shows: the four deck slots, the army's combat power with the deck heroes,
// one card per hero in unlock order, and whether any hero can be upgraded.
struct HeroStateData {
    std::vector<Code::UI::Items::UnitCardItemData> deckCards;
    std::string combatText;
    std::vector<Code::UI::Items::UnitCardItemData> unitCards;
    bool hasUpgrade = false;
};

}  // namespace Code::StateManagement
