#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Graphic;

// What an element is told about the pointer: where it is on screen, how far it moved since the
// last report, where the press began, the graphic it landed on, the camera of that graphic's
// canvas, and the wheel's turn.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<Graphic> hit;
    const Camera* camera = nullptr;
};

// An element that takes presses: down on it, up again, and a click when the press ends on it.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
    virtual void OnPointerUp(PointerEventData& event) = 0;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// An element that follows the pointer while it is held and moved.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// An element that takes the mouse wheel.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine
