#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/VFXType.h"

namespace Code::Data::GameplayData {
class UnitStatsState;
}

namespace Code::Systems {
class MainGameplaySystem;
class VFXObject;
class VFXSetupData;
struct VFXPlacement;
}  // namespace Code::Systems

namespace Code::Gameplay::Units {
class UnitProjectileData;
}

namespace Code::Gameplay::Units::PassiveAbilities {

// A timed ability that strikes through waits, falls and effects of its own. Everything a run
// schedules reaches the ability only while that run lasts: a reset (the run's end, a push, a
// stun, a won wave) or the ability's destruction (its owner's death, a lost wave, the battle's
// end) withdraws every pending call and gives every effect it holds back to its pool, once.
// Every strike aims at the side opposing the owner.
class ScheduledPassiveAbility : public TimeBasedPassiveAbilities {
public:
    using DamageableRef = engine::Ref<IDamageable>;
    using DamageableList = std::vector<DamageableRef>;
    using EffectRef = engine::Ref<Code::Systems::VFXObject>;

    ScheduledPassiveAbility(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> owner,
                            float cooldown, float firstCooldown);
    ~ScheduledPassiveAbility() override;

    void Destroy() override;
    void Reset() override;

    // Effects out of their pools on this ability's behalf.
    size_t HeldEffects() const { return held_.size(); }

protected:
    // A step of the current run: it does nothing once the run is over, the ability is gone or
    // its owner has died, and keeps the ability alive while it runs.
    std::function<void()> Guard(std::function<void()> step);
    // Calls the step of the current run after a delay (unscaled: on the real clock).
    void After(float delay, std::function<void()> step, bool unscaled);
    // The run has not been withdrawn since it was noted.
    uint32_t Run() const { return run_; }
    bool StillRuns(uint32_t run) const { return run_ == run && IsExecuted; }

    // Asks for an effect; kept ones stay until this ability gives them back.
    Code::Systems::VFXObject* ShowEffect(Code::Data::GameplayData::VFXType type, const Code::Systems::VFXSetupData& data,
                                         bool keep);
    Code::Systems::VFXObject* ShowEffect(Code::Data::GameplayData::VFXType type,
                                         const Code::Systems::VFXPlacement& placement, bool keep);
    // Gives a kept effect back now, once; forgotten afterwards.
    void GiveBack(const EffectRef& effect);
    // Lets go of a kept effect's part in the run and gives it back after a delay on the real
    // clock (or at once, when the ability is reset or destroyed first).
    void GiveBackLater(const EffectRef& effect, float delay);
    // Resets like Reset, but the kept effect lingers and goes back after a delay on the real clock.
    void ResetLingering(const EffectRef& effect, float delay);

    Code::Systems::MainGameplaySystem* Host() const;
    UnitController* Owner() const { return unitController.Get(); }
    bool OwnerIsEnemy() const;
    float OwnerAttack() const;
    // The world position of the owner's projectile spawn point, or of the owner.
    engine::Vector3 SpawnPoint() const;
    bool RollCrit() const;
    // Seconds per status tick.
    static float TickLength();
    static bool Exists(const DamageableRef& target);
    static bool Alive(const DamageableRef& target);
    // Raises one hit of the owner's on the target.
    void Hit(const DamageableRef& target, float damage, float aoe, float aoeMultiplier, bool crit,
             engine::Vector2 attackPosition = {}) const;
    void Launch(Code::Data::GameplayData::UnitProjectileType type, const DamageableRef& target,
                engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                std::shared_ptr<UnitProjectileData> data) const;
    // Sends a wave that passes through the opposing line at the target: the owner's area, pierces
    // every unit, carries the status pair.
    void ThrowWave(Code::Data::GameplayData::UnitProjectileType kind, const DamageableRef& target, float damage,
                   std::pair<float, float> status = {0.f, 0.f}) const;
    // A projectile record of the owner's side, marked as an ability's.
    std::shared_ptr<UnitProjectileData> ProjectileRecord(float damage) const;
    static void PlaySound(Code::Data::GameplayData::SoundClipType type);
    static void StopSound(Code::Data::GameplayData::SoundClipType type, float fade);

    // The target is within the owner's range, measured on the ground from the target's edge.
    bool InRangeOfOwner(const DamageableRef& target) const;
    // Walks the owner toward the target for one frame of the game clock at its move speed times
    // the factor; planar steps ignore depth.
    void StepOwnerToward(const DamageableRef& target, float speedFactor, bool planar) const;

    // Called when a run is withdrawn: an ability drops its handles to the effects it held.
    virtual void ForgetEffects() {}

    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> statsState;

private:
    Code::Systems::VFXObject* Hold(Code::Systems::VFXObject* effect, bool keep);
    // Ends the run: stops its pending work and gives back every held effect but the spared one.
    void Withdraw(const void* spared = nullptr);

    uint32_t run_ = 0;
    std::vector<EffectRef> held_;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
