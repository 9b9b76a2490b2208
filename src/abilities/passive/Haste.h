#pragma once

#include "engine/motion/Tween.h"
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Hurries the army: when it fires, every allied unit walks faster for two seconds of game
// time, announced to the unit state machine at the start and at the end. No unit row names it
// yet, so the factory builds none.
class Haste : public TimeBasedPassiveAbilities {
public:
    static constexpr float kHasteSeconds = 2.f;

    // baseSpeedValue is the walking bonus as a fraction: 0.3 is 30 % faster.
    Haste(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
          float baseSpeedValue, float firstCooldown);
    ~Haste() override;

    void ExecuteAbility() override;
    // Ends a haste that is on, announcing its end, then the common reset.
    void Reset() override;
    void Destroy() override;

    // The bonus a firing announces: the base value, raised by the upgrade value when above 0.
    float SpeedValue() const;
    bool IsHasteOn() const { return hasteOn_; }

    float baseSpeedValue = 0.f;

private:
    // Announces the end of a haste that is on and stops its timer; nothing otherwise.
    void EndHaste();
    void OnHasteTimeUp();

    engine::Tween hasteTimer_;
    bool hasteOn_ = false;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
