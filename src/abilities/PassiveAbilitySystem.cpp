#include "src/abilities/PassiveAbilitySystem.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/abilities/IArmyServices.h"
#include "src/abilities/MainArmyServices.h"
#include "src/abilities/passive/BasePassiveAbility.h"
#include "src/abilities/passive/Headshot.h"
#include "src/abilities/passive/Spawn.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/CooldownType.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Systems {

using Code::Data::GameplayData::CooldownType;
using Code::Gameplay::Units::IDamageable;
namespace Abilities = Code::Gameplay::Units::PassiveAbilities;

namespace {
// The ids whose ability classes the battle does not build yet.
bool IsAwaitedAbility(Code::Data::GameplayData::PassiveAbility id) {
    switch (static_cast<int32_t>(id)) {
        case 12: case 14: case 15: case 16: case 17: case 19: case 21: case 22: case 23: case 24: case 25:
        case 26: case 27: case 28: case 29:
            return true;
        default:
            return false;
    }
}
}  // namespace

PassiveAbilitySystem::PassiveAbilitySystem(IArmyServices* services)
    : IBaseEventReceiver(),
      abilityCooldowns(std::make_shared<UnitCooldownTable>()),
      services_(services ? services : &MainArmyServices::Shared()) {}

PassiveAbilitySystem::~PassiveAbilitySystem() {
    DestroyAllAbilitiesImmediate();
    ClearAllCollections();
}

void PassiveAbilitySystem::Install(BattleSystemFactory& factory) {
    factory.PassiveAbilitySystem = [] { return std::make_unique<PassiveAbilitySystem>(); };
}

void PassiveAbilitySystem::Subscribe(bool on) {
    Code::Core::EventBus* bus = BattleBus::Find();
    if (!bus) return;
    using namespace Code::Events;
    if (on) {
        bus->Register<OnUnitSpawned>(this, 1);
        bus->Register<OnUnitDeath>(this, 0);
        bus->Register<OnUnitAttackDone>(this, 0);
        bus->Register<OnWaveFinished>(this, 0);
        bus->Register<OnUnitPushed>(this, 0);
        bus->Register<OnUnitFreezed>(this, 0);
        bus->Register<OnStunEnemies>(this, 0);
    } else {
        bus->Unregister<OnUnitSpawned>(this);
        bus->Unregister<OnUnitDeath>(this);
        bus->Unregister<OnUnitAttackDone>(this);
        bus->Unregister<OnWaveFinished>(this);
        bus->Unregister<OnUnitPushed>(this);
        bus->Unregister<OnUnitFreezed>(this);
        bus->Unregister<OnStunEnemies>(this);
    }
}

void PassiveAbilitySystem::SubscribeEvents() {
    BaseSystem::SubscribeEvents();
    Subscribe(true);
    subscribed_ = true;
}

void PassiveAbilitySystem::UnsubscribeEvents() {
    BaseSystem::UnsubscribeEvents();
    if (!subscribed_) return;
    subscribed_ = false;
    Subscribe(false);
}

void PassiveAbilitySystem::OnDestroy() {
    BaseSystem::OnDestroy();
    DestroyAllAbilitiesImmediate();
    ClearAllCollections();
    UnsubscribeEvents();
}

PassiveAbilitySystem::UnitAbilities* PassiveAbilitySystem::Find(const UnitController& unit) {
    auto it = index_.find(&unit);
    return it == index_.end() ? nullptr : &activeTimeBasedPassiveAbilities[it->second];
}

const PassiveAbilitySystem::UnitAbilities* PassiveAbilitySystem::AbilitiesOf(const UnitController& unit) const {
    auto it = index_.find(&unit);
    return it == index_.end() ? nullptr : &activeTimeBasedPassiveAbilities[it->second];
}

bool PassiveAbilitySystem::IsTimeBasedPassiveAbilityExecuting(const UnitController& unit) const {
    const UnitAbilities* entry = AbilitiesOf(unit);
    if (!entry) return false;
    for (const AbilityPtr& ability : entry->abilities)
        if (ability->IsExecuted) return true;
    return false;
}

std::vector<PassiveAbilitySystem::FoldedAbility> PassiveAbilitySystem::FoldAbilities(
    const std::vector<std::shared_ptr<UnitInstance>>& rows) {
    std::vector<FoldedAbility> folded;
    for (const auto& row : rows) {
        if (!row || row->cooldownType != CooldownType::Time) continue;
        // Whole seconds, halves to even.
        const float seconds = std::nearbyint(static_cast<float>(row->cooldownValue) / 1000.f);
        auto it = std::find_if(folded.begin(), folded.end(), [&](const FoldedAbility& f) { return f.id == row->ability; });
        if (it == folded.end()) {
            folded.push_back(FoldedAbility{row->ability, seconds, row->abilityValue, row->context});
            continue;
        }
        it->cooldown += seconds;
        it->value += row->abilityValue;
        if (row->context != 0.f) it->context = row->context;
    }
    return folded;
}

PassiveAbilitySystem::AbilityPtr PassiveAbilitySystem::CreateAbility(const FoldedAbility& folded, const UnitRef& unit,
                                                                     float firstCooldown) {
    switch (folded.id) {
        case PassiveAbility::Spawn:
            return std::make_shared<Abilities::Spawn>(folded.id, unit, static_cast<int>(folded.context), 1,
                                                      folded.cooldown, static_cast<int>(folded.value), firstCooldown);
        case PassiveAbility::Headshot:
            return std::make_shared<Abilities::Headshot>(folded.id, unit, folded.cooldown,
                                                         static_cast<int>(folded.value), firstCooldown);
        default:
            break;
    }
    if (IsAwaitedAbility(folded.id) && warned_.insert(folded.id).second) {
        const auto name = engine::FindEnumName(folded.id);
        engine::Log::Warning("PassiveAbilitySystem: no ability is built for {} ({})",
                             name ? std::string(*name) : std::string("?"), static_cast<int32_t>(folded.id));
    }
    return nullptr;
}

void PassiveAbilitySystem::SetTimeBasedPassiveAbilities(UnitController& unit) {
    if (!unit.UnitData) return;
    const UnitInstance& row = *unit.UnitData;
    std::vector<std::shared_ptr<UnitInstance>> rows = services_->GetPreviousTierUnitData(row.tier, row.type);
    rows.push_back(unit.UnitData);
    const float firstCooldown = static_cast<float>(services_->AbilityResetCD()) / 1000.f;
    const UnitRef ref = unit.GetUnitRef();
    for (const FoldedAbility& folded : FoldAbilities(rows)) {
        AbilityPtr ability = CreateAbility(folded, ref, firstCooldown);
        if (!ability) continue;
        if (UnitAbilities* entry = Find(unit)) {
            entry->abilities.push_back(std::move(ability));
            continue;
        }
        index_[&unit] = activeTimeBasedPassiveAbilities.size();
        activeTimeBasedPassiveAbilities.push_back(UnitAbilities{ref, {ability}, ability});
    }
}

void PassiveAbilitySystem::RetireUnit(const UnitController& unit) {
    auto it = index_.find(&unit);
    if (it != index_.end()) {
        const size_t at = it->second;
        index_.erase(it);
        for (AbilityPtr& ability : activeTimeBasedPassiveAbilities[at].abilities) {
            ability->retired = true;
            destroyedAbilities.push_back(std::move(ability));
        }
        activeTimeBasedPassiveAbilities.erase(activeTimeBasedPassiveAbilities.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [key, position] : index_)
            if (position > at) --position;
    }
    abilityCooldowns->Remove(unit);
}

void PassiveAbilitySystem::ResetExecuting(const UnitController& unit) {
    const UnitAbilities* entry = AbilitiesOf(unit);
    if (!entry) return;
    // Each reset reaches the unit state machine, which may change the tables.
    const std::vector<AbilityPtr> abilities = entry->abilities;
    for (const AbilityPtr& ability : abilities)
        if (!ability->retired && ability->IsExecuted) ability->Reset();
}

void PassiveAbilitySystem::CollectActive(std::vector<AbilityPtr>& into) const {
    for (const UnitAbilities& entry : activeTimeBasedPassiveAbilities)
        into.insert(into.end(), entry.abilities.begin(), entry.abilities.end());
}

void PassiveAbilitySystem::ResetAbilities() {
    std::vector<AbilityPtr> abilities;
    CollectActive(abilities);
    for (const AbilityPtr& ability : abilities)
        if (!ability->retired && ability->IsExecuted) ability->Reset();
}

void PassiveAbilitySystem::DestroyAllAbilitiesImmediate() {
    std::vector<AbilityPtr> abilities;
    CollectActive(abilities);
    abilities.insert(abilities.end(), destroyedAbilities.begin(), destroyedAbilities.end());
    for (const AbilityPtr& ability : abilities) {
        if (!ability) continue;
        ability->retired = true;
        ability->Destroy();
    }
}

void PassiveAbilitySystem::ClearAllCollections() {
    activeTimeBasedPassiveAbilities.clear();
    index_.clear();
    abilityCooldowns->Clear();
    destroyedAbilities.clear();
}

void PassiveAbilitySystem::OnUpdate() {
    BaseSystem::OnUpdate();
    // Abilities raise events that reach this system again, so the walks read a copy.
    frame_.clear();
    CollectActive(frame_);
    for (const AbilityPtr& ability : frame_)
        if (!ability->retired) ability->OnUpdate();
    for (const AbilityPtr& ability : frame_)
        if (!ability->retired && ability->IsReadyToExecuted && !ability->IsExecuted) ability->ExecuteAbility();
    frame_.clear();

    if (!destroyedAbilities.empty()) {
        destroying_.swap(destroyedAbilities);
        for (const AbilityPtr& ability : destroying_)
            if (ability) ability->Destroy();
        destroying_.clear();
    }

    for (const UnitAbilities& entry : activeTimeBasedPassiveAbilities) {
        UnitController* unit = entry.unit.Get();
        if (!unit) continue;
        UnitCooldownData& data = abilityCooldowns->GetOrAdd(*unit);
        data.cooldown = entry.first ? entry.first->GetCooldown() : 0.f;
        data.percentageCooldown = entry.first ? entry.first->GetPercentageCooldown() : 0.f;
    }
    BattleBus::Raise(Code::Events::OnAbilitiesUpdated(abilityCooldowns));
}

void PassiveAbilitySystem::OnEvent(Code::Core::IEvent& event) {
    using namespace Code::Events;
    if (auto* spawned = event.As<OnUnitSpawned>()) {
        UnitController* unit = spawned->unit.Get();
        if (!unit) return;
        // A unit taken from the pool again brings nothing of its previous life.
        RetireUnit(*unit);
        if (spawned->unitData && spawned->unitData->cooldownType > CooldownType::Permanent)
            SetTimeBasedPassiveAbilities(*unit);
    } else if (auto* death = event.As<OnUnitDeath>()) {
        IDamageable* damageable = death->unit.Get();
        if (UnitController* unit = damageable ? damageable->Unit() : nullptr) RetireUnit(*unit);
    } else if (auto* finished = event.As<OnWaveFinished>()) {
        if (finished->isWin) {
            abilityCooldowns->Clear();
            ResetAbilities();
        } else {
            DestroyAllAbilitiesImmediate();
            ClearAllCollections();
        }
    } else if (auto* pushed = event.As<OnUnitPushed>()) {
        if (UnitController* unit = pushed->unit.Get()) ResetExecuting(*unit);
    } else if (auto* stunned = event.As<OnStunEnemies>()) {
        if (!stunned->enemies) return;
        const DamageableList enemies = *stunned->enemies;
        for (const auto& ref : enemies) {
            IDamageable* damageable = ref.Get();
            if (UnitController* unit = damageable ? damageable->Unit() : nullptr) ResetExecuting(*unit);
        }
    }
}

}  // namespace Code::Systems
