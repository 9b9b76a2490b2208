#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/motion/Tween.h"
#include "engine/platform/RandomGenerator.h"
#include "src/abilities/InventorySaveData.h"
#include "src/battle/systems/IInventorySystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/battle/BaseSystem.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/ActionType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/data/instances/ItemInstance.h"

namespace engine {
class Transform;
}

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Data::GameplayData {
class AllyFormationCollection;
class UnitInstance;
}  // namespace Code::Data::GameplayData

namespace Code::Systems {

class IArmyServices;
class IStatsSystem;
struct BattleSystemFactory;
class MainGameplaySystem;

// The player's equipped item cards, one per slot, kept between runs under
// "InventorySaveData". Fields the army from the unit cards (with the gem copies and talent
// extras), swaps a category's units when its unit card is replaced, hands the other cards to
// the stats system, respawns and revives the army, lines it up in its formation, reckons its
// combat power and rolls the card a summon produces.
class InventorySystem : public IInventorySystem, public Code::Core::IBaseEventReceiver {
public:
    using UnitController = Code::Gameplay::Units::UnitController;
    using UnitControllerRef = engine::Ref<UnitController>;
    using ItemType = Code::Data::GameplayData::ItemType;
    using ItemInstance = Code::Data::GameplayData::ItemInstance;
    using UnitCategory = Code::Data::GameplayData::UnitCategory;
    using ActionType = Code::Data::GameplayData::ActionType;
    using RarityType = Code::Data::GameplayData::RarityType;
    using SpawnedUnits = engine::OrderedMap<UnitCategory, std::vector<UnitControllerRef>>;

    // The seconds between a stage or dungeon start and the army's respawn, on real time.
    static constexpr float RespawnDelay = 0.5f;

    // Without services of its own it reads the managers of Main.Instance.
    explicit InventorySystem(IArmyServices* services = nullptr);
    ~InventorySystem() override;

    // Puts this inventory in place of the battle's stand-in that holds no cards.
    static void Install(BattleSystemFactory& factory);
    // The host's inventory when it is this one, else nullptr.
    static InventorySystem* Of(const MainGameplaySystem& host);

    using BaseSystem::Init;
    void Init(InventorySystemData initializer) override;
    // Kills every pending delayed step, then saves.
    void OnDestroy() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& event) override;

    // Reads the saved cards; no record, or one that cannot be read (logged), gives the
    // first-run card. Writes nothing.
    void LoadSaveData();
    // Writes the equipped cards under "InventorySaveData" and flushes the store.
    void SaveData();
    const Inventory& GetInventory() const override { return inventory; }

    // The card of a summon, or nothing when no item type has an unlocked card at the rolled
    // rarity (the summon is then refused before anything is spent).
    std::shared_ptr<ItemInstance> GetRandomItemInstance() override;
    // Forces the next roll's item type when the announced feature is an item type.
    void OnOtemUnlocked(const std::string& unlockedItem) override;
    bool IsTypeSuitable(ItemType itemType) const;

    void SetStatsInventory(UnitCategory changedTarget, ActionType actionType);
    void ExecuteItemCard(const ItemInstance& itemInstance, bool isInitialCard);
    void OnItemEquipped(ItemType itemType, const ItemInstance& card);

    // Fielding the army. Battle start: the non-unit cards, then each unit card's group and the
    // deck heroes, then the formation; a test of other systems may field nothing instead.
    void ExecuteCards() override;
    void SwapUnits(const ItemInstance& itemInstance, bool isInitialCard);
    void SpawnUnitsWithGems(const ItemInstance& itemInstance, bool idleMoving,
                            std::optional<engine::Vector2> position = std::nullopt);
    void ExecuteGemCard(const ItemInstance& gemCard, int32_t previousGemUnitCount);
    void SpawnInventoryUnits();
    void DestroyAllUnits();
    bool HasAliveUnits() const;
    // The mean position of the living fielded units, (0, 0) for none.
    engine::Vector2 GetAveragePosition() const;
    using IInventorySystem::GetAveragePosition;
    void PlaceAllyUnits();
    bool HasUnitsToRevive() const override;
    void Revive(int32_t reviveCount, float remainingHpPercentage) override;
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetCurrentlyEquippedMeleeUnit() const override;
    void SetCombatPower();
    float GetCombatPower() const override { return combatPower; }

    // 1 + the gem value + the talent extra of a unit card.
    int32_t GetUnitCount(const ItemInstance& unitCard) const;
    int32_t GetExtraUnitCountFromTalents(UnitCategory unitCategory) const;

    // The formation's heights.
    static std::vector<float> GenerateAlternatingYPositionsWithBase(float minSpreadY, float maxSpreadY, int32_t count,
                                                                    int32_t baseDivisor);
    static std::vector<float> CustomMidAlternateSort(std::vector<float> yPositions);

    const SpawnedUnits& GetSpawnedUnits() const { return spawnedUnits; }
    bool IsBattling() const { return isBattling; }
    float RegularUnitsCombatPower() const { return regularUnitsCombatPower; }
    // Who keeps the cards' combat power after a save; the battle host's latest value unless a
    // test puts its own in place.
    void SetLatestCombatPowerSink(std::function<void(float)> sink) { latestCombatPowerSink_ = std::move(sink); }

    InventorySaveData inventorySaveData;
    Inventory inventory;
    SpawnedUnits spawnedUnits;
    IStatsSystem* statsSystem = nullptr;
    std::optional<Code::Data::GameplayData::AltarStatsInstance> currentAltarStatsInstance;
    RarityType unlockRarity = RarityType::None;
    ItemType lastUnlockedItem = ItemType::None;
    float combatPower = 0.f;
    float regularUnitsCombatPower = 0.f;
    bool isBattling = false;
    float bottomYLimit = -5.f;
    float topYLimit = 11.f;
    float categoryGap = -7.f;
    float noise = 2.f;
    int32_t minStepDivider = 5;
    engine::RandomGenerator _rng;

private:
    void PlaceUnitsInLine(std::vector<UnitControllerRef>& units, float baseCenterX);
    void SpawnDeckHeroes(std::optional<engine::Vector2> position);
    void RequestSpawn(int32_t unitID, std::optional<engine::Vector2> position, float remainingHPPercentage,
                      bool idleMoving, engine::Ref<engine::Transform> parent = {});
    void RaiseCleanupDeath(const UnitControllerRef& unit);
    // The first equipped gem of the category's statModifier rounded up, or 0.
    int32_t GemValue(UnitCategory category) const;
    // Respawns the army after the real-time delay, unless the battle ends first.
    void ScheduleRespawn();
    void KillPendingSteps();
    void ShowCombatPowerChange(float oldPower, float newPower);

    IArmyServices* services_ = nullptr;
    std::vector<engine::Tween> pendingSteps_;
    bool respawning_ = false;
    std::function<void(float)> latestCombatPowerSink_;
};

}  // namespace Code::Systems
