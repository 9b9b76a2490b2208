/*
 * Keeps the list of units on each side, picks targets from them, turns hit events into damage and
 * status events, and decides when a wave, stage or dungeon is over. Bus events drive it: spawns
 * and deaths edit the lists, and a death then checks whether a side is empty. BeginTargetingPass
 * packs both lists for a run of closest-enemy queries, and the pack holds until the next spawn,
 * death or wave end. Damage and raised events can change units and lists in the middle of a
 * method, so hits work on handles and on copied lists.
 */
#include "src/battle/systems/CombatSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/StageEndReason.h"
#include "src/data/enums/StatusType.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using namespace Code::Events;
using Code::Data::GameplayData::StageEndReason;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitStatsState;
using Code::Data::GameplayData::UnitType;
using Code::Gameplay::Units::IDamageable;
using Code::Gameplay::Units::UnitController;

namespace {

// These two powers are fixed, whereas a push from a single hit takes its power from the giver's
// stats.
constexpr float kBossPushPower = 4.f;
constexpr float kProjectilePushPower = 16.f;

// A uniform roll in [0, 100] that succeeds when it is at most chance x 100.
bool Roll(float chance) { return engine::Random::Range(0.f, 100.f) <= chance * 100.f; }

// A unit without a controller or without data counts as no type at all, so it is never treated as
// a boss.
bool IsType(IDamageable& unit, UnitType type) {
    UnitController* controller = unit.Unit();
    return controller && controller->UnitData && controller->UnitData->type == type;
}

// An execution is a critical hit worth the unit's whole maximum health, whatever it has left. A
// unit without stats gets 0 damage.
void Execute(IDamageable& unit) {
    UnitController* controller = unit.Unit();
    const float maxHealth = controller && controller->statsState ? controller->statsState->MaxHealth() : 0.f;
    unit.TakeDamage(maxHealth, true, true, engine::Vector2::Zero(), StatusType::None);
}

void Hit(IDamageable& unit, float damage, bool isCrit) {
    unit.TakeDamage(damage, isCrit, false, engine::Vector2::Zero(), StatusType::None);
}

// Status events take a shared, read-only list, so a single target is wrapped in a list of one.
DamageableListPtr ListOf(const CombatSystem::DamageableRef& unit) {
    return std::make_shared<const DamageableList>(DamageableList{unit});
}

// The struck unit's reflection back on the giver; nothing once the giver is dead.
void Reflect(UnitController& giver, IDamageable& struck) {
    UnitController* struckUnit = struck.Unit();
    if (!struckUnit || !struckUnit->statsState || giver.IsDead()) return;
    // The amount depends on the struck unit's maximum health, not on the blow: 200 health with a
    // reduction of 0.1 sends back 20, for a light hit as for a heavy one.
    const UnitStatsState& stats = *struckUnit->statsState;
    if (stats.DamageReduction() > 0.f)
        giver.TakeDamage(stats.MaxHealth() * stats.DamageReduction(), false, false, engine::Vector2::Zero(),
                         StatusType::None);
}

// Life steal heals a share of the giver's own maximum; a giver that died heals no more.
void LifeSteal(UnitController& giver, float times) {
    auto& stats = giver.statsState;
    if (!stats || stats->IsDied() || stats->Lifesteal() <= 0.f) return;
    // With 500 maximum health, a life steal of 0.02 and times = 3, this heals 30.
    stats->HealUnit(stats->MaxHealth() * stats->Lifesteal() * times);
}

}  // namespace

IBattleFlowServices& CombatSystem::Flow() const { return BattleFlow::Get(); }

// SubscribeEvents uses the bus pointer set here, so Init has to come first.
void CombatSystem::Init(CombatSystemInitData initializer) {
    collisionSystem = initializer.CollisionSystem;
    allyUnits = {};
    enemyUnits = {};
    eventBus = &BattleBus::Get();
    isDungeon = initializer.isDungeon;
}

// Each registration needs its counterpart in UnsubscribeEvents, or the bus would keep a receiver
// that may be gone.
void CombatSystem::SubscribeEvents() {
    eventBus->Register<OnUnitSpawned>(this, 0);
    eventBus->Register<OnUnitDeath>(this, 1);
    eventBus->Register<Code::Events::OnUnitHit>(this, 0);
    eventBus->Register<Code::Events::OnProjectileHit>(this, 0);
    eventBus->Register<OnWaveFinished>(this, 0);
    eventBus->Register<OnWaveSpawnDone>(this, 0);
    eventBus->Register<OnWaveStarted>(this, 5);
    eventBus->Register<OnDungeonStarted>(this, 0);
    eventBus->Register<OnDungeonFinished>(this, 0);
}

void CombatSystem::UnsubscribeEvents() {
    // The bus may be gone already when the program ends.
    eventBus = BattleBus::Find();
    if (!eventBus) return;
    eventBus->Unregister<OnUnitSpawned>(this);
    eventBus->Unregister<OnUnitDeath>(this);
    eventBus->Unregister<Code::Events::OnUnitHit>(this);
    eventBus->Unregister<Code::Events::OnProjectileHit>(this);
    eventBus->Unregister<OnWaveFinished>(this);
    eventBus->Unregister<OnWaveSpawnDone>(this);
    eventBus->Unregister<OnWaveStarted>(this);
    eventBus->Unregister<OnDungeonStarted>(this);
    eventBus->Unregister<OnDungeonFinished>(this);
}

void CombatSystem::OnDestroy() {
    // Finishing the shake, not just dropping it, puts the camera back at its rest position.
    cameraShake_.Kill(true);
    engine::Log::Info("CombatSystem: OnDestroy");
}

void CombatSystem::OnEvent(Code::Core::IEvent& e) {
    // This must come before the lists change: the packed sides hold pointers to list elements, and
    // adding or erasing can move those elements. Later queries walk the live lists until a new
    // pass begins.
    if (e.As<OnUnitSpawned>() || e.As<OnUnitDeath>() || e.As<OnWaveFinished>()) pass_.active = false;
    if (auto* spawned = e.As<OnUnitSpawned>()) {
        DamageableRef unit = spawned->unit;
        if (spawned->isEnemy) {
            // An enemy is appended without a search; an ally that is announced again keeps its
            // single entry.
            enemyUnits.push_back(unit);
        } else if (std::find(allyUnits.begin(), allyUnits.end(), unit) == allyUnits.end()) {
            allyUnits.push_back(unit);
        }
    } else if (auto* death = e.As<OnUnitDeath>()) {
        if (IDamageable* unit = death->unit.Get()) {
            DamageableList& side = unit->IsEnemy() ? enemyUnits : allyUnits;
            auto it = std::find(side.begin(), side.end(), death->unit);
            if (it != side.end()) side.erase(it);
        }
        // A cleanup death only takes the unit off its list. Without this return, clearing the
        // field would be judged as a win or a loss.
        if (death->cleanup) return;
        if (isDungeon)
            CheckDungeonState();
        else
            CheckGameplayState();
    } else if (auto* hit = e.As<Code::Events::OnUnitHit>()) {
        OnUnitHit(*hit);
    } else if (auto* projectileHit = e.As<Code::Events::OnProjectileHit>()) {
        OnProjectileHit(*projectileHit);
    } else if (auto* finished = e.As<OnWaveFinished>()) {
        // A won wave keeps its lists, so the surviving allies carry over to the next one.
        if (!finished->isWin) {
            allyUnits.clear();
            enemyUnits.clear();
        }
    } else if (e.As<OnWaveStarted>()) {
        // At a wave's start an empty ally side is forgiven but an empty enemy side is not: with
        // allies listed and no enemy yet, the wave counts as won. Its enemies must therefore be
        // listed before this runs.
        CheckGameplayState(true);
    } else if (auto* dungeon = e.As<OnDungeonStarted>()) {
        dungeonInstance = dungeon->dungeon;
        // Clearing the flag lets the new dungeon report its own end.
        dungeonFinished_ = false;
    } else if (e.As<OnDungeonFinished>()) {
        dungeonInstance = nullptr;
    }
}

// Targeting ------------------------------------------------------------------------------

CombatSystem::DamageableList CombatSystem::SortedTargets(UnitController& attacker) const {
    const engine::Vector3 from = attacker.UnitTransform().GetPosition();
    struct Candidate {
        float distance;
        DamageableRef unit;
    };
    // Units that are dead or inactive but still listed stay in; of the targeting queries here,
    // only the closest-enemy ones leave them out.
    std::vector<Candidate> candidates;
    for (const DamageableRef& ref : Opponents(attacker.IsEnemy())) {
        IDamageable* unit = ref.Get();
        if (!unit) continue;
        candidates.push_back({engine::Vector3::Distance(from, unit->DamageableTransform().GetPosition()), ref});
    }
    // A stable sort keeps units at equal distance in list order, so ties fall the same way as long
    // as the list is unchanged.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    DamageableList out;
    out.reserve(candidates.size());
    for (auto& c : candidates) out.push_back(std::move(c.unit));
    return out;
}

CombatSystem::DamageableRef CombatSystem::GetSingleTarget(UnitController& attacker, float range) const {
    const engine::Vector3 from = attacker.UnitTransform().GetPosition();
    DamageableRef best;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (const DamageableRef& ref : Opponents(attacker.IsEnemy())) {
        IDamageable* unit = ref.Get();
        if (!unit) continue;
        const engine::Vector3 d = unit->DamageableTransform().GetPosition() - from;
        const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
        // A range of 0 or below means no limit. Squares are compared, so a range of 5 keeps units
        // up to 25, that limit included.
        if (range > 0.f && sqr > range * range) continue;
        // The strict comparison leaves a tie with the unit listed first.
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = ref;
        }
    }
    return best;
}

CombatSystem::DamageableList CombatSystem::GetMultipleTargets(UnitController& attacker, int numberOfTargets) const {
    DamageableList sorted = SortedTargets(attacker);
    // Here 0 or a negative number asks for no targets, and the list comes back empty. GetTargets
    // reads the same numbers as no limit.
    if (numberOfTargets < 0) numberOfTargets = 0;
    if (sorted.size() > static_cast<size_t>(numberOfTargets)) sorted.resize(static_cast<size_t>(numberOfTargets));
    return sorted;
}

CombatSystem::DamageableList CombatSystem::GetTargets(UnitController& attacker, int maxLimit) const {
    DamageableList sorted = SortedTargets(attacker);
    // The cut applies only to a positive limit: 0 returns all opponents, sorted by distance.
    if (maxLimit > 0 && sorted.size() >= static_cast<size_t>(maxLimit)) sorted.resize(static_cast<size_t>(maxLimit));
    return sorted;
}

CombatSystem::DamageableRef CombatSystem::GetFurthestTarget(UnitController& attacker) const {
    const engine::Vector3 from = attacker.UnitTransform().GetPosition();
    DamageableRef best;
    // Starting below 0 lets a unit at distance 0 be chosen when it is the only one.
    float bestDistance = -1.f;
    for (const DamageableRef& ref : Opponents(attacker.IsEnemy())) {
        IDamageable* unit = ref.Get();
        if (!unit) continue;
        const float d = engine::Vector3::Distance(from, unit->DamageableTransform().GetPosition());
        if (d > bestDistance) {
            bestDistance = d;
            best = ref;
        }
    }
    return best;
}

CombatSystem::DamageableRef CombatSystem::GetRandomTarget(UnitController& attacker, float range) const {
    const engine::Vector3 from = attacker.UnitTransform().GetPosition();
    DamageableList inRange;
    for (const DamageableRef& ref : Opponents(attacker.IsEnemy())) {
        IDamageable* unit = ref.Get();
        if (!unit) continue;
        const engine::Vector3 d = unit->DamageableTransform().GetPosition() - from;
        if (range > 0.f && d.x * d.x + d.y * d.y + d.z * d.z > range * range) continue;
        inRange.push_back(ref);
    }
    if (inRange.empty()) return {};
    // The integer Range must leave out its upper bound for the index to stay in the list: 3 units
    // need 0, 1 or 2. The empty list is handled above, as it has no valid index.
    return inRange[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(inRange.size())))];
}

// The target type is ignored, so this finds the closest enemy. On failure the distance becomes 0,
// where TryGetClosestEnemy would leave the largest float.
bool CombatSystem::TryGetSuitableEnemy(Code::Data::GameplayData::UnitTargetType, bool isEnemy,
                                       engine::Vector2 position, DamageableRef& target, float& distance,
                                       engine::Vector2& closestPosition) const {
    if (TryGetClosestEnemy(isEnemy, position, target, distance, closestPosition)) return true;
    target = {};
    distance = 0.f;
    return false;
}

// The three arrays run in parallel: the grid's answer i stands for refs[i], so a skipped unit must
// be left out of all of them. The refs point into the given list, which must stay unchanged while
// the pack is in use.
void CombatSystem::Pack(const DamageableList& list, PackedSide& side) {
    side.Clear();
    for (const DamageableRef& ref : list) {
        IDamageable* unit = ref.Get();
        if (!unit || unit->IsDead() || !unit->DamageableObject().IsActiveInHierarchy()) continue;
        side.positions.push_back(unit->DamageableTransform().GetPosition().XY());
        side.sizes.push_back(unit->DamageableSize());
        side.refs.push_back(&ref);
    }
    side.grid.Build(side.positions, side.sizes);
}

// Positions are copied once, so movement after this call is not seen until the next pass begins.
void CombatSystem::BeginTargetingPass() {
    Pack(allyUnits, pass_.allies);
    Pack(enemyUnits, pass_.enemies);
    pass_.active = true;
}

bool CombatSystem::TryGetClosestEnemy(bool isEnemy, engine::Vector2 position, DamageableRef& target,
                                      float& closestValue, engine::Vector2& closestPosition) const {
    target = {};
    closestValue = std::numeric_limits<float>::max();
    closestPosition = engine::Vector2::Zero();
    if (pass_.active) {
        const PackedSide& side = isEnemy ? pass_.allies : pass_.enemies;
        // The grid answers with an index into the packed arrays, or a negative number when it
        // finds no unit.
        const int best = side.grid.Nearest(position, closestValue);
        if (best >= 0) target = *side.refs[static_cast<size_t>(best)];
        // The handle can have emptied since the packing, and then the query fails even though the
        // grid had an answer.
        return target.Get() != nullptr;
    }
    // No delivery happens during the walk, so the live list can be read in place.
    for (const DamageableRef& ref : Opponents(isEnemy)) {
        IDamageable* unit = ref.Get();
        if (!unit || unit->IsDead() || !unit->DamageableObject().IsActiveInHierarchy()) continue;
        const float d =
            engine::Vector2::Distance(position, unit->DamageableTransform().GetPosition().XY()) - unit->DamageableSize();
        // The distance runs to the unit's edge, not its centre: a unit 5 away with size 2 scores 3
        // and beats one 4 away with size 0.5, which scores 3.5. It is negative for a point inside
        // the unit.
        if (d < closestValue) {
            closestValue = d;
            target = ref;
        }
    }
    return target.Get() != nullptr;
}

// Hit resolution ---------------------------------------------------------------------------

bool CombatSystem::IsPushImmune(UnitType type) {
    // Of the pushes raised here, only the one from a projectile's area asks this.
    return type == UnitType::Catapult || type == UnitType::Ballista || type == UnitType::EnemyBoss;
}

// An area hit goes on even when its main target is already dead, since others may stand in the
// circle. A single hit needs a living target.
void CombatSystem::OnUnitHit(const Code::Events::OnUnitHit& hit) {
    if (!hit.damageGiver.Get()) return;
    if (hit.aoE > 0.f) {
        if (hit.target.Get()) HandleAOEHit(hit);
    } else if (IDamageable* target = hit.target.Get(); target && !target->IsDead()) {
        HandleSingleHit(hit);
    }
}

// Resolves a blow on one unit in a fixed order: damage or execution, statuses, reflection, life
// steal, then the units pierced behind it.
void CombatSystem::HandleSingleHit(const Code::Events::OnUnitHit& hit) {
    UnitController& giver = *hit.damageGiver.Get();
    // The shared pointer and the copied target handle keep both usable whatever the damage below
    // does to the units.
    const std::shared_ptr<UnitStatsState> stats = giver.statsState;
    const DamageableRef targetRef = hit.target;
    IDamageable* target = targetRef.Get();
    if (!stats || !target) return;
    // An execution replaces the normal damage. A boss takes the normal hit even when the roll
    // succeeds.
    if (Roll(stats->ExecutionChance()) && !IsType(*target, UnitType::EnemyBoss)) {
        Execute(*target);
    } else {
        engine::Log::Info("CombatSystem: HandleSingleUnit");
        Hit(*target, hit.damage, hit.isCrit);
    }
    if (Roll(stats->PushChance()) && target->Unit())
        eventBus->Raise(OnPushEnemies(target->Unit()->GetUnitRef(), stats, {1.f, 0.f, 0.f}, stats->PushPower()));
    // The statuses roll independently, so one blow can stun, burn and freeze together.
    if (Roll(stats->StunChance())) eventBus->Raise(OnStunEnemies(ListOf(targetRef), stats));
    if (Roll(stats->BurnChance())) eventBus->Raise(OnBurnEnemies(ListOf(targetRef), stats, 1.f));
    if (Roll(stats->FreezeChance())) eventBus->Raise(OnFreezeEnemy(targetRef, stats, 0));
    // The handle is read again because the damage and the events above may have emptied it.
    if ((target = targetRef.Get())) Reflect(giver, *target);
    LifeSteal(giver, 1.f);
    if (hit.pierce == 0) return;

    target = targetRef.Get();
    if (!target) return;
    const engine::Vector3 targetPosition = target->DamageableTransform().GetPosition();
    engine::Vector3 dir = targetPosition - giver.UnitTransform().GetPosition();
    const float length = dir.Magnitude();
    // Giver and target at the same spot have no direction; the zero vector avoids a division by 0
    // and leaves the box centred on the target.
    dir = length > 0.00001f ? dir / length : engine::Vector3::Zero();
    // The centre lies 1.5 units past the target on the line from the giver: from (0, 0) through a
    // target at (4, 0) it is (5.5, 0).
    const engine::Vector2 centre = targetPosition.XY() + engine::Vector2(dir.x, dir.y) * 1.5f;
    const DamageableList pierced =
        collisionSystem->GetEnemyInRectangle(hit.isEnemyAttacking, centre, {dir.x, dir.y}, 1.f, 3.f);
    for (const DamageableRef& ref : pierced) {
        IDamageable* other = ref.Get();
        // The box can also catch the main target, which has already taken its hit.
        if (!other || ref == targetRef) continue;
        // Pierced units take the full damage but roll only for push and stun, not for execution,
        // burn or freeze.
        Hit(*other, hit.damage, hit.isCrit);
        if (Roll(stats->PushChance()) && other->Unit())
            eventBus->Raise(OnPushEnemies(other->Unit()->GetUnitRef(), stats, {1.f, 0.f, 0.f}, stats->PushPower()));
        if (Roll(stats->StunChance())) eventBus->Raise(OnStunEnemies(ListOf(ref), stats));
        if ((other = ref.Get())) Reflect(giver, *other);
        LifeSteal(giver, 1.f);
    }
}

// Strikes the main target in full, then the other opponents around the giver with scaled damage.
void CombatSystem::HandleAOEHit(const Code::Events::OnUnitHit& hit) {
    UnitController& giver = *hit.damageGiver.Get();
    const std::shared_ptr<UnitStatsState> stats = giver.statsState;
    const DamageableRef targetRef = hit.target;
    IDamageable* target = targetRef.Get();
    if (!stats || !target) return;
    const bool targetIsBoss = IsType(*target, UnitType::EnemyBoss);
    BossPush(giver, *target);
    // The main target is hit directly, so it takes damage even if it stands outside the circle.
    if ((target = targetRef.Get())) Hit(*target, hit.damage, hit.isCrit);
    // The circle lies around the giver, not the target. It is gathered after the main blow, so a
    // main target that this blow took off the collision table is not in it.
    const DamageableList area = collisionSystem->GetEnemyInCircle(hit.isEnemyAttacking, hit.aoE,
                                                                  giver.DamageableTransform().GetPosition().XY());
    engine::Log::Info("CombatSystem: HandleAOEHit enemycount {0}", area.size());
    // Stun and burn roll once for the whole area, so either every unit in it is affected or none.
    // Freeze rolls for each unit in the loop below.
    if (Roll(stats->StunChance())) eventBus->Raise(OnStunEnemies(std::make_shared<const DamageableList>(area), stats));
    if (Roll(stats->BurnChance())) eventBus->Raise(OnBurnEnemies(std::make_shared<const DamageableList>(area), stats, 1.f));
    for (const DamageableRef& ref : area) {
        // This comes before the main target is skipped, so that unit can freeze too if it is in
        // the area.
        if (Roll(stats->FreezeChance())) eventBus->Raise(OnFreezeEnemy(ref, stats, 0));
        IDamageable* unit = ref.Get();
        if (!unit || ref == targetRef) continue;
        BossPush(giver, *unit);
        if (!(unit = ref.Get())) continue;
        if (Roll(stats->ExecutionChance()) && !targetIsBoss)
            Execute(*unit);
        else
            Hit(*unit, stats->AOEDamageMultiplier() * hit.damage, hit.isCrit);
        if ((unit = ref.Get())) Reflect(giver, *unit);
    }
    // The heal grows with the number of units caught: 4 of them heal four shares at once, and an
    // empty area heals nothing.
    LifeSteal(giver, static_cast<float>(area.size()));
    if (giver.UnitData && giver.UnitData->type == UnitType::EnemyBoss) {
        ShakeCamera();
        MainGameplaySystem::PlaySound(Code::Data::GameplayData::SoundClipType::CatapultHit);
    }
}

void CombatSystem::ShakeCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // An earlier shake ends at its rest position first, so shakes never leave the camera off.
    cameraShake_.Kill(true);
    cameraShake_ = engine::Tweens::ShakePosition(camera->GetTransform(), 1.f, {1.f, 1.f, 1.f}, 10, 90.f, true);
}

// Only a boss pushes this way, so callers need not check the giver first; for any other giver
// nothing happens.
void CombatSystem::BossPush(UnitController& damageGiver, IDamageable& unit) {
    if (!damageGiver.UnitData || damageGiver.UnitData->type != UnitType::EnemyBoss || !unit.Unit()) return;
    const engine::Vector3 u = unit.DamageableTransform().GetPosition();
    const engine::Vector3 g = damageGiver.UnitTransform().GetPosition();
    engine::Vector3 v(u.x - g.x, u.y - g.y, 0.f);
    const float sqr = v.x * v.x + v.y * v.y;
    // Units less than about 0.03 apart have no usable direction, so the push goes to the left, the
    // way enemies face.
    v = sqr < 0.001f ? engine::Vector3(-1.f, 0.f, 0.f) : v / std::sqrt(sqr);
    eventBus->Raise(OnPushEnemies(unit.Unit()->GetUnitRef(), damageGiver.statsState, v, kBossPushPower));
}

// Works from the thrower's stats carried by the event, not from the thrower, which may be gone by
// the time the projectile lands. So there is no reflection or life steal here.
void CombatSystem::OnProjectileHit(const Code::Events::OnProjectileHit& hit) {
    const std::shared_ptr<UnitStatsState>& stats = hit.throwerStats;
    const DamageableRef targetRef = hit.target;
    IDamageable* target = targetRef.Get();
    if (!stats || !target) return;
    // The type is noted before any damage, while the target is known to be there.
    const bool targetIsBoss = IsType(*target, UnitType::EnemyBoss);
    // The shared empty list lets the reference bind to something when the hit carries no statuses.
    static const StatusTypeList kNoStatuses;
    const StatusTypeList& statuses = hit.StatusTypes ? *hit.StatusTypes : kNoStatuses;
    // Returns true when the status has been dealt with, even if its roll failed. Push and Freeze
    // return false and are left to the callers: Push acts only in an area hit, Freeze only in a
    // single one.
    const auto raiseStatus = [&](StatusType status) {
        switch (status) {
            case StatusType::Burn:
                eventBus->Raise(OnBurnEnemies(ListOf(targetRef), stats, stats->BurnDamageMultiplier()));
                return true;
            case StatusType::Stun:
                // A projectile with a size above 0 stuns without needing the roll. The comparison
                // is strict, so a chance of 0 never stuns through the roll.
                if (engine::Random::Range(0.f, 100.f) < stats->StunChance() * 100.f || stats->ProjectileSize() > 0.f)
                    eventBus->Raise(OnStunEnemies(ListOf(targetRef), stats));
                return true;
            case StatusType::Poison:
                eventBus->Raise(OnPoisonEnemies(ListOf(targetRef), stats, hit.statusValues.first, hit.statusValues.second));
                return true;
            default: return false;
        }
    };

    if (hit.aoE > 0.f) {
        // The area is gathered around the target before any damage, so units that die from this
        // hit do not change who is caught.
        const DamageableList area = collisionSystem->GetEnemyInCircle(
            hit.isEnemyAttacking, hit.aoE, target->DamageableTransform().GetPosition().XY());
        if (Roll(stats->ExecutionChance()) && !targetIsBoss)
            Execute(*target);
        else
            Hit(*target, hit.damage, hit.isCrit);
        bool pushAsked = false;
        // Statuses go to the struck target alone; the rest of the area takes only damage and, if
        // asked, the push.
        for (StatusType status : statuses) {
            if (!raiseStatus(status) && status == StatusType::Push) pushAsked = true;
        }
        for (const DamageableRef& ref : area) {
            IDamageable* unit = ref.Get();
            if (!unit || ref == targetRef) continue;
            // Each unit rolls for its own execution. Otherwise it takes the scaled damage: a hit
            // of 40 with a multiplier of 0.5 deals 20.
            if (Roll(stats->ExecutionChance()) && !targetIsBoss)
                Execute(*unit);
            else
                Hit(*unit, stats->AOEDamageMultiplier() * hit.damage, hit.isCrit);
        }
        // The push directions start from the target, so without it there is no push.
        if (!pushAsked || !(target = targetRef.Get())) return;
        const engine::Vector3 from = target->DamageableTransform().GetLocalPosition();
        // This circle lies around the projectile and takes both sides, so the thrower's own allies
        // are pushed as well.
        for (const DamageableRef& ref : collisionSystem->GetUnitInCircle(hit.aoE, hit.projectilePosition.XY())) {
            IDamageable* unit = ref.Get();
            if (!unit || !unit->Unit()) continue;
            UnitController* controller = unit->Unit();
            if (controller->UnitData && IsPushImmune(controller->UnitData->type)) continue;
            engine::Vector3 dir = unit->DamageableTransform().GetLocalPosition() - from;
            const float length = dir.Magnitude();
            // The target itself is at distance 0 from the origin, so when it is in the circle it
            // gets this fixed direction.
            dir = length > 0.00001f ? dir / length : engine::Vector3(1.f, 0.f, 0.f);
            eventBus->Raise(OnPushEnemies(controller->GetUnitRef(), stats, dir, kProjectilePushPower));
        }
        return;
    }

    if (target->IsDead()) return;
    // A hurricane stuns without a roll, before the projectile's listed statuses are handled; a
    // boss is spared.
    if (hit.projectileType == UnitProjectileType::Hurricane && !targetIsBoss) {
        eventBus->Raise(OnStunEnemies(ListOf(targetRef), stats));
        if (UnitController* controller = target->Unit())
            if (auto* visual = controller->UnitVisualController.Get()) visual->PlayHurricaneHitReaction(5.f, 1.f, 1);
    }
    for (StatusType status : statuses) {
        if (raiseStatus(status)) continue;
        if (status == StatusType::Freeze && Roll(stats->FreezeChance()))
            eventBus->Raise(OnFreezeEnemy(targetRef, stats, 0));
    }
    // A poison wave stops before the direct damage, leaving only the statuses raised above.
    if (hit.projectileType == UnitProjectileType::PoisonWave) return;
    // Here the statuses come before the damage, the reverse of the area hit, so the target must be
    // looked up again.
    if (!(target = targetRef.Get())) return;
    if (Roll(stats->ExecutionChance()) && !targetIsBoss)
        Execute(*target);
    else
        Hit(*target, hit.damage, hit.isCrit);
}

// Outcome ------------------------------------------------------------------------------------

void CombatSystem::CheckGameplayState(bool atWaveStart) {
    IBattleFlowServices& flow = Flow();
    // The allies are checked first, so when both sides are empty during a fight the wave is lost,
    // not won.
    if (allyUnits.empty()) {
        // A restarted wave meets an empty army while it is being fielded again: that wave has
        // not been lost, and only the deaths of its fight can lose it.
        if (atWaveStart) return;
        auto stage = flow.CurrentStage();
        auto wave = flow.CurrentWave();
        // The wave's progress is kept now, because receivers of OnWaveFinished may change the
        // current wave before the stage events need it.
        const int32_t w = wave ? wave->progress : 0;
        eventBus->Raise(OnWaveFinishedAnalytic(stage ? stage->progress : 0, w));
        eventBus->Raise(OnWaveFinished(stage, wave, false));
        // The stage is read again after each raise, since a receiver may have replaced it.
        stage = flow.CurrentStage();
        eventBus->Raise(OnStageFinishedAnalytic(StageEndReason::Lose, stage ? stage->progress : 0, w,
                                                flow.GetStageTrails(stage.get())));
        stage = flow.CurrentStage();
        eventBus->Raise(OnStageFinished(stage, false, StageEndReason::Lose, flow.CurrentWave(),
                                        flow.GetStageTrails(stage.get()), false));
        flow.HandleGameAction(BattleAction::Lose, {});
        return;
    }
    if (!enemyUnits.empty()) return;
    engine::Log::Info("CombatSystem: CheckingGameplayState win");
    auto stage = flow.CurrentStage();
    auto wave = flow.CurrentWave();
    eventBus->Raise(OnWaveFinishedAnalytic(stage ? stage->progress : 0, wave ? wave->progress : 0));
    eventBus->Raise(OnWaveFinished(stage, wave, true));
    // The receivers of OnWaveFinished have run by now; if they left no current wave, that was the
    // stage's last one.
    const bool stageDone = flow.CurrentWave() == nullptr;
    engine::Log::Info("CombatSystem: CheckingGameplayState win currentwave is null {0}", stageDone ? "True" : "False");
    if (!stageDone) {
        // The Win action is sent only between waves. A finished stage goes on to the stage events
        // below instead.
        flow.HandleGameAction(BattleAction::Win, {});
        return;
    }
    stage = flow.CurrentStage();
    // There is no current wave at this point, so the stage's last wave is reported in its place.
    std::shared_ptr<Code::Data::GameplayData::WaveInstance> lastWave =
        stage && !stage->waves.empty() ? stage->waves.back() : nullptr;
    eventBus->Raise(OnStageFinishedAnalytic(StageEndReason::Win, stage ? stage->progress : 0,
                                            lastWave ? lastWave->progress : 0, flow.GetStageTrails(stage.get())));
    stage = flow.CurrentStage();
    eventBus->Raise(OnStageFinished(stage, true, StageEndReason::Win, lastWave, flow.GetStageTrails(stage.get()), false));
}

void CombatSystem::CheckDungeonState() {
    // Units can go on dying after the outcome is settled, and this keeps the end from being
    // reported twice.
    if (dungeonFinished_) return;
    bool won;
    // As in a stage, the allies are checked first, so two empty sides mean a loss.
    if (allyUnits.empty())
        won = false;
    else if (!enemyUnits.empty())
        return;
    else
        won = true;
    // Set before the events go out, so a death raised by one of their receivers finds the dungeon
    // already finished.
    dungeonFinished_ = true;
    engine::Log::Info(won ? "CombatSystem: OnUnitDeath Dungeon Win" : "CombatSystem: OnUnitDeath Dungeon Lose");
    // Type and progress are copied first, because this system's own handler of OnDungeonFinished
    // clears dungeonInstance.
    const auto dungeonType = dungeonInstance ? dungeonInstance->dungeonType : Code::Data::GameplayData::DungeonType{};
    const int32_t progress = dungeonInstance ? dungeonInstance->progress : 0;
    eventBus->Raise(OnDungeonFinishedAnalytic(dungeonType, progress, 1, won));
    eventBus->Raise(OnDungeonFinished());
    Flow().HandleGameAction(won ? BattleAction::Win : BattleAction::Lose, {});
}

}  // namespace Code::Systems
