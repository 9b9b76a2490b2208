/*
 * Moves tweens and sequences along their clocks and turns a position into a rendered state.
 * Advance adds frame time and calls GoTo, which starts the tween once its delay is over, works out
 * the loop and the progress in it, and hands both to Render; FinishStep then runs the update and
 * completion callbacks. A sequence has its own GoTo and Render, where progress becomes a time on
 * its timeline and RenderAt drives the children through their GoTo. Callbacks may kill the tween
 * in the middle of a step, so killed is tested again after calls that can run them.
 */
#include "engine/motion/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Zero loops play once; a negative count stays negative and means endless.
int LoopCount(int loops) { return loops == 0 ? 1 : loops; }

// Adding 2 keeps the remainder positive, so a loop of -1 counts as odd too.
bool IsBackwards(LoopType type, int loop) { return type == LoopType::Yoyo && ((loop % 2) + 2) % 2 == 1; }

// Whole loops dropped at a time from an endless tween's clock; even, so yoyo keeps its direction.
constexpr int kLoopWindow = 64;

}  // namespace

// The whole length with delay and loops: delay 0.5, duration 2 and 3 loops give 6.5.
float TweenCore::Span() const {
    int count = LoopCount(loops);
    if (count < 0) return std::numeric_limits<float>::infinity();
    return delay + std::max(duration, 0.f) * static_cast<float>(count);
}

bool TweenCore::TargetGone() const {
    if (!hasTarget) return false;
    auto life = targetLife.lock();
    return !life || !life->alive;
}

float TweenCore::EasedProgress(float t) const {
    if (curve) return curve->Evaluate(t);
    return Easing::Evaluate(ease, t);
}

void TweenCore::Advance(float dt) {
    if (killed) return;
    float target = elapsed + std::max(dt, 0.f);
    if (LoopCount(loops) < 0 && duration > 0.f) {
        float window = duration * kLoopWindow;
        // Keeps an endless tween's float clock small, so that frame times are not lost to
        // rounding. With duration 1 and no delay, a target of 130 exceeds 128 and becomes 66, with
        // 64 loops moved to loopOffset.
        while (target - delay > 2.f * window) {
            target -= window;
            elapsed -= window;
            loopOffset += kLoopWindow;
            DropLoops(kLoopWindow);
        }
    }
    GoTo(target);
}

void TweenCore::GoTo(float position) {
    position = std::clamp(position, 0.f, Span());
    elapsed = position;
    float local = position - delay;
    if (local < 0.f) {
        // Still in the delay: nothing is rendered. A tween that has started and is moved back into
        // its delay shows its start state instead.
        if (!started) return;
        local = 0.f;
    }
    if (!started) {
        // Startup is put off until the delay has passed and runs only once, as started is not
        // reset here, not even by Rewind.
        started = true;
        Startup();
        if (killed) return;
    }
    int count = LoopCount(loops);
    int loop = 0;
    float t = 1.f;
    if (duration <= 0.f) {
        loop = count > 0 ? count - 1 : 0;
    } else if (count > 0 && local >= duration * static_cast<float>(count)) {
        // At the very end the last loop is held at t = 1. With duration 2 and 3 loops, local 6
        // gives loop 2 at t = 1, where the division below would give loop 3 at t = 0.
        loop = count - 1;
    } else {
        loop = static_cast<int>(std::floor(local / duration));
        t = std::clamp((local - static_cast<float>(loop) * duration) / duration, 0.f, 1.f);
    }
    // Adding the dropped loops back lets an incremental tween go on from where it was.
    Render(t, loop + loopOffset);
    if (killed) return;
    FinishStep(position);
}

void TweenCore::Render(float t, int loop) {
    // Time is flipped before easing, so the way back retraces the same values.
    float u = IsBackwards(loopType, loop) ? 1.f - t : t;
    Apply(EasedProgress(u), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::FinishStep(float position) {
    if (onUpdate) onUpdate();
    if (killed) return;
    bool atEnd = position >= Span();
    if (atEnd && !complete) {
        // Set before the callback, so that a Complete call from inside it returns at once.
        complete = true;
        if (onComplete) {
            // Runs a copy, since the callback may replace onComplete while it is running.
            auto callback = onComplete;
            callback();
        }
    } else if (!atEnd) {
        // Moving back from the end lets the tween complete again.
        complete = false;
    }
}

void TweenCore::CompleteNow() {
    if (killed || complete) return;
    if (LoopCount(loops) > 0) {
        GoTo(Span());
        return;
    }
    // Endless: finish the loop in progress.
    if (!started) GoTo(delay);
    if (killed) return;
    int loop = duration > 0.f ? static_cast<int>(std::floor(std::max(elapsed - delay, 0.f) / duration)) : 0;
    // On a backwards yoyo loop t = 1 is the start value, so that is where the tween lands.
    Render(1.f, loop + loopOffset);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed) return;
    // Set by hand because an endless Span is infinite and FinishStep would not see an end.
    complete = true;
    if (onComplete) {
        auto callback = onComplete;
        callback();
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) {
        CompleteNow();
        // A completion callback may already have killed the tween; going on would be a second
        // kill.
        if (killed) return;
    }
    killed = true;
    if (onKill) {
        // killed is already set and the callback is moved out, so onKill runs at most once even if
        // it calls Kill again.
        auto callback = std::move(onKill);
        onKill = nullptr;
        callback();
    }
}

void TweenCore::Rewind() {
    if (!started) return;
    GoTo(0.f);
    // Needed for a tween of zero length, which counts as complete at position 0 as well.
    complete = false;
}

void SequenceCore::Add(float start, std::shared_ptr<TweenCore> tween) {
    if (started || !tween || tween->nested || tween->started || tween->killed) return;
    tween->nested = true;
    // An endless child would make the sequence's duration infinite, so it plays once.
    if (tween->loops < 0) tween->loops = 1;
    // Must be read before tween is moved away. Start 2 with delay 0.5, duration 1 and 2 loops ends
    // at 4.5.
    float end = start + tween->Span();
    entries_.push_back({start, std::move(tween), nullptr});
    ExtendTo(end);
}

void SequenceCore::AddCallback(float time, std::function<void()> callback) {
    if (started) return;
    entries_.push_back({time, nullptr, std::move(callback)});
    ExtendTo(time);
}

void SequenceCore::ExtendTo(float end) {
    if (started) return;
    duration = std::max(duration, end);
}

void SequenceCore::GoTo(float position) {
    position = std::clamp(position, 0.f, Span());
    elapsed = position;
    float local = position - delay;
    if (local < 0.f) {
        if (!started) return;
        local = 0.f;
    }
    if (!started) {
        started = true;
        // By start, entries starting together in the order they were added (a stable insertion sort:
        // the list is short and usually in order already).
        for (size_t i = 1; i < entries_.size(); ++i)
            for (size_t j = i; j > 0 && entries_[j].start < entries_[j - 1].start; --j) std::swap(entries_[j], entries_[j - 1]);
    }
    // Handled apart because the loop arithmetic below divides by duration.
    if (duration <= 0.f) {
        RenderAt(0.f);
        if (killed) return;
        FinishStep(position);
        return;
    }
    int count = LoopCount(loops);
    int loop = 0;
    float t = 1.f;
    if (count > 0 && local >= duration * static_cast<float>(count)) {
        loop = count - 1;
    } else {
        loop = static_cast<int>(std::floor(local / duration));
        t = std::clamp((local - static_cast<float>(loop) * duration) / duration, 0.f, 1.f);
    }
    // Plays skipped loops to their ends so their callbacks are not lost. A step from loop 0 to
    // local 2.5 with duration 1 finishes loops 0 and 1, then renders loop 2 at 0.5.
    while (currentLoop_ < loop) {
        Render(1.f, currentLoop_);
        if (killed) return;
        ++currentLoop_;
        if (loopType != LoopType::Yoyo) {
            RewindChildren();
            if (killed) return;
            // Below zero, so callbacks at time 0 count as crossed again in the next loop. Yoyo
            // skips this because it plays back through the same entries.
            lastPos_ = -1.f;
        }
    }
    currentLoop_ = loop;
    Render(t, loop);
    if (killed) return;
    FinishStep(position);
}

void SequenceCore::Render(float t, int loop) {
    float u = IsBackwards(loopType, loop) ? 1.f - t : t;
    // Shapes that overshoot are clamped, as the timeline has nothing before 0 or after duration.
    RenderAt(std::clamp(EasedProgress(u), 0.f, 1.f) * duration);
}

void SequenceCore::RenderAt(float pos) {
    bool forward = pos >= lastPos_;
    float last = lastPos_;
    lastPos_ = pos;
    auto visit = [&](Entry& e) {
        if (!e.tween) {
            // The position just left is excluded and the one reached is included, so a callback at
            // 2 runs on the step 1 to 2 but not again on 2 to 3.
            bool crossed = forward ? (last < e.start && e.start <= pos) : (pos <= e.start && e.start < last);
            if (crossed && e.callback) {
                // Copied, not moved out, because later loops and backward passes need it again.
                auto callback = e.callback;
                callback();
            }
            return !killed;
        }
        std::shared_ptr<TweenCore> child = e.tween;
        if (child->killed) return true;
        if (child->TargetGone()) {
            // Set directly instead of through Kill, so the child's onKill does not run.
            child->killed = true;
            return true;
        }
        if (!child->started && pos < e.start) return true;
        float local = std::clamp(pos - e.start, 0.f, child->Span());
        // Spares a child resting at its start or end further updates and onUpdate calls.
        if (child->started && local == child->elapsed) return true;
        child->GoTo(local);
        return !killed;
    };
    if (forward) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!visit(entries_[i])) return;
    } else {
        // Going back visits the entries in reverse, so the earliest of several tweens on one value
        // has the last word.
        for (size_t i = entries_.size(); i-- > 0;)
            if (!visit(entries_[i])) return;
    }
}

void SequenceCore::RewindChildren() {
    // Last to first: with x moved 0 to 1 and then 1 to 2, the rewind sets 1 and then 0, leaving
    // the true start.
    for (size_t i = entries_.size(); i-- > 0;) {
        std::shared_ptr<TweenCore> child = entries_[i].tween;
        if (!child || child->killed) continue;
        if (child->TargetGone()) {
            child->killed = true;
            continue;
        }
        child->Rewind();
        if (killed) return;
    }
}

// Resets the fields without GoTo, so the sequence's own onUpdate and timeline callbacks do not
// run. started stays set, so the timeline cannot be extended afterwards.
void SequenceCore::Rewind() {
    if (!started) return;
    RewindChildren();
    lastPos_ = -1.f;
    currentLoop_ = 0;
    elapsed = 0.f;
    complete = false;
}

}  // namespace engine
