#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

// How a tween with more than one loop plays its later loops.
enum class LoopType : int32_t {
    Restart,      // each loop starts again from the start
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last one ended
};

class TweenManager;

// The running state of one tween or sequence. Game code never holds it directly: it keeps a
// Tween or Sequence handle, which turns inert once the tween has ended.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Total length on the tween's own clock: delay plus every loop (infinite for endless loops).
    float Span() const;
    // Moves the tween forward by dt seconds of its clock.
    void Advance(float dt);
    // Places the tween at a position on its own clock (delay included) and renders it there.
    virtual void GoTo(float position);
    // Jumps to the end of the last loop (of the current loop when endless) and completes.
    void CompleteNow();
    void Kill(bool complete);
    // True once the object this tween is bound to has been destroyed.
    bool TargetGone() const;
    // Puts a nested tween back at its start for the next loop of its sequence.
    virtual void Rewind();
    float EasedProgress(float t) const;

    // Settings.
    float delay = 0.f;
    float duration = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::Default;
    std::shared_ptr<const AnimationCurve> curve;
    bool ignoreTimeScale = false;
    bool relative = false;
    std::string id;
    const void* targetKey = nullptr;
    std::weak_ptr<Life> targetLife;
    bool hasTarget = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // What a value tween does: capture its start when first reached, write the eased value.
    std::function<void(const TweenCore&)> startup;
    std::function<void(float eased, int loop)> apply;

    // State.
    bool killed = false;
    bool paused = false;
    bool complete = false;
    bool started = false;
    bool nested = false;
    float elapsed = 0.f;
    // Whole loops dropped from `elapsed` on endless tweens to keep the clock precise.
    int loopOffset = 0;

protected:
    // What the tween does when first reached and at each step; by default the two functions above.
    virtual void Startup() {
        if (startup) startup(*this);
    }
    virtual void Apply(float eased, int loop) {
        if (apply) apply(eased, loop);
    }
    virtual void Render(float t, int loop);
    virtual void DropLoops(int count) {}
    void FinishStep(float position);
};

// A timeline of nested tweens and callbacks, played as one tween.
class SequenceCore : public TweenCore {
public:
    struct Entry {
        float start = 0.f;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
    };

    void GoTo(float position) override;
    void Rewind() override;
    void Add(float start, std::shared_ptr<TweenCore> tween);
    void AddCallback(float time, std::function<void()> callback);
    void ExtendTo(float end);

    float lastAppendStart = 0.f;

protected:
    void Render(float t, int loop) override;
    void DropLoops(int count) override { currentLoop_ -= count; }

private:
    void RenderAt(float seqPos);
    void RewindChildren();

    std::vector<Entry, detail::SmallBlockAllocator<Entry>> entries_;
    float lastPos_ = -1.f;
    int currentLoop_ = 0;
    bool sorted_ = false;
};

}  // namespace engine
