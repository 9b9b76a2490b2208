/*
 * Moves a content rectangle behind a view rectangle and reports its place as a share of the hidden
 * length. Drags and the wheel place the content first; ClampOffset then measures how far it
 * overshoots, and the anchored position is corrected by that much. OnLayout applies the same
 * correction after size changes, while SetNormalizedOnAxis moves the content without it.
 * NotifyIfMoved ends these paths by comparing with the state remembered from its previous call.
 */
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.Get()) return *v;
    return GetRectTransform();
}

Rect ScrollRect::ViewBounds() { return ViewRect().GetRect(); }

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content.Get();
    if (!c) return {};
    Rect local = c->GetRect();
    Vector2 a = CanvasPoints::LocalPointToOtherLocal(*c, {local.x, local.y}, ViewRect());
    Vector2 b = CanvasPoints::LocalPointToOtherLocal(*c, {local.x + local.width, local.y + local.height}, ViewRect());
    Rect bounds{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // Content smaller than the view counts as the view's size, grown about its pivot.
    Rect view = ViewBounds();
    Vector2 pivot = c->GetPivot();
    // Pivot 0 keeps the left edge and pivot 1 the right. Content 40 wide in a view of 100 with
    // pivot 0.5 has its x lowered by 30 and becomes 100 wide.
    if (bounds.width < view.width) {
        bounds.x -= (view.width - bounds.width) * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

Vector2 ScrollRect::ClampOffset() {
    if (movementType != MovementType::Clamped || !content) return {};
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    Vector2 offset;
    // Gives the shift that closes a gap at either end. With a view of 0 to 100, content at 10 to
    // 210 gets -10 and content at -150 to 50 gets +50. ContentBounds makes the content at least as
    // long as the view, so both gaps can't be open at once.
    auto axis = [](float viewMin, float viewMax, float cMin, float cMax) {
        float minOffset = viewMin - cMin;
        float maxOffset = viewMax - cMax;
        if (minOffset < -0.001f) return minOffset;
        if (maxOffset > 0.001f) return maxOffset;
        return 0.f;
    };
    if (horizontal) offset.x = axis(view.x, view.x + view.width, c.x, c.x + c.width);
    if (vertical) offset.y = axis(view.y, view.y + view.height, c.y, c.y + c.height);
    return offset;
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 position = c->GetAnchoredPosition();
    Vector2 normalized = GetNormalizedPosition();
    // Both are compared because a size change can alter the share while the anchored position
    // stays.
    if (hasLastPosition_ && position == lastContentPosition_ && normalized == lastNormalized_) return;
    bool first = !hasLastPosition_;
    hasLastPosition_ = true;
    lastContentPosition_ = position;
    lastNormalized_ = normalized;
    // The first call only records the starting state. The new state is stored before listeners
    // run, so a listener that moves the content is compared against it.
    if (!first) onValueChanged.Invoke(normalized);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->GetAnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    c->SetAnchoredPosition(position);
    // Measured after the move, since the bounds are read from the rectangle where it now stands.
    Vector2 offset = ClampOffset();
    if (offset != Vector2{}) {
        // The offset is in the viewport's space; the content's parent is normally the viewport.
        c->SetAnchoredPosition(c->GetAnchoredPosition() + offset);
    }
    NotifyIfMoved();
}

void ScrollRect::OnLayout() {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 offset = ClampOffset();
    if (offset != Vector2{}) c->SetAnchoredPosition(c->GetAnchoredPosition() + offset);
    NotifyIfMoved();
}

Vector2 ScrollRect::GetNormalizedPosition() {
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    auto axis = [](float viewMin, float viewSize, float cMin, float cSize) {
        // When the content fits, the hidden length is zero or nearly so and can't be divided by.
        if (cSize <= viewSize + 0.001f) return viewMin > cMin + 0.001f ? 1.f : 0.f;
        return (viewMin - cMin) / (cSize - viewSize);
    };
    return {axis(view.x, view.width, c.x, c.width), axis(view.y, view.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedOnAxis(float value, int axisIndex) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    float viewMin = axisIndex == 0 ? view.x : view.y;
    float viewSize = axisIndex == 0 ? view.width : view.height;
    float cMin = axisIndex == 0 ? bounds.x : bounds.y;
    float cSize = axisIndex == 0 ? bounds.width : bounds.height;
    // The inverse of GetNormalizedPosition: with a view of 0 to 100 and content 300 long, 200 is
    // hidden, so 0.25 wants the content to start at -50, and reading back (0 + 50) / 200 gives
    // 0.25.
    float hidden = cSize - viewSize;
    float wantedMin = viewMin - value * hidden;
    Vector2 position = c->GetAnchoredPosition();
    float delta = wantedMin - cMin;
    if (std::fabs(delta) < 0.01f) return;
    if (axisIndex == 0) position.x += delta;
    else position.y += delta;
    c->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    dragStartContent_ = c->GetAnchoredPosition();
    // Uses the press position, so movement made before the drag began still counts. The point is
    // kept in the view's space because the content's own space moves with the drag.
    CanvasPoints::ScreenPointToLocalPointInRectangle(ViewRect(), e.pressPosition, e.camera, dragStartPointer_);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    Vector2 local;
    if (!CanvasPoints::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.camera, local)) return;
    // Offsets run from the start of the drag, not from the last event, so after a pull past a
    // clamped end the content lines up with the pointer again on the way back.
    SetContentAnchoredPosition(dragStartContent_ + (local - dragStartPointer_));
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 delta = e.scrollDelta;
    // A vertical-only view takes a sideways wheel too.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    // Turning the wheel away shows what lies above: the content moves down.
    Vector2 move{-delta.x * scrollSensitivity, -delta.y * scrollSensitivity};
    SetContentAnchoredPosition(c->GetAnchoredPosition() + move);
}

}  // namespace engine
