#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;
class Graphic;

// Hands the pointer to interface elements each frame. A press goes to the top-most graphic
// under the pointer that may take hits (sorting layer, order, then tree order); the press,
// drag and wheel go to the nearest element at or above that graphic that takes them, so a
// graphic on top blocks whatever lies beneath it. A click is sent when the press ends on the
// element it began on, unless a drag of another element took the press over.
class EventSystem {
public:
    // Pointer travel that turns a held press into a drag, in screen pixels.
    float dragThreshold = 10.f;

    // One frame of pointer input (the canvas system runs it every frame).
    void Process();

    // The wheel's turn since the last frame (the host or a test), in notches; y up is away.
    void FeedScroll(Vector2 delta) { pendingScroll_ += delta; }

    // The top-most graphic that takes hits at a screen point, or nullptr.
    Graphic* RaycastTop(Vector2 screen, Camera** camera = nullptr);
    // Every graphic taking hits at the point, top-most first.
    std::vector<Graphic*> RaycastAll(Vector2 screen);

    // Whether something (the debug overlay) holds the pointer, so that the canvases get none.
    bool pointerCapturedElsewhere = false;

    bool IsDragging() const { return dragging_; }

    // Drops the presses that begin within `radius` pixels of `at` in the next `seconds` of
    // unscaled time: what lay under something that a press just took away (a closed window)
    // does not also take the second click of a double click there.
    void DropPressesNear(Vector2 at, float radius, float seconds);

private:
    struct Hit {
        Graphic* graphic;
        Camera* camera;
        int layer;
        int order;
        size_t index;
    };
    std::vector<Hit> Raycast(Vector2 screen);
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Scroll(Vector2 position, Vector2 delta);

    Ref<Component> press_;
    Ref<Component> drag_;
    bool dragging_ = false;
    bool held_ = false;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    Ref<Camera> pressCamera_;
    Ref<Graphic> pressHit_;
    Vector2 pendingScroll_;
    Vector2 dropAt_;
    float dropRadius_ = 0.f;
    double dropUntil_ = -1.0;
};

}  // namespace engine
