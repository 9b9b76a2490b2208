#include "src/widgets/TutorialLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Code::UI {

void TutorialLayer::Lift(engine::SceneObject* object, bool takesPresses) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas) canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 300;
    canvas->sortingLayerName = "TutorialHand";
    if (takesPresses && !object->GetComponent<engine::GraphicRaycaster>()) object->AddComponent<engine::GraphicRaycaster>();
}

void TutorialLayer::Drop(engine::SceneObject* object, bool keepCanvas) {
    if (!object) return;
    if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>()) engine::DestroyImmediate(raycaster);
    if (keepCanvas) return;
    if (auto* canvas = object->GetComponent<engine::Canvas>()) engine::DestroyImmediate(canvas);
}

}  // namespace Code::UI
