#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/core/events/EventFieldTypes.h"
#include "src/data/enums/ContentType.h"
#include "src/data/enums/DungeonType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/UnitType.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/UnlockCondition.h"

namespace Code::Managers {

class StageManager;

// Decides which content the player may use: every gate of the designer data compared with the
// campaign progress at each call, the lock texts of locked content, the unlocked hero slots,
// and which unlock announcements were acknowledged (one integer key per content).
class UnlockManager : public BaseManager {
public:
    using UnitType = Code::Data::GameplayData::UnitType;
    using ItemType = Code::Data::GameplayData::ItemType;
    using DungeonType = Code::Data::GameplayData::DungeonType;
    using ContentType = Code::Data::GameplayData::ContentType;
    using UnlockType = Code::Data::GameplayData::UnlockType;

    // The campaign progress the gates are compared with; read afresh at every call.
    void SetDependencies(const StageManager* stageManager) { stageManager_ = stageManager; }

    // Reads the gates of "Data/SO/DataCollection/UnlockableCollection". A second row for one key,
    // or a content name that is no member of its enumeration, throws std::runtime_error.
    void Init() override;

    // Feature rule: named features, item types and item buffs.
    bool IsFeatureAvailable(std::string_view key) const;
    bool IsMetaFeatureUnlocked(MetaFeatureType type) const;
    bool IsItemUnlocked(ItemType type) const;
    bool IsBuffUnlocked(std::string_view buffType) const;
    // Unit rule: units, heroes and dungeon lines, named by member name or number.
    bool IsUnitUnlocked(std::string_view unitTypeString) const;
    bool IsHeroUnlocked(std::string_view unitTypeString) const;
    bool IsDungeonUnlocked(std::string_view dungeonTypeString) const;
    // Whether any unit condition other than the Archer's is met.
    bool IsSpecialUnitUnlocked() const;
    // Whether hero cards earned now have a hero to go to: the heroes feature is open and at least
    // one of the heroes is unlocked. The feature can open before the first hero does.
    bool CanHeroesTakeCards() const;
    // The progress comparison of the feature rule alone.
    bool IsConditionSatisfied(UnlockType type, int32_t value) const;

    std::string GetUnlockConditionText(Code::StateManagement::GameStateType state) const;
    std::string GetUnitUnlockText(UnitType specialUnit) const;
    std::string GetItemUnlockText(ItemType type) const;
    std::string GetMetaFeatureUnlockText(std::string_view metaFeatureType) const;
    std::string GetDungeonUnlockText(std::string_view dungeonTypeString) const;

    // The four hero slot features, in slot order.
    static constexpr const char* HeroSlotKeys[4] = {"FirstSlot", "SecondSlot", "ThirdSlot", "FourthSlot"};
    // How many of the four hero slot features are available, each counted by itself. A hero slot
    // is available when its gate passes or once its unlock was recorded under its own name: a
    // slot opened by the developer menu, or one that held a hero when the game started, stays
    // open across restarts.
    int32_t GetUnlockSlotCount() const;
    // Records a hero slot (one of HeroSlotKeys) as unlocked for good.
    void RecordHeroSlotUnlock(std::string_view slotKey);
    // The unit condition's value, 0 without one.
    int32_t GetUnlockValue(UnitType type) const;
    // Whether the item type opens at the nearest stage ahead among the item gates.
    bool IsNextUnlocking(ItemType type) const;
    bool ShowUnlockWindow(std::string_view contentKey, ContentType contentType) const;

    // Whether the unlock announcement of a content was acknowledged (the key holds 1).
    bool IsContentUnlocked(std::string_view contentKey) const;
    // Records the acknowledgement; the store is not flushed.
    void UnlockContent(std::string_view contentKey);

    // Opens every feature, item and buff gate for the rest of the run, and records the four hero
    // slots as unlocked, so that a deck filled while they were open keeps its heroes after a
    // restart.
    void Debug_UnlockAll();

    engine::OrderedMap<UnitType, UnlockCondition> unitUnlockConditions;
    engine::OrderedMap<std::string, UnlockCondition> metaFeatureUnlockConditions;
    engine::OrderedMap<ItemType, UnlockCondition> itemUnlockConditions;
    engine::OrderedMap<std::string, UnlockCondition> itemBuffUnlockConditions;
    engine::OrderedMap<DungeonType, UnlockCondition> dungeonUnlockConditions;
    bool isAllSkillsUnlocked_debug = false;

private:
    int32_t LastStageID() const;
    int32_t LastWaveID() const;
    bool FeatureRule(const UnlockCondition* condition) const;
    bool UnitRule(const UnlockCondition* condition) const;
    // "Beat\n" (or `beat`) and the name of the condition's stage, or "Locked".
    std::string StageText(const UnlockCondition* condition, std::string_view beat) const;

    const StageManager* stageManager_ = nullptr;
};

}  // namespace Code::Managers
