#include "src/screens/WindowStateManager.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "src/core/PageNotifications.h"
#include "src/screens/windows/UnlockWindowState.h"
#include "src/screens/windows/SettingsWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/HeroInfoWindowState.h"
#include "src/screens/windows/InventoryItemInfoWindowState.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WindowActionButton.h"

namespace Code::StateManagement {

WindowStateManager::WindowStateManager() {
    BuildStates();
    IWindowActionHandler::SetCurrent(this);
}

WindowStateManager::~WindowStateManager() {
    if (IWindowActionHandler::Current() == this) IWindowActionHandler::SetCurrent(nullptr);
}

void WindowStateManager::SetupStates() {
    engine::Log::Info("Setting up states...");
    Register(std::make_unique<UnlockWindowState>(*this));
    Register(std::make_unique<SettingsWindowState>(*this));
    Register(std::make_unique<ItemInfoWindowState>(*this));
    Register(std::make_unique<ItemInfoCompareWindowState>(*this));
    Register(std::make_unique<SummonUpgradeWindowState>(*this));
    Register(std::make_unique<AutoSummonWindowState>(*this));
    Register(std::make_unique<IdleRewardWindowState>(*this));
    Register(std::make_unique<DungeonInfoWindowState>(*this));
    Register(std::make_unique<DungeonEndWindowState>(*this));
    Register(std::make_unique<HeroInfoWindowState>(*this));
    Register(std::make_unique<InventoryItemInfoWindowState>(*this));
    engine::Log::Info("Finished setting up states.");
}

void WindowStateManager::OnUpdate() {
    WindowStateMachine::OnUpdate();
    if (!CurrentState || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // A tutorial step holds every press back but its own control's, the back key too.
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get(); ui && ui->IsTutorialStepShown()) return;
    // The back key does what the window's own close button does, as a press on it would; a
    // window whose only way out is another button (an announcement's Open, a result's
    // Continue) stays open.
    BaseWindowStateController* view = CurrentState->View();
    if (!view) return;
    for (const auto& close : view->CloseButtons)
        if (WindowActionButton* button = close.Get(); button && button->PressFromKey()) return;
}

void WindowStateManager::AnnounceExit(BaseWindowState*) {
    // A window that a press took away leaves that spot dead for a double click's time, so the
    // click after it does not land on what the window covered.
    if (engine::Input::GetPointerUp())
        engine::CanvasSystem::Get().Events().DropPressesNear(engine::Input::PointerPosition(), kDoubleClickRadius,
                                                             kDoubleClickSeconds);
    Code::Core::PageNotifications::OnWindowExit.Publish();
}

void WindowStateManager::Init() {
    for (BaseWindowState* window : registered_) window->SetDependencies();
}

}  // namespace Code::StateManagement
