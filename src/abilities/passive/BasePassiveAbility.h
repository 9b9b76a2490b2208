#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "src/data/enums/PassiveAbility.h"

namespace Code::Gameplay::Units {
class IDamageable;
}

namespace Code::Gameplay::Units::PassiveAbilities {

// The base of every passive ability a unit carries into battle: the two flags through which the
// passive ability system drives it (ready, running), and the slots each ability fills in.
class BasePassiveAbility : public std::enable_shared_from_this<BasePassiveAbility> {
public:
    explicit BasePassiveAbility(Code::Data::GameplayData::PassiveAbility ability) : ability(ability) {}
    virtual ~BasePassiveAbility() = default;
    BasePassiveAbility(const BasePassiveAbility&) = delete;
    BasePassiveAbility& operator=(const BasePassiveAbility&) = delete;

    // Starts a run.
    virtual void ExecuteAbility() {}
    // Ends the ability's life: leaves the bus and stops everything it scheduled or showed.
    virtual void Destroy() = 0;
    virtual void SetTarget(const engine::Ref<IDamageable>&) {}
    virtual void OnAttack() {}
    // The per-frame tick.
    virtual void OnUpdate() {}
    // Ends a run.
    virtual void Reset() {}
    // Work of the ability's that outlives its owner (a rain still falling, a freeze on its way)
    // is still under way; the passive ability system keeps a destroyed ability until it is done.
    virtual bool Lingers() const { return false; }
    // Withdraws that work too: the battle clears its armies.
    virtual void Abandon() {}
    virtual void Upgrade(float value) { upgradeValue = value; }
    // Seconds left until the ability is ready, and that share of its full cooldown.
    virtual float GetCooldown() const { return 0.f; }
    virtual float GetPercentageCooldown() const { return 0.f; }

    Code::Data::GameplayData::PassiveAbility ability;
    bool IsReadyToExecuted = false;
    bool IsExecuted = false;
    float upgradeValue = 0.f;
    // While set, a run-out cooldown does not make the ability ready.
    bool isLimitReached = false;
    // Set by the passive ability system once the ability has left the field (its owner died or it
    // was destroyed); it gets no further ticks or starts.
    bool retired = false;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
