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

// How long a piece of a run's work (a pending call, a fall, a kept effect) goes on.
enum class Lasting {
    // Until the run ends: a reset (the run's end, a push, a stun, a won wave) withdraws it.
    Run,
    // Past a reset: a strike already under way lands. The ability's destruction (its owner's
    // death) withdraws it.
    Strike,
    // Past its owner's death too. The passive ability system keeps the ability until such work
    // is done, and withdraws it when the battle clears its armies (a lost wave, the battle's end).
    Battle,
};

// A timed ability that strikes through waits, falls and effects of its own. Everything it
// schedules reaches the ability only for as long as it lasts (see Lasting); what is withdrawn
// stops, and every effect it held goes back to its pool, once. Every strike aims at the side
// opposing the owner.
class ScheduledPassiveAbility : public TimeBasedPassiveAbilities {
public:
    using DamageableRef = engine::Ref<IDamageable>;
    using DamageableList = std::vector<DamageableRef>;
    using EffectRef = engine::Ref<Code::Systems::VFXObject>;

    ScheduledPassiveAbility(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> owner,
                            float cooldown, float firstCooldown);
    ~ScheduledPassiveAbility() override;

    // Withdraws the run and its strikes; work that lasts the battle goes on.
    void Destroy() override;
    // Withdraws the run only; strikes under way go on.
    void Reset() override;
    bool Lingers() const override;
    void Abandon() override;
    // Also strikes under way and work that outlives the owner.
    bool HasScheduledWork() const override;

    // Effects out of their pools on this ability's behalf.
    size_t HeldEffects() const { return held_.size(); }

protected:
    // A step that does nothing once its work is withdrawn (see Lasting) or the ability is gone.
    // Steps of a run or a strike also do nothing once the owner has died.
    std::function<void()> Guard(std::function<void()> step, Lasting lasting = Lasting::Run);
    // Calls the step after a delay (unscaled: on the real clock); returns the pending call.
    engine::Tween After(float delay, std::function<void()> step, bool unscaled, Lasting lasting = Lasting::Run);
    // Keeps a tween the ability started for as long as it lasts.
    void Keep(const engine::Tween& tween, Lasting lasting);
    // The run has not been withdrawn since it was noted.
    uint32_t Run() const { return run_; }
    bool StillRuns(uint32_t run) const { return run_ == run && IsExecuted; }

    // Asks for an effect; kept ones stay until this ability gives them back, or until what they
    // belong to is withdrawn.
    Code::Systems::VFXObject* ShowEffect(Code::Data::GameplayData::VFXType type, const Code::Systems::VFXSetupData& data,
                                         bool keep, Lasting lasting = Lasting::Run);
    Code::Systems::VFXObject* ShowEffect(Code::Data::GameplayData::VFXType type,
                                         const Code::Systems::VFXPlacement& placement, bool keep,
                                         Lasting lasting = Lasting::Run);
    // Gives a kept effect back now, once; forgotten afterwards.
    void GiveBack(const EffectRef& effect);
    // Lets go of a kept effect's part in the run and gives it back after a delay on the real
    // clock (or at once, when that wait is withdrawn first).
    void GiveBackLater(const EffectRef& effect, float delay, Lasting lasting = Lasting::Run);
    // Resets like Reset, but the kept effect lingers and goes back after a delay on the real clock.
    void ResetLingering(const EffectRef& effect, float delay, Lasting lasting = Lasting::Run);

    Code::Systems::MainGameplaySystem* Host() const;
    UnitController* Owner() const { return unitController.Get(); }
    // The owner's side, as it was when the ability was built.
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

    // The owner still lives the life this ability was built for: its body has not been taken
    // for another unit since (a dead owner still counts until then).
    bool OwnerLifeHeld() const;

    // Called when work is withdrawn up to the given lasting: an ability drops its handles to the
    // effects of that work.
    virtual void ForgetEffects(Lasting) {}

    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> statsState;

private:
    struct Held {
        EffectRef effect;
        Lasting lasting;
    };
    struct Kept {
        engine::Tween tween;
        Lasting lasting;
    };
    Code::Systems::VFXObject* Hold(Code::Systems::VFXObject* effect, bool keep, Lasting lasting);
    // Stops the work that lasts no longer than upTo and gives back its held effects, but the
    // spared one.
    void Withdraw(Lasting upTo, const void* spared = nullptr);

    bool ownerIsEnemy_ = false;
    uint32_t run_ = 0;
    // Bumped when strikes are withdrawn, and when work of the battle is.
    uint32_t strikes_ = 0;
    uint32_t battle_ = 0;
    std::vector<Held> held_;
    std::vector<Kept> kept_;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
