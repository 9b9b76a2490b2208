/*
 * Gives timed abilities shared means to delay steps, hold effects, look up the battle and raise
 * hits or projectiles. Delayed work and held effects carry a Lasting grade, and Withdraw() cancels
 * whatever is graded up to a given one: a reset takes the run's work, Destroy() also the strikes,
 * Abandon() everything. Three counters, run_, strikes_ and battle_, back this up: Guard() stamps a
 * step with the current value and the step does nothing once the counter has moved on.
 */
#include "src/abilities/passive/ScheduledPassiveAbility.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/stats/UnitStatsState.h"
#include "src/progression/SoundManager.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Systems::MainGameplaySystem;
using Code::Systems::VFXObject;

ScheduledPassiveAbility::ScheduledPassiveAbility(Code::Data::GameplayData::PassiveAbility ability,
                                                 engine::Ref<UnitController> owner, float cooldown, float firstCooldown)
    : TimeBasedPassiveAbilities(ability, std::move(owner), cooldown, 0, firstCooldown) {
    if (UnitController* unit = unitController.Get()) {
        // Both are kept from the start, so stats and side can still be read after the unit itself
        // is gone.
        statsState = unit->statsState;
        ownerIsEnemy_ = unit->IsEnemy();
    }
}

ScheduledPassiveAbility::~ScheduledPassiveAbility() { Withdraw(Lasting::Battle); }

void ScheduledPassiveAbility::Withdraw(Lasting upTo, const void* spared) {
    // The counters move before anything is killed, so a guarded step that fires during the
    // clean-up already finds its stamp outdated.
    ++run_;
    if (upTo >= Lasting::Strike) ++strikes_;
    if (upTo >= Lasting::Battle) ++battle_;
    ForgetEffects(upTo);
    StopOwnedWork();
    if (!kept_.empty()) {
        // Killing may reach the ability again: the walk reads a list of its own.
        std::vector<Kept> kept;
        kept.swap(kept_);
        for (const Kept& k : kept)
            if (k.lasting <= upTo) k.tween.Kill();
        // Survivors are added to kept_, not assigned over it, so tweens registered while the
        // others were killed are not lost.
        for (const Kept& k : kept)
            if (k.lasting > upTo && k.tween.IsActive()) kept_.push_back(k);
    }
    if (held_.empty()) return;
    // Keeps what a delivery of a return may add meanwhile.
    std::vector<Held> held;
    held.swap(held_);
    std::vector<Held> staying;
    for (const Held& h : held) {
        // An effect stays if the caller spared it or if its grade outlasts this withdrawal.
        if ((spared && h.effect.Address() == spared) || h.lasting > upTo) {
            staying.push_back(h);
            continue;
        }
        if (VFXObject* live = h.effect.Get()) live->ReturnToPool();
    }
    // held_ now contains only what was added during the loop; it is joined to the effects that
    // stay.
    staying.insert(staying.end(), held_.begin(), held_.end());
    held_.swap(staying);
}

void ScheduledPassiveAbility::ResetLingering(const EffectRef& effect, float delay, Lasting lasting) {
    // The withdrawal comes first: a wait of grade Run set up before it would be cancelled at once.
    // The effect is spared so that it stays visible until its delay is over.
    Withdraw(Lasting::Run, effect.Get() ? effect.Address() : nullptr);
    TimeBasedPassiveAbilities::Reset();
    GiveBackLater(effect, delay, lasting);
}

// Work graded Battle goes on after this; Lingers() tells whether any is left.
void ScheduledPassiveAbility::Destroy() { Withdraw(Lasting::Strike); }

void ScheduledPassiveAbility::Abandon() { Withdraw(Lasting::Battle); }

bool ScheduledPassiveAbility::Lingers() const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [](const Kept& k) { return k.lasting == Lasting::Battle && k.tween.IsActive(); });
}

bool ScheduledPassiveAbility::HasScheduledWork() const {
    return TimeBasedPassiveAbilities::HasScheduledWork() ||
           std::any_of(kept_.begin(), kept_.end(), [](const Kept& k) { return k.tween.IsActive(); });
}

void ScheduledPassiveAbility::Reset() {
    Withdraw(Lasting::Run);
    TimeBasedPassiveAbilities::Reset();
}

std::function<void()> ScheduledPassiveAbility::Guard(std::function<void()> step, Lasting lasting) {
    // The ability must already be owned by a shared_ptr. In a constructor this pointer would be
    // empty and the step would never run.
    std::weak_ptr<BasePassiveAbility> self = weak_from_this();
    switch (lasting) {
        case Lasting::Run:
            // A step made while run_ is 4 does nothing once a reset has raised it to 5, even if
            // its timer still fires.
            return [this, self, run = run_, step = std::move(step)] {
                // The locked pointer also keeps the ability alive until the step returns.
                auto alive = self.lock();
                if (!alive || retired || run_ != run || !OwnerAlive()) return;
                step();
            };
        case Lasting::Strike:
            return [this, self, strikes = strikes_, step = std::move(step)] {
                auto alive = self.lock();
                if (!alive || retired || strikes_ != strikes || !OwnerAlive()) return;
                step();
            };
        case Lasting::Battle:
            break;
    }
    // Battle steps ignore both retirement and the owner's death; only a moved battle_ or the
    // ability's own end stops them.
    return [this, self, battle = battle_, step = std::move(step)] {
        auto alive = self.lock();
        if (!alive || battle_ != battle) return;
        step();
    };
}

engine::Tween ScheduledPassiveAbility::After(float delay, std::function<void()> step, bool unscaled, Lasting lasting) {
    engine::Tween call = engine::Tweens::DelayedCall(delay, Guard(std::move(step), lasting), unscaled);
    Keep(call, lasting);
    return call;
}

void ScheduledPassiveAbility::Keep(const engine::Tween& tween, Lasting lasting) {
    // Run work goes to the base's list, which Withdraw() clears through StopOwnedWork() whatever
    // the grade.
    if (lasting == Lasting::Run) {
        Own(tween);
        return;
    }
    // Finished tweens are dropped here, so the list does not grow over a long battle.
    std::erase_if(kept_, [](const Kept& k) { return !k.tween.IsActive(); });
    kept_.push_back({tween, lasting});
}

VFXObject* ScheduledPassiveAbility::ShowEffect(Code::Data::GameplayData::VFXType type,
                                               const Code::Systems::VFXSetupData& data, bool keep, Lasting lasting) {
    Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance;
    return Hold(vfx ? vfx->SpawnVFX(type, data) : nullptr, keep, lasting);
}

VFXObject* ScheduledPassiveAbility::ShowEffect(Code::Data::GameplayData::VFXType type,
                                               const Code::Systems::VFXPlacement& placement, bool keep,
                                               Lasting lasting) {
    Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance;
    return Hold(vfx ? vfx->SpawnVFX(type, placement) : nullptr, keep, lasting);
}

VFXObject* ScheduledPassiveAbility::Hold(VFXObject* effect, bool keep, Lasting lasting) {
    // Only kept effects are recorded and later returned by Withdraw(). The pointer is null when
    // there is no effect system or the spawn failed, so callers must test it.
    if (effect && keep) {
        effect->Keep();
        held_.push_back({EffectRef(effect), lasting});
    }
    return effect;
}

void ScheduledPassiveAbility::GiveBack(const EffectRef& effect) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.effect.Address() == effect.Address(); });
    // An effect no longer held has been returned already; leaving here prevents a second return to
    // the pool.
    if (it == held_.end()) return;
    // Removed from the list first, so a call coming back during the return does not find it there.
    held_.erase(it);
    if (VFXObject* live = effect.Get()) live->ReturnToPool();
}

void ScheduledPassiveAbility::GiveBackLater(const EffectRef& effect, float delay, Lasting lasting) {
    if (!effect.Get()) return;
    // The effect goes back with the wait when that is withdrawn first.
    for (Held& h : held_)
        if (h.effect.Address() == effect.Address()) h.lasting = lasting;
    std::weak_ptr<BasePassiveAbility> self = weak_from_this();
    const uint32_t battle = battle_;
    Keep(engine::Tweens::DelayedCall(
             delay,
             [this, self, effect, battle] {
                 // Unlike a guarded step this ignores the owner's death and a new run, so a
                 // lingering effect is still given back.
                 if (auto alive = self.lock(); alive && battle_ == battle) GiveBack(effect);
             },
             true),
         lasting);
}

bool ScheduledPassiveAbility::OwnerLifeHeld() const {
    const UnitController* owner = unitController.Get();
    // Compares the stats objects: a unit that has been given other stats counts as a different
    // life.
    return owner && owner->statsState == statsState;
}

MainGameplaySystem* ScheduledPassiveAbility::Host() const {
    MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
    // A host whose battle is not running is treated as no host, so callers need just one null
    // test.
    return host && host->IsBattleRunning() ? host : nullptr;
}

bool ScheduledPassiveAbility::OwnerIsEnemy() const { return ownerIsEnemy_; }

float ScheduledPassiveAbility::OwnerAttack() const { return statsState ? statsState->Attack() : 0.f; }

engine::Vector3 ScheduledPassiveAbility::SpawnPoint() const {
    UnitController* owner = unitController.Get();
    if (!owner) return {};
    // Prefers the visual's spawn point, then the unit's own position; without an owner the result
    // is a default vector.
    if (auto* visual = owner->UnitVisualController.Get())
        if (engine::Transform* point = visual->GetProjectileSpawnPoint()) return point->GetPosition();
    return owner->UnitTransform().GetPosition();
}

bool ScheduledPassiveAbility::RollCrit() const {
    const float crit = statsState ? statsState->CritChance() : 0.f;
    // The chance is a fraction: 0.25 becomes 25, and a roll of up to 25 out of 100 is critical.
    return engine::Random::Range(0.f, 100.f) <= crit * 100.f;
}

float ScheduledPassiveAbility::TickLength() {
    // Reads the instance directly and not through Host(), so the tick length is also available
    // when no battle is running.
    MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
    Code::Systems::IBattleServices* services = host ? host->Services() : nullptr;
    return services ? services->TickRate() : Code::Systems::IBattleServices::kDefaultTickRate;
}

bool ScheduledPassiveAbility::Exists(const DamageableRef& target) {
    IDamageable* unit = target.Get();
    // A dead unit still exists until its object is being destroyed; Alive() adds the test for
    // death.
    return unit && !unit->DamageableObject().IsDestroying();
}

bool ScheduledPassiveAbility::Alive(const DamageableRef& target) { return Exists(target) && !target->IsDead(); }

void ScheduledPassiveAbility::Hit(const DamageableRef& target, float damage, float aoe, float aoeMultiplier, bool crit,
                                  engine::Vector2 attackPosition) const {
    // Only announces the hit. Handlers may change this ability's state before the call returns, so
    // callers check their run afterwards.
    Code::Systems::BattleBus::Raise(Code::Events::OnUnitHit(unitController, target, damage, aoe, aoeMultiplier,
                                                            OwnerIsEnemy(), crit, 0, attackPosition));
}

void ScheduledPassiveAbility::Launch(Code::Data::GameplayData::UnitProjectileType type, const DamageableRef& target,
                                     engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                                     std::shared_ptr<UnitProjectileData> data) const {
    Code::Systems::BattleBus::Raise(Code::Events::OnSpawnProjectile(type, target, unitController, spawnPosition,
                                                                    targetPosition, std::move(data)));
}

void ScheduledPassiveAbility::ThrowWave(Code::Data::GameplayData::UnitProjectileType kind, const DamageableRef& target,
                                        float damage, std::pair<float, float> status) const {
    if (!Exists(target)) return;
    auto data = ProjectileRecord(damage);
    data->areaOfEffect = statsState ? statsState->AreaOfEffect() : 0.f;
    data->peircingCount = -1;
    data->statusValues = status;
    Launch(kind, target, SpawnPoint(), target->DamageableTransform().GetPosition(), std::move(data));
}

std::shared_ptr<UnitProjectileData> ScheduledPassiveAbility::ProjectileRecord(float damage) const {
    auto data = std::make_shared<UnitProjectileData>();
    data->damage = damage;
    data->isPassiveAbility = true;
    data->isEnemy = OwnerIsEnemy();
    return data;
}

bool ScheduledPassiveAbility::InRangeOfOwner(const DamageableRef& target) const {
    UnitController* owner = unitController.Get();
    IDamageable* unit = target.Get();
    if (!owner || !unit || !statsState) return false;
    float size = 0.f;
    if (unit->DamageableCollider()) {
        // The size may throw a logic_error; the target is then measured as a point.
        try {
            size = unit->DamageableSize();
        } catch (const std::logic_error&) {
            size = 0.f;
        }
    }
    const engine::Vector3 a = owner->UnitTransform().GetPosition();
    const engine::Vector3 b = unit->DamageableTransform().GetPosition();
    // Measured in x and y to the target's edge: a distance of 7 less a size of 1.5 is 5.5, which
    // is within a range of 6.
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) - size <= statsState->Range();
}

void ScheduledPassiveAbility::StepOwnerToward(const DamageableRef& target, float speedFactor, bool planar) const {
    UnitController* owner = unitController.Get();
    IDamageable* unit = target.Get();
    if (!owner || !unit || !statsState) return;
    engine::Transform& transform = owner->UnitTransform();
    const engine::Vector3 from = transform.GetPosition();
    engine::Vector3 d = unit->DamageableTransform().GetPosition() - from;
    if (planar) d.z = 0.f;
    const float length = d.Magnitude();
    // Owner and target stand on the same spot; dividing by this length would break the position.
    if (length <= 0.00001f) return;
    const float speed = speedFactor * statsState->MoveSpeed() *
                        static_cast<float>(Code::Systems::BattleFlow::Get().BaseUnitSpeed()) *
                        engine::FrameTime::DeltaTime();
    // Scales the offset to the length of this frame's step: an offset of (3, 4) has length 5, so a
    // step of 0.5 moves the owner by (0.3, 0.4).
    transform.SetPosition(from + d * (speed / length));
}

void ScheduledPassiveAbility::PlaySound(Code::Data::GameplayData::SoundClipType type) { MainGameplaySystem::PlaySound(type); }

void ScheduledPassiveAbility::StopSound(Code::Data::GameplayData::SoundClipType type, float fade) {
    Code::Managers::SoundManager::OnStopSpecificSFX.Publish(type, fade);
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
