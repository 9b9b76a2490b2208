/*
 * Keeps a value within its limits and shows it through the anchors of the fill and handle. Presses
 * and drags become a share of the track, then a value, and end in Set, as do the public setters.
 * Set stores the value and updates the visuals before it tells listeners, so they see the new
 * state.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // Ordering the limits here lets a minimum above the maximum still form a range.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    float v = ClampValue(value);
    if (v == value_) {
        // The limits and direction are plain fields that can change without a call, so the visuals
        // are refreshed even for an equal value. Listeners aren't told.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::GetNormalizedValue() const {
    // Equal limits leave no range to divide by.
    if (Mathf::Approximately(minValue, maxValue)) return 0.f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float share) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(share))); }

void Slider::UpdateVisuals() {
    float n = GetNormalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->GetAnchorMin(), max = fill->GetAnchorMax();
        // At a share of 0.25 a reversed fill spans 0.75 to 1 with the handle at 0.75, and a
        // forward one spans 0 to 0.25. Anchors on the other axis are kept.
        if (reversed) {
            setAxis(min, 1.f - n);
            setAxis(max, 1.f);
        } else {
            setAxis(min, 0.f);
            setAxis(max, n);
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->GetAnchorMin(), max = handle->GetAnchorMax();
        float at = reversed ? 1.f - n : n;
        setAxis(min, at);
        setAxis(max, at);
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The track is the fill's parent when there is one, else the slider itself.
    RectTransform* track = fillRect ? fillRect->GetParentRectTransform() : nullptr;
    if (!track) track = &GetRectTransform();
    Vector2 local;
    if (!CanvasPoints::ScreenPointToLocalPointInRectangle(*track, e.position, e.camera, local)) return;
    Rect r = track->GetRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Local points are relative to the pivot, so the track's start is subtracted: a track 200 wide
    // with a centred pivot starts at -100, and a local x of -50 gives 0.25. A track without length
    // gives 0.
    float share = vertical ? (r.height > 0.f ? (local.y - r.y) / r.height : 0.f)
                           : (r.width > 0.f ? (local.x - r.x) / r.width : 0.f);
    share = Mathf::Clamp01(share);
    SetNormalizedValue(reversed ? 1.f - share : share);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
