#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/core/GameStateType.h"
#include "src/progression/PopupSaveData.h"
#include "src/screens/WindowStateType.h"

namespace Code::Core {
class IRoutineRunner;
}

namespace Code::StateManagement {
class IQueueablePopUpState;
class WindowStateManager;
}  // namespace Code::StateManagement

namespace Code::Managers {

// Opens the announcement windows by itself: each frame on the main battle screen it asks the
// queueable windows whether they have something to show and opens one when no window is open,
// with a short pause after each close. Keeps the one-flag record under "PopupSaveData".
class PopUpManager : public BaseManager {
public:
    using WindowStateType = Code::StateManagement::WindowStateType;
    using GameStateType = Code::StateManagement::GameStateType;

    static constexpr const char* SaveKey = "PopupSaveData";
    // Game seconds the queue waits after a window closes.
    static constexpr float PopUpDelaySeconds = 0.06f;

    PopUpManager();
    ~PopUpManager() override;
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    // The window machine it opens windows on and the runner of its close pauses.
    void SetDependencies(Code::StateManagement::WindowStateManager* windowStateManager,
                         Code::Core::IRoutineRunner* routineRunner) {
        _windowStateManager = windowStateManager;
        routineRunner_ = routineRunner;
    }

    // Throws std::logic_error when a window kind it opens by itself cannot say whether it has
    // something to show.
    void Init() override;
    void OnUpdate() override;
    void OnAppPaused() override;
    void OnDestroy() override;

    bool LockUnlocks = false;

    engine::OrderedMap<WindowStateType, Code::StateManagement::IQueueablePopUpState*> queueableStates;
    std::vector<WindowStateType> autoOpenTypes;
    std::vector<GameStateType> allowedStates;
    bool IsCurrentStateAllowed() const { return isCurrentStateAllowed; }
    bool HasOpenPopUp() const { return hasOpenPopUp; }
    const PopupSaveData& SaveData() const { return popupSaveData; }

private:
    void OnGameStateChanged(GameStateType type);
    void OnWindowStateChanged(bool windowIsCurrent);
    bool IsWindowCurrent() const;
    void Save() const;
    void Unsubscribe();

    Code::StateManagement::WindowStateManager* _windowStateManager = nullptr;
    Code::Core::IRoutineRunner* routineRunner_ = nullptr;
    bool isCurrentStateAllowed = false;
    bool hasOpenPopUp = false;
    PopupSaveData popupSaveData;
    uint64_t gameSubscription_ = 0;
    uint64_t windowSubscription_ = 0;
    // Read by the close pauses, which may outlive the manager.
    std::shared_ptr<PopUpManager*> self_;
};

}  // namespace Code::Managers
