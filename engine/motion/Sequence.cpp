/*
 * Builds a sequence's timeline through a handle. The building calls first ask Building for the
 * core and do nothing once it is gone, killed or started. Append, Join and Insert choose a start
 * time and leave the placing to SequenceCore::Add, which also extends the duration that the next
 * Append reads.
 */
#include "engine/motion/Sequence.h"

#include "engine/motion/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    // A reused small block, as every tween core.
    auto core = std::allocate_shared<SequenceCore>(detail::SmallBlockAllocator<SequenceCore>());
    // Linear plays the timeline at an even rate; another ease would shift when the children start.
    core->ease = Ease::Linear;
    // The handle holds only a weak reference, so without this the core would be freed on return.
    TweenManager::Main().Add(core);
    return Sequence(core);
}

std::shared_ptr<SequenceCore> Sequence::Building() const {
    auto c = std::static_pointer_cast<SequenceCore>(core_.lock());
    return (c && !c->killed && !c->started) ? c : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = Building()) {
        auto child = tween.Core();
        // A sequence placed in itself would own itself and drive itself without end.
        if (child && child.get() != s.get()) {
            // Read before Add moves the end. Appending 2 s and then 1 s starts them at 0 and 2,
            // and a Join after that also starts at 2.
            float start = s->duration;
            s->lastAppendStart = start;
            s->Add(start, child);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = Building()) {
        auto child = tween.Core();
        if (child && child.get() != s.get()) s->Add(s->lastAppendStart, child);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto s = Building()) {
        auto child = tween.Core();
        if (child && child.get() != s.get()) {
            s->lastAppendStart = time;
            s->Add(time, child);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval counts as zero. lastAppendStart stays, so a following Join still lines
    // up with the last placed tween, not with the gap.
    if (auto s = Building()) s->ExtendTo(s->duration + (seconds > 0.f ? seconds : 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Building()) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto s = Building()) s->AddCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
