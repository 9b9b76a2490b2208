/*
 * Owns the services behind the scene and drives them frame by frame. Run repeats RunFrame until a
 * limit or quit request, RunFrame chooses the time step, and StepFrame takes the services through
 * a fixed order. One engine may exist at a time, reached through g_current, which components use
 * to find the services. The notifications go straight to live components, outside the frame's
 * walks.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineClock.h"
#include "engine/core/EngineHooks.h"
#include "engine/core/InputLatch.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kHeadlessFrame = 1.0 / 60.0;
}  // namespace

// Id 0 means the token holds no hook. Clearing it in the source leaves one token responsible for
// removing the hook.
HookToken::HookToken(HookToken&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }

HookToken& HookToken::operator=(HookToken&& o) noexcept {
    if (this != &o) {
        Release();
        list_ = std::move(o.list_);
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void HookToken::Release() {
    if (id_ == 0) return;
    EngineHooks::Remove(list_, id_);
    list_.reset();
    id_ = 0;
}

Engine::Engine(EngineMode mode) {
    // Throwing before anything is built leaves the running engine untouched.
    if (g_current) throw std::logic_error("an engine is already running; destroy it before making another");
    // A quit asked before the engine exists (a signal while the host starts) stands; the request
    // is cleared when an engine ends, so the next one starts without it.
    clock_ = std::make_unique<EngineClock>(mode);
    input_ = std::make_unique<InputLatch>();
    hooks_ = std::make_unique<EngineHooks>();
    // The clock comes first because routines and delayed calls take it; the registry then takes
    // those two, and the scene loader takes the registry.
    routines_ = std::make_unique<RoutineScheduler>(*clock_);
    calls_ = std::make_unique<DelayedCalls>(*clock_);
    objects_ = std::make_unique<ObjectRegistry>(*routines_, *calls_);
    scenes_ = std::make_unique<SceneLoader>(*objects_);
    g_current = this;
}

Engine::~Engine() {
    // Objects are torn down while hooks, extensions and g_current still exist, so code run by the
    // teardown can reach them. Extensions then go last stored first, letting a later one rely on
    // an earlier one, and g_current is cleared at the very end.
    routines_->Close();
    scenes_->CancelLoads();
    objects_->TearDownRoots(true);
    routines_->StopAll();
    calls_->Clear();
    objects_->Clear();
    hooks_->Clear();
    while (!extensions_.empty()) extensions_.pop_back();
    App::ClearQuitRequest();
    g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Get() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

EngineMode Engine::Mode() const { return clock_->Mode(); }

void Engine::RunFrame() {
    if (clock_->Mode() == EngineMode::Headless) {
        // Headless frames advance by exactly 1/60 second however long they take, so 60 frames make
        // one second of unscaled input on a machine of any speed.
        StepFrame(kHeadlessFrame);
        return;
    }
    StepFrame(clock_->TakeRealElapsed(kHeadlessFrame));
}

void Engine::RunFrame(double unscaledDeltaSeconds) {
    clock_->MarkRealFrame();
    StepFrame(unscaledDeltaSeconds);
}

void Engine::StepFrame(double unscaledDeltaSeconds) {
    // A nested frame would restart walks whose lists are being read. The scope object resets the
    // flag even when a hook or component throws, so a later frame can run.
    if (inFrame_) throw std::logic_error("RunFrame called from inside a frame");
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);
    using Walk = ObjectRegistry::Walk;
    clock_->Advance(unscaledDeltaSeconds);

    hooks_->Run(EnginePhase::BeginFrame);
    input_->Latch();
    scenes_->AdvanceLoads();
    // First frames come before the fixed steps and the frame walk, so a component started here can
    // take part in both in the same frame.
    objects_->WalkComponents(Walk::FirstFrame);

    clock_->BeginFixedSteps();
    // May run several times or not at all in one frame, depending on the time the clock has
    // gathered.
    while (clock_->FixedStepDue()) {
        objects_->WalkComponents(Walk::FixedStep);
        hooks_->Run(EnginePhase::FixedStep);
        clock_->EndFixedStep();
    }

    objects_->WalkComponents(Walk::Frame);
    routines_->Tick();
    calls_->Tick();
    hooks_->Run(EnginePhase::Frame);
    objects_->WalkComponents(Walk::EndOfFrame);
    hooks_->Run(EnginePhase::EndOfFrame);
    // Deferred destroys wait until the walks are over, and come before Render so its hooks see the
    // scene without those objects.
    objects_->RunDeferredDestroys();
    hooks_->Run(EnginePhase::Render);
    objects_->Compact();
}

int64_t Engine::Run(RunLimits limits) {
    int64_t count = 0;
    auto next = std::chrono::steady_clock::now();
    while (!App::IsQuitRequested()) {
        // Checked before the frame, so a limit of 0 runs none.
        if (limits.frames && count >= *limits.frames) break;
        // The small margin absorbs rounding: sixty additions of 1/60 may end just under 1.0, which
        // would otherwise cost an extra frame. The limit is compared with the clock's own reading,
        // not with time since this call.
        if (limits.seconds && clock_->UnscaledNow() + 1e-9 >= *limits.seconds) break;
        RunFrame();
        ++count;
        const int rate = clock_->TargetFrameRate();
        if (clock_->Mode() == EngineMode::Windowed && rate > 0) {
            // Deadlines are added up rather than measured from each frame's end. At 50 frames a
            // second, a 5 ms frame sleeps about 15 ms. A frame past its deadline resets it to now,
            // so no burst of short frames follows to catch up.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(1.0 / rate));
            const auto now = std::chrono::steady_clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
    }
    NotifyQuit();
    return count;
}

void Engine::NotifyFocusChanged(bool hasFocus) {
    // Walks a snapshot of refs, because a handler may create or destroy components; each ref is
    // looked up again just before its call.
    for (auto& ref : objects_->SnapshotLiveComponents())
        if (Component* c = ref.Get(); c && !c->IsDestroying()) c->OnFocusChanged(hasFocus);
}

void Engine::NotifyPauseChanged(bool paused) {
    for (auto& ref : objects_->SnapshotLiveComponents())
        if (Component* c = ref.Get(); c && !c->IsDestroying()) c->OnPauseChanged(paused);
}

void Engine::NotifyQuit() {
    if (quitDelivered_) return;
    // Set before the calls go out, so an OnQuit that leads back here does not notify twice.
    // HasQuit is already true inside those handlers.
    quitDelivered_ = true;
    for (auto& ref : objects_->SnapshotLiveComponents())
        if (Component* c = ref.Get(); c && !c->IsDestroying()) c->OnQuit();
}

bool Engine::HasQuit() const { return quitDelivered_; }

HookToken Engine::AddHook(EnginePhase phase, std::function<void()> fn, int order) {
    return hooks_->Add(phase, std::move(fn), order);
}

void* Engine::FindExtension(std::type_index type) const {
    for (const auto& [t, p] : extensions_)
        if (t == type) return p.get();
    return nullptr;
}

void Engine::StoreExtension(std::type_index type, std::shared_ptr<void> ext) {
    // Appends without looking for the type, and FindExtension returns the first match, so a second
    // one of the same type would stay hidden. The shared_ptr<void> still destroys the object as
    // its real type.
    extensions_.emplace_back(type, std::move(ext));
}

size_t Engine::ObjectCount() const { return objects_->LiveCount(); }

size_t Engine::RunningRoutineCount() const { return routines_->RunningCount(); }

size_t Engine::PendingInvokeCount() const { return calls_->PendingCount(); }

}  // namespace engine
