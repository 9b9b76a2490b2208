#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/abilities/passive/BasePassiveAbility.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Gameplay::Units::PassiveAbilities {

// A passive ability that becomes ready when its cooldown has run down on game time. The reset
// that ends a run hands the unit back to its state machine (while the unit still lives the life
// the ability was built for) and restarts the full cooldown.
// Everything an ability schedules is kept in its Owned list and stopped when it is destroyed.
class TimeBasedPassiveAbilities : public BasePassiveAbility {
public:
    // A row that clears cooldowns starts from firstCooldown (seconds) instead of the cooldown;
    // limit is an execution limit, 0 for none.
    TimeBasedPassiveAbilities(Code::Data::GameplayData::PassiveAbility ability,
                              engine::Ref<UnitController> unitController, float cooldown, int limit,
                              float firstCooldown);
    ~TimeBasedPassiveAbilities() override;

    void Destroy() override { StopOwnedWork(); }
    void OnUpdate() override;
    void Reset() override;
    float GetCooldown() const override { return cooldownTimer; }
    // 0 for an ability without cooldown, so a display never divides by zero.
    float GetPercentageCooldown() const override { return cooldown != 0.f ? cooldownTimer / cooldown : 0.f; }
    // A tween, sequence or delayed call the ability started is still running.
    virtual bool HasScheduledWork() const;

    float cooldown = 0.f;
    float cooldownTimer = 0.f;
    bool clearCooldown = false;
    engine::Ref<UnitController> unitController;

protected:
    // The owner exists and is alive; a scheduled step of a dead owner's ability does nothing.
    bool OwnerAlive() const;
    // Keeps a tween or sequence the ability started, so that destruction stops it.
    void Own(const engine::Tween& tween);
    // Kills every tween the ability started that still runs.
    void StopOwnedWork();

private:
    std::vector<engine::Tween> owned_;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
