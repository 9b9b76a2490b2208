#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class EventSystem;

// The interface of one engine: its canvases, the pointer event system and the screen's safe
// area. It lays the canvases out at the end of every frame and hands pointer input to the
// elements each frame.
class CanvasSystem {
public:
    CanvasSystem();
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // The interface of the current engine; throws std::logic_error without one.
    static CanvasSystem& Get();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // The enabled canvases, in the order they were enabled.
    std::vector<Canvas*> Canvases();
    // The enabled canvases with no canvas above them.
    std::vector<Canvas*> RootCanvases();
    // Lays out every root canvas now.
    void UpdateLayouts();

    EventSystem& Events() { return *events_; }

    std::optional<Rect> safeArea;

private:
    std::vector<Ref<Canvas>> canvases_;
    std::unique_ptr<EventSystem> events_;
    HookToken layoutHook_;
    HookToken eventsHook_;
};

}  // namespace engine
