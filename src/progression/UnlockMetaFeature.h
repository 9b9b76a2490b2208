#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Managers {

// Content an unlock announcement can name: the item slots, the named features of the main page,
// and the dungeon and hero pages. Members share their names with ItemType, MetaFeatureType and
// WindowStateType members, and are matched with them by name, never by number.
enum class UnlockMetaFeature : int32_t {
    None = 0,
    MeleeBuff = 1,
    MeleeGem = 2,
    RangedUnit = 3,
    RangedBuff = 4,
    RangedGem = 5,
    MagicUnit = 6,
    MagicBuff = 7,
    MagicGem = 8,
    SupportUnit = 9,
    SupportBuff = 10,
    SupportGem = 11,
    Blessing = 12,
    AutoSummon = 13,
    IdleRewards = 14,
    Dungeons = 15,
    Heroes = 16,
    Talents = 17,
};

}  // namespace Code::Managers

SOULMARCH_ENUM_NAMES(Code::Managers::UnlockMetaFeature, None, MeleeBuff, MeleeGem, RangedUnit, RangedBuff, RangedGem,
                     MagicUnit, MagicBuff, MagicGem, SupportUnit, SupportBuff, SupportGem, Blessing, AutoSummon,
                     IdleRewards, Dungeons, Heroes, Talents)
