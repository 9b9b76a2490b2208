#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class DelayedCalls;
class EngineClock;
class EngineHooks;
class InputLatch;
class ObjectRegistry;
class RoutineScheduler;
class SceneLoader;

namespace detail {
struct EngineAccess;
}

enum class EngineMode : int32_t {
    // Real clock, paced to the target frame rate.
    Windowed = 0,
    // Virtual clock: every frame lasts exactly 1/60 s, run as fast as the machine allows.
    Headless = 1,
};

// Points in the frame where other modules run their own work.
enum class EnginePhase : int32_t {
    BeginFrame = 0,  // before input is read: the host polls window events here
    FixedStep,       // after the components' OnFixedStep, once per fixed step (physics)
    Frame,           // after OnFrame, routines and delayed calls (tweens, animation)
    EndOfFrame,      // after OnEndOfFrame (layout)
    Render,          // after deferred destroys, last in the frame
};

// Keeps a hook registered while it lives.
class HookToken {
public:
    HookToken() = default;
    HookToken(std::weak_ptr<void> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    HookToken(HookToken&& o) noexcept;
    HookToken& operator=(HookToken&& o) noexcept;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() { Release(); }
    void Release();

private:
    std::weak_ptr<void> list_;
    uint64_t id_ = 0;
};

// When Engine::Run stops on its own.
struct RunLimits {
    std::optional<int64_t> frames{};
    std::optional<double> seconds{};  // real seconds of engine time (virtual in headless mode)
};

// The engine instance: owns the scenes and their objects, the clock, input, routines, delayed
// calls and hooks. One exists at a time and is the current one; static accessors (FrameTime,
// Input, Scenes, Templates) read it. Frame order: BeginFrame hooks, input, scene swap,
// OnFirstFrame, fixed steps (OnFixedStep then FixedStep hooks, each step), OnFrame, routines,
// delayed calls, Frame hooks, OnEndOfFrame, EndOfFrame hooks, deferred destroys, Render hooks.
class Engine {
public:
    explicit Engine(EngineMode mode = EngineMode::Headless);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine or nullptr; Get throws std::logic_error when there is none.
    static Engine* Current();
    static Engine& Get();

    EngineMode Mode() const;

    // One frame on the engine's clock.
    void RunFrame();
    // One frame that lasted the given real seconds (tests and tools).
    void RunFrame(double unscaledDeltaSeconds);
    // Frames until quit is requested or a limit is reached, then the quit notifications.
    // Returns the number of frames run.
    int64_t Run(RunLimits limits = {});

    // Application notifications from the host, delivered at once.
    void NotifyFocusChanged(bool hasFocus);
    void NotifyPauseChanged(bool paused);
    // Delivers OnQuit to every component once; later calls do nothing.
    void NotifyQuit();
    bool HasQuit() const;

    // Runs fn at the phase each frame, lower order first, then in registration order.
    [[nodiscard]] HookToken AddHook(EnginePhase phase, std::function<void()> fn, int order = 0);

    // A per-engine service of type T, made on first use and destroyed after every object.
    template <class T>
    T& Extension() {
        void* found = FindExtension(std::type_index(typeid(T)));
        if (!found) {
            auto made = std::make_shared<T>();
            found = made.get();
            StoreExtension(std::type_index(typeid(T)), std::move(made));
        }
        return *static_cast<T*>(found);
    }

    // Live objects, of every scene and the keep-alive set.
    size_t ObjectCount() const;
    // Routines and delayed calls waiting to run.
    size_t RunningRoutineCount() const;
    size_t PendingInvokeCount() const;

private:
    friend struct detail::EngineAccess;

    // The frame itself, after the clock's delta is known.
    void StepFrame(double unscaledDeltaSeconds);
    void* FindExtension(std::type_index type) const;
    void StoreExtension(std::type_index type, std::shared_ptr<void> ext);

    // The engine's jobs, each its own class; the later ones use the earlier ones.
    std::unique_ptr<EngineClock> clock_;
    std::unique_ptr<InputLatch> input_;
    std::unique_ptr<EngineHooks> hooks_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> calls_;
    std::unique_ptr<ObjectRegistry> objects_;
    std::unique_ptr<SceneLoader> scenes_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions_;
    bool quitDelivered_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
