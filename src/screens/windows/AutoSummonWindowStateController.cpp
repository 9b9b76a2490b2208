/*
 * Shows the auto-summon record as a list of rows, two buttons and a status line. SetData makes the
 * rows and binds the buttons, so it has to come before UpdateState, which only refreshes rows that
 * already exist. Both store the record first, because the button and text updates read the stored
 * copy.
 */
#include "src/screens/windows/AutoSummonWindowStateController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/AutoSummonItemUI.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::SoundClipType;

void AutoSummonWindowStateController::SetData(const AutoSummonStateData& data) {
    stateData = data;
    items.clear();
    for (const auto& row : stateData.items) {
        // Without a template no row is made, but the buttons and the text below are still set up.
        if (autoSummonItemTemplate.empty()) break;
        engine::SceneObject* object = engine::Templates::Instantiate(autoSummonItemTemplate, parent.Get());
        auto* view = object->GetComponent<Code::UI::AutoSummonItemUI>();
        if (!view) continue;
        view->SetData(row);
        items.emplace_back(view);
    }
    if (auto* button = startButton.Get()) button->RegisterClick(WindowAction::Start, {}, SoundClipType::Btn_Click);
    if (auto* button = stopButton.Get()) button->RegisterClick(WindowAction::Stop, {}, SoundClipType::Btn_Click);
    UpdateButtons();
    UpdateText();
}

void AutoSummonWindowStateController::UpdateState(const AutoSummonStateData& data) {
    stateData = data;
    // Rows and records are paired by position, up to the shorter list; a record beyond the last
    // row is not shown.
    for (size_t i = 0; i < items.size() && i < stateData.items.size(); ++i)
        if (Code::UI::AutoSummonItemUI* row = items[i].Get()) row->UpdateData(stateData.items[i], true);
    UpdateButtons();
    UpdateText();
}

void AutoSummonWindowStateController::UpdateButtons() {
    // Start and Stop get opposite values of the same flag, so one of them is shown at a time.
    if (auto* button = startButton.Get()) button->GetObject().SetActive(!stateData.isSummoning);
    if (auto* button = stopButton.Get()) button->GetObject().SetActive(stateData.isSummoning);
}

void AutoSummonWindowStateController::UpdateText() {
    if (engine::Label* text = TxtAutoSummonState.Get())
        text->SetText(stateData.isSummoning ? "Auto summoning in progress" : "Auto summoning disabled");
}

}  // namespace Code::StateManagement
