#pragma once

namespace Code::Systems {

// One unit's published ability cooldown: the seconds left on its first ability's timer and that
// share of the full cooldown (1 right after a reset, 0 or below once run out).
class UnitCooldownData {
public:
    float cooldown = 0.f;
    float percentageCooldown = 0.f;
};

}  // namespace Code::Systems
