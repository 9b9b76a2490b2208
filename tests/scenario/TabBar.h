#pragma once

#include "src/core/GameStateType.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/screens/views/BottomPanelUIController.h"
#include "src/screens/views/TabItem.h"

namespace scenario {

// The running game's bottom tab bar, or nullptr before the interface root is made.
inline Code::UI::BottomPanelUIController* TabBar() {
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    return ui ? dynamic_cast<Code::UI::BottomPanelUIController*>(ui->BottomPanelComponent.Get()) : nullptr;
}

// The tab that leads to a page.
inline Code::UI::TabItem* TabOf(Code::StateManagement::GameStateType page) {
    Code::UI::BottomPanelUIController* bar = TabBar();
    if (!bar) return nullptr;
    auto found = bar->TabStates.find(page);
    return found == bar->TabStates.end() ? nullptr : found->second.Get();
}

// The button a player presses on that tab.
inline Code::StateManagement::GameActionButton* TabButton(Code::StateManagement::GameStateType page) {
    Code::UI::TabItem* tab = TabOf(page);
    return tab ? tab->gameActionButton.Get() : nullptr;
}

}  // namespace scenario
