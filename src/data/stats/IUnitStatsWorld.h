#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Data::GameplayData {

class UnitStatsState;

// What a unit's numbers reach of one running battle when cards, speed multipliers and morale
// change them: the unit's health bar and attack animation, the effects shown on it and the
// living allies. The stats system
// provides it for one battle; a state whose battle is gone simply shows nothing.
class IUnitStatsWorld {
public:
    using UnitControllerRef = engine::Ref<Code::Gameplay::Units::UnitController>;
    // Gives a kept effect back to its pool; empty when no effect was handed out.
    using EffectReturn = std::function<void()>;

    virtual ~IUnitStatsWorld() = default;

    virtual void RefreshHealthBar(const UnitControllerRef& unit) = 0;
    // The upgrade sparkle just below the unit.
    virtual void ShowUpgradeEffect(const UnitControllerRef& unit) = 0;
    // The heal glow on the unit.
    virtual void ShowHealEffect(const UnitControllerRef& unit) = 0;
    virtual void SetAttackAnimationSpeedMultiplier(const UnitControllerRef& unit, float multiplier) = 0;
    // The haste aura that follows the unit until it is given back.
    virtual EffectReturn ShowHasteEffect(const UnitControllerRef& unit) = 0;
    // The stats of the units on the field on the giver's side, in the battle's order of that side.
    virtual std::vector<std::shared_ptr<UnitStatsState>> AllyUnitStats(const UnitControllerRef& giver) = 0;
};

}  // namespace Code::Data::GameplayData
