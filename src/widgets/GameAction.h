/*
 * Defines the numbered actions that buttons and code send to the page machine, and registers their
 * names for the JSON enum support. The enum and the name list have to be kept in step by hand.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::StateManagement {

// What buttons and code ask of the current page.
enum class GameAction : int32_t {
    // Numbering starts at 1, so a value-initialised GameAction{} equals no named action. The value
    // 7 is not used, which is why every number is written out: implicit counting would shift
    // Refresh and those after it.
    DebugMenu = 1, Pause = 2, MainGameplay = 3, Resume = 4, Win = 5, Lose = 6, Previous = 8, Refresh = 9,
    FloatingInfoLine = 10, SkipBattle = 11, Gameplay = 12, Meta = 13, TrainSpeed = 14, BaseHP = 15, Upgrade = 16,
    UnitSelection = 17, UnitSpawn = 18, Evolve = 19, DeckCardSelection = 20, StorageCapacity = 21,
    MeleeUnitInfo = 22, RangedUnitInfo = 23, SpecialUnitInfo = 24, Merge = 25, NeedGravity = 26, Battle = 27,
    SetUI = 28, Summon = 29, UpdateInventory = 30, SummonPanel = 31, StartAutoSummon = 32, FinishAutoSummon = 33,
    AutoSummon = 34, OpenItemPanel = 35, SummoningSequence = 36, SkipSummoning = 37, OfflineReward = 38,
    Dungeon = 39, DungeonsSelection = 40, Update = 41, Leave = 42, UnitInfo = 43, BuyCards = 44, Equip = 45,
    Hero = 46, Talents = 47, TalentSelection = 48, BuyTalent = 49, Retry = 50, OnDungeonWindowClose = 51,
    ExtraSummon = 52, InventoryItemInfo = 53,
};

}  // namespace Code::StateManagement

// Stands outside the namespace and therefore takes the qualified type name. The names follow the
// order of the enum; an action added above needs its name added here too.
SOULMARCH_ENUM_NAMES(Code::StateManagement::GameAction, DebugMenu, Pause, MainGameplay, Resume, Win, Lose, Previous,
                     Refresh, FloatingInfoLine, SkipBattle, Gameplay, Meta, TrainSpeed, BaseHP, Upgrade, UnitSelection,
                     UnitSpawn, Evolve, DeckCardSelection, StorageCapacity, MeleeUnitInfo, RangedUnitInfo,
                     SpecialUnitInfo, Merge, NeedGravity, Battle, SetUI, Summon, UpdateInventory, SummonPanel,
                     StartAutoSummon, FinishAutoSummon, AutoSummon, OpenItemPanel, SummoningSequence, SkipSummoning,
                     OfflineReward, Dungeon, DungeonsSelection, Update, Leave, UnitInfo, BuyCards, Equip, Hero, Talents,
                     TalentSelection, BuyTalent, Retry, OnDungeonWindowClose, ExtraSummon, InventoryItemInfo)
