/*
 * Gives a debug page a single button that runs the unlock-all call and then has the bottom tab bar
 * check its tabs again.
 */
#include "src/screens/debug/DebugPageUnlock.h"

#include "engine/core/Log.h"
#include "src/core/Main.h"
#include "src/progression/UnlockManager.h"
#include "src/widgets/UIHelper.h"

namespace Code::DebugTools {

void DebugPageUnlock::InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) {
    buttonsData = {
        {"Unlock all", [] {
             auto* main = Code::Core::Main::Instance.Get();
             if (!main) return;
             // Unlocks before the bar is checked; the other way round, the check would run on the
             // old state.
             if (auto* unlocks = main->UnlockManager()) unlocks->Debug_UnlockAll();
             if (Code::Core::UIHelper* ui = main->MainUI.Get())
                 if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->CheckUnlockingTabs();
         }},
    };
    CreateButtons(buttonsData, buttonTemplate, parent);
}

}  // namespace Code::DebugTools
