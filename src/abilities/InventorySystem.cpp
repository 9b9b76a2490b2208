/*
 * Keeps the player's equipped cards, one per slot, and turns them into an army in the field. Init
 * loads the saved cards, hands the non-unit cards to the stats system and totals the combat power;
 * after that, bus events drive much of the work through OnEvent. Units are not created here: the
 * system raises spawn requests and cleanup deaths, and OnEvent keeps spawnedUnits in step from the
 * events that come back. Code that raises such events therefore works from a copy of those lists
 * or a count taken beforehand.
 */
#include "src/abilities/InventorySystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/abilities/IArmyServices.h"
#include "src/abilities/ICombatPowerDisplay.h"
#include "src/abilities/MainArmyServices.h"
#include "src/battle/systems/IStatsSystem.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/EventBus.h"
#include "src/core/RandomItem.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/Rounding.h"
#include "src/data/collections/AllyFormationCollection.h"
#include "src/progression/SavedRecord.h"
#include "src/data/instances/UnitInstance.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/ListExtensions.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/TalentTreeNodeType.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/ITalentValueSource.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using namespace Code::Data::GameplayData;
namespace Ev = Code::Events;

namespace {

Code::Core::EventBus* Bus() { return BattleBus::Find(); }

// Whether two totals differ by more than float noise.
bool Approximately(float a, float b) {
    // The tolerance grows with the totals: near 1,000,000 it is about 1, so a change of 0.5 counts
    // as none. The tiny floor makes two zeros compare as equal.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::min() * 8.f);
}

// A weighted item type of the summon's type roll.
struct TypeWeight : Code::Core::IWeightedRandom {
    TypeWeight(ItemType type, float weight) : type(type), weight(weight) {}
    float GetWeight() const override { return weight; }
    void SetWeight(float value) override { weight = value; }
    ItemType type;
    float weight;
};

}  // namespace

// Without services given, the shared ones are used. _rng drives the sideways jitter in
// PlaceUnitsInLine, while Revive draws from engine::Random.
InventorySystem::InventorySystem(IArmyServices* services)
    : _rng(engine::RandomGenerator::FromClock()),
      services_(services ? services : &MainArmyServices::Shared()),
      // The battle host keeps the cards' combat power for the screens after the battle.
      latestCombatPowerSink_([](float power) {
          // With no battle host the value is dropped.
          if (MainGameplaySystem* host = MainGameplaySystem::Instance.Get()) host->SetLatestCombatPower(power);
      }) {}

// The delayed respawn captures this, so it must not outlive the system. OnDestroy kills it too;
// the destructor covers a system dropped without that call.
InventorySystem::~InventorySystem() { KillPendingSteps(); }

void InventorySystem::Install(BattleSystemFactory& factory) {
    factory.InventorySystem = [] { return std::make_unique<InventorySystem>(); };
}

// Gives nullptr when the host has no inventory system or one of another class.
InventorySystem* InventorySystem::Of(const MainGameplaySystem& host) {
    return dynamic_cast<InventorySystem*>(host.InventorySystem);
}

void InventorySystem::Init(InventorySystemData initializer) {
    statsSystem = initializer.statsSystem;
    // The cards come first, because both the stats inventory and the combat power are computed
    // from them.
    LoadSaveData();
    SetStatsInventory(UnitCategory::None, ActionType::None);
    // A copy of the altar row is kept as the baseline that a later summon table upgrade is
    // compared with.
    currentAltarStatsInstance.reset();
    if (services_)
        if (const AltarStatsInstance* altar = services_->GetCurrentAltarData()) currentAltarStatsInstance = *altar;
    SetCombatPower();
    try {
        // The fields are assigned after Load has succeeded, so a failing load is logged and leaves
        // all five at the values they had.
        const AllyFormationCollection formation = AllyFormationCollection::Load();
        bottomYLimit = formation.bottomYLimit;
        topYLimit = formation.topYLimit;
        categoryGap = formation.categoryGap;
        noise = formation.noise;
        minStepDivider = formation.minYStepDivider;
    } catch (const std::exception& e) {
        engine::Log::Error("InventorySystem: {}", e.what());
    }
}

void InventorySystem::OnDestroy() {
    BaseSystem::OnDestroy();
    KillPendingSteps();
    SaveData();
}

void InventorySystem::SubscribeEvents() {
    BaseSystem::SubscribeEvents();
    // Each type registered here needs its line in UnsubscribeEvents and its branch in OnEvent. The
    // bus is handed this, so a registration left behind would refer to a system that may be gone.
    if (auto* bus = Bus()) {
        bus->Register<Ev::OnItemEquipped>(this, 0);
        bus->Register<Ev::OnStageStarted>(this, 0);
        bus->Register<Ev::OnUnitSpawned>(this, 0);
        bus->Register<Ev::OnUnitDeath>(this, 0);
        bus->Register<Ev::OnSummonTableUpgradeCompleted>(this, 0);
        bus->Register<Ev::OnWaveFinished>(this, 20);
        bus->Register<Ev::OnAllyUnitsReachedFormation>(this, 0);
        bus->Register<Ev::OnDungeonStarted>(this, 0);
    }
}

void InventorySystem::UnsubscribeEvents() {
    BaseSystem::UnsubscribeEvents();
    if (auto* bus = Bus()) {
        bus->Unregister<Ev::OnItemEquipped>(this);
        bus->Unregister<Ev::OnStageStarted>(this);
        bus->Unregister<Ev::OnUnitSpawned>(this);
        bus->Unregister<Ev::OnUnitDeath>(this);
        bus->Unregister<Ev::OnSummonTableUpgradeCompleted>(this);
        bus->Unregister<Ev::OnWaveFinished>(this);
        bus->Unregister<Ev::OnAllyUnitsReachedFormation>(this);
        bus->Unregister<Ev::OnDungeonStarted>(this);
    }
}

void InventorySystem::OnEvent(Code::Core::IEvent& event) {
    if (auto* equipped = event.As<Ev::OnItemEquipped>()) {
        if (!equipped->itemInstance) {
            engine::Log::Warning("InventorySystem: OnItemEquipped without a card for slot {}",
                                 engine::EnumToName(equipped->itemType));
            return;
        }
        // Copied out of the event, so the steps below keep their card whatever becomes of the
        // event's pointer.
        const ItemInstance card = *equipped->itemInstance;
        OnItemEquipped(equipped->itemType, card);
    } else if (auto* stage = event.As<Ev::OnStageStarted>()) {
        // A stage flagged beginningStage schedules nothing; other stages, and each dungeon, field
        // the army again after RespawnDelay.
        if (!stage->beginningStage) ScheduleRespawn();
    } else if (event.Is<Ev::OnDungeonStarted>()) {
        ScheduleRespawn();
    } else if (auto* spawned = event.As<Ev::OnUnitSpawned>()) {
        // This is where a requested unit joins the army, filed by its category. Enemies and units
        // without data are left out, so counts, averages and placement do not see them.
        if (!spawned->isEnemy && spawned->unit && spawned->unitData)
            spawnedUnits[spawned->unitData->category].push_back(spawned->unit);
    } else if (auto* death = event.As<Ev::OnUnitDeath>()) {
        if (death->isEnemy) return;
        auto* damageable = death->unit.Get();
        UnitController* unit = damageable ? damageable->Unit() : nullptr;
        if (!unit || !unit->UnitData) return;
        // The unit is found by identity, since a category may hold many units with the same data;
        // one already missing from the list is ignored.
        if (auto* list = spawnedUnits.Find(unit->UnitData->category)) {
            auto it = std::find_if(list->begin(), list->end(),
                                   [&](const UnitControllerRef& ref) { return ref.Get() == unit; });
            if (it != list->end()) list->erase(it);
        }
    } else if (event.Is<Ev::OnSummonTableUpgradeCompleted>()) {
        // The old row is copied before it is replaced, because a newly opened tier is recognised
        // by comparing the two.
        std::optional<AltarStatsInstance> old = currentAltarStatsInstance;
        currentAltarStatsInstance.reset();
        if (services_)
            if (const AltarStatsInstance* altar = services_->GetCurrentAltarData()) currentAltarStatsInstance = *altar;
        auto positives = [](const std::optional<AltarStatsInstance>& row) {
            if (!row) return 0;
            return static_cast<int>(std::count_if(row->tierChances.begin(), row->tierChances.end(),
                                                  [](float chance) { return chance > 0.f; }));
        };
        const int now = positives(currentAltarStatsInstance);
        // The number of tiers with a chance above zero doubles as the rarity number, which fits as
        // long as tiers open in order. Going from 80, 20, 0 to 70, 25, 5 raises it from 2 to 3, so
        // the next summon is forced to rarity 3.
        if (now > positives(old)) unlockRarity = static_cast<RarityType>(now);
    } else if (auto* wave = event.As<Ev::OnWaveFinished>()) {
        // Only a lost wave fields the army anew; after a win nothing is respawned here. The flag
        // also decides whether units from newly equipped cards are asked for as idle-moving.
        isBattling = false;
        if (!wave->isWin) {
            // The army is fielded now; a respawn still waiting would field it a second time.
            KillPendingSteps();
            SpawnInventoryUnits();
        }
    } else if (event.Is<Ev::OnAllyUnitsReachedFormation>()) {
        isBattling = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Slots and saving

void InventorySystem::LoadSaveData() {
    // An empty text, as on a first run or without a store, gives no record and leads to the
    // starting card in the melee slot. A readable record without cards is kept as it is, so an
    // army can be empty.
    std::optional<InventorySaveData> record;
    const std::string text =
        engine::Prefs::HasCurrent() ? engine::Prefs::Current().GetString(InventorySaveData::SaveKey) : std::string();
    try {
        record = InventorySaveData::Parse(text);
    } catch (const std::exception& e) {
        // An unreadable record is kept aside and counts as none, so the next save cannot lose it.
        Code::Managers::SavedRecord::KeepUnreadable(InventorySaveData::SaveKey, "InventorySystem", text, e.what());
        record.reset();
    }
    if (!record) {
        record.emplace();
        if (services_)
            if (std::shared_ptr<ItemInstance> initial = services_->GetInitialItem())
                record->inventory.Set(ItemType::MeleeUnit, *initial);
        unlockRarity = RarityType::None;
    }
    // The record and the live slots are two copies: play changes inventory, and SaveData copies it
    // back into the record before writing.
    inventorySaveData = *record;
    inventory.clear();
    for (const auto& [slot, card] : inventorySaveData.inventory) inventory.Set(slot, card);
}

void InventorySystem::SaveData() {
    inventorySaveData.inventory.clear();
    for (const auto& [slot, card] : inventory) inventorySaveData.inventory.Set(slot, card);
    // Called before the store check, so the sink gets its value even when there is nowhere to
    // write the record.
    if (latestCombatPowerSink_) latestCombatPowerSink_(regularUnitsCombatPower);
    if (!engine::Prefs::HasCurrent()) return;
    engine::Prefs& store = engine::Prefs::Current();
    store.SetString(InventorySaveData::SaveKey, inventorySaveData.ToJson());
    store.Flush();
}

void InventorySystem::SetStatsInventory(UnitCategory changedTarget, ActionType actionType) {
    Inventory cards;
    // Spawn cards stand for units rather than modifiers, so the stats system is not given them.
    for (const auto& [slot, card] : inventory)
        if (card.actionType != ActionType::Spawn) cards.Set(slot, card);
    if (statsSystem) statsSystem->SetInventory(cards, changedTarget, actionType);
}

void InventorySystem::ExecuteItemCard(const ItemInstance& itemInstance, bool isInitialCard) {
    // Unit cards act on the field. The others act through the stats system, which gets the whole
    // set of modifier cards again rather than the single one.
    if (itemInstance.actionType == ActionType::Spawn)
        SwapUnits(itemInstance, isInitialCard);
    else
        SetStatsInventory(itemInstance.target, itemInstance.actionType);
}

void InventorySystem::OnItemEquipped(ItemType itemType, const ItemInstance& card) {
    // The order matters: the old total and the old card are taken before the slot is overwritten,
    // and the slot is set before the card is executed, because the stats inventory and
    // GetUnitCount read the slots.
    const float old = combatPower;
    const ItemInstance* held = inventory.Find(itemType);
    const bool had = held != nullptr;
    // Copied, since held points into the slot that Set is about to overwrite.
    const std::optional<ItemInstance> previous = had ? std::optional<ItemInstance>(*held) : std::nullopt;
    inventory.Set(itemType, card);
    ExecuteItemCard(card, !had);
    // A new gem changes how many units its target fields, so beside the stats update it may call
    // in extra ones. For a first gem the previous bonus is 0.
    if (card.actionType == ActionType::Gem) {
        const int32_t previousGemUnitCount =
            previous ? static_cast<int32_t>(std::ceil(previous->statModifier)) : 0;
        ExecuteGemCard(card, previousGemUnitCount);
    }
    SaveData();
    // SetCombatPower adds to the running total, so it is zeroed here; otherwise the army would be
    // counted on top of itself.
    combatPower = 0.f;
    SetCombatPower();
    if (!Approximately(old, combatPower)) ShowCombatPowerChange(old, combatPower);
}

// The direction comes from the full totals: 100.2 to 100.7 is shown as 100 to 100 yet reported as
// a rise.
void InventorySystem::ShowCombatPowerChange(float oldPower, float newPower) {
    if (ICombatPowerDisplay* line = ICombatPowerDisplay::Current.Get())
        // The line shows the whole numbers of the two totals, the fractions dropped.
        line->OnCombatPowerUpgraded(static_cast<int32_t>(oldPower), static_cast<int32_t>(newPower), oldPower < newPower);
}

// ---------------------------------------------------------------------------------------------
// The summon roll

void InventorySystem::OnOtemUnlocked(const std::string& unlockedItem) {
    // The type is kept for the next GetRandomItemInstance, which then considers that type alone. A
    // text that names no type leaves an earlier one waiting.
    if (auto type = engine::EnumFromText<ItemType>(unlockedItem)) {
        // Only a member name counts; a number is no feature name.
        if (engine::EnumToName(*type) == unlockedItem) lastUnlockedItem = *type;
    }
}

bool InventorySystem::IsTypeSuitable(ItemType itemType) const {
    if (!services_) return false;
    // Unit, gem and blessing cards need just their unlock. A buff also needs its unit card
    // equipped: a MeleeBuff is not offered while the MeleeUnit slot is empty.
    switch (itemType) {
        case ItemType::MeleeGem:
        case ItemType::MeleeUnit:
        case ItemType::RangedGem:
        case ItemType::RangedUnit:
        case ItemType::SupportGem:
        case ItemType::SupportUnit:
        case ItemType::MagicGem:
        case ItemType::MagicUnit:
        case ItemType::Blessing:
            return services_->IsItemUnlocked(itemType);
        case ItemType::MeleeBuff:
            return services_->IsItemUnlocked(itemType) && inventory.Contains(ItemType::MeleeUnit);
        case ItemType::RangedBuff:
            return services_->IsItemUnlocked(itemType) && inventory.Contains(ItemType::RangedUnit);
        case ItemType::SupportBuff:
            return services_->IsItemUnlocked(itemType) && inventory.Contains(ItemType::SupportUnit);
        case ItemType::MagicBuff:
            return services_->IsItemUnlocked(itemType) && inventory.Contains(ItemType::MagicUnit);
        default:
            return false;
    }
}

std::shared_ptr<ItemInstance> InventorySystem::GetRandomItemInstance() {
    if (!services_) return nullptr;
    RarityType rarity;
    // A tier newly opened at the altar is granted once: this summon takes that rarity and clears
    // it, and later ones roll again.
    if (unlockRarity != RarityType::None) {
        rarity = unlockRarity;
        unlockRarity = RarityType::None;
    } else {
        rarity = static_cast<RarityType>(services_->GetRandomTier());
    }
    const int32_t tier = static_cast<int32_t>(rarity);
    const int32_t rawLevel = services_->GetItemLevelsData(rarity);

    // Only types with an unlocked card at this rarity can be picked, so the pick always has a card.
    const std::vector<ItemType> stocked = services_->GetUnlockedItemTypes(tier);
    auto isStocked = [&](ItemType type) { return std::find(stocked.begin(), stocked.end(), type) != stocked.end(); };
    std::vector<TypeWeight> candidates;
    // Taken and cleared before the roll, so an unlocked type steers this one summon, whether or
    // not a card comes out of it.
    const ItemType forced = lastUnlockedItem;
    lastUnlockedItem = ItemType::None;
    for (const ItemTypeChance& chance : services_->GetItemChances()) {
        // A forced type skips IsTypeSuitable, so a buff just unlocked can be offered without its
        // unit, but it must still be stocked at this rarity.
        const bool wanted = forced != ItemType::None ? chance.itemType == forced : IsTypeSuitable(chance.itemType);
        if (wanted && isStocked(chance.itemType)) candidates.emplace_back(chance.itemType, chance.weight);
    }
    TypeWeight* picked = Code::Core::RandomItem::GetRandomItemFromListWithWeight(candidates);
    if (!picked) {
        engine::Log::Warning("InventorySystem: no card to summon at tier {}", engine::EnumToName(rarity));
        return nullptr;
    }
    std::shared_ptr<ItemInstance> card = services_->GetItem(picked->type, tier);
    if (!card) {
        engine::Log::Warning("InventorySystem: no card to summon at tier {}", engine::EnumToName(rarity));
        return nullptr;
    }

    const int32_t offset = services_->GetLevelOffset(card->type);
    int32_t level = 1;
    // The card type's offset is taken off the stage's raw level, with 1 as the lowest result: raw
    // 12 with offset 5 gives level 7, raw 4 with offset 5 gives 1.
    if (rawLevel - offset > 0) {
        level = rawLevel - offset;
    } else {
        engine::Log::Info("InventorySystem: stage {} Raw level {} offSet {} tier {}", services_->CurrentStageName(),
                          rawLevel, offset, engine::EnumToName(rarity));
    }
    // The level is set before saving, so the pending card is handed over with the level it was
    // rolled at.
    card->SetRuntimeData(level, services_->MaxItemLvl());
    services_->SaveItem(*card);
    return card;
}

// ---------------------------------------------------------------------------------------------
// Fielding the army

int32_t InventorySystem::GemValue(UnitCategory category) const {
    // The first gem card aimed at the category counts, and its modifier is rounded up: 2.1 means 3
    // extra units.
    for (const auto& [slot, card] : inventory)
        if (card.actionType == ActionType::Gem && card.target == category)
            return static_cast<int32_t>(std::ceil(card.statModifier));
    return 0;
}

int32_t InventorySystem::GetExtraUnitCountFromTalents(UnitCategory unitCategory) const {
    if (!services_ || !services_->Talents()) return 0;
    TalentTreeNodeType node;
    switch (unitCategory) {
        case UnitCategory::Melee: node = TalentTreeNodeType::MeleeCount; break;
        case UnitCategory::Ranged: node = TalentTreeNodeType::RangerCount; break;
        case UnitCategory::Support: node = TalentTreeNodeType::SupportCount; break;
        case UnitCategory::Magic: node = TalentTreeNodeType::MageCount; break;
        default: return 0;
    }
    // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return RoundHalfEvenToInt(services_->Talents()->GetTalentValue(node));
}

int32_t InventorySystem::GetUnitCount(const ItemInstance& unitCard) const {
    // One unit comes with the card itself, and gem and talent units are added: a gem of 2.1 and a
    // talent value of 2 give 1 + 3 + 2 = 6. A negative talent bonus is ignored.
    const int32_t talents = GetExtraUnitCountFromTalents(unitCard.target);
    return 1 + GemValue(unitCard.target) + (talents > 0 ? talents : 0);
}

void InventorySystem::RequestSpawn(int32_t unitID, std::optional<engine::Vector2> position,
                                   float remainingHPPercentage, bool idleMoving, engine::Ref<engine::Transform> parent) {
    // The request goes out on the bus and nothing is returned; a unit made for it becomes known
    // here through OnUnitSpawned. Without a bus the request is dropped.
    if (auto* bus = Bus())
        bus->Raise(Ev::OnSpawnNewUnit(unitID, std::move(parent), position, remainingHPPercentage, idleMoving, false, {}));
}

void InventorySystem::RaiseCleanupDeath(const UnitControllerRef& unit) {
    // Units are cleared by announcing a death, which also makes OnEvent take them out of
    // spawnedUnits.
    if (auto* bus = Bus()) bus->Raise(Ev::OnUnitDeath(Ev::DamageableRef(unit), false, nullptr, false, true));
}

void InventorySystem::ExecuteCards() {
    // Cards run in three passes, gems, then other modifiers, then units, so the stats system has
    // been told of the modifiers before the first unit is asked for. Placement comes last because
    // it moves units already in spawnedUnits. The copy keeps the loops steady if an event handler
    // changes a slot.
    const Inventory cards = inventory;
    for (const auto& [slot, card] : cards)
        if (card.actionType == ActionType::Gem) ExecuteItemCard(card, true);
    for (const auto& [slot, card] : cards)
        if (card.actionType != ActionType::Gem && card.actionType != ActionType::Spawn) ExecuteItemCard(card, true);
    for (const auto& [slot, card] : cards)
        if (card.actionType == ActionType::Spawn) ExecuteItemCard(card, true);
    SpawnDeckHeroes(std::nullopt);
    PlaceAllyUnits();
}

void InventorySystem::SpawnDeckHeroes(std::optional<engine::Vector2> position) {
    if (!services_) return;
    // A hero whose type and tier have no catalogue row is skipped.
    for (const DeckHero& hero : services_->GetDeckUnits())
        if (auto row = services_->GetUnitData(hero.type, hero.tier)) RequestSpawn(row->id, position, 0.f, false);
}

void InventorySystem::SwapUnits(const ItemInstance& itemInstance, bool isInitialCard) {
    // The first card in a slot fields its full count of units. A replacement swaps the units
    // already in the field one for one, so their number, places and health shares carry over.
    if (isInitialCard) {
        SpawnUnitsWithGems(itemInstance, !isBattling);
        return;
    }
    const auto* list = spawnedUnits.Find(itemInstance.target);
    if (!list) return;
    // Each cleanup death makes OnEvent erase from the live list, so the loop runs on a snapshot.
    const std::vector<UnitControllerRef> snapshot = *list;
    for (const UnitControllerRef& ref : snapshot) {
        UnitController* unit = ref.Get();
        if (!unit) continue;
        // A unit at 30 of 120 health is replaced by one asked for at 0.25; without usable stats
        // the share stays 1.
        float fraction = 1.f;
        if (unit->statsState && unit->statsState->MaxHealth() > 0.f)
            fraction = unit->statsState->Health() / unit->statsState->MaxHealth();
        engine::Transform& transform = unit->UnitTransform();
        // Parent and place are read before the death is raised, as the unit may not be there
        // afterwards. The position is local, so it is sent together with its parent.
        engine::Ref<engine::Transform> parent(transform.GetParent());
        const engine::Vector3 local = transform.GetLocalPosition();
        const engine::Vector2 position(local.x, local.y);

        RaiseCleanupDeath(ref);
        RequestSpawn(itemInstance.actionValue, position, fraction, !isBattling, parent);
        if (VFXSystem::Instance)
            VFXSystem::Instance->SpawnVFX(VFXType::UnitUpgrade,
                                          VFXSetupData{{std::string("UnitPosition"),
                                                        std::any(engine::Vector3(position.x, position.y, 50.f))}});
    }
}

void InventorySystem::SpawnUnitsWithGems(const ItemInstance& itemInstance, bool idleMoving,
                                         std::optional<engine::Vector2> position) {
    // The count comes from the slots and talents, not from who is alive, so a caller that must not
    // double the army clears the field first.
    const int32_t count = GetUnitCount(itemInstance);
    engine::Log::Info("InventorySystem: SpawnUnitsWithGems unitCount {} idleMoving {} position {}", count, idleMoving,
                      position ? fmt::format("({}, {})", position->x, position->y) : std::string("none"));
    for (int32_t i = 0; i < count; ++i) RequestSpawn(itemInstance.actionValue, position, 0.f, idleMoving);
}

void InventorySystem::ExecuteGemCard(const ItemInstance& gemCard, int32_t previousGemUnitCount) {
    const auto* list = spawnedUnits.Find(gemCard.target);
    if (!list) return;
    // Read before any request is raised, since the units that answer lengthen this same list.
    const int32_t current = static_cast<int32_t>(list->size());
    const int32_t gemUnits = static_cast<int32_t>(std::ceil(gemCard.statModifier));
    const int32_t talentUnits = GetExtraUnitCountFromTalents(gemCard.target);

    const ItemInstance* unitCard = nullptr;
    for (const auto& [slot, card] : inventory)
        if (card.actionType == ActionType::Spawn && card.target == gemCard.target) {
            unitCard = &card;
            break;
        }
    // Without a unit card for the target there is no kind to spawn. The gem still counts later,
    // through GemValue, once such a card is fielded.
    if (!unitCard) return;
    const int32_t unitId = unitCard->actionValue;

    // With no unit of the category left, the mean of the whole living army is used, or the origin
    // when nobody lives.
    const engine::Vector2 position = current > 0 ? GetAveragePosition(*list) : GetAveragePosition();
    const int32_t total = gemUnits + talentUnits + 1;
    const int32_t previousTotal = previousGemUnitCount + talentUnits + 1;
    engine::Log::Info(
        "InventorySystem: ExecuteGemCard unitId {} gemUnits {} talentUnits {} currentUnitCount {} previousUnitCount {} "
        "totalUnitCount {} avgUnitGroupPosition ({}, {})",
        unitId, gemUnits, talentUnits, current, previousGemUnitCount, total, position.x, position.y);
    // Only the gain over the old gem is asked for, and losses are not made up. With one talent
    // unit, going from a gem of 1 to one of 2.5 moves the total from 3 to 5 and asks for 2. A
    // weaker gem, or a field that already holds the total, asks for none and removes nobody.
    if (total > current && total > previousTotal)
        for (int32_t i = 0; i < total - previousTotal; ++i) RequestSpawn(unitId, position, 0.f, !isBattling);
}

void InventorySystem::SpawnInventoryUnits() {
    // A respawn asked for while one runs would field the army twice.
    if (respawning_) return;
    respawning_ = true;
    std::optional<engine::Vector2> mean;
    if (HasAliveUnits()) {
        // The mean must be taken before the units are cleared, because only living ones count in
        // it. The heroes are asked for at that point; an empty field leaves their position open.
        mean = GetAveragePosition();
        DestroyAllUnits();
    }
    const Inventory cards = inventory;
    for (const auto& [slot, card] : cards)
        if (card.actionType == ActionType::Spawn) SpawnUnitsWithGems(card, true);
    SpawnDeckHeroes(mean);
    PlaceAllyUnits();
    respawning_ = false;
}

void InventorySystem::DestroyAllUnits() {
    // Collected first, because raising a death erases from the lists these loops walk.
    std::vector<UnitControllerRef> living;
    for (const auto& [category, list] : spawnedUnits)
        for (const UnitControllerRef& unit : list)
            if (unit && unit->IsAlive()) living.push_back(unit);
    for (const UnitControllerRef& unit : living) RaiseCleanupDeath(unit);
}

bool InventorySystem::HasAliveUnits() const {
    for (const auto& [category, list] : spawnedUnits)
        for (const UnitControllerRef& unit : list)
            if (unit && unit->IsAlive()) return true;
    return false;
}

engine::Vector2 InventorySystem::GetAveragePosition() const {
    float x = 0.f, y = 0.f;
    int count = 0;
    for (const auto& [category, list] : spawnedUnits)
        for (const UnitControllerRef& unit : list)
            if (unit && unit->IsAlive()) {
                const engine::Vector3 p = unit->UnitTransform().GetPosition();
                x += p.x;
                y += p.y;
                ++count;
            }
    // The origin stands for an empty field as well as for a real mean there, so callers that must
    // tell them apart ask HasAliveUnits first.
    return count == 0 ? engine::Vector2(0.f, 0.f) : engine::Vector2(x / count, y / count);
}

void InventorySystem::PlaceAllyUnits() {
    // Units are grouped by how they fight, not by card category: the ranged ones are shifted by
    // categoryGap, the others are not. Units not yet reported by OnUnitSpawned are missed.
    std::vector<UnitControllerRef> ranged, front;
    for (const auto& [category, list] : spawnedUnits)
        for (const UnitControllerRef& unit : list)
            if (unit && unit->IsAlive()) (unit->IsRanged() ? ranged : front).push_back(unit);
    PlaceUnitsInLine(front, 0.f);
    PlaceUnitsInLine(ranged, categoryGap);
}

void InventorySystem::PlaceUnitsInLine(std::vector<UnitControllerRef>& units, float baseCenterX) {
    const int32_t n = static_cast<int32_t>(units.size());
    if (n == 0) return;
    // Shuffled so that the order of spawning does not decide who gets which height; the heights
    // below start at the middle and work outwards.
    Code::Core::ListExtensions::Shuffle(units);
    std::vector<float> heights;
    // A single unit stands halfway: limits of -3 and 1 give -1.
    if (n == 1)
        heights = {bottomYLimit + (topYLimit - bottomYLimit) * 0.5f};
    else
        heights = CustomMidAlternateSort(GenerateAlternatingYPositionsWithBase(bottomYLimit, topYLimit, n, minStepDivider));
    for (int32_t i = 0; i < n; ++i) {
        UnitController* unit = units[static_cast<size_t>(i)].Get();
        if (!unit) continue;
        engine::Collider2D* secondary = unit->SecondaryCollider();
        // The secondary collider is off while the transform jumps to its new place, and is
        // switched on afterwards whatever it was before.
        if (secondary) secondary->SetEnabled(false);
        engine::Transform& transform = unit->UnitTransform();
        const double r = _rng.NextDouble();
        // Spreads a draw between 0 and 1 over -noise to noise: with noise 0.4, a draw of 0.75
        // gives 0.2.
        const float jitter = static_cast<float>(2.0 * r * static_cast<double>(noise) - static_cast<double>(noise));
        // Sideways the unit is shifted from where it already stands, while its height is replaced
        // outright.
        const float x = baseCenterX + jitter + transform.GetLocalPosition().x;
        transform.SetLocalPosition(engine::Vector3(x, heights[static_cast<size_t>(i)], 0.f));
        if (secondary) secondary->SetEnabled(true);
    }
}

std::vector<float> InventorySystem::GenerateAlternatingYPositionsWithBase(float minSpreadY, float maxSpreadY,
                                                                          int32_t count, int32_t baseDivisor) {
    std::vector<float> values;
    if (count < 1 || baseDivisor <= 0) return values;
    // Dividing by at least baseDivisor keeps a small group close to the middle; a larger one
    // divides by its own count, so the outermost unit stays within the limits. Limits 0 and 10
    // with 4 units and a divisor of 5 give a step of 2.
    const float step = (maxSpreadY - minSpreadY) / static_cast<float>(std::max(count, baseDivisor));
    const float centre = (minSpreadY + maxSpreadY) * 0.5f;
    values.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Odd turns go below the centre and even ones above it, moving a step further out with
        // each pair: limits 0 and 10 with a step of 2 yield 5, 3, 7, 1.
        if (i % 2 == 1)
            values.push_back(centre - step * static_cast<float>((i + 1) / 2));
        else
            values.push_back(centre + step * static_cast<float>(i / 2));
    }
    return values;
}

std::vector<float> InventorySystem::CustomMidAlternateSort(std::vector<float> yPositions) {
    std::vector<float> result;
    if (yPositions.empty()) return result;
    std::sort(yPositions.begin(), yPositions.end());
    const int32_t n = static_cast<int32_t>(yPositions.size());
    const int32_t m = n / 2;
    // Starts from the middle of the sorted heights, the upper one for an even count, then takes
    // the next above and the next below in turn: 1, 3, 5, 7 becomes 5, 7, 3, 1.
    result.push_back(yPositions[static_cast<size_t>(m)]);
    int32_t up = m + 1;
    int32_t down = m - 1;
    for (int32_t k = 0; k < n - 1; ++k) {
        // Each side is checked by itself, because with an even count the lower half is one longer
        // and goes on after the upper one has run out.
        if (up < n) result.push_back(yPositions[static_cast<size_t>(up++)]);
        if (down >= 0) result.push_back(yPositions[static_cast<size_t>(down--)]);
    }
    result.resize(static_cast<size_t>(n));
    return result;
}

bool InventorySystem::HasUnitsToRevive() const {
    if (!services_) return false;
    for (const auto& [slot, card] : inventory) {
        // The cards are filtered and counted as in Revive. The two must agree, or this could
        // answer yes while Revive finds nobody to bring back.
        if (card.actionType != ActionType::Spawn || card.actionValue == 0 || !services_->GetUnitData(card.actionValue))
            continue;
        const int32_t required = GetUnitCount(card);
        int32_t alive = 0;
        // Units are matched by id within the category, so a different unit of the same category
        // does not fill the card's place.
        if (const auto* list = spawnedUnits.Find(card.target))
            for (const UnitControllerRef& unit : *list)
                if (unit && unit->IsAlive() && unit->UnitData && unit->UnitData->id == card.actionValue) ++alive;
        if (required - alive > 0) return true;
    }
    return false;
}

void InventorySystem::Revive(int32_t reviveCount, float remainingHpPercentage) {
    engine::Log::Info("InventorySystem: Revive");
    if (reviveCount <= 0 || !services_) return;
    // Holds one entry per absent unit, so a kind that lacks more units is drawn more often. Three
    // needed with one alive, plus two needed with none alive, makes four entries.
    std::vector<int32_t> missing;
    for (const auto& [slot, card] : inventory) {
        if (card.actionType != ActionType::Spawn || card.actionValue == 0 || !services_->GetUnitData(card.actionValue))
            continue;
        const int32_t required = GetUnitCount(card);
        int32_t alive = 0;
        if (const auto* list = spawnedUnits.Find(card.target))
            for (const UnitControllerRef& unit : *list)
                if (unit && unit->IsAlive() && unit->UnitData && unit->UnitData->id == card.actionValue) ++alive;
        // A surplus of living units counts as none missing, not as a negative number.
        const int32_t short_ = std::max(0, required - alive);
        engine::Log::Info("InventorySystem: Revive unitId {} requiredCount {} aliveCount {} missingCount {}",
                          card.actionValue, required, alive, required - alive);
        for (int32_t i = 0; i < short_; ++i) missing.push_back(card.actionValue);
    }
    engine::Log::Info("InventorySystem: Revive totalMissingInstances {}", missing.size());
    if (missing.empty()) return;
    // Asking for 5 with 4 entries revives 4, which also keeps the draw below from running on an
    // empty list.
    const int32_t count = std::min<int32_t>(reviveCount, static_cast<int32_t>(missing.size()));
    engine::Log::Info("InventorySystem: Revive reviveCountRequested {} reviveCountClamped {}", reviveCount, count);
    // Set once before the first spawn, so all revived units share the mean of the survivors. With
    // no survivors it stays empty, and then neither the effect nor the sound is played.
    std::optional<engine::Vector2> position;
    if (HasAliveUnits()) position = GetAveragePosition();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = engine::Random::Range(0, static_cast<int32_t>(missing.size()));
        const int32_t unitId = missing[static_cast<size_t>(index)];
        // Removed once drawn, so the same missing unit is not brought back twice.
        missing.erase(missing.begin() + index);
        engine::Log::Info("InventorySystem: Revive spawning unitId {} at position {}", unitId,
                          position ? fmt::format("({}, {})", position->x, position->y) : std::string("none"));
        RequestSpawn(unitId, position, remainingHpPercentage, false);
        if (position) {
            if (VFXSystem::Instance)
                VFXSystem::Instance->SpawnVFX(VFXType::Revive,
                                              VFXSetupData{{std::string("UnitPosition"),
                                                            std::any(engine::Vector3(position->x, position->y, 50.f))}});
            services_->PlaySound(SoundClipType::Revive);
        }
    }
}

std::shared_ptr<UnitInstance> InventorySystem::GetCurrentlyEquippedMeleeUnit() const {
    const ItemInstance* card = inventory.Find(ItemType::MeleeUnit);
    // An empty slot, a card that spawns nothing and absent services all end in nullptr, so callers
    // must check the result.
    if (!card || card->actionType != ActionType::Spawn || card->actionValue == 0 || !services_) return nullptr;
    return services_->GetUnitData(card->actionValue);
}

void InventorySystem::SetCombatPower() {
    for (const auto& [slot, card] : inventory) {
        std::shared_ptr<UnitInstance> row = services_ ? services_->GetUnitData(card.actionValue) : nullptr;
        combatPower += card.GetCombatPower(row.get());
        // Updated with each card and left alone by the hero loop, so it holds the cards' share.
        // From zero, cards of 100 and 50 and a hero of 30 give 150 here and 180 in combatPower.
        regularUnitsCombatPower = combatPower;
    }
    if (!services_) return;
    for (const DeckHero& hero : services_->GetDeckUnits())
        if (auto row = services_->GetUnitData(hero.type, hero.tier)) combatPower += row->GetCombatPower(hero.statModifier);
}

// ---------------------------------------------------------------------------------------------
// Delayed steps

void InventorySystem::ScheduleRespawn() {
    // Each call adds a step of its own. When a second one fires, SpawnInventoryUnits clears the
    // living army before fielding it again.
    engine::Tween step = engine::Tweens::DelayedCall(RespawnDelay, [this] { SpawnInventoryUnits(); }, true);
    pendingSteps_.push_back(step);
}

void InventorySystem::KillPendingSteps() {
    // Moved out first, so the member is already empty during the kills and nothing they set off
    // can disturb the list being walked.
    std::vector<engine::Tween> steps = std::move(pendingSteps_);
    pendingSteps_.clear();
    for (const engine::Tween& step : steps) step.Kill();
}

}  // namespace Code::Systems
