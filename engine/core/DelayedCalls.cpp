/*
 * Holds pending calls in the order they were asked for, each marked with its due time and frame.
 * Tick gathers those that are due, sorts them and runs them. The cancelled flag covers both
 * cancelled and finished entries, and the owner's invokeCount_ goes down whenever the flag is set
 * for a live owner, so the count lets Cancel and IsPending return early.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/EngineClock.h"

namespace engine {

void DelayedCalls::Add(Component& owner, const std::string& name, float delay) {
    // Shared ownership lets Tick keep an entry alive while an operation adds to, cancels from or
    // clears calls_.
    auto e = std::make_shared<Entry>();
    e->owner = Ref<Component>(&owner);
    e->ownerAddress = &owner;
    e->name = name;
    // A negative delay counts as 0.
    e->due = clock_.ScaledNow() + std::max(0.f, delay);
    e->frame = clock_.Frame();
    calls_.push_back(std::move(e));
    ++owner.invokeCount_;
}

void DelayedCalls::DropCancelled() {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const auto& e) { return e->cancelled; }),
                 calls_.end());
}

void DelayedCalls::Cancel(Component& owner, const std::string* name) {
    if (owner.invokeCount_ <= 0) return;
    for (auto& e : calls_) {
        if (e->cancelled || e->ownerAddress != &owner) continue;
        if (name && e->name != *name) continue;
        e->cancelled = true;
        --owner.invokeCount_;
    }
    DropCancelled();
}

bool DelayedCalls::IsPending(const Component& owner, const std::string* name) const {
    if (owner.invokeCount_ <= 0) return false;
    for (const auto& e : calls_)
        if (!e->cancelled && e->ownerAddress == &owner && (!name || e->name == *name)) return true;
    return false;
}

void DelayedCalls::Tick() {
    std::vector<std::shared_ptr<Entry>> due;
    const int64_t frame = clock_.Frame();
    const double now = clock_.ScaledNow();
    // A call asked for in frame 10 with no delay first qualifies in frame 11, so an operation that
    // invokes itself cannot loop within one Tick.
    for (auto& e : calls_)
        if (!e->cancelled && frame > e->frame && now + kEngineTimeEpsilon >= e->due) due.push_back(e);
    if (due.empty()) return;
    // Earliest first; equal times in the order they were asked for.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& e : due) {
        // An operation run earlier in this pass may have cancelled this one.
        if (e->cancelled) continue;
        // Marked and counted off before it runs, so the operation sees itself as no longer pending
        // and may ask for itself again.
        e->cancelled = true;
        Component* owner = e->owner.Get();
        if (!owner) continue;
        --owner->invokeCount_;
        if (owner->IsDestroying()) continue;
        auto op = owner->operations_.find(e->name);
        if (op == owner->operations_.end()) continue;
        // Runs a copy, because the operation may register its own name again and replace the
        // function being executed.
        std::function<void()> fn = op->second;
        fn();
    }
    DropCancelled();
}

size_t DelayedCalls::PendingCount() const {
    size_t n = 0;
    for (const auto& e : calls_)
        if (!e->cancelled) ++n;
    return n;
}

}  // namespace engine
