/*
 * Runs coroutines on behalf of components. Each entry holds a stack of coroutine frames, the
 * innermost nested routine on top; Start runs the first step, and Tick resumes those whose wait is
 * over. Stopping only sets a flag and calls Finish, which frees the frames unless the routine is
 * in the middle of a step; in that case Step does it afterwards. Entries leave byId_ at once but
 * stay in routines_ until Tick or StopAll removes them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/EngineClock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (closed_ || !owner.created_ || owner.IsDestroying() || !owner.object_->IsActiveInHierarchy()) {
        Log::Error("StartRoutine refused: object \"{}\" is inactive or being destroyed", owner.object_->GetName());
        return {};
    }
    auto entry = std::allocate_shared<Entry>(detail::SmallBlockAllocator<Entry>());
    entry->id = nextId_++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerAddress = &owner;
    entry->stack.push_back(routine.Release());
    routines_.push_back(entry);
    // Registered before the first step, so code inside that step already finds the routine by its
    // id. An exception in the step leaves Start, and the caller gets no handle.
    byId_[entry->id] = entry;
    ++owner.routineCount_;
    const RoutineHandle handle{entry->id};
    Step(entry);
    return handle;
}

void RoutineScheduler::Finish(Entry& entry) {
    // A coroutine must not be destroyed while it executes; Step calls Finish again once the resume
    // has returned.
    if (entry.running) return;
    while (!entry.stack.empty()) {
        Routine::Handle h = entry.stack.back();
        entry.stack.pop_back();
        h.destroy();
    }
    // The erase succeeds once per entry, so a repeated Finish does not lower the owner's count
    // again.
    if (byId_.erase(entry.id)) {
        if (Component* owner = entry.owner.Get()) --owner->routineCount_;
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    // Keeps the entry alive while Finish erases it from the map.
    std::shared_ptr<Entry> entry = it->second;
    entry->stopped = true;
    Finish(*entry);
}

void RoutineScheduler::StopAllOf(Component& owner) {
    if (owner.routineCount_ <= 0) return;
    // Collected first, because destroying a frame runs the destructors of its locals, which may
    // start or stop routines and change routines_.
    std::vector<std::shared_ptr<Entry>> mine;
    for (auto& e : routines_)
        if (e->ownerAddress == &owner && !e->stopped && !e->finished) mine.push_back(e);
    for (auto& e : mine) {
        e->stopped = true;
        Finish(*e);
    }
    owner.routineCount_ = 0;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->stopped && !it->second->finished;
}

bool RoutineScheduler::IsReady(const detail::RoutineWait& wait) const {
    using K = detail::RoutineWait::Kind;
    if (wait.kind == K::None) return true;
    // A wait lasts at least until the next frame: WaitSeconds of 0 made in frame 10 is ready in
    // frame 11 at the earliest.
    if (clock_.Frame() <= wait.suspendedAtFrame) return false;
    switch (wait.kind) {
        case K::Frame: return true;
        // The small tolerance keeps a rounding error in the summed time from delaying the routine
        // by another frame.
        case K::ScaledTime: return clock_.ScaledNow() + kEngineTimeEpsilon >= wait.until;
        case K::UnscaledTime: return clock_.UnscaledNow() + kEngineTimeEpsilon >= wait.until;
        case K::Condition: return !wait.condition || wait.condition();
        // A routine no longer in byId_ counts as ended, so waiting for it does not hang.
        case K::Other: return !IsRunning(wait.other.id);
        case K::None: return true;
    }
    return true;
}

void RoutineScheduler::Step(const std::shared_ptr<Entry>& entry) {
    if (entry->stopped || entry->finished || entry->running) return;
    std::exception_ptr failure;
    entry->running = true;
    // If A awaits B and B waits a frame, the stack is A, B and the loop stops. When B later ends
    // it is popped, and A goes on in the same step with B's error, if there was one.
    while (!entry->stack.empty()) {
        Routine::Handle h = entry->stack.back();
        h.resume();
        // Stopped from inside its own step: the frames are left for Finish below.
        if (entry->stopped) break;
        auto& promise = h.promise();
        if (promise.pendingChild) {
            entry->stack.push_back(std::exchange(promise.pendingChild, {}));
            continue;
        }
        if (!h.done()) break;
        std::exception_ptr error = promise.error;
        entry->stack.pop_back();
        h.destroy();
        if (entry->stack.empty()) {
            entry->finished = true;
            failure = error;
            break;
        }
        entry->stack.back().promise().childError = error;
    }
    entry->running = false;
    if (entry->stopped || entry->finished) Finish(*entry);
    // Thrown last, when the entry is already cleaned up.
    if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::Tick() {
    std::vector<std::shared_ptr<Entry>>& snapshot = buffer_;
    // Steps may start routines and grow routines_, so a copy is walked; a routine started
    // meanwhile has had its first step in Start and waits for the next tick.
    snapshot.assign(routines_.begin(), routines_.end());
    struct Release {
        std::vector<std::shared_ptr<Entry>>& list;
        // Drops the references also when an exception leaves Tick, while the buffer keeps its
        // capacity.
        ~Release() { list.clear(); }
    } release{snapshot};
    std::exception_ptr failure;
    for (auto& e : snapshot) {
        if (e->stopped || e->finished) continue;
        Component* owner = e->owner.Get();
        if (!owner || owner->IsDestroying() || !owner->object_->IsActiveInHierarchy()) {
            e->stopped = true;
            Finish(*e);
            continue;
        }
        if (e->stack.empty() || !IsReady(e->stack.back().promise().wait)) continue;
        try {
            Step(e);
        } catch (...) {
            // The other routines still get their turn; the first failure is rethrown after the
            // cleanup, and later ones are dropped.
            if (!failure) failure = std::current_exception();
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& e) { return (e->stopped || e->finished) && !e->running; }),
                    routines_.end());
    if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::StopAll() {
    // Walks a copy, as destructors run by Finish may change routines_.
    for (auto& e : std::vector(routines_)) {
        e->stopped = true;
        Finish(*e);
    }
    routines_.clear();
}

}  // namespace engine
