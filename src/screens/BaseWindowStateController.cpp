/*
 * Wires the close buttons before OnInitialized runs, so a view's own setup comes after them. Empty
 * references are skipped, and a view that overrides OnCreated must call this version to keep both
 * steps.
 */
#include "src/screens/BaseWindowStateController.h"

#include "src/widgets/WindowActionButton.h"

namespace Code::StateManagement {

void BaseWindowStateController::OnCreated() {
    for (const auto& close : CloseButtons)
        if (WindowActionButton* button = close.Get())
            button->RegisterClick(WindowAction::Exit, {}, Code::Data::GameplayData::SoundClipType::Btn_Back);
    OnInitialized();
}

void BaseWindowStateController::SetCloseButtonInteractable(bool isInteractable) {
    for (const auto& close : CloseButtons)
        if (WindowActionButton* button = close.Get()) button->SetInteractable(isInteractable);
}

}  // namespace Code::StateManagement
