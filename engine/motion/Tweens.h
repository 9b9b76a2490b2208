#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"

namespace engine {

class Transform;

// An engine object with an overall opacity (a HasAlpha implementer, or any object with the
// same two operations).
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// An engine object with a colour.
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

// An engine object whose colour is a public field (its alpha fades through the field).
template <class T>
concept ColorFieldTarget = std::derived_from<T, Object> && !AlphaTarget<T> && !ColorTarget<T> && requires(T& t) {
    { t.color } -> std::convertible_to<Color>;
};

// Creates tweens on the main tween manager. Every tween starts on the next frame update,
// with the default ease, on scaled time, unless its handle says otherwise.
class Tweens {
public:
    // Tweens a value from what the getter reads when the tween starts to the end value,
    // writing each step through the setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    // Tweens a value between two fixed ends, handing each step to the callback.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue);
    static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);
    static Tween Value(Color from, Color to, float duration, std::function<void(Color)> onValue);

    // Calls back once after a delay.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    static Sequence NewSequence() { return Sequence::Create(); }

    // Transform tweens. Each is bound to the transform: Kill(transform) stops it and it dies,
    // untouched, with its object.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3(end, end, end), duration); }
    // Rotations are degrees about z and turn the whole way, past 360 when asked.
    static Tween Rotate(Transform& transform, float endDegrees, float duration);
    static Tween LocalRotate(Transform& transform, float endDegrees, float duration);
    // Hops `count` times of height `power` while travelling to `end` (world position).
    static Tween Jump(Transform& transform, Vector3 end, float power, int count, float duration);

    // Punches swing out along the punch and back, `vibrato` times, each swing back reaching
    // `elasticity` of the outward one, and end exactly at the value they started from.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween PunchRotation(Transform& transform, float punchDegrees, float duration, int vibrato = 10, float elasticity = 1.f);
    // Shakes jump between random offsets up to `strength`, `vibrato` per second, each turning
    // about half a circle plus or minus `randomness` degrees from the last, shrinking when
    // fadeOut is set, and end exactly at the value they started from.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato = 10, float randomness = 90.f, bool fadeOut = true);

    // Fades an object's alpha (sprites, labels, groups).
    template <AlphaTarget T>
    static Tween Fade(T& target, float end, float duration) {
        Ref<T> ref(&target);
        return To([ref] { T* t = ref.Get(); return t ? static_cast<float>(t->GetAlpha()) : 0.f; },
                  [ref](float a) { if (T* t = ref.Get()) t->SetAlpha(a); }, end, duration)
            .SetTarget(target);
    }
    template <ColorFieldTarget T>
    static Tween Fade(T& target, float end, float duration) {
        Ref<T> ref(&target);
        return To([ref] { T* t = ref.Get(); return t ? static_cast<Color>(t->color).a : 0.f; },
                  [ref](float a) { if (T* t = ref.Get()) t->color.a = a; }, end, duration)
            .SetTarget(target);
    }
    // Tweens an object's whole colour, alpha included.
    template <ColorTarget T>
    static Tween ColorTo(T& target, Color end, float duration) {
        Ref<T> ref(&target);
        return To([ref] { T* t = ref.Get(); return t ? static_cast<Color>(t->GetColor()) : Color(); },
                  [ref](Color c) { if (T* t = ref.Get()) t->SetColor(c); }, end, duration)
            .SetTarget(target);
    }
    template <ColorFieldTarget T>
    static Tween ColorTo(T& target, Color end, float duration) {
        Ref<T> ref(&target);
        return To([ref] { T* t = ref.Get(); return t ? static_cast<Color>(t->color) : Color(); },
                  [ref](Color c) { if (T* t = ref.Get()) t->color = c; }, end, duration)
            .SetTarget(target);
    }

    // A tween over time with no value of its own: `step` receives the eased progress each update.
    static Tween Custom(float duration, std::function<void(float eased, int loop)> step,
                        std::function<void()> onStart = nullptr);
};

}  // namespace engine
