/*
 * Turns battle bus events and inventory changes into calls on the units' stats states. A spawn
 * builds a state from the unit's row, hands it to the controller and, ally heroes aside, files it
 * in the table of its side; a death takes it out again. Cards are read from the stored inventory,
 * so a unit that spawns later sees the same cards as those already on the field. Loops that change
 * states walk copies, so a change to a table during such a call cannot upset the walk. CleanArmies
 * ends morale before it empties the tables, because the tables are how the states are found.
 */
#include "src/abilities/StatsSystem.h"

#include <algorithm>
#include <map>

#include "src/abilities/IArmyServices.h"
#include "src/abilities/MainArmyServices.h"
#include "src/abilities/StatsBattleLink.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/core/EventBus.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Systems {

using namespace Code::Data::GameplayData;
using Code::Events::OnStageFinished;
using Code::Events::OnUnitDeath;
using Code::Events::OnUnitSpawned;
using Code::Events::OnWaveFinished;

namespace {

// Built once, on the first call, so the references handed out stay valid for the rest of the
// program. A type's list decides which cards reach it, whatever its name suggests: IceTank draws
// on the magic cards while Tank draws on the melee ones. A type left out of these loops gets no
// cards at all, not even a blessing.
const std::map<UnitType, std::vector<ItemType>>& CardTable() {
    static const std::map<UnitType, std::vector<ItemType>> table = [] {
        std::map<UnitType, std::vector<ItemType>> t;
        const std::vector<ItemType> melee{ItemType::MeleeBuff, ItemType::MeleeGem, ItemType::Blessing};
        const std::vector<ItemType> ranged{ItemType::RangedBuff, ItemType::RangedGem, ItemType::Blessing};
        const std::vector<ItemType> support{ItemType::SupportBuff, ItemType::SupportGem, ItemType::Blessing};
        const std::vector<ItemType> magic{ItemType::MagicBuff, ItemType::MagicGem, ItemType::Blessing};
        for (UnitType u : {UnitType::Footman, UnitType::Blademaster, UnitType::Tank, UnitType::Spearman,
                           UnitType::Berserker, UnitType::BladeDancer})
            t[u] = melee;
        for (UnitType u : {UnitType::Archer, UnitType::Gunner, UnitType::Crossbow, UnitType::Sniper,
                           UnitType::Porcupine, UnitType::Grenadier})
            t[u] = ranged;
        for (UnitType u : {UnitType::Druid, UnitType::Priest, UnitType::Horseman, UnitType::Cannoneer, UnitType::Lancer})
            t[u] = support;
        for (UnitType u : {UnitType::ArcaneMage, UnitType::FireMage, UnitType::IceMage, UnitType::IceTank,
                           UnitType::FireSpear, UnitType::Ninja, UnitType::LightningMage})
            t[u] = magic;
        return t;
    }();
    return table;
}

// A blessing with the EnemyDebuff action is meant for the other side, so the walk over an ally's
// cards has to leave it out.
bool IsWeakeningBlessing(ItemType slot, const ItemInstance& card) {
    return slot == ItemType::Blessing && card.actionType == ActionType::EnemyDebuff;
}

}  // namespace

// The services pointer is borrowed, not owned, so a caller that passes its own must keep it alive
// as long as this system.
StatsSystem::StatsSystem(IArmyServices* services)
    : services_(services ? services : &MainArmyServices::Shared()),
      // Morale reaches every unit of the giver's side on the field, heroes included, as the
      // battle host lists them.
      link_(std::make_shared<StatsBattleLink>([](bool enemySide) {
          // Looked up at each call and with nothing captured from this system: the link is shared
          // with the unit states, so it may still be called after the system is gone.
          MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
          if (!host) return std::vector<UnitControllerRef>{};
          if (!enemySide) return host->GetAllyUnits();
          std::vector<UnitControllerRef> enemies;
          // Enemies are listed only while the battle runs; the ally list above has no such
          // condition.
          if (!host->IsBattleRunning()) return enemies;
          for (const UnitControllerRef& unit : host->GetAllUnits())
              if (unit && unit->IsEnemy()) enemies.push_back(unit);
          return enemies;
      })) {}

// Inside a destructor the call resolves to this class's own OnDestroy, so morale is ended even
// when nobody called it beforehand.
StatsSystem::~StatsSystem() { OnDestroy(); }

void StatsSystem::Install(BattleSystemFactory& factory) {
    factory.StatsSystem = [] { return std::make_unique<StatsSystem>(); };
}

StatsSystem* StatsSystem::Of(const MainGameplaySystem& host) {
    // The host holds the system by its interface; the cast gives nullptr when another
    // implementation is installed.
    return dynamic_cast<StatsSystem*>(host.StatsSystem);
}

// Empties both tables but leaves the stored inventory alone, so cards set before this call still
// reach the units that spawn after it.
void StatsSystem::Init(StatsSystemData) {
    allyStats.clear();
    enemyStats.clear();
}

void StatsSystem::SubscribeEvents() {
    BaseSystem::SubscribeEvents();
    // Without a battle bus nothing is registered and no spawn ever reaches this system. The bus is
    // given a raw pointer to this object, so each event added here needs its counterpart in
    // UnsubscribeEvents.
    if (auto* bus = BattleBus::Find()) {
        bus->Register<Code::Events::OnUnitSpawned>(this, 0);
        bus->Register<OnUnitDeath>(this, 0);
        bus->Register<OnWaveFinished>(this, 0);
        bus->Register<OnStageFinished>(this, 0);
    }
}

void StatsSystem::UnsubscribeEvents() {
    BaseSystem::UnsubscribeEvents();
    if (auto* bus = BattleBus::Find()) {
        bus->Unregister<Code::Events::OnUnitSpawned>(this);
        bus->Unregister<OnUnitDeath>(this);
        bus->Unregister<OnWaveFinished>(this);
        bus->Unregister<OnStageFinished>(this);
    }
}

void StatsSystem::OnDestroy() {
    BaseSystem::OnDestroy();
    EndMorale();
}

void StatsSystem::EndMorale() {
    for (const StatsTable* table : {&allyStats, &enemyStats}) {
        // The snapshot shares ownership of the states, so each one stays alive through its own
        // call even if the table loses it meanwhile.
        std::vector<std::shared_ptr<UnitStatsState>> snapshot;
        for (const auto& [unit, stats] : *table) snapshot.push_back(stats);
        for (const auto& stats : snapshot)
            if (stats) stats->ClearMoralePassive();
    }
}

std::shared_ptr<IUnitStatsWorld> StatsSystem::World() const { return link_; }

void StatsSystem::OnEvent(Code::Core::IEvent& event) {
    if (auto* spawned = event.As<Code::Events::OnUnitSpawned>()) {
        // A spawn without init data counts as unmodified: both factors fall back to 1.
        const float damageModifier = spawned->unitInitData ? spawned->unitInitData->damageModifier : 1.f;
        const float healthModifier = spawned->unitInitData ? spawned->unitInitData->healthModifier : 1.f;
        HandleUnitSpawned(spawned->unit, spawned->unitData, spawned->isEnemy, damageModifier, healthModifier,
                      spawned->remainingHPPercentage);
    } else if (auto* death = event.As<OnUnitDeath>()) {
        UnitControllerRef unit;
        // The event carries a damageable while the tables are keyed by unit, so the unit behind it
        // is looked up first.
        if (auto* damageable = death->unit.Get()) unit = UnitControllerRef(damageable->Unit());
        Forget(death->isEnemy ? enemyStats : allyStats, unit);
    } else if (auto* wave = event.As<OnWaveFinished>()) {
        // After a won wave the armies stay as they are; a lost one drops both sides.
        if (!wave->isWin) CleanArmies();
    } else if (auto* stage = event.As<OnStageFinished>()) {
        if (stage->isWin) {
            std::vector<std::shared_ptr<UnitStatsState>> snapshot;
            for (const auto& [unit, stats] : allyStats) snapshot.push_back(stats);
            // Covers the units still in the ally table, so those that died earlier are not brought
            // back.
            for (const auto& stats : snapshot) stats->RestoreHP();
        }
    }
}

void StatsSystem::HandleUnitSpawned(const UnitControllerRef& unit, const std::shared_ptr<UnitInstance>& row, bool isEnemy,
                                float damageModifier, float healthModifier, float remainingHPPercentage) {
    UnitController* controller = unit.Get();
    // Without a controller or a row no state is made, and the unit appears in neither table.
    if (!controller || !row) return;

    UnitStatsSources sources;
    if (services_) {
        sources.talents = services_->Talents();
        sources.heroes = services_->Heroes();
    }
    sources.world = link_;

    if (isEnemy) {
        auto stats = std::make_shared<UnitStatsState>(*row, unit, std::span<const std::shared_ptr<UnitInstance>>{},
                                                      damageModifier, healthModifier, sources);
        enemyStats.Set(unit, stats);
        controller->SetStatsState(stats);
        // An enemy takes no buffs or gems from the inventory, and a blessing only when it is a
        // weakening one.
        if (const ItemInstance* blessing = StoredBlessing(); blessing && blessing->actionType == ActionType::EnemyDebuff)
            ApplyPlacedBlessingItem(*controller);
        return;
    }

    std::vector<std::shared_ptr<UnitInstance>> lowerTiers;
    // The rows of the lower tiers go into an ally's numbers; an enemy is built with an empty list
    // instead.
    if (services_) lowerTiers = services_->GetPreviousTierUnitData(row->tier, row->type);
    auto stats = std::make_shared<UnitStatsState>(*row, unit, lowerTiers, damageModifier, healthModifier, sources);
    // Must come before ApplyPlacedItems, which works through the controller's state and returns at
    // once when there is none.
    controller->SetStatsState(stats);
    // Zero or less means no carried-over health: the state then keeps the health it was built
    // with.
    if (remainingHPPercentage > 0.f) stats->SetHealth(remainingHPPercentage);
    // An ally hero has a state but no place in the table, so the cards, HealNeedUnit and the
    // restore after a won stage all pass it by.
    if (row->category != UnitCategory::Hero) {
        allyStats.Set(unit, stats);
        ApplyPlacedItems(*controller);
    }
}

void StatsSystem::Forget(StatsTable& table, const UnitControllerRef& unit) {
    if (const auto* stats = table.Find(unit)) {
        // Find points into the table, so the state is copied out before Remove takes its entry
        // away; the copy keeps it alive for the morale call.
        std::shared_ptr<UnitStatsState> leaving = *stats;
        table.Remove(unit);
        if (leaving) leaving->ClearMoralePassive();
    }
}

// The pointer leads into the stored inventory and must not be kept across a SetInventory call.
const ItemInstance* StatsSystem::StoredBlessing() const { return utilityInventory.Find(ItemType::Blessing); }

const std::vector<ItemType>& StatsSystem::GetUtilityCards(UnitType unitType) {
    // Static because a reference is returned: an empty local list would be gone by the time the
    // caller reads it.
    static const std::vector<ItemType> none;
    const auto& table = CardTable();
    auto it = table.find(unitType);
    return it == table.end() ? none : it->second;
}

const std::vector<ItemType>& StatsSystem::GetUtilityCards(const UnitController& unitController) const {
    static const std::vector<ItemType> none;
    return unitController.UnitData ? GetUtilityCards(unitController.UnitData->type) : none;
}

void StatsSystem::ApplyPlacedItems(UnitController& unitController) {
    if (!unitController.statsState) return;
    const std::vector<ItemType>& slots = GetUtilityCards(unitController);
    // A copy, so that nothing an apply reaches can change the cards under the walk.
    const Inventory cards = utilityInventory;
    for (const auto& [slot, card] : cards) {
        if (IsWeakeningBlessing(slot, card)) continue;
        // The match is on the card's own type, not on the slot it lies in. An Archer accepts
        // RangedBuff, RangedGem and Blessing, so a MeleeBuff card is passed over.
        if (std::find(slots.begin(), slots.end(), card.type) == slots.end()) continue;
        unitController.statsState->ModifyStats(card, true, false);
    }
}

void StatsSystem::ApplyPlacedBlessingItem(UnitController& unitController) {
    const ItemInstance* blessing = StoredBlessing();
    if (!blessing || !unitController.statsState) return;
    // Copied for the same reason as in ApplyPlacedItems: the pointer leads into an inventory that
    // could be replaced during the call.
    const ItemInstance card = *blessing;
    unitController.statsState->ModifyStats(card, true, false);
}

void StatsSystem::SetInventory(const Inventory& inventory, UnitCategory changedCategory, ActionType changedAction) {
    // Stored before anything else, because the apply methods below read the cards from here and
    // not from the argument.
    utilityInventory = inventory;
    if (changedCategory == UnitCategory::None) return;

    auto snapshot = [](const StatsTable& table) {
        std::vector<std::pair<UnitControllerRef, std::shared_ptr<UnitStatsState>>> units(table.begin(), table.end());
        return units;
    };

    // The action is tested before the category, so a weakening blessing takes this path even when
    // the category is All. Allies lose their blessing first, then the enemies receive the stored
    // one.
    if (changedAction == ActionType::EnemyDebuff) {
        for (const auto& [unit, stats] : snapshot(allyStats)) stats->RemoveBlessings();
        for (const auto& [unit, stats] : snapshot(enemyStats))
            if (UnitController* controller = unit.Get()) ApplyPlacedBlessingItem(*controller);
        return;
    }
    // The mirror case, a blessing for the player's own side: enemies are freed of theirs and the
    // allies receive it.
    if (changedCategory == UnitCategory::All) {
        for (const auto& [unit, stats] : snapshot(enemyStats)) stats->RemoveBlessings();
        for (const auto& [unit, stats] : snapshot(allyStats))
            if (UnitController* controller = unit.Get()) ApplyPlacedBlessingItem(*controller);
        return;
    }
    // Any other category concerns the allies of that category alone. All stored cards that fit
    // such a unit are sent to it, not just the one that changed.
    for (const auto& [unit, stats] : snapshot(allyStats)) {
        UnitController* controller = unit.Get();
        if (controller && controller->UnitData && controller->UnitData->category == changedCategory)
            ApplyPlacedItems(*controller);
    }
}

void StatsSystem::HealNeedUnit(int healingAmount, const UnitControllerRef& healerUnit) {
    // A healer heals its own side: an enemy healer one of the enemies.
    const UnitController* healer = healerUnit.Get();
    const StatsTable& side = healer && healer->IsEnemy() ? enemyStats : allyStats;
    std::shared_ptr<UnitStatsState> neediest;
    float lowest = 0.f;
    for (const auto& [unit, stats] : side) {
        if (unit == healerUnit || !stats) continue;
        // Need is measured as a share, not in points: 50 of 200 (0.25) goes before 30 of 100
        // (0.3). A maximum of zero counts as share 0, which also avoids the division.
        const float share = stats->MaxHealth() > 0.f ? stats->Health() / stats->MaxHealth() : 0.f;
        // The strict comparison lets the earlier unit in table order win a tie.
        if (!neediest || share < lowest) {
            neediest = stats;
            lowest = share;
        }
    }
    // With no other unit on that side the heal is dropped; the healer never receives it.
    if (neediest) neediest->HealAbsolute(healingAmount);
}

void StatsSystem::CleanArmies() {
    // The armies are forgotten before their cleanup deaths arrive, so their morale ends here.
    EndMorale();
    allyStats.clear();
    enemyStats.clear();
}

}  // namespace Code::Systems
