/*
 * Looks up the rectangle and the canvas through the element's scene object on each call, storing
 * neither.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UiElement::GetRectTransform() { return RectOf(GetObject()); }

Canvas* UiElement::GetCanvas() const { return Canvas::Owning(GetObject()); }

}  // namespace engine
