/*
 * Jitters the camera's local position around a remembered rest point, with one new random offset
 * each frame, until the time runs out.
 */
#include "src/battle/battlefield/BattleCameraController.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

namespace Code::Gameplay {

void BattleCameraController::Shake(float duration, float magnitude) {
    // Mid-shake the transform holds a jittered position, so the rest point is read only when no
    // shake is running.
    if (shaking_) {
        StopRoutine(shake_);
    } else {
        originalPosition = GetTransform().GetLocalPosition();
    }
    shaking_ = true;
    shake_ = StartRoutine(ShakeRoutine(duration, magnitude));
}

engine::Routine BattleCameraController::ShakeRoutine(float duration, float magnitude) {
    float elapsed = 0.f;
    while (elapsed < duration) {
        const float r1 = engine::Random::Range(-1.f, 1.f);
        const float r2 = engine::Random::Range(-1.f, 1.f);
        // Offsets start from the rest point, not the last position, so they never add up.
        GetTransform().SetLocalPosition(originalPosition + engine::Vector3(r1 * magnitude, r2 * magnitude, 0.f));
        elapsed += engine::FrameTime::DeltaTime();
        co_await engine::NextFrame{};
    }
    GetTransform().SetLocalPosition(originalPosition);
    shaking_ = false;
}

}  // namespace Code::Gameplay
