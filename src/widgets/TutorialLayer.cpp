/*
 * Raises interface objects above the tutorial's darkening and reports which objects its texts must
 * avoid. Two function-local static lists hold the state for the whole program: Lift fills one,
 * KeepInSight the other. Lifted and InSight first drop references whose object is gone, then
 * return raw pointers to those active at that moment, so callers ask anew each time instead of
 * storing the result.
 */
#include "src/widgets/TutorialLayer.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Code::UI {

namespace {

constexpr const char* kLiftedLayer = "TutorialHand";

// Every control lifted so far; the dead are dropped as the list is read.
std::vector<engine::Ref<engine::SceneObject>>& LiftedSoFar() {
    static std::vector<engine::Ref<engine::SceneObject>> lifted;
    return lifted;
}

std::vector<engine::Ref<engine::SceneObject>>& InSightNow() {
    static std::vector<engine::Ref<engine::SceneObject>> inSight;
    return inSight;
}

}  // namespace

void TutorialLayer::Lift(engine::SceneObject* object, bool takesPresses) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas) canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 300;
    canvas->sortingLayerName = kLiftedLayer;
    auto& lifted = LiftedSoFar();
    // Lifting twice, say first without presses and later with them, must not list the object
    // twice, or Lifted would return it twice; the canvas settings are simply written again.
    if (std::none_of(lifted.begin(), lifted.end(), [object](const auto& ref) { return ref.Get() == object; }))
        lifted.push_back(object->GetRef());
    if (takesPresses && !object->GetComponent<engine::GraphicRaycaster>()) object->AddComponent<engine::GraphicRaycaster>();
}

// The object stays in the list: Lifted leaves it out because its canvas is gone. With keepCanvas
// the canvas settings stay as well, so Lifted goes on reporting it while it is shown.
void TutorialLayer::Drop(engine::SceneObject* object, bool keepCanvas) {
    if (!object) return;
    if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>()) engine::DestroyImmediate(raycaster);
    if (keepCanvas) return;
    if (auto* canvas = object->GetComponent<engine::Canvas>()) engine::DestroyImmediate(canvas);
}

std::vector<engine::SceneObject*> TutorialLayer::Lifted() {
    auto& lifted = LiftedSoFar();
    // Dead references go first, so the loop below can use Get() without a null check.
    std::erase_if(lifted, [](const auto& ref) { return ref.Get() == nullptr; });
    std::vector<engine::SceneObject*> now;
    for (const auto& ref : lifted) {
        engine::SceneObject* object = ref.Get();
        if (!object->IsActiveInHierarchy()) continue;
        auto* canvas = object->GetComponent<engine::Canvas>();
        if (canvas && canvas->overrideSorting && canvas->sortingLayerName == kLiftedLayer) now.push_back(object);
    }
    return now;
}

void TutorialLayer::KeepInSight(engine::SceneObject* object) {
    if (!object) return;
    auto& inSight = InSightNow();
    if (std::none_of(inSight.begin(), inSight.end(), [object](const auto& ref) { return ref.Get() == object; }))
        inSight.push_back(object->GetRef());
}

void TutorialLayer::LetGoOfSight() { InSightNow().clear(); }

std::vector<engine::SceneObject*> TutorialLayer::InSight() {
    auto& inSight = InSightNow();
    std::erase_if(inSight, [](const auto& ref) { return ref.Get() == nullptr; });
    std::vector<engine::SceneObject*> now;
    for (const auto& ref : inSight)
        if (ref.Get()->IsActiveInHierarchy()) now.push_back(ref.Get());
    return now;
}

}  // namespace Code::UI
