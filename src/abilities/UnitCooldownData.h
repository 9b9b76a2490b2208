#pragma once

namespace Code::Systems {

// One unit's ability cooldown as the passive abilities publish it each battle frame: the
// seconds left on its timer and that time as a share of the full cooldown (1 right after a
// reset, 0 or below once run out).
struct UnitCooldownData {
    float cooldown = 0.f;
    float percentageCooldown = 0.f;
};

}  // namespace Code::Systems
