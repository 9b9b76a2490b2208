#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum shown by a fill rectangle stretched to the value's
// share of the track and a handle placed at it; a press or drag on it sets the value while it
// can be used.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float GetValue() const { return value_; }
    // Clamps (and rounds for whole numbers), moves the fill and handle, and tells the
    // listeners when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override {}
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override {}
    void OnCreated() override { UpdateVisuals(); }

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& event);

    float value_ = 0.f;
};

}  // namespace engine
