/*
 * Takes a dying unit out of play and hands it back to its pool, at once or when the death
 * animation calls back. Both ways end in OnDeathAnimaDone, which a flag limits to one completed
 * run per state object.
 */
#include "src/battle/states/DeathState.h"

#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
#include "src/battle/BattleBus.h"
#include "src/battle/states/StateServices.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

namespace {
void SetCollidersEnabled(UnitController& unit, bool enabled) {
    for (auto* collider : unit.UnitObject().GetComponentsInChildren<engine::CircleCollider2D>(true))
        collider->SetEnabled(enabled);
}
}  // namespace

void DeathState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    UnitController* unit = Unit().Get();
    if (!unit) return;
    if (statsState) statsState->SetHealth(0.f);
    SetCollidersEnabled(*unit, false);
    if (data.instantDeath || data.cleanUp) {
        // No animation starts on this path, so no callback would come; the ending is run directly.
        OnDeathAnimaDone();
        return;
    }
    unit->SetAnimation(UnitAnimationType::Death, Callback<&DeathState::OnDeathAnimaDone>());
}

void DeathState::OnDeathAnimaDone() {
    UnitController* unit = Unit().Get();
    // The death animation's event may come again; the unit went back already.
    if (!unit || finished_) return;
    // Set before the unit goes back, so a callback arriving during the return is turned away too.
    finished_ = true;
    if (auto* visual = unit->UnitVisualController.Get()) visual->ResetAnimState();
    unit->OnReturnToPool();
    // Undoes the switch-off from OnEnter, so the unit does not wait in the pool with its colliders
    // disabled.
    SetCollidersEnabled(*unit, true);
}

}  // namespace Code::Gameplay::Units
