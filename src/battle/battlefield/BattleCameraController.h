#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Code::Gameplay {

// Shakes the battle camera. Overlapping shakes share the rest position of the first, so the
// camera always comes back to where it stood.
class BattleCameraController : public engine::Component {
public:
    engine::Vector3 originalPosition;

    void Shake(float duration, float magnitude);
    bool IsShaking() const { return shaking_; }

private:
    engine::Routine ShakeRoutine(float duration, float magnitude);

    engine::RoutineHandle shake_;
    bool shaking_ = false;
};

}  // namespace Code::Gameplay
