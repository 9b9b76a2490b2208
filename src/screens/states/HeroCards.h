#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "src/data/enums/UnitType.h"
#include "src/widgets/items/UnitCardItemData.h"

namespace Code::Data::GameplayData {
class HeroUpgradeInstance;
}

namespace Code::StateManagement {

// Builds the hero card records of the heroes page and the hero window from the managers: a
// hero's card of the list and a deck slot's card.
class HeroCards {
public:
    using UnitType = Code::Data::GameplayData::UnitType;
    using HeroColors = std::map<UnitType, engine::Color>;

    // The hero's colour from the table; a hero without one is a data fault, shown in white.
    static engine::Color HeroColor(const HeroColors& colors, UnitType hero);
    static Code::UI::Items::UnitCardItemData HeroCard(UnitType hero, engine::Color heroColor);
    // A deck slot by its unlock key ("FirstSlot" .. "FourthSlot") with the hero row placed there.
    static Code::UI::Items::UnitCardItemData DeckSlot(const std::string& slotKey,
                                                      const Code::Data::GameplayData::HeroUpgradeInstance* row,
                                                      const HeroColors& colors);
    static constexpr const char* kSlotKeys[4] = {"FirstSlot", "SecondSlot", "ThirdSlot", "FourthSlot"};
};

}  // namespace Code::StateManagement
