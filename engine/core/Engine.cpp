#include "engine/core/Engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kHeadlessFrame = 1.0 / 60.0;
}  // namespace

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
    if (auto list = list_.lock()) std::static_pointer_cast<EngineState::HookList>(list)->Remove(id_);
    list_.reset();
    id_ = 0;
}

Engine::Engine(EngineMode mode) {
    if (g_current) throw std::logic_error("an engine is already running; destroy it before making another");
    // A quit asked before the engine exists (a signal while the host starts) stands; the request
    // is cleared when an engine ends, so the next one starts without it.
    state_ = std::make_unique<EngineState>(mode);
    g_current = this;
}

Engine::~Engine() {
    EngineState& s = *state_;
    s.tearingDown = true;
    s.loads.clear();
    std::vector<Ref<SceneObject>> roots;
    for (auto& o : s.objects)
        if (o && !o->GetTransform().GetParent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) s.TearDownObject(*o);
    for (auto& e : std::vector(s.routines)) {
        e->stopped = true;
        s.FinishEntry(*e);
    }
    s.routines.clear();
    s.invokes.clear();
    s.objects.clear();
    s.hooks.reset();
    while (!s.extensions.empty()) s.extensions.pop_back();
    App::ClearQuitRequest();
    g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Get() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

EngineMode Engine::Mode() const { return state_->mode; }

void Engine::RunFrame() {
    if (state_->mode == EngineMode::Headless) {
        state_->RunFrame(kHeadlessFrame);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - state_->lastRealFrame).count();
    state_->lastRealFrame = now;
    state_->RunFrame(state_->frame == 0 ? kHeadlessFrame : elapsed);
}

void Engine::RunFrame(double unscaledDeltaSeconds) {
    state_->lastRealFrame = std::chrono::steady_clock::now();
    state_->RunFrame(unscaledDeltaSeconds);
}

int64_t Engine::Run(RunLimits limits) {
    int64_t count = 0;
    auto next = std::chrono::steady_clock::now();
    while (!App::IsQuitRequested()) {
        if (limits.frames && count >= *limits.frames) break;
        if (limits.seconds && state_->unscaledNow + 1e-9 >= *limits.seconds) break;
        RunFrame();
        ++count;
        if (state_->mode == EngineMode::Windowed && state_->targetFrameRate > 0) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(1.0 / state_->targetFrameRate));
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
    for (auto& ref : state_->SnapshotLiveComponents())
        if (Component* c = ref.Get(); c && !c->IsDestroying()) c->OnFocusChanged(hasFocus);
}

void Engine::NotifyPauseChanged(bool paused) {
    for (auto& ref : state_->SnapshotLiveComponents())
        if (Component* c = ref.Get(); c && !c->IsDestroying()) c->OnPauseChanged(paused);
}

void Engine::NotifyQuit() {
    if (state_->quitDelivered) return;
    state_->quitDelivered = true;
    for (auto& ref : state_->SnapshotLiveComponents())
        if (Component* c = ref.Get(); c && !c->IsDestroying()) c->OnQuit();
}

bool Engine::HasQuit() const { return state_->quitDelivered; }

HookToken Engine::AddHook(EnginePhase phase, std::function<void()> fn, int order) {
    auto& list = *state_->hooks;
    auto hook = std::make_shared<EngineState::Hook>(EngineState::Hook{list.nextId++, phase, order, std::move(fn)});
    auto pos = std::upper_bound(list.hooks.begin(), list.hooks.end(), order,
                                [](int o, const auto& h) { return o < h->order; });
    const uint64_t id = hook->id;
    list.hooks.insert(pos, std::move(hook));
    return HookToken(std::weak_ptr<void>(std::static_pointer_cast<void>(state_->hooks)), id);
}

void* Engine::FindExtension(std::type_index type) const {
    for (const auto& [t, p] : state_->extensions)
        if (t == type) return p.get();
    return nullptr;
}

void Engine::StoreExtension(std::type_index type, std::shared_ptr<void> ext) {
    state_->extensions.emplace_back(type, std::move(ext));
}

size_t Engine::ObjectCount() const {
    size_t n = 0;
    for (const auto& o : state_->objects)
        if (o) ++n;
    return n;
}

size_t Engine::RunningRoutineCount() const { return state_->routinesById.size(); }

size_t Engine::PendingInvokeCount() const {
    size_t n = 0;
    for (const auto& e : state_->invokes)
        if (!e->cancelled) ++n;
    return n;
}

}  // namespace engine
