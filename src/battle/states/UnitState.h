#pragma once

#include <cstdint>

namespace Code::Gameplay::Units {

// The states a unit can be in; the numbers are fixed.
enum class UnitState : int32_t {
    None = 0,
    Idle = 10,
    Move = 20,
    Running = 30,
    Attack = 40,
    RangedAttack = 50,
    Death = 60,
    Victory = 70,
    InitialIdle = 80,
    Swarm = 90,
    Teleport = 100,
    Explode = 110,
    Summon = 120,
    IdleMove = 130,
    Heal = 140,
};

}  // namespace Code::Gameplay::Units
