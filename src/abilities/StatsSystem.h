#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "src/battle/systems/IStatsSystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/battle/BaseSystem.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/ActionType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

class IArmyServices;
class StatsBattleLink;
struct BattleSystemFactory;
class MainGameplaySystem;

// Gives every unit that spawns its numbers, keeps the living allies' and enemies' numbers, and
// applies the equipped stat cards: each category's buff and gem to its units, the blessing to
// every ally or, when it weakens, to every enemy. Also finds the ally most in need of healing
// and restores the allies after a won stage.
class StatsSystem : public IStatsSystem, public Code::Core::IBaseEventReceiver {
public:
    using UnitController = Code::Gameplay::Units::UnitController;
    using UnitControllerRef = engine::Ref<UnitController>;
    using UnitStatsState = Code::Data::GameplayData::UnitStatsState;
    using ItemType = Code::Data::GameplayData::ItemType;
    using ItemInstance = Code::Data::GameplayData::ItemInstance;
    using UnitCategory = Code::Data::GameplayData::UnitCategory;
    using ActionType = Code::Data::GameplayData::ActionType;
    using StatsTable = engine::OrderedMap<UnitControllerRef, std::shared_ptr<UnitStatsState>>;

    // Without services of its own it reads the managers of Main.Instance.
    explicit StatsSystem(IArmyServices* services = nullptr);
    ~StatsSystem() override;

    // Puts this system in place of the battle's stand-in that changes no numbers.
    static void Install(BattleSystemFactory& factory);
    // The host's stats system when it is this one, else nullptr.
    static StatsSystem* Of(const MainGameplaySystem& host);

    using BaseSystem::Init;
    void Init(StatsSystemData initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    // Ends every morale buff so that no pending end outlives the battle.
    void OnDestroy() override;
    void OnEvent(Code::Core::IEvent& event) override;

    // Stores a copy of the equipped non-unit cards and applies the change to the living units it
    // concerns; changedCategory None (a battle start) applies nothing now.
    void SetInventory(const Inventory& inventory, UnitCategory changedCategory, ActionType changedAction) override;
    // Heals the ally (other than the healer) with the lowest health share.
    void HealNeedUnit(int healingAmount, const UnitControllerRef& healerUnit) override;
    // The card slots whose cards apply to a unit of that kind.
    static const std::vector<ItemType>& GetUtilityCards(Code::Data::GameplayData::UnitType unitType);
    const std::vector<ItemType>& GetUtilityCards(const UnitController& unitController) const;
    void ApplyPlacedItems(UnitController& unitController);
    void ApplyPlacedBlessingItem(UnitController& unitController);
    void CleanArmies();

    const StatsTable& AllyStats() const { return allyStats; }
    const StatsTable& EnemyStats() const { return enemyStats; }
    const Inventory& UtilityInventory() const { return utilityInventory; }
    // What the units' numbers reach of this battle (attack animation, haste, the allies).
    std::shared_ptr<Code::Data::GameplayData::IUnitStatsWorld> World() const;

private:
    void HandleUnitSpawned(const UnitControllerRef& unit, const std::shared_ptr<Code::Data::GameplayData::UnitInstance>& row,
                       bool isEnemy, float damageModifier, float healthModifier, float remainingHPPercentage);
    // Forgets a unit that left the battle; its morale ends with it.
    void Forget(StatsTable& table, const UnitControllerRef& unit);
    const ItemInstance* StoredBlessing() const;
    // Ends the morale buff of every unit in the tables.
    void EndMorale();

    StatsTable allyStats;
    StatsTable enemyStats;
    Inventory utilityInventory;
    IArmyServices* services_ = nullptr;
    std::shared_ptr<StatsBattleLink> link_;
};

}  // namespace Code::Systems
