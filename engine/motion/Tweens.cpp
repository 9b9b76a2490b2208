/*
 * Builds the tweens behind the Tweens factory functions and registers each with the main manager.
 * Getter, transform and value tweens are subclasses of TweenCore that capture their ends in
 * Startup and write a blend in Apply. Jumps, punches and shakes go through Custom instead, whose
 * start and step lambdas share the captured start value through a shared_ptr. Transforms are held
 * by Ref and looked up at each step, so a step whose transform has gone writes nothing.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"

namespace engine {

namespace {

// The blends do not clamp t: values past 1 carry on beyond b, which overshooting eases and added
// loops rely on.
float Blend(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Blend(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Blend(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color Blend(Color a, Color b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}
float Offset(float a, float b) { return a + b; }
Vector2 Offset(Vector2 a, Vector2 b) { return a + b; }
Vector3 Offset(Vector3 a, Vector3 b) { return a + b; }
Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A core and its shared count are one reused small block.
template <class Core = TweenCore, class... Args>
std::shared_ptr<Core> NewCore(float duration, Args&&... args) {
    // The core joins the manager before its caller has finished setting it up. That works because
    // adding does not advance it; the first step comes with a later Update. A negative or NaN
    // duration fails the comparison and becomes 0.
    auto core = std::allocate_shared<Core>(detail::SmallBlockAllocator<Core>(), std::forward<Args>(args)...);
    core->duration = duration > 0.f ? duration : 0.f;
    TweenManager::Main().Add(core);
    return core;
}

// A tween from what a getter reads at its start to an end value, written through a setter.
template <class T>
class ToCore : public TweenCore {
public:
    ToCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    // Reading the start here rather than in the constructor lets a delayed tween begin from the
    // value of that moment. When relative is set, end_ turns from an offset into an absolute
    // value: start 5 and end 3 give 8. It must run once per tween, as another run would add the
    // start again.
    void Startup() override {
        if (getter_) start_ = getter_();
        if (relative) end_ = Offset(start_, end_);
    }
    void Apply(float eased, int loop) override {
        // Adding the loop number shifts the blend by whole lengths: from 0 to 10, loop 2 at eased
        // 0.5 blends at 2.5 and writes 25. Loop 0 leaves the plain blend.
        if (setter_) setter_(Blend(start_, end_, eased + static_cast<float>(loop)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
};

template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Tween(NewCore<ToCore<T>>(duration, std::move(getter), std::move(setter), end));
}

// The same for one of a transform's values, read and written through its own operations.
template <class T>
class TransformToCore : public TweenCore {
public:
    using Getter = T (Transform::*)() const;
    using Setter = void (Transform::*)(T);
    TransformToCore(Transform& transform, Getter get, Setter set, T end)
        : transform_(&transform), get_(get), set_(set), end_(end) {}

protected:
    void Startup() override {
        Transform* t = transform_.Get();
        // With the transform gone the start is a zero value, which is never written because Apply
        // makes the same check.
        start_ = t ? (t->*get_)() : T{};
        if (relative) end_ = Offset(start_, end_);
    }
    void Apply(float eased, int loop) override {
        if (Transform* t = transform_.Get()) (t->*set_)(Blend(start_, end_, eased + static_cast<float>(loop)));
    }

private:
    Ref<Transform> transform_;
    Getter get_;
    Setter set_;
    T start_{};
    T end_{};
};

// A tween between two fixed ends, handing each step to a callback.
template <class T>
class ValueCore : public TweenCore {
public:
    ValueCore(T from, T to, std::function<void(T)> onValue) : from_(from), end_(to), onValue_(std::move(onValue)) {}

protected:
    void Startup() override {
        // A relative value tween takes its second end as a distance: from 2 to 3 ends at 5.
        if (relative) end_ = Offset(from_, end_);
    }
    void Apply(float eased, int loop) override {
        if (onValue_) onValue_(Blend(from_, end_, eased + static_cast<float>(loop)));
    }

private:
    T from_;
    T end_;
    std::function<void(T)> onValue_;
};

template <class T>
Tween MakeValue(T from, T to, float duration, std::function<void(T)> onValue) {
    return Tween(NewCore<ValueCore<T>>(duration, from, to, std::move(onValue)));
}

template <class T>
Tween TransformTo(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T end, float duration) {
    // Binding the target is what lets Kill(transform) find the tween and lets Update drop it when
    // the object is destroyed.
    return Tween(NewCore<TransformToCore<T>>(duration, transform, get, set, end)).SetTarget(transform);
}

constexpr float kTau = 6.28318530717958f;

// Offset of a punch at progress t: a decaying sine whose backward swings are scaled.
float PunchWave(float t, int vibrato, float elasticity) {
    // Both ends return exactly 0, where the sine of a rounded multiple of pi would leave a small
    // residue.
    if (t <= 0.f || t >= 1.f) return 0.f;
    // The sine makes vibrato half swings over the whole tween, so 1 gives a single outward swing
    // and no backward one. With vibrato 10 and elasticity 0.5, t = 0.05 is the first outward peak,
    // 0.95 after the decay, and t = 0.15 the first backward one, -1 * 0.5 * 0.85 = -0.425.
    float s = std::sin(kTau * static_cast<float>(std::max(vibrato, 1)) * t * 0.5f);
    if (s < 0.f) s *= std::clamp(elasticity, 0.f, 1.f);
    return s * (1.f - t);
}

// Random shake waypoints from rest and back to rest: each holds (cos, sin, cos) of its
// direction, scaled by its fade.
struct ShakePath {
    std::vector<Vector3> points;

    Vector3 At(float t) const {
        // The ends give no offset, and fewer than two points leave nothing to interpolate.
        if (points.size() < 2 || t <= 0.f || t >= 1.f) return {};
        float f = t * static_cast<float>(points.size() - 1);
        // Capped at the last segment so that i + 1 stays in range even if f rounds up to the last
        // index. With 11 points, t = 0.25 gives f = 2.5, halfway between points 2 and 3.
        size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
        return Vector3::Lerp(points[i], points[i + 1], f - static_cast<float>(i));
    }
};

ShakePath MakeShakePath(float duration, int vibrato, float randomness, bool fadeOut) {
    // The draws come from the manager's shared generator when the tween is created, not when it
    // starts, so the order of creation decides which shake gets which numbers.
    auto& rng = TweenManager::Main().Random();
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // The number of segments, vibrato per second of duration. Vibrato 10 over 0.5 s gives 5
    // segments and 6 points: rest, four random ones, rest. At least 2 are made so that even a very
    // short shake has one point away from rest.
    int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
    ShakePath path;
    path.points.push_back({});
    float angle = unit(rng) * 360.f;
    for (int i = 1; i < count; ++i) {
        // The first point keeps the random angle; later ones turn by half a circle give or take
        // randomness, so 90 turns by 90 to 270 degrees and 0 swings back and forth along one line.
        if (i > 1) angle += 180.f + (unit(rng) * 2.f - 1.f) * std::clamp(randomness, 0.f, 180.f);
        // The first random point has full strength. With 5 segments the four points fade 1, 0.8,
        // 0.6, 0.4, and the closing rest point brings the offset to 0.
        float fade = fadeOut ? 1.f - static_cast<float>(i - 1) / static_cast<float>(count) : 1.f;
        float a = angle * 0.0174532925f;
        path.points.push_back({std::cos(a) * fade, std::sin(a) * fade, std::cos(a) * fade});
    }
    path.points.push_back({});
    return path;
}

// A tween that holds a rest value taken when it starts and writes rest plus an offset.
template <class T>
Tween OffsetTween(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), float duration,
                  std::function<T(float)> offset) {
    Ref<Transform> ref(&transform);
    // Shared by both lambdas: the start one fills it in and the step one reads it.
    auto rest = std::make_shared<T>();
    Tween tween = Tweens::Custom(
        duration,
        [ref, set, rest, offset = std::move(offset)](float eased, int) {
            // At the end the rest value itself is written, so no rounding from the added offset
            // remains.
            Transform* t = ref.Get();
            if (!t) return;
            (t->*set)(eased >= 1.f ? *rest : Offset(*rest, offset(eased)));
        },
        [ref, get, rest] {
            if (Transform* t = ref.Get()) *rest = (t->*get)();
        });
    // Linear because the offset function already shapes the motion over time; another ease would
    // warp the swings and their decay.
    return tween.SetEase(Ease::Linear).SetTarget(transform);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 end, float d) { return TransformTo<Vector3>(t, &Transform::GetPosition, &Transform::SetPosition, end, d); }
Tween Tweens::LocalMove(Transform& t, Vector3 end, float d) { return TransformTo<Vector3>(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end, d); }
Tween Tweens::Scale(Transform& t, Vector3 end, float d) { return TransformTo<Vector3>(t, &Transform::GetLocalScale, &Transform::SetLocalScale, end, d); }
// Angles blend as plain numbers with no shortest way round: 350 to 10 runs back through 340
// degrees.
Tween Tweens::Rotate(Transform& t, float end, float d) { return TransformTo<float>(t, &Transform::GetRotation, &Transform::SetRotation, end, d); }
Tween Tweens::LocalRotate(Transform& t, float end, float d) { return TransformTo<float>(t, &Transform::GetLocalRotation, &Transform::SetLocalRotation, end, d); }

Tween Tweens::Jump(Transform& transform, Vector3 end, float power, int count, float duration) {
    Ref<Transform> ref(&transform);
    auto start = std::make_shared<Vector3>();
    // A count below 1 still makes one hop.
    int hops = std::max(count, 1);
    return Custom(
               duration,
               [ref, start, end, power, hops](float eased, int) {
                   Transform* t = ref.Get();
                   if (!t) return;
                   Vector3 p = Vector3::Lerp(*start, end, eased);
                   if (eased > 0.f && eased < 1.f) {
                       // The fraction of the current hop, fed to a parabola that is 0 at both ends
                       // and 1 in the middle. With 2 hops, eased 0.25 and 0.75 are at full power
                       // and 0.5 touches down. The hop is added to the straight path, so it rides
                       // on any height difference between start and end.
                       float f = eased * static_cast<float>(hops);
                       f -= std::floor(f);
                       p.y += power * 4.f * f * (1.f - f);
                   }
                   // Writes end itself at the finish, free of interpolation rounding.
                   t->SetPosition(eased >= 1.f ? end : p);
               },
               [ref, start] {
                   if (Transform* t = ref.Get()) *start = t->GetPosition();
               })
        .SetTarget(transform);
}

Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return OffsetTween<Vector3>(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, d,
                                [=](float p) { return punch * PunchWave(p, vibrato, elasticity); });
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return OffsetTween<Vector3>(t, &Transform::GetLocalScale, &Transform::SetLocalScale, d,
                                [=](float p) { return punch * PunchWave(p, vibrato, elasticity); });
}

Tween Tweens::PunchRotation(Transform& t, float punch, float d, int vibrato, float elasticity) {
    return OffsetTween<float>(t, &Transform::GetLocalRotation, &Transform::SetLocalRotation, d,
                              [=](float p) { return punch * PunchWave(p, vibrato, elasticity); });
}

Tween Tweens::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Held by pointer so that copies of the step function share one path. Looping the tween
    // replays the same waypoints.
    auto path = std::make_shared<ShakePath>(MakeShakePath(d, vibrato, randomness, fadeOut));
    return OffsetTween<Vector3>(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, d, [=](float p) {
        Vector3 o = path->At(p);
        // Each axis has its own strength, so a zero component keeps that axis still. The x and z
        // offsets share one cosine and move in step.
        return Vector3(o.x * strength.x, o.y * strength.y, o.z * strength.z);
    });
}

Tween Tweens::ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto path = std::make_shared<ShakePath>(MakeShakePath(d, vibrato, randomness, fadeOut));
    return OffsetTween<Vector3>(t, &Transform::GetLocalScale, &Transform::SetLocalScale, d, [=](float p) {
        Vector3 o = path->At(p);
        return Vector3(o.x * strength.x, o.y * strength.y, o.z * strength.z);
    });
}

Tween Tweens::ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    auto path = std::make_shared<ShakePath>(MakeShakePath(d, vibrato, randomness, fadeOut));
    // A rotation needs one number, so only the x part of the waypoints is used.
    return OffsetTween<float>(t, &Transform::GetLocalRotation, &Transform::SetLocalRotation, d,
                              [=](float p) { return path->At(p).x * strength; });
}

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float d) { return MakeTo<float>(std::move(g), std::move(s), end, d); }
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) { return MakeTo<Vector2>(std::move(g), std::move(s), end, d); }
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) { return MakeTo<Vector3>(std::move(g), std::move(s), end, d); }
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) { return MakeTo<Color>(std::move(g), std::move(s), end, d); }

Tween Tweens::Value(float from, float to, float d, std::function<void(float)> f) { return MakeValue<float>(from, to, d, std::move(f)); }
Tween Tweens::Value(Vector2 from, Vector2 to, float d, std::function<void(Vector2)> f) { return MakeValue<Vector2>(from, to, d, std::move(f)); }
Tween Tweens::Value(Vector3 from, Vector3 to, float d, std::function<void(Vector3)> f) { return MakeValue<Vector3>(from, to, d, std::move(f)); }
Tween Tweens::Value(Color from, Color to, float d, std::function<void(Color)> f) { return MakeValue<Color>(from, to, d, std::move(f)); }

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // A plain core of zero length with nothing to write: the delay is its whole span, and the
    // callback runs as its completion.
    auto core = NewCore(0.f);
    core->delay = delay > 0.f ? delay : 0.f;
    core->ease = Ease::Linear;
    core->ignoreTimeScale = ignoreTimeScale;
    core->onComplete = std::move(callback);
    return Tween(core);
}

Tween Tweens::Custom(float duration, std::function<void(float, int)> step, std::function<void()> onStart) {
    auto core = NewCore(duration);
    // An empty onStart is not wrapped, since the wrapper would count as set and throw when it
    // called the empty function.
    if (onStart) core->startup = [onStart = std::move(onStart)](const TweenCore&) { onStart(); };
    core->apply = std::move(step);
    return Tween(core);
}

}  // namespace engine
