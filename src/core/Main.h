#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/core/AppTiming.h"
#include "src/core/BaseManager.h"
#include "src/core/EventBus.h"
#include "src/core/IBattleHost.h"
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

// The entry component of the first scene and the owner of every long-lived object: it builds
// the bus, the state machines, the clocks and the managers on its first frame, walks them each
// frame, fixed step and end of frame, and hands them the application's focus, pause and quit.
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
    std::unique_ptr<Code::StateManagement::WindowStateManager> WindowStateManager;
    std::unique_ptr<Code::StateManagement::GameStateManager> GameStateManager;
    engine::Ref<Code::Core::RoutineRunner> RoutineRunner;
    std::unique_ptr<Code::Core::AppTiming> AppTiming;
    // The analytics reporter, made right after the clocks; it lives until Main ends.
    std::unique_ptr<Code::Managers::AnalyticsManager> AnalyticsManager;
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
    Code::Managers::SettingsManager* SettingsManager() const { return settingsManager.get(); }
    Code::Managers::CurrencyManager* CurrencyManager() const { return currencyManager.get(); }
    Code::Managers::UnitManager* UnitManager() const { return unitManager.get(); }
    Code::Managers::StageManager* StageManager() const { return stageManager.get(); }
    Code::Managers::RewardManager* RewardManager() const { return rewardManager.get(); }
    Code::Managers::UnlockManager* UnlockManager() const { return unlockManager.get(); }
    Code::Managers::TutorialManager* TutorialManager() const { return tutorialManager.get(); }
    Code::Managers::ItemManager* ItemManager() const { return itemManager.get(); }
    Code::Managers::AltarManager* AltarManager() const { return altarManager.get(); }
    Code::Managers::IdleRewardManager* IdleRewardManager() const { return idleRewardManager.get(); }
    Code::Managers::PopUpManager* PopUpManager() const { return popUpManager.get(); }
    Code::Managers::HeroManager* HeroManager() const { return heroManager.get(); }
    Code::Managers::TalentManager* TalentManager() const { return talentManager.get(); }
    Code::Managers::DungeonManager* DungeonManager() const { return dungeonManager.get(); }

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
    // The managers' part of the creation and initialisation orders; a test build of Main puts
    // its own managers in their place.
    virtual void CreateManagers();
    virtual void InitManagers();
    // The settings' base game speed, or 1 without settings or for one that would stop the game.
    float BaseGameSpeed() const;
    // The last step of start-up: the main page opens and the battle starts. A test build whose
    // managers are stand-ins, which cannot back a real page, leaves it out.
    virtual void EnterFirstPage();
    // Initialises one manager and appends it to the walk list.
    void InitManager(Code::Managers::BaseManager& manager);

    // Hands each manager the bus and the managers it works with; all of them exist by then.
    void ConnectManagers();

    std::unique_ptr<Code::Managers::SettingsManager> settingsManager;
    std::unique_ptr<Code::Managers::CurrencyManager> currencyManager;
    std::unique_ptr<Code::Managers::UnitManager> unitManager;
    std::unique_ptr<Code::Managers::StageManager> stageManager;
    std::unique_ptr<Code::Managers::RewardManager> rewardManager;
    std::unique_ptr<Code::Managers::UnlockManager> unlockManager;
    std::unique_ptr<Code::Managers::TutorialManager> tutorialManager;
    std::unique_ptr<Code::Managers::ItemManager> itemManager;
    std::unique_ptr<Code::Managers::AltarManager> altarManager;
    std::unique_ptr<Code::Managers::IdleRewardManager> idleRewardManager;
    std::unique_ptr<Code::Managers::PopUpManager> popUpManager;
    std::unique_ptr<Code::Managers::HeroManager> heroManager;
    std::unique_ptr<Code::Managers::TalentManager> talentManager;
    std::unique_ptr<Code::Managers::DungeonManager> dungeonManager;

private:
    enum class Walk { Update, FixedUpdate, LateUpdate };

    void FrameWalk(Walk walk);
    void PauseWalk();
    void ResumeWalk();

    bool _initialised = false;
    std::vector<Code::Managers::BaseManager*> managers;
};

}  // namespace Code::Core
