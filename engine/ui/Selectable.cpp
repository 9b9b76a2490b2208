/*
 * Works out whether a control can be used and tints its graphic to match. Pointer events update
 * the pressed flag and tint at once. The end-of-frame pass tints again, because the flags here and
 * in the groups above can change without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &GetTransform(); t; t = t->GetParent()) {
        CanvasGroup* g = t->GetObject().GetComponent<CanvasGroup>();
        if (!g || !g->IsEnabled()) continue;
        if (!g->interactable) return false;
        // This group's own flag has been checked by now; only groups further up are skipped.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

Graphic* Selectable::GetTargetGraphic() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetObject().GetComponent<Graphic>());
    return targetGraphic.Get();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = GetTargetGraphic();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        g->stateTint = Color::White();
        return;
    }
    Color c = !IsInteractable() ? colors.disabledColor : (pressed_ ? colors.pressedColor : colors.normalColor);
    float m = colors.colorMultiplier;
    g->stateTint = {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::OnEndOfFrame() { ApplyTint(); }

void Selectable::OnDisabled() {
    pressed_ = false;
    // Reads the field directly, so disabling doesn't look up a graphic that isn't set yet.
    if (Graphic* g = targetGraphic.Get()) g->stateTint = Color::White();
}

}  // namespace engine
