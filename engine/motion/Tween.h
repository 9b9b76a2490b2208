#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenCore.h"

namespace engine {

// The operations shared by tween and sequence handles. A handle never keeps its tween alive:
// once the tween has ended or been killed every call is a harmless no-op and the queries
// read false.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(core) {}

    Self& SetEase(Ease ease) {
        if (auto c = Settable()) {
            c->ease = ease;
            c->curve.reset();
        }
        return self();
    }
    // Eases by a curve over [0, 1] instead of a fixed shape.
    Self& SetEase(const AnimationCurve& curve) {
        if (auto c = Settable()) c->curve = std::make_shared<AnimationCurve>(curve);
        return self();
    }
    // Delay and loops are fixed once the tween is placed in a sequence, whose timeline they shape.
    Self& SetDelay(float seconds) {
        if (auto c = Settable(); c && !c->nested) c->delay = seconds > 0.f ? seconds : 0.f;
        return self();
    }
    // loops = -1 plays for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto c = Settable(); c && !c->nested) {
            c->loops = loops;
            c->loopType = type;
        }
        return self();
    }
    Self& SetId(std::string id) {
        if (auto c = Live()) c->id = std::move(id);
        return self();
    }
    // Binds the tween to an object: it is killed by Kill(target) and dies, untouched, with it.
    Self& SetTarget(const Object& target) {
        if (auto c = Live()) {
            c->targetKey = &target;
            c->targetLife = target.GetLife();
            c->hasTarget = true;
        }
        return self();
    }
    // Runs on unscaled time, unaffected by the time scale.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        if (auto c = Settable()) c->ignoreTimeScale = ignore;
        return self();
    }
    // Treats the end value as an offset from the start value.
    Self& SetRelative(bool relative = true) {
        if (auto c = Settable()) c->relative = relative;
        return self();
    }
    Self& OnUpdate(std::function<void()> callback) {
        if (auto c = Live()) c->onUpdate = std::move(callback);
        return self();
    }
    Self& OnComplete(std::function<void()> callback) {
        if (auto c = Live()) c->onComplete = std::move(callback);
        return self();
    }
    Self& OnKill(std::function<void()> callback) {
        if (auto c = Live()) c->onKill = std::move(callback);
        return self();
    }

    // Ends the tween; with complete it first jumps to its end state and runs its completion.
    void Kill(bool complete = false) const {
        if (auto c = Live()) c->Kill(complete);
    }
    // Jumps to the end state and completes; the tween then ends at the next frame.
    void Complete() const {
        if (auto c = Live()) c->CompleteNow();
    }
    void Pause() const {
        if (auto c = Live()) c->paused = true;
    }
    void Resume() const {
        if (auto c = Live()) c->paused = false;
    }

    // Not yet ended or killed.
    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        auto c = Live();
        return c && !c->paused && !c->complete;
    }
    bool IsComplete() const {
        auto c = core_.lock();
        return c && c->complete;
    }
    // Seconds played since the delay ended, all loops counted.
    float Elapsed() const {
        auto c = Live();
        if (!c) return 0.f;
        float played = c->elapsed - c->delay;
        return (played > 0.f ? played : 0.f) + static_cast<float>(c->loopOffset) * c->duration;
    }
    // Length of one loop.
    float Duration() const {
        auto c = Live();
        return c ? c->duration : 0.f;
    }
    std::string Id() const {
        auto c = Live();
        return c ? c->id : std::string();
    }

    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

protected:
    std::shared_ptr<TweenCore> Live() const {
        auto c = core_.lock();
        return (c && !c->killed) ? c : nullptr;
    }
    // Settings change only before the tween first starts.
    std::shared_ptr<TweenCore> Settable() const {
        auto c = Live();
        return (c && !c->started) ? c : nullptr;
    }

    std::weak_ptr<TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A handle to one tween (or to a sequence, seen as a plain tween).
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
};

}  // namespace engine
