/*
 * Puts a standing unit into its idle animation without moving it. The plain state keeps the unit's
 * facing, while the initial one turns enemies left and others right.
 */
#include "src/battle/states/IdleState.h"

#include "src/battle/units/UnitController.h"

namespace Code::Gameplay::Units {

void IdleState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
}

void InitialIdleState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    if (UnitController* unit = Unit().Get()) {
        unit->SetAnimation(UnitAnimationType::Idle);
        unit->DirectUnit(!unit->IsEnemy());
    }
}

}  // namespace Code::Gameplay::Units
