#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A view onto a content rectangle larger than itself, moved by dragging and by the wheel. When
// clamped, the content always covers the viewport (a content smaller than the viewport keeps to
// the side of its pivot). The position reads as shares of the hidden length: 0 shows the left
// or bottom end, 1 the right or top end.
class ScrollRect : public UiElement, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Clamped = 1 };

    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Units the content moves per notch of the wheel.
    float scrollSensitivity = 40.f;
    // Told the normalized position whenever the content moves.
    UiEvent<Vector2> onValueChanged;

    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() { return GetNormalizedPosition().x; }
    float GetVerticalNormalizedPosition() { return GetNormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    // The content's and the viewport's rectangles in the viewport's local space.
    Rect ContentBounds();
    Rect ViewBounds();
    // Moves the content to an anchored position (clamped when clamping) and tells listeners.
    void SetContentAnchoredPosition(Vector2 position);
    // Keeps the content inside the limits after layout changed its size.
    void OnLayout();

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override {}
    void OnScroll(PointerEventData& event) override;

private:
    RectTransform& ViewRect();
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 ClampOffset();
    void NotifyIfMoved();

    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
    bool hasLastPosition_ = false;
    Vector2 lastNormalized_;
    Vector2 lastContentPosition_;
};

}  // namespace engine
