/*
 * Decides on each update whether a queued window may open by itself. Notifications from the page
 * and window machines maintain two flags, one for an allowed page and one for an open window, and
 * OnUpdate polls the queueable windows against them. SetDependencies has to come before Init,
 * which looks the windows up in the window machine.
 */
#include "src/screens/PopUpManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "src/core/IRoutineRunner.h"
#include "src/progression/SavedRecord.h"
#include "src/screens/BaseGameState.h"
#include "src/screens/IQueueablePopUpState.h"
#include "src/screens/WindowStateManager.h"

namespace Code::Managers {

using Code::StateManagement::BaseGameState;
using Code::StateManagement::BaseWindowState;
using Code::StateManagement::GameStateMachine;
using Code::StateManagement::WindowStateMachine;

namespace {

// The callback holds a raw pointer to the manager, so it runs only if the shared slot still exists
// and the destructor has not nulled it.
engine::Routine ClearAfterDelay(std::weak_ptr<PopUpManager*> self, std::function<void()> clear) {
    co_await engine::WaitSeconds{PopUpManager::PopUpDelaySeconds};
    if (auto alive = self.lock(); alive && *alive) clear();
}

}  // namespace

PopUpManager::PopUpManager() : self_(std::make_shared<PopUpManager*>(this)) {}

PopUpManager::~PopUpManager() {
    *self_ = nullptr;
    // The notifications are static and their handlers capture this, so a handler left behind would
    // call into a destroyed manager.
    Unsubscribe();
}

void PopUpManager::Unsubscribe() {
    if (gameSubscription_) GameStateMachine::OnStateChanged.Unsubscribe(gameSubscription_);
    if (windowSubscription_) WindowStateMachine::OnStateChanged.Unsubscribe(windowSubscription_);
    gameSubscription_ = windowSubscription_ = 0;
}

void PopUpManager::Init() {
    allowedStates = {GameStateType::MainGameplay};
    autoOpenTypes = {WindowStateType::Unlock};
    queueableStates.clear();
    for (WindowStateType type : autoOpenTypes) {
        BaseWindowState* state = _windowStateManager ? _windowStateManager->GetState(type) : nullptr;
        // Casting a null pointer yields null, so a missing window machine or an unregistered
        // window ends in the same exception as a window of the wrong kind.
        auto* queueable = dynamic_cast<Code::StateManagement::IQueueablePopUpState*>(state);
        if (!queueable)
            throw std::logic_error("PopUpManager: window " + engine::EnumToName(type) +
                                   " cannot be opened by the pop-up queue");
        queueableStates[type] = queueable;
    }
    // Drops the handlers of an earlier Init, so that running it again does not subscribe twice; an
    // id of 0 means there is nothing to drop.
    Unsubscribe();
    gameSubscription_ = GameStateMachine::OnStateChanged.Subscribe([this](BaseGameState* state) {
        OnGameStateChanged(state ? state->Type : GameStateType::None);
    });
    windowSubscription_ = WindowStateMachine::OnStateChanged.Subscribe(
        [this](BaseWindowState* state) { OnWindowStateChanged(state != nullptr); });
    auto loaded = SavedRecord::Read<PopupSaveData>(SaveKey, "PopUpManager");
    popupSaveData = loaded.record ? *loaded.record : PopupSaveData{};
    LockUnlocks = false;
}

// The flag follows notifications alone and starts false, so Init must run before the first page is
// announced. MainGameplay opens the gate; Hero, or None for no page, shuts it.
void PopUpManager::OnGameStateChanged(GameStateType type) {
    isCurrentStateAllowed = std::find(allowedStates.begin(), allowedStates.end(), type) != allowedStates.end();
}

bool PopUpManager::IsWindowCurrent() const { return _windowStateManager && _windowStateManager->CurrentState; }

void PopUpManager::OnWindowStateChanged(bool windowIsCurrent) {
    if (windowIsCurrent) {
        hasOpenPopUp = true;
        return;
    }
    // Without a runner there is no pause, and the flag drops at once.
    if (!routineRunner_) {
        hasOpenPopUp = false;
        return;
    }
    // A window opened during the pause keeps the queue blocked: the pause of an earlier close
    // clears the flag only while no window is current.
    routineRunner_->StartRoutine(ClearAfterDelay(self_, [this] {
        // If one window closes at 0.00 s and another opens at 0.03 s, this check at about 0.06 s
        // finds the second one current and leaves the flag up.
        if (!IsWindowCurrent()) hasOpenPopUp = false;
    }));
}

void PopUpManager::OnUpdate() {
    if (!isCurrentStateAllowed || LockUnlocks) return;
    // A press under way is left to end first: an announcement opened between the pointer's down
    // and its release would take the release and swallow the press begun on what lies beneath.
    if (engine::Input::GetPointer() || engine::Input::GetPointerUp()) return;
    for (size_t i = 0; i < queueableStates.size(); ++i) {
        auto& [type, state] = *(queueableStates.begin() + static_cast<std::ptrdiff_t>(i));
        const WindowStateType kind = type;
        if (state->CanOpen() && !hasOpenPopUp) {
            // Set before the change so that, when two windows are ready in the same frame, the
            // second finds the queue blocked.
            hasOpenPopUp = true;
            if (_windowStateManager) _windowStateManager->ChangeState(kind, {});
        }
    }
}

void PopUpManager::Save() const { SavedRecord::Write(SaveKey, popupSaveData, false); }

void PopUpManager::OnAppPaused() { Save(); }

void PopUpManager::OnDestroy() { Save(); }

}  // namespace Code::Managers
