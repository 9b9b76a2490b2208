/*
 * Turns spawn, death, push, stun and wave events into changes to a table of ability objects, and
 * drives those objects once a frame. A spawn folds the unit's rows and builds its abilities; a
 * death only marks them retired and queues them, and the next OnUpdate destroys them. An ability
 * therefore moves from the active table to the destroyed list, and on to the lingering list if its
 * work outlives it. Events can arrive in the middle of a walk, so the walks go over copies and
 * check the retired flag before they touch an ability.
 */
#include "src/abilities/PassiveAbilitySystem.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/abilities/IArmyServices.h"
#include "src/abilities/MainArmyServices.h"
#include "src/abilities/passive/ArrowRain.h"
#include "src/abilities/passive/BarrelBomb.h"
#include "src/abilities/passive/BasePassiveAbility.h"
#include "src/abilities/passive/HealSelf.h"
#include "src/abilities/passive/Headshot.h"
#include "src/abilities/passive/IceAge.h"
#include "src/abilities/passive/KnightSpin.h"
#include "src/abilities/passive/LightningStorm.h"
#include "src/abilities/passive/LivingShot.h"
#include "src/abilities/passive/Meteor.h"
#include "src/abilities/passive/Morale.h"
#include "src/abilities/passive/Pindown.h"
#include "src/abilities/passive/PoisonWave.h"
#include "src/abilities/passive/Revive.h"
#include "src/abilities/passive/Shockwave.h"
#include "src/abilities/passive/Spawn.h"
#include "src/abilities/passive/StarFall.h"
#include "src/abilities/passive/SwordWave.h"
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


// The services are borrowed, not owned, and must outlive this system. The cooldown table is made
// once here and only emptied later, never replaced, so whoever received it from an event keeps
// seeing the current values.
PassiveAbilitySystem::PassiveAbilitySystem(IArmyServices* services)
    : IBaseEventReceiver(),
      abilityCooldowns(std::make_shared<UnitCooldownTable>()),
      services_(services ? services : &MainArmyServices::Shared()) {}

PassiveAbilitySystem::~PassiveAbilitySystem() {
    // Must come before the clear, which only drops pointers and would call neither Destroy nor
    // Abandon. After OnDestroy the lists are already empty and both calls find nothing to do.
    DestroyAllAbilitiesImmediate();
    ClearAllCollections();
}

void PassiveAbilitySystem::Install(BattleSystemFactory& factory) {
    // Built without services, so a system made this way uses MainArmyServices::Shared().
    factory.PassiveAbilitySystem = [] { return std::make_unique<PassiveAbilitySystem>(); };
}

// The two lists must name the same events: one registered but not unregistered would leave the bus
// holding a pointer to this system. Without a bus nothing happens.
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
    // OnDestroy also ends here, so the flag lets a second call pass without unregistering again.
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

// The index maps a unit's address to its position in the table. The returned pointer holds only
// until the table grows or loses an entry, so use it at once and do not keep it.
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

// Each row is rounded before it is added, so the order of the two steps matters. Rows of 2500 and
// 3500 give 2 and 4, together 6 seconds; two rows of 2500 give 4, not 5. With values 10 and 5 the
// folded value is 15.
std::vector<PassiveAbilitySystem::FoldedAbility> PassiveAbilitySystem::FoldAbilities(
    const std::vector<std::shared_ptr<UnitInstance>>& rows) {
    std::vector<FoldedAbility> folded;
    for (const auto& row : rows) {
        // Lower tiers are filtered too: a row that is missing or not timed adds nothing, even when
        // the unit's own row is timed.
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
        // A zero means the row has no context of its own, so contexts 3 then 0 keep 3, while 3
        // then 5 give 5.
        if (row->context != 0.f) it->context = row->context;
    }
    return folded;
}

// The constructors take their arguments in different orders, and many are plain numbers that
// convert silently, so a swapped pair would still compile. Here T1 is the cooldown, T2 the summed
// value and T3 the context: Meteor takes T2 before the unit and T1 after it, while Shockwave takes
// T1 and then T2.
PassiveAbilitySystem::AbilityPtr PassiveAbilitySystem::CreateAbility(const FoldedAbility& folded, const UnitRef& unit,
                                                                     float firstCooldown) {
    const float T1 = folded.cooldown;
    const float T2 = folded.value;
    const float T3 = folded.context;
    const float f = firstCooldown;
    // Cuts toward zero instead of rounding: 2.9 becomes 2, and a context of 0.5 becomes 0.
    auto whole = [](float v) { return static_cast<int>(v); };
    switch (folded.id) {
        case PassiveAbility::Spawn:
            return std::make_shared<Abilities::Spawn>(folded.id, unit, whole(T3), 1, T1, whole(T2), f);
        case PassiveAbility::SwordSpin:
            return std::make_shared<Abilities::KnightSpin>(folded.id, unit, T1, T3, whole(T2), f);
        case PassiveAbility::LivingShot:
            // The one ability here that is handed the services.
            return std::make_shared<Abilities::LivingShot>(folded.id, T1, unit, whole(T2), services_, f);
        case PassiveAbility::ArrowShower:
            return std::make_shared<Abilities::ArrowRain>(folded.id, T1, unit, T2, whole(T3), f);
        case PassiveAbility::HealSelf:
            // FoldAbilities already yields whole seconds, so the cut changes nothing for a
            // cooldown that comes from there.
            return std::make_shared<Abilities::HealSelf>(folded.id, static_cast<float>(whole(T1)), unit, T2, f);
        case PassiveAbility::GlobalBuff:
            return std::make_shared<Abilities::Morale>(folded.id, unit, T1, T2, T3, f);
        case PassiveAbility::Headshot:
            return std::make_shared<Abilities::Headshot>(folded.id, unit, T1, whole(T2), f);
        case PassiveAbility::Hurricane:
            // The sword wave carries the id of the air slice.
            return std::make_shared<Abilities::SwordWave>(PassiveAbility::AirSlice, T2, unit, T1, f);
        case PassiveAbility::Meteor:
            return std::make_shared<Abilities::Meteor>(folded.id, T2, unit, T1, whole(T3), f);
        case PassiveAbility::PoisonWave:
            return std::make_shared<Abilities::PoisonWave>(folded.id, T3, unit, T1, T2, f);
        case PassiveAbility::Starfall:
            return std::make_shared<Abilities::StarFall>(folded.id, unit, static_cast<float>(whole(T1)), whole(T3), T2, f);
        case PassiveAbility::LightningStorm:
            return std::make_shared<Abilities::LightningStorm>(folded.id, unit, T1, T2, static_cast<float>(whole(T3)), f);
        case PassiveAbility::Shockwave:
            return std::make_shared<Abilities::Shockwave>(folded.id, unit, T1, T2, f);
        case PassiveAbility::IceAge:
            return std::make_shared<Abilities::IceAge>(folded.id, unit, T1, whole(T2), f);
        case PassiveAbility::Pindown:
            return std::make_shared<Abilities::Pindown>(folded.id, unit, T1, static_cast<float>(whole(T2)), whole(T3), f);
        case PassiveAbility::BarrelBomb:
            return std::make_shared<Abilities::BarrelBomb>(folded.id, unit, T1, T2, T3, f);
        case PassiveAbility::Revive:
            return std::make_shared<Abilities::Revive>(folded.id, T1, unit, whole(T2), T3, f);
        default:
            // The chance passives (applied by the unit's stats), revive chance, multi-shot and air
            // slice build nothing here.
            return nullptr;
    }
}

// Adds to what the unit already has and does not replace it, so a second call would build a second
// set. OnEvent calls RetireUnit first for that reason.
void PassiveAbilitySystem::SetTimeBasedPassiveAbilities(UnitController& unit) {
    if (!unit.UnitData) return;
    const UnitInstance& row = *unit.UnitData;
    std::vector<std::shared_ptr<UnitInstance>> rows = services_->GetPreviousTierUnitData(row.tier, row.type);
    // The unit's own row goes last, so that its non-zero context wins over those of the lower
    // tiers.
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
        // The size before the push is the position the new entry is about to take. An entry is
        // made only once an ability has been built, so a unit without any never appears in the
        // table.
        index_[&unit] = activeTimeBasedPassiveAbilities.size();
        activeTimeBasedPassiveAbilities.push_back(UnitAbilities{ref, {ability}, ability});
    }
}

// Taking an entry out moves those behind it one place forward, so their stored positions must
// follow. With units at 0, 1 and 2, removing the one at 1 leaves the last at 1; without the shift,
// its lookups would run past the end.
void PassiveAbilitySystem::RetireUnit(const UnitController& unit) {
    auto it = index_.find(&unit);
    if (it != index_.end()) {
        const size_t at = it->second;
        index_.erase(it);
        for (AbilityPtr& ability : activeTimeBasedPassiveAbilities[at].abilities) {
            // Copies of the table may still hold this ability in a walk that is under way; the
            // flag is what makes that walk pass over it.
            ability->retired = true;
            destroyedAbilities.push_back(std::move(ability));
        }
        activeTimeBasedPassiveAbilities.erase(activeTimeBasedPassiveAbilities.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [key, position] : index_)
            if (position > at) --position;
    }
    // Done even for a unit that has no abilities listed, so no cooldown row is left under its key.
    abilityCooldowns->Remove(unit);
}

void PassiveAbilitySystem::ResetExecuting(const UnitController& unit) {
    const UnitAbilities* entry = AbilitiesOf(unit);
    if (!entry) return;
    // Each reset reaches the unit state machine, which may change the tables.
    const std::vector<AbilityPtr> abilities = entry->abilities;
    // The flag is read anew for each ability, since an earlier reset in this loop may have retired
    // a later one.
    for (const AbilityPtr& ability : abilities)
        if (!ability->retired && ability->IsExecuted) ability->Reset();
}

void PassiveAbilitySystem::CollectActive(std::vector<AbilityPtr>& into) const {
    for (const UnitAbilities& entry : activeTimeBasedPassiveAbilities)
        into.insert(into.end(), entry.abilities.begin(), entry.abilities.end());
}

// Only running abilities are reset; those still cooling down keep their progress.
void PassiveAbilitySystem::ResetAbilities() {
    std::vector<AbilityPtr> abilities;
    CollectActive(abilities);
    for (const AbilityPtr& ability : abilities)
        if (!ability->retired && ability->IsExecuted) ability->Reset();
}

// Covers active, queued and lingering abilities alike. A lingering one already had Destroy called
// in OnUpdate and gets it again here, so Destroy must bear repeating. The lists stay filled;
// callers follow with ClearAllCollections.
void PassiveAbilitySystem::DestroyAllAbilitiesImmediate() {
    std::vector<AbilityPtr> abilities;
    CollectActive(abilities);
    abilities.insert(abilities.end(), destroyedAbilities.begin(), destroyedAbilities.end());
    abilities.insert(abilities.end(), lingering_.begin(), lingering_.end());
    for (const AbilityPtr& ability : abilities) {
        if (!ability) continue;
        ability->retired = true;
        ability->Destroy();
        // The armies are cleared: nothing of theirs strikes any more.
        ability->Abandon();
    }
}

void PassiveAbilitySystem::ClearAllCollections() {
    lingering_.clear();
    activeTimeBasedPassiveAbilities.clear();
    // Goes together with the table above: a position left behind would point into an empty vector.
    index_.clear();
    abilityCooldowns->Clear();
    destroyedAbilities.clear();
}

void PassiveAbilitySystem::OnUpdate() {
    BaseSystem::OnUpdate();
    // Abilities raise events that reach this system again, so the walks read a copy.
    frame_.clear();
    CollectActive(frame_);
    // All abilities tick before any starts, so one that becomes ready in this pass can start in
    // the same frame. One retired by another's tick is skipped in both passes.
    for (const AbilityPtr& ability : frame_)
        if (!ability->retired) ability->OnUpdate();
    for (const AbilityPtr& ability : frame_)
        if (!ability->retired && ability->IsReadyToExecuted && !ability->IsExecuted) ability->ExecuteAbility();
    frame_.clear();

    if (!destroyedAbilities.empty()) {
        // The swap leaves an empty list behind, so a unit that dies during a Destroy call is
        // queued for the next frame and does not grow the list being walked.
        destroying_.swap(destroyedAbilities);
        for (const AbilityPtr& ability : destroying_) {
            if (!ability) continue;
            ability->Destroy();
            // Asked after Destroy, which may decide whether any work is left.
            if (ability->Lingers()) lingering_.push_back(ability);
        }
        destroying_.clear();
    }
    if (!lingering_.empty()) {
        // Let go of those whose last strike is over; releasing one only gives back its effects.
        destroying_.swap(lingering_);
        // Abilities added just above are asked again in the same frame. Those that no longer
        // linger lose this reference when the list is cleared.
        for (AbilityPtr& ability : destroying_)
            if (ability->Lingers()) lingering_.push_back(std::move(ability));
        destroying_.clear();
    }

    for (const UnitAbilities& entry : activeTimeBasedPassiveAbilities) {
        UnitController* unit = entry.unit.Get();
        // A unit object can be gone while its entry remains; its row is then left as it was.
        if (!unit) continue;
        UnitCooldownData& data = abilityCooldowns->GetOrAdd(*unit);
        data.cooldown = entry.first ? entry.first->GetCooldown() : 0.f;
        data.percentageCooldown = entry.first ? entry.first->GetPercentageCooldown() : 0.f;
    }
    // Raised last, once the rows are up to date, and on each tick even when no unit has abilities.
    // It passes the shared table itself, not a snapshot.
    BattleBus::Raise(Code::Events::OnAbilitiesUpdated(abilityCooldowns));
}

void PassiveAbilitySystem::OnEvent(Code::Core::IEvent& event) {
    using namespace Code::Events;
    if (auto* spawned = event.As<OnUnitSpawned>()) {
        UnitController* unit = spawned->unit.Get();
        if (!unit) return;
        // A unit taken from the pool again brings nothing of its previous life.
        RetireUnit(*unit);
        // The unit's own row decides: if its type is not above Permanent, timed rows of lower
        // tiers build nothing either.
        if (spawned->unitData && spawned->unitData->cooldownType > CooldownType::Permanent)
            SetTimeBasedPassiveAbilities(*unit);
    } else if (auto* death = event.As<OnUnitDeath>()) {
        IDamageable* damageable = death->unit.Get();
        // A damageable that is not a unit gives null here and is ignored.
        if (UnitController* unit = damageable ? damageable->Unit() : nullptr) RetireUnit(*unit);
    } else if (auto* finished = event.As<OnWaveFinished>()) {
        if (finished->isWin) {
            // After a win the abilities stay in the table, so the next OnUpdate fills the emptied
            // cooldowns again.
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
        // Walked as a copy, so a reset that leads to a change in the original list cannot upset
        // the loop.
        const DamageableList enemies = *stunned->enemies;
        for (const auto& ref : enemies) {
            IDamageable* damageable = ref.Get();
            if (UnitController* unit = damageable ? damageable->Unit() : nullptr) ResetExecuting(*unit);
        }
    }
}

}  // namespace Code::Systems
