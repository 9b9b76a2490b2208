/*
 * Builds rows that act on the running game through its managers. Each press looks up the main
 * object and the manager it needs again, and does nothing when one is missing.
 */
#include "src/screens/debug/DebugPageGameplay.h"

#include "src/core/Main.h"
#include "src/progression/AltarManager.h"
#include "src/progression/UnitManager.h"
#include "src/screens/BaseGameState.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"

namespace Code::DebugTools {

void DebugPageGameplay::InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) {
    using Code::StateManagement::GameAction;
    using Code::StateManagement::GameStateType;
    using Code::StateManagement::WindowStateType;
    buttonsData = {
        {"Complete level", [] {
             auto* main = Code::Core::Main::Instance.Get();
             if (!main || !main->GameStateManager) return;
             // There may be no current page, hence the null test below. Win is sent only from a
             // page of type Battle; on a page of type Battle_Test, for example, the press does
             // nothing.
             auto* page = main->GameStateManager->CurrentState;
             if (page && page->Type == GameStateType::Battle) main->GameStateManager->HandleGameAction(GameAction::Win);
         }},
        {"Select skill", [] {
             // Unlike the row above, this asks for the window on whatever page is current.
             if (auto* main = Code::Core::Main::Instance.Get(); main && main->WindowStateManager)
                 main->WindowStateManager->ChangeState(WindowStateType::SkillSelection);
         }},
        {"Collect All Enemies", [] {
             if (auto* main = Code::Core::Main::Instance.Get())
                 if (auto* units = main->UnitManager()) units->CollectAllEnemies();
         }},
        {"UpgradeAltar", [] {
             if (auto* main = Code::Core::Main::Instance.Get())
                 if (auto* altar = main->AltarManager()) altar->CompleteUpgrade();
         }},
    };
    // The table has to be complete by now: a row added later would get no button.
    CreateButtons(buttonsData, buttonTemplate, parent);
}

}  // namespace Code::DebugTools
