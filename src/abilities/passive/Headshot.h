#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"
#include "src/core/IBaseEventReceiver.h"

namespace Code::Data::GameplayData {
class UnitStatsState;
}

namespace Code::Systems {
class VFXObject;
}

namespace Code::Gameplay::Units::PassiveAbilities {

// The marksman's ability: when its cooldown has run out the owner marks up to N of the nearest
// opposing units with crosshairs, turns to the first, plays its attack and then fires one
// guaranteed critical shot at each marked unit in turn. A fail-safe ends the run when the attack
// animation never reaches its event.
class Headshot : public TimeBasedPassiveAbilities, public Code::Core::IBaseEventReceiver {
public:
    using DamageableRef = engine::Ref<IDamageable>;
    using EffectRef = engine::Ref<Code::Systems::VFXObject>;

    static constexpr float kActivateDelay = 0.3f;
    static constexpr float kFireDelay = 0.3f;
    static constexpr float kShotInterval = 0.1f;
    static constexpr float kFailSafeDelay = 2.5f;

    // attackNeeded is the cooldown in seconds.
    Headshot(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> attackerUnit,
             float attackNeeded, int headshotTargets, float firstCooldown);
    ~Headshot() override;

    void ExecuteAbility() override;
    void Destroy() override;
    // Ends the run, from its own finish or from outside (a push, a stun, a won wave): its
    // pending marks, shots, attack event and fail-safe are withdrawn and its crosshairs go back,
    // then the common reset hands the owner back.
    void Reset() override;
    void OnUpdate() override;
    void OnEvent(Code::Core::IEvent& event) override;

    int HeadshotTargetCount() const;
    // The units marked or shot in the current run, and those showing a crosshair.
    const std::vector<DamageableRef>& HeadshotTargets() const { return headshotTargets; }
    size_t MarkCount() const { return headshotMarksByTarget.size(); }

    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> statsState;
    int baseHeadshotTargets = 0;
    float headshotMarkInterval = 0.05f;

private:
    static bool IsValid(const DamageableRef& target);
    bool InRun(const DamageableRef& target) const;
    void AddToRun(const DamageableRef& target);
    void ActivateHeadshot(float damage);
    void Fire(float damage);
    void ShootAt(DamageableRef target, float damage);
    void FinishHeadshot();
    void StartFailSafeTimer();
    void ForceCompleteHeadshot();
    DamageableRef FindReplacementTarget();
    void SpawnHeadshotProjectile(const DamageableRef& target, float damage);
    void SpawnHeadshotMark(const DamageableRef& target);
    void ClearSingleHeadshotMarkToPool(const DamageableRef& target);
    void ClearAllHeadshotMarks();
    void KillAllMarkTweens();
    void KillMarkTween(const Code::Systems::VFXObject* effect);
    // Scheduled work that reaches this ability only while it lives and its run lasts.
    template <class F>
    auto Guarded(F&& step);
    // Stops everything the current run scheduled or showed; later calls of it do nothing.
    void Withdraw();
    // The run's own end (finished, or no target left): the common reset only; the crosshairs
    // still shown go with their hits.
    void EndRun();

    engine::Sequence headshotSequence;
    engine::Sequence projectileSequence;
    std::vector<std::pair<DamageableRef, EffectRef>> headshotMarksByTarget;
    std::vector<DamageableRef> headshotTargets;
    std::vector<std::pair<const Code::Systems::VFXObject*, engine::Tween>> activeMarkTweens;
    engine::Tween activateDelayTween;
    engine::Tween headshotFailSafeTween;
    int headshotExecutionId = 0;
    // The run's valid targets, fired at in order once the attack event comes.
    std::vector<DamageableRef> runTargets_;
    bool subscribed_ = false;
    // The frame clean-up's list of targets to clear, kept to save allocations.
    std::vector<DamageableRef> invalid_;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
