/*
 * Defines the actions a window button can send and registers their names for conversion between
 * enum and text.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::StateManagement {

// What window buttons ask of the open window.
enum class WindowAction : int32_t {
    // Values run on from 0, so inserting an entry in the middle renumbers those after it. None is
    // also what a value-initialised action holds.
    None = 0, Confirm, Exit, WatchVideo, Buy, Upgrade, Restart, Home, Reroll, Equip, Unequip, LevelUpEquipment,
    GetPatrol, GetQuickPatrol, ShowUnlocked, Skip, MuteMusic, MuteSfx, SkillTab, RewardsTab, PromoCode, RateUs,
    Select, FloatingText, Meta, Sell, Start, DropdownMenu, Dungeon, Sweep, Stop,
};

}  // namespace Code::StateManagement

// Repeats the enumerators by hand, so a new action has to be added here too.
SOULMARCH_ENUM_NAMES(Code::StateManagement::WindowAction, None, Confirm, Exit, WatchVideo, Buy, Upgrade, Restart, Home,
                     Reroll, Equip, Unequip, LevelUpEquipment, GetPatrol, GetQuickPatrol, ShowUnlocked, Skip, MuteMusic,
                     MuteSfx, SkillTab, RewardsTab, PromoCode, RateUs, Select, FloatingText, Meta, Sell, Start,
                     DropdownMenu, Dungeon, Sweep, Stop)
