#include "src/screens/debug/DebugPageUnlock.h"

#include "engine/core/Log.h"
#include "src/core/Main.h"
#include "src/progression/UnlockManager.h"

namespace Code::DebugTools {

void DebugPageUnlock::InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) {
    buttonsData = {
        {"Unlock all", [] {
             if (auto* main = Code::Core::Main::Instance.Get())
                 if (auto* unlocks = main->UnlockManager()) unlocks->Debug_UnlockAll();
             // The bottom tab bar's CheckUnlockingTabs joins here with the tab bar.
             engine::Log::Info("Debug menu: the tab bar's refresh is not available yet");
         }},
    };
    CreateButtons(buttonsData, buttonTemplate, parent);
}

}  // namespace Code::DebugTools
