/*
 * Receives animation clip events by name and passes them to the unit that owns the visual. The
 * unit is looked up once at creation, and each relay checks the reference again, so an event
 * without a unit does nothing.
 */
#include "src/battle/units/UnitEventController.h"

#include "engine/core/SceneObject.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"

namespace Code::Gameplay::Units {

void UnitEventController::OnCreated() { unit = engine::Ref<UnitController>(GetObject().GetComponentInParent<UnitController>()); }

void UnitEventController::OnAnimationEvent(const std::string& name) {
    // Names must match exactly, including case, and an unknown name is ignored. A new clip event
    // needs a branch here before it has any effect.
    if (name == "OnAttack") OnAttack();
    else if (name == "OnSpecialAttack") OnSpecialAttack();
    else if (name == "OnAttackBegin") OnAttackBegin();
    else if (name == "OnDeath") OnDeath();
    else if (name == "OnSpin") OnSpin();
    else if (name == "ChargeEnabled") {
        // The charge clip switches the charge look on by name.
        if (UnitController* u = unit.Get())
            if (auto* visual = u->UnitVisualController.Get()) visual->ChargeEnabled();
    }
}

// Leads to the reaction stored by the unit's SetAnimation, and then to the attack sound.
void UnitEventController::OnAttack() {
    if (UnitController* u = unit.Get()) u->OnAttack();
}

void UnitEventController::OnSpecialAttack() {
    if (UnitController* u = unit.Get()) u->OnSpecialAttack();
}

void UnitEventController::OnAttackBegin() {
    if (UnitController* u = unit.Get()) u->OnAttackBegin();
}

void UnitEventController::OnDeath() {
    if (UnitController* u = unit.Get()) u->OnDeath();
}

void UnitEventController::OnSpin() {
    if (UnitController* u = unit.Get()) u->OnSpin();
}

}  // namespace Code::Gameplay::Units
