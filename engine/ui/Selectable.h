#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Graphic;

// Base of the controls the player presses: whether it can be used now (its own flag and the
// groups above it), and the tint its graphic gets for the normal, pressed and disabled states.
class Selectable : public UiElement, public IPointerPressHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1 };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.f;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state; the graphic beside the control when not set.
    Ref<Graphic> targetGraphic;

    // Its own flag and every group above it that lets controls be used.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    Graphic* GetTargetGraphic();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override {}

    void OnEndOfFrame() override;
    void OnDisabled() override;

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace engine
