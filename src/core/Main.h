#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/core/AppTiming.h"
#include "src/core/BaseManager.h"
#include "src/core/EventBus.h"
#include "src/core/IBattleHost.h"
#include "src/core/IStateMachineWalk.h"
#include "src/core/Notification.h"
#include "src/core/RoutineRunner.h"

namespace Code::StateManagement {
class GameStateManager;
class WindowStateManager;
}  // namespace Code::StateManagement

namespace Code::Core {
class UIHelper;
}  // namespace Code::Core

namespace Code::Managers {
class AnalyticsManager;
class SettingsManager;
class CurrencyManager;
class UnitManager;
class StageManager;
class RewardManager;
class UnlockManager;
class TutorialManager;
class ItemManager;
class AltarManager;
class IdleRewardManager;
class HeroManager;
class DungeonManager;
class SoundManager;
class PopUpManager;
class TalentManager;
}  // namespace Code::Managers

namespace Code::Core {

// The entry component of the first scene, as every part of the game reaches it: the bus, the
// clocks and the routine runner it makes on its first frame, the managers and state machines,
// and the walks over them each frame, fixed step and end of frame, with the application's
// focus, pause and quit. The game's own entry component, at the top of the game, makes and owns
// the state machines and the managers through the protected steps below; on its own, Main makes
// only the bus, the clocks and the runner.
class Main : public engine::Component {
public:
    // The one entry component; empty once it is gone.
    static engine::Ref<Main> Instance;
    // Published with the new focus state at every focus change, before anything else.
    static Notification<bool> OnAppFocused;

    // Scene references, set by the scene that carries Main before its first frame.
    // The interface root, set by the first scene.
    engine::Ref<Code::Core::UIHelper> MainUI;
    // The battle host (MainGameplaySystem), set by the scene that carries it.
    engine::Ref<Code::Core::IBattleHost> MainGameplaySystem;

    std::unique_ptr<Code::Core::EventBus> EventBus;
    // The window and page machines, made and owned by the game's entry component; null without.
    Code::StateManagement::WindowStateManager* WindowStateManager = nullptr;
    Code::StateManagement::GameStateManager* GameStateManager = nullptr;
    engine::Ref<Code::Core::RoutineRunner> RoutineRunner;
    std::unique_ptr<Code::Core::AppTiming> AppTiming;
    // The analytics reporter, made right after the clocks; it lives until Main ends.
    Code::Managers::AnalyticsManager* AnalyticsManager = nullptr;
    // The sound player of the first scene, set by the scene that carries it.
    engine::Ref<Code::Managers::SoundManager> SoundManager;

    Main();
    ~Main() override;

    // Compares the stored "GameVersion" with the running version and stores the running one
    // when they differ.
    void CheckVersion();
    // Makes the state machines, the clocks and the managers, in their fixed creation order.
    void CreateObjects();
    // Initialises them in their fixed initialisation order and fills the manager list.
    void InitObjects();

    // Starts a routine on the routine runner of the running Main; an empty handle when there is
    // no runner.
    static engine::RoutineHandle Routine(engine::Routine routine);

    bool IsInitialised() const { return _initialised; }

    // The game-wide managers; each is there from creation to the end of the run.
    Code::Managers::SettingsManager* SettingsManager() const { return settingsManager; }
    Code::Managers::CurrencyManager* CurrencyManager() const { return currencyManager; }
    Code::Managers::UnitManager* UnitManager() const { return unitManager; }
    Code::Managers::StageManager* StageManager() const { return stageManager; }
    Code::Managers::RewardManager* RewardManager() const { return rewardManager; }
    Code::Managers::UnlockManager* UnlockManager() const { return unlockManager; }
    Code::Managers::TutorialManager* TutorialManager() const { return tutorialManager; }
    Code::Managers::ItemManager* ItemManager() const { return itemManager; }
    Code::Managers::AltarManager* AltarManager() const { return altarManager; }
    Code::Managers::IdleRewardManager* IdleRewardManager() const { return idleRewardManager; }
    Code::Managers::PopUpManager* PopUpManager() const { return popUpManager; }
    Code::Managers::HeroManager* HeroManager() const { return heroManager; }
    Code::Managers::TalentManager* TalentManager() const { return talentManager; }
    Code::Managers::DungeonManager* DungeonManager() const { return dungeonManager; }

    // The managers that take part in the walks, in initialisation order.
    const std::vector<Code::Managers::BaseManager*>& Managers() const { return managers; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnEndOfFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

protected:
    // The steps of start-up that the game adds, each in its place of the fixed orders; a test
    // build of Main puts its own managers in their place or leaves a step out.
    // Makes the state machines, once the routine runner is there and before the clocks.
    virtual void CreateStateMachines() {}
    // Makes the managers, after the clocks.
    virtual void CreateManagers() {}
    // Initialises the state machines and the sound player, before the managers.
    virtual void InitStateMachines() {}
    virtual void InitManagers() {}
    // Initialises the interface root, after the managers and before the clocks.
    virtual void InitInterface() {}
    // The speed the clocks start at; 1 unless the game's settings say otherwise.
    virtual float BaseGameSpeed() const { return 1.f; }
    // The last step of start-up: the main page opens and the battle starts. A test build whose
    // managers are stand-ins, which cannot back a real page, leaves it out.
    virtual void EnterFirstPage() {}
    // The last wave the player finished, announced with the end of the session.
    virtual int32_t LastFinishedWaveID() const { return 0; }

    // Initialises one manager and appends it to the walk list.
    void InitManager(Code::Managers::BaseManager& manager);
    // Appends a state machine to the walks; the page machine comes first, then the windows.
    void WalkStateMachine(Code::Core::IStateMachineWalk& machine);

    // The managers, owned by whoever made them; null until then.
    Code::Managers::SettingsManager* settingsManager = nullptr;
    Code::Managers::CurrencyManager* currencyManager = nullptr;
    Code::Managers::UnitManager* unitManager = nullptr;
    Code::Managers::StageManager* stageManager = nullptr;
    Code::Managers::RewardManager* rewardManager = nullptr;
    Code::Managers::UnlockManager* unlockManager = nullptr;
    Code::Managers::TutorialManager* tutorialManager = nullptr;
    Code::Managers::ItemManager* itemManager = nullptr;
    Code::Managers::AltarManager* altarManager = nullptr;
    Code::Managers::IdleRewardManager* idleRewardManager = nullptr;
    Code::Managers::PopUpManager* popUpManager = nullptr;
    Code::Managers::HeroManager* heroManager = nullptr;
    Code::Managers::TalentManager* talentManager = nullptr;
    Code::Managers::DungeonManager* dungeonManager = nullptr;

private:
    enum class Walk { Update, FixedUpdate, LateUpdate };

    void FrameWalk(Walk walk);
    void PauseWalk();
    void ResumeWalk();

    bool _initialised = false;
    std::vector<Code::Core::IStateMachineWalk*> stateMachines;
    std::vector<Code::Managers::BaseManager*> managers;
};

}  // namespace Code::Core
