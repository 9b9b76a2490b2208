#pragma once

#include <functional>
#include <memory>

#include "engine/motion/Tween.h"

namespace engine {

// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one
// tween. Building is only possible before the sequence first updates; a tween placed in a
// sequence is driven by it from then on and leaves the top-level list.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenHandle<Sequence>(core) {}

    // Creates an empty sequence on the main tween manager.
    static Sequence Create();

    // Places a tween after everything already in the sequence.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence) { return Append(sequence.AsTween()); }
    // Places a tween at the start of the last appended or inserted one, so both play together.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence) { return Join(sequence.AsTween()); }
    // Places a tween at a time from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& Insert(float time, const Sequence& sequence) { return Insert(time, sequence.AsTween()); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    Tween AsTween() const { return Tween(core_.lock()); }
    operator Tween() const { return AsTween(); }

private:
    std::shared_ptr<SequenceCore> Building() const;
};

}  // namespace engine
