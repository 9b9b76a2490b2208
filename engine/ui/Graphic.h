#pragma once

#include "engine/core/Math.h"
#include "engine/motion/HasAlpha.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Camera;
class UiPainter;

// Something an interface element shows: a colour with its opacity, a tint laid over it by the
// control it belongs to (pressed, disabled), and whether presses may land on it.
class Graphic : public UiElement, public HasAlpha {
public:
    Color color = Color::White();
    // Whether a press on this graphic is caught by it (and so by the controls above it).
    bool raycastTarget = true;
    // Multiplied into the colour when drawn; set by a control's state.
    Color stateTint = Color::White();

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float a) override { color.a = a; }

    // The colour it is drawn with under the groups' opacity.
    Color DrawnColor(float groupAlpha) const;

    // Draws the graphic; groupAlpha is the opacity of the groups above it.
    virtual void Paint(UiPainter& painter, float groupAlpha) = 0;
    // The size it would like in layout (0 where it has no opinion).
    virtual Vector2 PreferredSize() { return {0.f, 0.f}; }
    // Whether a screen point lies on the graphic.
    virtual bool HitTest(Vector2 screen, const Camera* camera);
};

}  // namespace engine
