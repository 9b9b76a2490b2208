#pragma once

#include "engine/core/Ref.h"

namespace Code::Gameplay::Units {

class UnitController;

// One unit's attack timing, shared between the unit state system's table and the unit's state.
class UnitAttackData {
public:
    UnitAttackData() = default;
    UnitAttackData(engine::Ref<UnitController> unit, float lastAttack)
        : unitController(std::move(unit)), lastAttackTime(lastAttack) {}

    engine::Ref<UnitController> unitController;
    // Game seconds when the unit last started an attack or finished a timed ability; 0 = never.
    float lastAttackTime = 0.f;
};

}  // namespace Code::Gameplay::Units
