/*
 * Runs a state machine for each battle unit: it decides which state a unit should be in and ticks
 * that state. Bus events place, change or remove states, while OnUpdate decides anew for units
 * that are moving or whose state is no longer valid, then ticks. A decision looks for an enemy, or
 * for healers a wounded ally, packs the result into a UnitStateData and passes it to the
 * three-argument ChangeState, which swaps the state object or refreshes the present one.
 * unitStates holds the entries and currentUnits their walking order, so the two must change
 * together. Init has to come first, as it supplies the other systems and the attack callback.
 */
#include "src/battle/systems/UnitStateSystem.h"

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/Transform.h"
#include "src/battle/BattleBus.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/states/AttackState.h"
#include "src/battle/states/DeathState.h"
#include "src/battle/states/ExplodeState.h"
#include "src/battle/states/HealState.h"
#include "src/battle/states/IdleState.h"
#include "src/battle/states/MoveState.h"
#include "src/battle/states/RangedAttackState.h"
#include "src/battle/states/SummonState.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/enums/VFXType.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using namespace Code::Gameplay::Units;
using namespace Code::Events;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitType;

// Old states are dropped without OnExit. Either system may be null: without a combat system no
// enemy is found and units idle, and without a passive ability system no ability counts as
// running.
void UnitStateSystem::Init(UnitStateInitData initializer) {
    combatSystem = initializer.CombatSystem;
    passiveAbilitySystem = initializer.PassiveAbilitySystem;
    allyParent = initializer.allyParent;
    isDungeon = initializer.isDungeon;
    unitStates.Clear();
    currentUnits.clear();
    unitsAttackData.Clear();
    frozenUnits.clear();
    hasteSpeedValue = 0.f;
    // Captures only the system, so copies of the callback never allocate.
    attackDone_ = [this](const std::shared_ptr<UnitAttackData>& data) { OnAttackStateDone(data); };
}

// Each type registered here has its Unregister below and, apart from OnGameplayStateLoaded, a
// branch in OnEvent; keep the three in step.
void UnitStateSystem::SubscribeEvents() {
    auto& bus = BattleBus::Get();
    bus.Register<OnUnitSpawned>(this, 1);
    bus.Register<OnUnitDeath>(this, 1);
    bus.Register<OnWaveFinished>(this, 5);
    bus.Register<OnAllyUnitsReachedFormation>(this, 5);
    bus.Register<OnStunEnemies>(this, 0);
    bus.Register<OnStunDone>(this, 0);
    bus.Register<OnUnitPushed>(this, 0);
    bus.Register<OnPushDone>(this, 0);
    bus.Register<OnUnitFreezed>(this, 0);
    bus.Register<OnFreezeDone>(this, 0);
    bus.Register<OnHasteExecuted>(this, 0);
    bus.Register<OnHasteFinished>(this, 0);
    bus.Register<OnAttackTime>(this, 0);
    bus.Register<OnPassiveAbilityDone>(this, 0);
    bus.Register<OnSummonerSpecial>(this, 0);
    bus.Register<OnSpecialSummonDone>(this, 0);
    // Heard while a battle runs; the unit states have nothing to do when the main screen loads.
    bus.Register<OnGameplayStateLoaded>(this, 0);
}

// Without a bus there is nothing to leave, so a late call during teardown simply returns.
void UnitStateSystem::UnsubscribeEvents() {
    auto* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<OnUnitSpawned>(this);
    bus->Unregister<OnUnitDeath>(this);
    bus->Unregister<OnWaveFinished>(this);
    bus->Unregister<OnAllyUnitsReachedFormation>(this);
    bus->Unregister<OnStunEnemies>(this);
    bus->Unregister<OnStunDone>(this);
    bus->Unregister<OnUnitPushed>(this);
    bus->Unregister<OnPushDone>(this);
    bus->Unregister<OnUnitFreezed>(this);
    bus->Unregister<OnFreezeDone>(this);
    bus->Unregister<OnHasteExecuted>(this);
    bus->Unregister<OnHasteFinished>(this);
    bus->Unregister<OnAttackTime>(this);
    bus->Unregister<OnPassiveAbilityDone>(this);
    bus->Unregister<OnSummonerSpecial>(this);
    bus->Unregister<OnSpecialSummonDone>(this);
    bus->Unregister<OnGameplayStateLoaded>(this);
}

namespace {

// Each entry into a state is a freshly made state object; its memory is a reused small block,
// as units change state many times a second.
template <class State>
std::shared_ptr<IUnitState> MakeState() {
    // allocate_shared places the object and its reference counts in one allocation, so a change of
    // state takes a single block.
    return std::allocate_shared<State>(engine::detail::SmallBlockAllocator<State>());
}

}  // namespace

// Throws for a value without a state class, None included. Callers create the instance before they
// write to the entry, so after a throw the entry still holds its former state and type.
std::shared_ptr<IUnitState> UnitStateSystem::CreateStateInstance(UnitState state) {
    switch (state) {
        case UnitState::Idle: return MakeState<IdleState>();
        case UnitState::Move: return MakeState<MoveState>();
        case UnitState::Attack: return MakeState<AttackState>();
        case UnitState::RangedAttack: return MakeState<RangedAttackState>();
        case UnitState::Death: return MakeState<DeathState>();
        case UnitState::InitialIdle: return MakeState<InitialIdleState>();
        case UnitState::Explode: return MakeState<ExplodeState>();
        case UnitState::Summon: return MakeState<SummonState>();
        case UnitState::IdleMove: return MakeState<IdleMoveState>();
        case UnitState::Heal: return MakeState<HealState>();
        default: throw std::invalid_argument("Invalid state");
    }
}

// The pointer leads into the table, so callers look the unit up again after a call that may add or
// remove units.
UnitStateSystem::Entry* UnitStateSystem::Find(const UnitController& unit) {
    return unitStates.Find(Key(unit));
}

const UnitStateSystem::Entry* UnitStateSystem::Find(const UnitController& unit) const {
    return unitStates.Find(Key(unit));
}

// Borrowed: the state object can be replaced by the next change, so callers should not keep the
// pointer.
IUnitState* UnitStateSystem::StateOf(const UnitController& unit) const {
    const Entry* entry = Find(unit);
    return entry ? entry->state.get() : nullptr;
}

// None stands for a unit that is not held here.
UnitState UnitStateSystem::StateTypeOf(const UnitController& unit) const {
    const Entry* entry = Find(unit);
    return entry ? entry->type : UnitState::None;
}

std::shared_ptr<UnitAttackData> UnitStateSystem::AttackDataOf(const UnitController& unit) const {
    const auto* found = unitsAttackData.Find(Key(unit));
    return found ? *found : nullptr;
}

// While this is true, OnUpdate passes the unit over and the deciding ChangeState returns at once,
// so the ability is not interrupted. Changes that name their state, such as Death, still go
// through.
bool UnitStateSystem::TimedAbilityRunning(UnitController& unit) const {
    return passiveAbilitySystem && passiveAbilitySystem->IsTimeBasedPassiveAbilityExecuting(unit);
}

// Makes the record on first need and afterwards hands out the same shared object, so a unit's
// successive states work on one record until OnAttackStateDone or OnEvent stores another.
std::shared_ptr<UnitAttackData> UnitStateSystem::EnsureAttackData(UnitController& unit) {
    auto& slot = unitsAttackData[Key(unit)];
    if (!slot) slot = std::make_shared<UnitAttackData>(unit.GetUnitRef(), 0.f);
    return slot;
}

// State data with an empty target, for the states chosen when there is nobody to act on.
UnitStateData UnitStateSystem::Basic(UnitController& unit) const {
    return UnitStateDataBuilder().WithRequired(unit.GetUnitRef(), {}, unit.statsState, attackDone_).Build();
}

// Two passes over one copy of the list: first the states are decided, then they are ticked, so a
// unit moved or killed by a tick does not sway what the others chose in this frame. Units that
// join during the update wait for the next one, and those that leave are skipped because Find no
// longer knows them.
void UnitStateSystem::OnUpdate() {
    frameUnits_.assign(currentUnits.begin(), currentUnits.end());
    // Nothing moves while the states are decided, so the opponents are read once for all.
    if (combatSystem) combatSystem->BeginTargetingPass();
    for (const UnitRef& ref : frameUnits_) {
        UnitController* unit = ref.Get();
        if (!unit || TimedAbilityRunning(*unit)) continue;
        Entry* entry = Find(*unit);
        if (!entry) continue;
        if (!entry->state->IsStateValid()) ChangeState(*unit);
        // Looked up again, since the change above may have removed the unit or moved its entry.
        entry = Find(*unit);
        // A moving unit decides anew on every update, which is how it turns to attacking once its
        // target is in range. A unit whose invalid state has just become Move comes through here
        // too, and if Move is chosen again its new state is merely refreshed.
        if (entry && entry->state->UnitStateType() == UnitState::Move) ChangeState(*unit);
    }
    // Closed before the ticks, because they may move units and the opponents read at the start
    // would no longer be where they were.
    if (combatSystem) combatSystem->EndTargetingPass();
    for (const UnitRef& ref : frameUnits_) {
        UnitController* unit = ref.Get();
        // Tested again because the first pass may have ended units or started an ability.
        if (!unit || TimedAbilityRunning(*unit)) continue;
        const Entry* entry = Find(*unit);
        if (!entry) continue;
        // The state is held for the length of its tick, whatever the tick sets off.
        std::shared_ptr<IUnitState> state = entry->state;
        const AttackUpdateData tick = TickFor(*unit);
        state->OnUpdateBehaviour(tick);
    }
}

// Gathers what a state needs for one tick. The haste bonus goes to allies alone, and the ability
// flags keep their defaults for a unit without attack-based abilities.
AttackUpdateData UnitStateSystem::TickFor(UnitController& unit) const {
    AttackUpdateData tick;
    if (!unit.IsEnemy()) tick.walkingSpeedBonus = hasteSpeedValue;
    if (passiveAbilitySystem && passiveAbilitySystem->HasAttackBasedPassiveAbilities(unit)) {
        tick.hasAttackBasedAbilities = true;
        tick.attackBasedAbilityReady = passiveAbilitySystem->IsAttackBasedPassiveAbilityReady(unit);
        tick.timeBasedAbilityExecuting = passiveAbilitySystem->IsTimeBasedPassiveAbilityExecuting(unit);
    }
    return tick;
}

bool UnitStateSystem::IsFrozen(const UnitController& unit) const { return frozenUnits.contains(Key(unit)); }

// Spawns one effect above each ally held here. The position is read once, at the moment of the
// event, and the list is copied in case spawning an effect leads to a change in currentUnits.
void UnitStateSystem::ShowHaste() {
    Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance;
    if (!vfx) return;
    const std::vector<UnitRef> units = currentUnits;
    for (const UnitRef& ref : units) {
        UnitController* unit = ref.Get();
        if (!unit || unit->IsEnemy() || !Find(*unit)) continue;
        const engine::Vector3 above = unit->UnitTransform().GetPosition() + engine::Vector3(0.f, kHasteEffectHeight, 0.f);
        vfx->SpawnVFX(Code::Data::GameplayData::VFXType::Haste, VFXSetupData{{"UnitPosition", std::any(above)}});
    }
}

// Units still held go through an instant Death state rather than just being forgotten.
void UnitStateSystem::OnDestroy() { CleanArmies(); }

// Picks the state from the unit's surroundings. Priests and the Pope take the healing path; for
// others no enemy means Idle, an enemy in range an attack, and one beyond it Move. With a range of
// 2, a distance of 1.5 or exactly 2 attacks and 2.5 moves. Nothing happens without UnitData or
// while a timed ability runs.
void UnitStateSystem::ChangeState(UnitController& unit) {
    if (TimedAbilityRunning(unit) || !unit.UnitData) return;
    const auto& row = *unit.UnitData;
    if ((row.category == UnitCategory::Support && row.type == UnitType::Priest) ||
        (row.category == UnitCategory::Hero && row.type == UnitType::Pope)) {
        ChangePriestState(unit);
        return;
    }
    CombatSystem::DamageableRef target;
    float distance = 0.f;
    engine::Vector2 closest;
    const engine::Vector3 position = unit.UnitTransform().GetPosition();
    const bool found = combatSystem && combatSystem->TryGetSuitableEnemy(row.targetType, unit.IsEnemy(),
                                                                         position.XY(), target, distance, closest);
    if (!found) {
        ChangeState(unit, UnitState::Idle, Basic(unit));
        return;
    }
    UnitState chosen = UnitState::Move;
    if (distance <= row.range) {
        // In range, the bomber explodes whether or not it counts as ranged, because its type is
        // tested first.
        if (row.type == UnitType::EnemyBomber)
            chosen = UnitState::Explode;
        else
            chosen = unit.IsRanged() ? UnitState::RangedAttack : UnitState::Attack;
    }
    // Move receives the attack record as well, so an attack that follows it picks up the same one.
    auto attack = EnsureAttackData(unit);
    ChangeState(unit, chosen,
                UnitStateDataBuilder()
                    .WithRequired(unit.GetUnitRef(), target, unit.statsState, attackDone_)
                    .WithUnitAttack(attack)
                    .Build());
}

// Finds the living ally with the lowest share of health, leaving out the healer itself and those
// at full health. With no match it returns false, an empty target and a distance of 0.
bool UnitStateSystem::TryGetHealableAlly(UnitController& healer, UnitRef& target, float& distance) const {
    target = {};
    distance = 0.f;
    float lowest = 0.f;
    // Measured in world positions, as the heal state measures its reach.
    const engine::Vector3 from = healer.UnitTransform().GetPosition();
    for (const UnitRef& ref : currentUnits) {
        UnitController* unit = ref.Get();
        if (!unit || unit->IsEnemy() != healer.IsEnemy() || unit == &healer || unit->IsDead()) continue;
        const auto& stats = unit->statsState;
        // The test on the maximum also keeps the division below from dividing by zero.
        if (!stats || stats->Health() == stats->MaxHealth() || stats->MaxHealth() <= 0.f) continue;
        const float fraction = stats->Health() / stats->MaxHealth();
        // The first candidate is taken whatever its share, as lowest starts at 0. On a tie the
        // later one wins: with 50/100, 30/60 and 80/100 in this order, the second replaces the
        // first at 0.5 and the third is passed over.
        if (!target.Get() || fraction <= lowest) {
            lowest = fraction;
            target = ref;
            // Measured to the target's edge: centres 3 apart and a size of 1 give 2. The result is
            // negative when the healer stands inside that size.
            distance = engine::Vector2::Distance(from.XY(), unit->UnitTransform().GetPosition().XY()) -
                       unit->DamageableSize();
        }
    }
    return target.Get() != nullptr;
}

// Chooses between Heal in range, Move beyond it and Idle when nobody needs healing, with the
// target then empty. It reads UnitData without a test, so the caller must have made sure it is
// set.
void UnitStateSystem::ChangePriestState(UnitController& unit) {
    auto attack = EnsureAttackData(unit);
    UnitRef ally;
    float distance = 0.f;
    UnitState chosen = UnitState::Idle;
    if (TryGetHealableAlly(unit, ally, distance))
        chosen = distance <= unit.UnitData->range ? UnitState::Heal : UnitState::Move;
    engine::Ref<IDamageable> target = ally;
    ChangeState(unit, chosen,
                UnitStateDataBuilder()
                    .WithRequired(unit.GetUnitRef(), target, unit.statsState, attackDone_)
                    .WithUnitAttack(attack)
                    .Build());
}

// Carries out a change. A summon-locked unit accepts just Summon and Death; other requests are
// dropped, not kept for later, as are those for a unit without an entry. A new type exits the old
// state and enters a fresh one, while the same type refreshes the present object, so its OnEnter
// does not run again.
void UnitStateSystem::ChangeState(UnitController& unit, UnitState state, const UnitStateData& data) {
    if (IsSummonLocked(unit) && state != UnitState::Summon && state != UnitState::Death) return;
    Entry* entry = Find(unit);
    if (!entry) return;
    if (state != entry->type) {
        // Held here because OnExit may lead to the entry being replaced or erased while the old
        // state is still running.
        std::shared_ptr<IUnitState> old = entry->state;
        if (old) old->OnExit();
        std::shared_ptr<IUnitState> fresh = CreateStateInstance(state);
        // OnExit may have removed the unit or shifted the table, so the entry is found again; if
        // the unit has left, the fresh state is discarded without being entered.
        if (!(entry = Find(unit))) return;
        entry->state = fresh;
        // State and type are written before OnEnter, so a change requested from inside it sees the
        // new state and exits that one, not the old one.
        entry->type = state;
        fresh->OnEnter(data);
        return;
    }
    // A unit told to idle again keeps its idle state untouched. Other states take the new data,
    // which is how a moving unit learns of its latest target.
    if (state == UnitState::Idle || state == UnitState::InitialIdle) return;
    std::shared_ptr<IUnitState> current = entry->state;
    current->RefreshState(data);
}

// Sets a state outright: no OnExit on the former one, no summon-lock test, and a fresh object even
// for the same type. It is also the way a unit gets into unitStates and currentUnits, which are
// filled together here.
void UnitStateSystem::PlaceState(UnitController& unit, UnitState type, const UnitStateData& data) {
    std::shared_ptr<IUnitState> fresh = CreateStateInstance(type);
    Entry* entry = Find(unit);
    if (!entry) {
        entry = &unitStates[Key(unit)];
        entry->unit = unit.GetUnitRef();
        currentUnits.push_back(entry->unit);
    }
    entry->state = fresh;
    entry->type = type;
    fresh->OnEnter(data);
}

// Compares addresses, so the references in the list need not be resolved, and the others keep
// their order.
void UnitStateSystem::RemoveUnit(const UnitController& unit) {
    unitStates.Erase(Key(unit));
    auto it = std::find_if(currentUnits.begin(), currentUnits.end(),
                           [&](const UnitRef& ref) { return ref.Address() == static_cast<const void*>(&unit); });
    if (it != currentUnits.end()) currentUnits.erase(it);
}

// Starts the unit over. The fresh InitialIdle comes first so that the decision after it enters a
// new state; a unit already attacking would otherwise only be refreshed. If a timed ability is
// running, the unit stays in InitialIdle.
void UnitStateSystem::UpdateState(UnitController& unit) {
    if (IsSummonLocked(unit)) return;
    PlaceState(unit, UnitState::InitialIdle, Basic(unit));
    ChangeState(unit);
}

void UnitStateSystem::OnUnitIdle(UnitController& unit) { ChangeState(unit, UnitState::Idle, Basic(unit)); }

// Presence of the key is what locks; the stored value is not read. A unit being destroyed is
// neither locked nor unlocked, and IsSummonLocked reports it as free.
void UnitStateSystem::LockSummon(UnitController& unit) {
    if (unit.GetObject().IsDestroying()) return;
    summonLockedUnits[Key(unit)] = true;
}

void UnitStateSystem::UnlockSummon(UnitController& unit) {
    if (unit.GetObject().IsDestroying()) return;
    summonLockedUnits.Erase(Key(unit));
}

bool UnitStateSystem::IsSummonLocked(const UnitController& unit) const {
    return !unit.GetObject().IsDestroying() && summonLockedUnits.Contains(Key(unit));
}

// Reached through attackDone_, the callback put into the state data. The record is filed under its
// own unit, and dropped if that unit no longer exists.
void UnitStateSystem::OnAttackStateDone(const std::shared_ptr<UnitAttackData>& attackData) {
    if (!attackData) return;
    if (UnitController* unit = attackData->unitController.Get()) unitsAttackData[Key(*unit)] = attackData;
}

// Sends the held units into Death, which a summon lock does not stop. The copy is walked because
// entering Death may lead to units being removed from currentUnits.
void UnitStateSystem::CleanArmies() {
    const std::vector<UnitRef> units = currentUnits;
    for (const UnitRef& ref : units) {
        UnitController* unit = ref.Get();
        if (!unit) continue;
        ChangeState(*unit, UnitState::Death,
                    UnitStateDataBuilder()
                        .WithRequired(ref, {}, unit->statsState, attackDone_)
                        .InstantDeath(true)
                        .Build());
    }
    // Emptied only after the loop, since ChangeState needs the entries to exit the old states and
    // enter Death.
    unitStates.Clear();
    currentUnits.clear();
    frozenUnits.clear();
    // The summons the cleared units were playing will never come: a pooled summoner must not
    // come back locked in the next wave.
    summonLockedUnits.Clear();
}

// An idle-moving ally outside a dungeon patrols to the last movePosition.x at its own height: with
// x at -3 and the unit at y 1.5 it heads for (-3, 1.5). Other units begin in InitialIdle. Enemies
// choose a state at once, while allies wait for OnAllyUnitsReachedFormation or for an update that
// finds their idle no longer valid.
void UnitStateSystem::OnSpawned(UnitController& unit, bool isEnemy, bool idleMoving) {
    if (!isEnemy && idleMoving && !isDungeon) {
        const float y = unit.UnitTransform().GetLocalPosition().y;
        PlaceState(unit, UnitState::IdleMove,
                   UnitStateDataBuilder()
                       .WithRequired(unit.GetUnitRef(), {}, unit.statsState, nullptr)
                       .Patrol({movePosition.x, y})
                       .Build());
        return;
    }
    PlaceState(unit, UnitState::InitialIdle, Basic(unit));
    // Overwrites a record left under the same address, so a unit that is used again does not carry
    // on with its old one.
    unitsAttackData[Key(unit)] = std::make_shared<UnitAttackData>(unit.GetUnitRef(), 0.f);
    if (isEnemy) ChangeState(unit);
}

void UnitStateSystem::OnEvent(Code::Core::IEvent& e) {
    if (auto* spawned = e.As<OnUnitSpawned>()) {
        if (UnitController* unit = spawned->unit.Get()) OnSpawned(*unit, spawned->isEnemy, spawned->idleMoving);
    } else if (auto* death = e.As<OnUnitDeath>()) {
        IDamageable* damageable = death->unit.Get();
        UnitController* unit = damageable ? damageable->Unit() : nullptr;
        // RemoveUnit below takes the entry away, so a second death event for the same unit ends
        // here.
        if (!unit || !Find(*unit)) return;
        // The lock and the frozen entry are filed by address and would otherwise meet the unit
        // again at its next spawn.
        UnlockSummon(*unit);
        frozenUnits.erase(Key(*unit));
        ChangeState(*unit, UnitState::Death,
                    UnitStateDataBuilder()
                        .WithRequired(unit->GetUnitRef(), {}, unit->statsState, attackDone_)
                        .InstantDeath(death->instantKilling)
                        .CleanUp(death->cleanup)
                        .Build());
        // Comes after the change, which needs the entry. Once removed, the unit is passed over by
        // OnUpdate, so its Death state gets no further ticks from there.
        RemoveUnit(*unit);
    } else if (auto* finished = e.As<OnWaveFinished>()) {
        if (!finished->isWin) {
            CleanArmies();
            return;
        }
        const std::vector<UnitRef> units = currentUnits;
        // Without a parent the units gather at x 0.
        const float homeX = allyParent.Get() ? allyParent->GetLocalPosition().x : 0.f;
        for (const UnitRef& ref : units) {
            UnitController* unit = ref.Get();
            if (!unit) continue;
            // Each unit goes to the shared x and keeps its own y: home at -4 and a unit at y 2
            // give (-4, 2). The field keeps the value of the last unit, and OnSpawned later reads
            // its x. A summon-locked unit refuses this move.
            movePosition = {homeX, unit->UnitTransform().GetLocalPosition().y};
            ChangeState(*unit, UnitState::IdleMove,
                        UnitStateDataBuilder()
                            .WithRequired(ref, {}, unit->statsState, nullptr)
                            .Patrol(movePosition)
                            .Build());
        }
    } else if (e.As<OnAllyUnitsReachedFormation>()) {
        const std::vector<UnitRef> units = currentUnits;
        for (const UnitRef& ref : units)
            if (UnitController* unit = ref.Get()) UpdateState(*unit);
    } else if (auto* stun = e.As<OnStunEnemies>()) {
        if (!stun->enemies) return;
        // Copied because turning units idle can set off code that alters the shared list during
        // the loop.
        const DamageableList enemies = *stun->enemies;
        for (const auto& ref : enemies) {
            IDamageable* target = ref.Get();
            if (!target || target->IsDead() || !target->Unit()) continue;
            // A summoner in the middle of its summon refuses the idle: the stun only holds its
            // animation, and the summon comes when the stun is over.
            OnUnitIdle(*target->Unit());
        }
    } else if (auto* stunDone = e.As<OnStunDone>()) {
        // The unit was left idle by the stun; now it chooses afresh. The end of a push does the
        // same.
        if (UnitController* unit = stunDone->stunnedEnemy.Get()) ChangeState(*unit);
    } else if (auto* pushed = e.As<OnUnitPushed>()) {
        if (UnitController* unit = pushed->unit.Get()) OnUnitIdle(*unit);
    } else if (auto* pushDone = e.As<OnPushDone>()) {
        if (UnitController* unit = pushDone->Unit.Get()) ChangeState(*unit);
    } else if (auto* freezed = e.As<OnUnitFreezed>()) {
        // An entry already there stays as it is.
        if (UnitController* unit = freezed->unit.Get())
            frozenUnits.try_emplace(Key(*unit), FrozenUnit{freezed->unit, freezed->freezeStatus});
    } else if (auto* freezeDone = e.As<OnFreezeDone>()) {
        // Erased by address, so the entry goes even when the reference no longer leads to a unit.
        frozenUnits.erase(freezeDone->unitController.Address());
    } else if (auto* haste = e.As<OnHasteExecuted>()) {
        ShowHaste();
        // Replaces the running bonus instead of adding to it, and a negative speed counts as 0:
        // 1.5 after 2 leaves 1.5, and -1 leaves 0. TickFor hands it to the allies from their next
        // tick on.
        hasteSpeedValue = haste->speedValue > 0.f ? haste->speedValue : 0.f;
    } else if (e.As<OnHasteFinished>()) {
        hasteSpeedValue = 0.f;
    } else if (auto* attackTime = e.As<OnAttackTime>()) {
        UnitController* unit = attackTime->Unit.Get();
        if (unit && passiveAbilitySystem) passiveAbilitySystem->ExecuteAttackBasedPassiveAbilities(*unit, attackTime->Target);
    } else if (auto* abilityDone = e.As<OnPassiveAbilityDone>()) {
        UnitController* unit = abilityDone->UnitController.Get();
        // Needed because UpdateState would enter an unknown unit into the tables again, for
        // instance one that died during its ability.
        if (!unit || !Find(*unit)) return;
        if (abilityDone->UnitAttackData) unitsAttackData[Key(*unit)] = abilityDone->UnitAttackData;
        UpdateState(*unit);
    } else if (auto* summon = e.As<OnSummonerSpecial>()) {
        UnitController* unit = summon->Unit.Get();
        if (!unit) return;
        // Locked before the change, which Summon is allowed to pass. From then on stuns, pushes
        // and new decisions cannot replace the state until OnSpecialSummonDone or the unit's
        // death.
        LockSummon(*unit);
        ChangeState(*unit, UnitState::Summon,
                    UnitStateDataBuilder()
                        .WithRequired(unit->GetUnitRef(), {}, unit->statsState, attackDone_)
                        .Ability(static_cast<float>(summon->numberOfUnits), static_cast<float>(summon->unitToSpawn))
                        .Build());
    } else if (auto* summonDone = e.As<OnSpecialSummonDone>()) {
        UnitController* unit = summonDone->Unit.Get();
        if (!unit || unit->GetObject().IsDestroying()) return;
        // The lock has to go first, or the decision that follows would be refused and the unit
        // would stay in Summon.
        UnlockSummon(*unit);
        ChangeState(*unit);
    }
}

}  // namespace Code::Systems
