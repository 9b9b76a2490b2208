#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/SmallBlocks.h"

namespace engine {

class Routine;

// Identifies a routine started on a component; empty when the start was refused.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    // True while the routine has steps left and was not stopped.
    bool IsRunning() const;
    constexpr bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

// What a suspended routine step waits for before the engine resumes it.
struct RoutineWait {
    enum class Kind { None, Frame, ScaledTime, UnscaledTime, Condition, Other };
    Kind kind = Kind::None;
    int64_t suspendedAtFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    RoutineHandle other;
};

int64_t CurrentFrameForRoutines();
double ScaledNowForRoutines();
double UnscaledNowForRoutines();

}  // namespace detail

// A timed routine: a coroutine the engine resumes each frame or after a wait. Start it with
// Component::StartRoutine; its first step runs inside that call. Inside, co_await NextFrame{},
// WaitSeconds{s}, WaitSecondsUnscaled{s}, WaitUntil{predicate}, WaitForRoutine{handle} or another
// Routine (which runs to its end as part of this one).
class Routine {
public:
    struct promise_type {
        promise_type() = default;
        // Coroutines with parameters (also member coroutines) need a declared constructor here.
        template <class First, class... Rest>
        explicit promise_type(First&&, Rest&&...) {}

        // Frames are reused small blocks: routines start and end many times a second in a battle.
        static void* operator new(std::size_t bytes) { return detail::AllocateSmallBlock(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { detail::FreeSmallBlock(frame, bytes); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineWait wait;
        // A nested routine this one awaits; the scheduler takes it over after the step.
        std::coroutine_handle<promise_type> pendingChild;
        // The failure of a nested routine, handed back to the awaiting step.
        std::exception_ptr childError;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to whoever runs it.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as part of the awaiting one; a failure inside it is rethrown.
    struct NestedAwaiter {
        explicit NestedAwaiter(Handle c) : child(c) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle awaiting) noexcept {
            parent = awaiting;
            awaiting.promise().pendingChild = std::exchange(child, {});
            awaiting.promise().wait = {};
        }
        void await_resume() {
            if (parent && parent.promise().childError) std::rethrow_exception(std::exchange(parent.promise().childError, {}));
        }
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter(Release()); }

private:
    Handle handle_;
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {detail::RoutineWait::Kind::Frame, detail::CurrentFrameForRoutines(), 0.0, {}, {}};
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of game time (follows the time scale; never ends while it is 0).
struct WaitSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {detail::RoutineWait::Kind::ScaledTime, detail::CurrentFrameForRoutines(),
                            detail::ScaledNowForRoutines() + seconds, {}, {}};
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of real time, whatever the time scale.
struct WaitSecondsUnscaled {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {detail::RoutineWait::Kind::UnscaledTime, detail::CurrentFrameForRoutines(),
                            detail::UnscaledNowForRoutines() + seconds, {}, {}};
    }
    void await_resume() const noexcept {}
};

// Waits until the predicate holds; tested once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = {detail::RoutineWait::Kind::Condition, detail::CurrentFrameForRoutines(), 0.0,
                            std::move(condition), {}};
    }
    void await_resume() const noexcept {}
};

// Waits until another started routine has ended (finished or stopped).
struct WaitForRoutine {
    RoutineHandle other;
    bool await_ready() const noexcept { return !other.IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {detail::RoutineWait::Kind::Other, detail::CurrentFrameForRoutines(), 0.0, {}, other};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
