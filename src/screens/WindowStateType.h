/*
 * Names the kinds of modal window and hands the same list to SOULMARCH_ENUM_NAMES.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::StateManagement {

// The kinds of modal window; eleven of them have a window state.
enum class WindowStateType : int32_t {
    // Only None has a written value and the rest count up from it, Pause 1 to InventoryItemInfo
    // 20, so a kind put in the middle renumbers those after it.
    None = 0, Pause, Settings, SkillSelection, Reward, Unlock, NewContent, MeleeUnitInfo, RangedUnitInfo,
    SpecialUnitInfo, UnitEvolved, ItemInfo, ItemInfoCompare, SummonUpgrade, AutoSummon, IdleRewards, DungeonInfo,
    DungeonEnd, HeroInfo, UnitCardReward, InventoryItemInfo,
};

}  // namespace Code::StateManagement

// Repeats the enumerators by hand; a kind added or renamed above has to be changed here too.
SOULMARCH_ENUM_NAMES(Code::StateManagement::WindowStateType, None, Pause, Settings, SkillSelection, Reward, Unlock,
                     NewContent, MeleeUnitInfo, RangedUnitInfo, SpecialUnitInfo, UnitEvolved, ItemInfo, ItemInfoCompare,
                     SummonUpgrade, AutoSummon, IdleRewards, DungeonInfo, DungeonEnd, HeroInfo, UnitCardReward,
                     InventoryItemInfo)
