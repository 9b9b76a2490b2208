/*
 * Keeps the enabled canvases of an engine and drives them through two hooks: pointer events in the
 * Frame phase, layout at EndOfFrame. Canvases join when enabled and leave when disabled. The list
 * holds handles, so a canvas destroyed meanwhile shows up as an empty entry, which the next Remove
 * or Canvases call sweeps out.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Pointer events go before tweens and animation; layout after every other end-of-frame step.
constexpr int kEventsOrder = -100;
constexpr int kLayoutOrder = 100;
}  // namespace

CanvasSystem::CanvasSystem() : events_(std::make_unique<EventSystem>()) {
    Engine& engine = Engine::Get();
    layoutHook_ = engine.AddHook(EnginePhase::EndOfFrame, [this] { UpdateLayouts(); }, kLayoutOrder);
    eventsHook_ = engine.AddHook(EnginePhase::Frame, [this] { events_->Process(); }, kEventsOrder);
}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Get() { return Engine::Get().Extension<CanvasSystem>(); }

// Adding a canvas twice changes nothing; it keeps its earlier place in the order.
void CanvasSystem::Add(Canvas& canvas) {
    for (const auto& c : canvases_)
        if (c.Get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

// Returns a separate list, so canvases may be added or removed while a caller loops over it. The
// pointers hold only until a canvas is destroyed.
std::vector<Canvas*> CanvasSystem::Canvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const auto& c : canvases_)
        if (c->IsActiveAndEnabled()) out.push_back(c.Get());
    return out;
}

std::vector<Canvas*> CanvasSystem::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvases())
        if (c->IsRootCanvas()) out.push_back(c);
    return out;
}

void CanvasSystem::UpdateLayouts() {
    // Handles, not pointers: a size-change listener may destroy a canvas.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : RootCanvases()) roots.emplace_back(c);
    for (const auto& c : roots)
        if (Canvas* canvas = c.Get()) canvas->UpdateLayout();
}

}  // namespace engine
