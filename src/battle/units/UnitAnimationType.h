#pragma once

#include <cstdint>

namespace Code::Gameplay::Units {

// The animation requests that states and abilities send to a unit.
enum class UnitAnimationType : int32_t {
    Nope = 0,
    Idle = 1,
    Walk = 2,
    Attack = 3,
    Death = 4,
    Cheering = 5,
    Shield = 6,
    SpecialAlternateLayer = 7,
    Special = 8,
};

}  // namespace Code::Gameplay::Units
