/*
 * Builds the rows that erase the stored keys and quit, or switch to the test battle.
 */
#include "src/screens/debug/DebugPageMain.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/core/Main.h"
#include "src/screens/GameStateManager.h"

namespace Code::DebugTools {

void DebugPageMain::InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) {
    using Code::StateManagement::GameStateType;
    buttonsData = {
        {"Clear & Quit", [] {
             // Held empty: the saves made while the game shuts down would bring the records back.
             if (engine::Prefs::HasCurrent()) engine::Prefs::Current().DeleteAllAndHoldEmpty();
             // The keys go before the quit is asked for, so the shutdown already finds the store
             // held empty. With no current store the deletion is skipped, but the quit still
             // follows.
             engine::Log::Info("Every saved key was deleted; quitting");
             engine::App::RequestQuit();
         }},
        {"Battle Test", [] {
             // Without the main object or its page machine the press is ignored.
             if (auto* main = Code::Core::Main::Instance.Get(); main && main->GameStateManager)
                 main->GameStateManager->ChangeState(GameStateType::Battle_Test);
         }},
    };
    CreateButtons(buttonsData, buttonTemplate, parent);
}

}  // namespace Code::DebugTools
