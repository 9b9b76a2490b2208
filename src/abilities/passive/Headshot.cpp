/*
 * Runs one volley in stages: ExecuteAbility opens a run and waits, ActivateHeadshot picks targets
 * and queues their crosshairs, the attack animation's event calls Fire, and Fire sends one
 * projectile per target through ShootAt before FinishHeadshot closes the run. Callbacks scheduled
 * along the way are wrapped by Guarded, which compares headshotExecutionId with the number
 * captured at scheduling, so raising that number cancels what is pending. Crosshairs have a life
 * of their own: they may outlast the run and go when their target is hit, dies or turns invalid,
 * or when Withdraw or the fail-safe clears them all.
 */
#include "src/abilities/passive/Headshot.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"
#include "src/progression/SoundManager.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::SoundClipType;
using Code::Systems::MainGameplaySystem;
using Code::Systems::VFXObject;

namespace {
// A crosshair appears at 0.4 of its size, swells to 2 within 0.1 s and settles at 1 over another
// 0.15 s, so the whole pop lasts 0.25 s.
constexpr float kMarkStartScale = 0.4f;
constexpr float kMarkPopScale = 2.f;
constexpr float kMarkPopTime = 0.1f;
constexpr float kMarkSettleTime = 0.15f;
constexpr float kSoundFade = 0.1f;

// Gives null outside a running battle too, so target searches then find nobody instead of picking
// units from a field that is not being fought on.
MainGameplaySystem* RunningHost() {
    MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
    return host && host->IsBattleRunning() ? host : nullptr;
}
}  // namespace

// Wraps a step so that it runs only if the ability still exists, its owner is alive and no newer
// run number was issued. The locked pointer is held until the step returns, so the step cannot
// lose its object halfway. The auto return type is deduced from the body, so this definition has
// to stay above its callers.
template <class F>
auto Headshot::Guarded(F&& step) {
    std::weak_ptr<BasePassiveAbility> self = weak_from_this();
    const int run = headshotExecutionId;
    return [this, self, run, step = std::forward<F>(step)]() mutable {
        if (auto alive = self.lock(); alive && OwnerAlive() && headshotExecutionId == run) step();
    };
}

Headshot::Headshot(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> attackerUnit,
                   float attackNeeded, int headshotTargets, float firstCooldown)
    : TimeBasedPassiveAbilities(ability, std::move(attackerUnit), attackNeeded, 0, firstCooldown),
      baseHeadshotTargets(headshotTargets) {
    if (UnitController* owner = unitController.Get()) statsState = owner->statsState;
    // Without a bus the ability still works but hears no hits or deaths; subscribed_ then stays
    // false and Destroy has nothing to unregister.
    if (Code::Core::EventBus* bus = Code::Systems::BattleBus::Find()) {
        bus->Register<Code::Events::OnProjectileHit>(this, 0);
        bus->Register<Code::Events::OnUnitDeath>(this, 0);
        subscribed_ = true;
    }
}

// Destroy may already have been called by then; running it twice is allowed for, since subscribed_
// lets the unregistering happen once.
Headshot::~Headshot() { Destroy(); }

// The sum is cut to a whole number: a base of 2 with an upgrade of 1.5 gives 3.5, hence 3 targets.
// An upgrade of 0 or less leaves the base as it is.
int Headshot::HeadshotTargetCount() const {
    if (upgradeValue > 0.f) return static_cast<int>(upgradeValue + static_cast<float>(baseHeadshotTargets));
    return baseHeadshotTargets;
}

bool Headshot::IsValid(const DamageableRef& target) {
    IDamageable* unit = target.Get();
    return unit && !unit->IsDead() && !unit->DamageableObject().IsDestroying();
}

bool Headshot::InRun(const DamageableRef& target) const {
    return std::any_of(headshotTargets.begin(), headshotTargets.end(),
                       [&](const DamageableRef& t) { return t.Address() == target.Address(); });
}

void Headshot::AddToRun(const DamageableRef& target) {
    if (!InRun(target)) headshotTargets.push_back(target);
}

// The new run number comes first, so callbacks left from an earlier run fail their Guarded check.
// Attack is read here once and handed down through the stages, so a change of attack during the
// run does not alter its shots.
void Headshot::ExecuteAbility() {
    ++headshotExecutionId;
    activateDelayTween.Kill();
    const float damage = statsState ? statsState->Attack() : 0.f;
    IsExecuted = true;
    activateDelayTween =
        engine::Tweens::DelayedCall(kActivateDelay, Guarded([this, damage] { ActivateHeadshot(damage); }), true);
    Own(activateDelayTween);
}

// Starts from a clean slate, because crosshairs of the previous run may still be showing when the
// next one begins.
void Headshot::ActivateHeadshot(float damage) {
    KillAllMarkTweens();
    ClearAllHeadshotMarks();
    headshotTargets.clear();

    UnitController* owner = unitController.Get();
    MainGameplaySystem* host = RunningHost();
    const int n = HeadshotTargetCount();
    std::vector<DamageableRef> valid;
    if (owner && host) {
        const std::vector<DamageableRef> candidates = host->GetMultipleTargets(*owner, n);
        // An invalid candidate uses up its place: with n = 3 and the second of three candidates
        // dead, two units are marked, not three.
        for (size_t i = 0; i < candidates.size() && static_cast<int>(i) < n; ++i) {
            if (!IsValid(candidates[i])) continue;
            AddToRun(candidates[i]);
            valid.push_back(candidates[i]);
        }
    }
    // With nobody to shoot, the run ends before any sequence or fail-safe is started.
    if (valid.empty()) {
        IsExecuted = true;
        EndRun();
        return;
    }

    headshotSequence.Kill();
    projectileSequence.Kill();
    projectileSequence = {};
    headshotSequence = engine::Tweens::NewSequence();
    Own(headshotSequence);
    // The 2.5 s count from here, not from the attack, so marking, the pause, the animation up to
    // its event and all shots have to fit into them. Longer intervals or many more targets need a
    // longer fail-safe.
    StartFailSafeTimer();

    // The owner needs no null check here, since valid is filled only when both owner and host
    // exist. The length test below avoids dividing by zero when both units stand on the same spot.
    if (IDamageable* first = valid.front().Get(); first && IsValid(valid.front())) {
        const engine::Vector3 from = owner->UnitTransform().GetPosition();
        const engine::Vector3 to = first->DamageableTransform().GetPosition();
        engine::Vector3 direction = to - from;
        const float length = direction.Magnitude();
        direction = length > 0.00001f ? direction / length : engine::Vector3::Zero();
        owner->DirectUnit(direction.x > 0.f);
        if (auto* visual = owner->UnitVisualController.Get()) visual->UpdateAimDirection(to);
    }
    // With three targets and the default interval the crosshairs come at 0, 0.05 and 0.1 s; the
    // attack follows at 0.15 + 0.3 = 0.45 s.
    for (const DamageableRef& target : valid)
        headshotSequence.AppendCallback(Guarded([this, target] { SpawnHeadshotMark(target); }))
            .AppendInterval(headshotMarkInterval);
    // The target list and damage are captured by value, as the locals are long gone when the
    // animation event arrives.
    headshotSequence.AppendInterval(kFireDelay).AppendCallback(Guarded([this, valid, damage] {
        UnitController* unit = unitController.Get();
        unit->SetAnimation(UnitAnimationType::Attack, Guarded([this, valid, damage] {
                               runTargets_ = valid;
                               Fire(damage);
                           }));
    }));
}

// An interval follows the last shot as well: three shots leave at 0, 0.1 and 0.2 s and the run
// finishes at 0.3 s.
void Headshot::Fire(float damage) {
    projectileSequence = engine::Tweens::NewSequence();
    Own(projectileSequence);
    for (const DamageableRef& target : runTargets_)
        projectileSequence.AppendCallback(Guarded([this, target, damage] { ShootAt(target, damage); }))
            .AppendInterval(kShotInterval);
    projectileSequence.OnComplete(Guarded([this] { FinishHeadshot(); }));
}

// Takes the target by value because it may be swapped for a replacement. A marked unit that became
// invalid loses its crosshair first; if no replacement is found this shot is dropped.
void Headshot::ShootAt(DamageableRef target, float damage) {
    if (!IsValid(target)) {
        ClearSingleHeadshotMarkToPool(target);
        target = FindReplacementTarget();
    }
    if (!IsValid(target)) return;
    AddToRun(target);
    const bool marked = std::any_of(headshotMarksByTarget.begin(), headshotMarksByTarget.end(),
                                    [&](const auto& mark) { return mark.first.Address() == target.Address(); });
    // A replacement was not among the units marked at the start, so it gets its crosshair together
    // with its shot.
    if (!marked) SpawnHeadshotMark(target);
    SpawnHeadshotProjectile(target, damage);
}

// Leaves the crosshairs alone, since projectiles may still be in flight; the fail-safe is stopped
// first so that it cannot end a run that is already over.
void Headshot::FinishHeadshot() {
    headshotFailSafeTween.Kill();
    headshotFailSafeTween = {};
    activateDelayTween.Kill();
    activateDelayTween = {};
    EndRun();
    headshotSequence = {};
    projectileSequence = {};
}

void Headshot::StartFailSafeTimer() {
    headshotFailSafeTween.Kill();
    headshotFailSafeTween =
        engine::Tweens::DelayedCall(kFailSafeDelay, Guarded([this] { ForceCompleteHeadshot(); }), true);
    Own(headshotFailSafeTween);
}

// Unlike a normal finish this removes the crosshairs as well, because the shots that would have
// cleared them are cancelled here.
void Headshot::ForceCompleteHeadshot() {
    if (!IsExecuted) return;
    headshotSequence.Kill();
    headshotSequence = {};
    projectileSequence.Kill();
    projectileSequence = {};
    KillAllMarkTweens();
    ClearAllHeadshotMarks();
    headshotTargets.clear();
    FinishHeadshot();
}

// Looks for a valid unit that is not yet in the run. If A, B and C were marked, A died and the
// host now offers B, C and D, the answer is D; if it offers only B and C, the run is ended and an
// empty reference returned. An empty offer returns the same without ending the run.
Headshot::DamageableRef Headshot::FindReplacementTarget() {
    UnitController* owner = unitController.Get();
    MainGameplaySystem* host = RunningHost();
    if (!owner || !host) return {};
    const std::vector<DamageableRef> candidates = host->GetMultipleTargets(*owner, HeadshotTargetCount());
    if (candidates.empty()) return {};
    for (const DamageableRef& candidate : candidates)
        if (IsValid(candidate) && !InRun(candidate)) return candidate;
    EndRun();
    return {};
}

// Only describes the shot and raises an event for it. Damage is the value read when the run began,
// while area of effect and projectile type are read at the moment of firing. The shot starts at
// the owner's own position when its visual has no spawn point.
void Headshot::SpawnHeadshotProjectile(const DamageableRef& target, float damage) {
    UnitController* owner = unitController.Get();
    IDamageable* unit = target.Get();
    if (!owner || !unit) return;
    auto data = std::make_shared<UnitProjectileData>();
    data->damage = damage;
    data->areaOfEffect = statsState ? statsState->AreaOfEffect() : 0.f;
    data->guaranteedCrit = true;
    data->isPassiveAbility = true;
    data->isEnemy = owner->IsEnemy();
    data->peircingCount = 0;
    data->arcHeight = 0.f;
    engine::Vector3 spawnPosition = owner->UnitTransform().GetPosition();
    if (auto* visual = owner->UnitVisualController.Get())
        if (engine::Transform* point = visual->GetProjectileSpawnPoint()) spawnPosition = point->GetPosition();
    const auto type = statsState ? statsState->UnitProjectileType() : Code::Data::GameplayData::UnitProjectileType{};
    Code::Systems::BattleBus::Raise(Code::Events::OnSpawnProjectile(
        type, target, owner->GetUnitRef(), spawnPosition, unit->DamageableTransform().GetPosition(), std::move(data)));
}

// Placed at the head when the unit has one, though it follows the unit's main transform. The sound
// plays even if no effect could be spawned.
void Headshot::SpawnHeadshotMark(const DamageableRef& target) {
    if (!IsValid(target)) return;
    IDamageable* unit = target.Get();
    engine::Vector3 position = unit->DamageableTransform().GetPosition();
    if (UnitController* targetUnit = unit->Unit())
        if (engine::Transform* head = targetUnit->headShotTransform.Get()) position = head->GetPosition();
    VFXObject* effect = nullptr;
    if (Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance)
        effect = vfx->SpawnVFX(Code::Data::GameplayData::VFXType::HeadshotMark,
                               Code::Systems::VFXPlacement::At(position).Following(
                                   engine::Ref<engine::Transform>(&unit->DamageableTransform())));
    MainGameplaySystem::PlaySound(SoundClipType::CrosshairAppearing);
    if (!effect) return;
    // The crosshair stays until this ability gives it back.
    effect->Keep();
    auto existing = std::find_if(headshotMarksByTarget.begin(), headshotMarksByTarget.end(),
                                 [&](const auto& mark) { return mark.first.Address() == target.Address(); });
    if (existing != headshotMarksByTarget.end()) existing->second = EffectRef(effect);
    else headshotMarksByTarget.emplace_back(target, EffectRef(effect));
    // Scale and opacity are set afresh, because a pooled effect may still carry the look of its
    // last use.
    engine::Transform& transform = effect->GetTransform();
    transform.SetLocalScale({kMarkStartScale, kMarkStartScale, kMarkStartScale});
    if (auto* sprite = effect->GetObject().GetComponentInChildren<engine::SpriteRenderer>()) {
        engine::Color color = sprite->color;
        color.a = 1.f;
        sprite->color = color;
    }
    // A pooled object can come round again, and an older tween on it would fight the new one over
    // the scale.
    KillMarkTween(effect);
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.Append(engine::Tweens::Scale(transform, kMarkPopScale, kMarkPopTime))
        .Append(engine::Tweens::Scale(transform, 1.f, kMarkSettleTime))
        .SetTarget(effect->GetObject());
    activeMarkTweens.emplace_back(effect, pop.AsTween());
    Own(pop.AsTween());
}

// The pointer serves as a lookup key and is not dereferenced, so an entry whose effect is gone can
// still be matched.
void Headshot::KillMarkTween(const VFXObject* effect) {
    auto it = std::find_if(activeMarkTweens.begin(), activeMarkTweens.end(),
                           [&](const auto& entry) { return entry.first == effect; });
    if (it == activeMarkTweens.end()) return;
    it->second.Kill();
    activeMarkTweens.erase(it);
}

// The argument must not refer to an element of headshotMarksByTarget or headshotTargets: both are
// erased from while it is still being read, so callers pass a copy.
void Headshot::ClearSingleHeadshotMarkToPool(const DamageableRef& target) {
    if (!target.Address()) return;
    auto it = std::find_if(headshotMarksByTarget.begin(), headshotMarksByTarget.end(),
                           [&](const auto& mark) { return mark.first.Address() == target.Address(); });
    if (it != headshotMarksByTarget.end()) {
        EffectRef effect = it->second;
        headshotMarksByTarget.erase(it);
        if (VFXObject* live = effect.Get()) {
            KillMarkTween(live);
            live->ReturnToPool();
        }
    }
    // The unit also leaves the run list, so one that survived its hit can be chosen again as a
    // replacement.
    std::erase_if(headshotTargets, [&](const DamageableRef& t) { return t.Address() == target.Address(); });
}

// The list is swapped out first, so the member is already empty while effects are being returned.
void Headshot::ClearAllHeadshotMarks() {
    std::vector<std::pair<DamageableRef, EffectRef>> marks;
    marks.swap(headshotMarksByTarget);
    for (auto& [target, effect] : marks)
        if (VFXObject* live = effect.Get()) {
            KillMarkTween(live);
            // Given back rather than only switched off, so no kept crosshair is lost to its pool.
            live->ReturnToPool();
        }
    Code::Managers::SoundManager::OnStopSpecificSFX.Publish(SoundClipType::CrosshairAppearing, kSoundFade);
}

void Headshot::KillAllMarkTweens() {
    std::vector<std::pair<const VFXObject*, engine::Tween>> tweens;
    tweens.swap(activeMarkTweens);
    for (auto& entry : tweens) entry.second.Kill();
}

// The base update pauses while IsExecuted is set, but the crosshair check goes on regardless, as
// crosshairs can outlast a run. Invalid targets are copied out first because clearing them erases
// from the list being walked.
void Headshot::OnUpdate() {
    if (!IsExecuted) TimeBasedPassiveAbilities::OnUpdate();
    if (headshotMarksByTarget.empty()) return;
    invalid_.clear();
    for (const auto& mark : headshotMarksByTarget)
        if (!IsValid(mark.first)) invalid_.push_back(mark.first);
    for (const DamageableRef& target : invalid_) ClearSingleHeadshotMarkToPool(target);
}

void Headshot::OnEvent(Code::Core::IEvent& event) {
    if (auto* hit = event.As<Code::Events::OnProjectileHit>()) {
        // Counts hits dealt by this owner, ordinary attacks included, so any of its hits removes
        // the target's crosshair.
        if (!hit->target.Get() || hit->damageGiven.Address() != unitController.Address() || !unitController.Get())
            return;
        if (hit->isCrit) MainGameplaySystem::PlaySound(SoundClipType::Critical);
        ClearSingleHeadshotMarkToPool(hit->target);
    } else if (auto* death = event.As<Code::Events::OnUnitDeath>()) {
        if (death->unit.Address()) ClearSingleHeadshotMarkToPool(death->unit);
    }
}

void Headshot::Withdraw() {
    // A new run number first: whatever of the old run still arrives (the attack event among
    // it) finds its run over.
    ++headshotExecutionId;
    headshotSequence.Kill();
    headshotSequence = {};
    projectileSequence.Kill();
    projectileSequence = {};
    activateDelayTween.Kill();
    activateDelayTween = {};
    headshotFailSafeTween.Kill();
    headshotFailSafeTween = {};
    KillAllMarkTweens();
    // The test avoids publishing a sound stop when no crosshair is shown.
    if (!headshotMarksByTarget.empty()) ClearAllHeadshotMarks();
    headshotTargets.clear();
    runTargets_.clear();
    StopOwnedWork();
}

void Headshot::Reset() {
    Withdraw();
    TimeBasedPassiveAbilities::Reset();
}

// Calls the base version by name: the override would run Withdraw, which cancels the remaining
// work and takes the crosshairs away before their projectiles land.
void Headshot::EndRun() { TimeBasedPassiveAbilities::Reset(); }

void Headshot::Destroy() {
    Withdraw();
    if (subscribed_) {
        subscribed_ = false;
        if (Code::Core::EventBus* bus = Code::Systems::BattleBus::Find()) {
            bus->Unregister<Code::Events::OnProjectileHit>(this);
            bus->Unregister<Code::Events::OnUnitDeath>(this);
        }
    }
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
