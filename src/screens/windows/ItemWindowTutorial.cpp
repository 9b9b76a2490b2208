#include "src/screens/windows/ItemWindowTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "src/core/AppTiming.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"

namespace Code::UI {

void ItemWindowTutorial::Lift(engine::SceneObject* object, bool takesPresses) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas) canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 300;
    canvas->sortingLayerName = "TutorialHand";
    if (takesPresses && !object->GetComponent<engine::GraphicRaycaster>()) object->AddComponent<engine::GraphicRaycaster>();
}

void ItemWindowTutorial::Drop(engine::SceneObject* object, bool keepCanvas) {
    if (!object) return;
    if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>()) engine::DestroyImmediate(raycaster);
    if (keepCanvas) return;
    if (auto* canvas = object->GetComponent<engine::Canvas>()) engine::DestroyImmediate(canvas);
}

void ItemWindowTutorial::Point(engine::SceneObject* target, const std::string& text, bool pauseGame) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText(text, Code::Core::TutorialTextType::Upper);
    }
    if (TutorialHandController* hand = TutorialHandController::Instance.Get(); hand && target)
        hand->ClickHand(target->GetTransform().GetPosition());
    if (pauseGame) Code::Core::AppTiming::PauseGameSpeed(0.f);
}

void ItemWindowTutorial::End(bool resumeGame) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    if (TutorialHandController* hand = TutorialHandController::Instance.Get()) hand->DisableHand();
    if (resumeGame) Code::Core::AppTiming::ResumeGameSpeed(0.f);
}

}  // namespace Code::UI
