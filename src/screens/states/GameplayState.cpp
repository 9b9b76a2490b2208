/*
 * Runs the main gameplay page: it takes payment for rolled item cards, shows or sells them, and
 * keeps the inventory, hero slots and altar controls current. A summon starts with
 * SummoningSequence, which fixes the price, goes on to Summon, which rolls and pays, and ends in
 * PrepareItemSummonData and ExecuteItemSummonAction. The last prepared card stays in one of two
 * info states, from which OpenItemPanel can show it again. Bus events refresh the view between
 * summons, while OnUpdate drives one delayed call, a card waiting for a window and a waiting altar
 * tutorial. SetDependencies has to run before OnEnter, which uses most managers without a null
 * check.
 */
#include "src/screens/states/GameplayState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/IUnitLookup.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/screens/PopUpManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowCloseMarker.h"
#include "src/screens/TutorialStepGate.h"
#include "src/screens/WindowStateManager.h"
#include "src/widgets/AltarLevelButtonVisualController.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/RarityColors.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"

namespace Code::StateManagement {

using namespace Code::Events;
using Code::Data::GameplayData::ActionType;
using Code::Data::GameplayData::RarityType;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitInstance;
using Code::Managers::MetaFeatureType;
using Code::UI::Items::HeroSlotItemData;
using Code::UI::Items::HeroSlotType;
using Code::UI::Items::InventoryItemData;
using Code::UI::Items::InventorySlotItemData;
using Code::UI::Items::ItemInfoData;
using Code::UI::Items::SlotType;
using Code::UI::Panels::HeroSlotData;
using Code::UI::Panels::InventoryData;

namespace {

// Seconds between entering the page and the first check of the altar tutorial.
constexpr float kAltarTutorialDelay = 1.f;
constexpr float kEndGameDelay = 0.75f;
// Seconds of unscaled time between selling a card at once and the flight of its coins.
constexpr float kCoinFlightDelay = 0.1f;

// The unit catalogue as the card comparison asks for it.
class CatalogueLookup : public Code::Data::GameplayData::IUnitLookup {
public:
    // Borrows the manager, so a lookup must not outlive it. With a null manager each lookup
    // returns null.
    explicit CatalogueLookup(const Code::Managers::UnitManager* units) : units_(units) {}
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        return units_ ? units_->GetUnitData(id) : nullptr;
    }

private:
    const Code::Managers::UnitManager* units_;
};

// The battle host while a battle runs, else nullptr.
Code::Systems::MainGameplaySystem* RunningBattle() {
    // The host can exist while no battle runs, so its pointer alone proves nothing. Callers take
    // null to mean that there is no inventory to read and no card to roll.
    Code::Systems::MainGameplaySystem* host = Code::Systems::MainGameplaySystem::Instance.Get();
    return host && host->IsBattleRunning() ? host : nullptr;
}

bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.f);
    return std::fabs(b - a) < tolerance;
}

// Both parameters are taken by value so that the coroutine frame owns them; a reference to the
// caller's temporary callback would dangle after the first suspension.
engine::Routine AfterUnscaled(float seconds, std::function<void()> call) {
    co_await engine::WaitSecondsUnscaled{seconds};
    call();
}

}  // namespace

GameplayState::GameplayState(GameStateManager& stateManager) : CommonGameState<GameplayController>(stateManager) {
    Type = GameStateType::MainGameplay;
    Name = "GameplayState";
}

// The bus and the currency signal hold handlers that point to this page, so they must be released
// even if OnExit never ran.
GameplayState::~GameplayState() { UnsubscribeEvents(); }

void GameplayState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Without Main the manager pointers keep their former values, and OnEnter must not run on a
    // page that never got them.
    if (!main) return;
    stageManager = main->StageManager();
    currencyManager = main->CurrencyManager();
    heroManager = main->HeroManager();
    unitManager = main->UnitManager();
    unlockManager = main->UnlockManager();
    itemManager = main->ItemManager();
    altarManager = main->AltarManager();
    tutorialManager = main->TutorialManager();
    popUpManager = main->PopUpManager();
    windowStateManager = main->WindowStateManager;
    eventBus = main->EventBus.get();
    projectColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
}

void GameplayState::OnEnter(BaseGameState* previousState, const Payload& data) {
    ShowBottomPanel(true);
    eventBus->Raise(OnGameplayStarted(GameStateType::MainGameplay));
    // The altar manager's setting is not enough: with too few Souls for one summon the page starts
    // with auto summon off, and the player has to start it again.
    isAutoSummonEnabled =
        altarManager->IsAutoSummon() && currencyManager->HasCurrency(altarManager->CurrentSummonCost(), CurrencyType::Souls);
    // A press or a parked card belongs to a single visit, so neither may carry over into this one.
    summonPressed = false;
    cardWaitsForWindow = false;
    // Registered ahead of the events raised below, so that this page's own OnWaveStarted branch
    // also hears the wave announced on entry.
    SubscribeEvents();
    Code::Managers::SoundManager::OnPlayBackgroundMusic.Publish(SoundClipType::Menu);
    if (GameplayController* view = Controller.Get()) {
        if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
            ui->SetTargetRects(view->soulTemplateRect.Get(), view->coinTemplateRect.Get());
        view->InitState(GetInitData());
    }
    // The first page of a session has no predecessor and reports None.
    eventBus->Raise(OnGameplayStateLoaded(previousState ? previousState->Type : GameStateType::None));

    auto stage = stageManager->CurrentStage;
    auto wave = stageManager->CurrentWave;
    eventBus->Raise(OnStageStarted(stage, stageManager->GetStageTrails(stage.get()), true));
    // The analytics events carry plain progress numbers, with 0 standing in for a null stage or
    // wave.
    eventBus->Raise(OnStageStartedAnalytic(stage ? stage->progress : 0));
    eventBus->Raise(OnWaveStarted(stage, wave));
    eventBus->Raise(OnWaveStartedAnalytic(stage ? stage->progress : 0, wave ? wave->progress : 0));

    InventoryData snapshot = GetInventoryData();
    // GetCachedItem does more than read: it rebuilds the info state of a card that was rolled but
    // not yet decided, so that OpenItemPanel has something to open after the page is entered
    // again.
    snapshot.cachedItemData = GetCachedItem();
    if (GameplayController* view = Controller.Get()) view->SetInventory(snapshot);
    eventBus->Raise(OnAllyUnitsReachedFormation(true));
    if (GameplayController* view = Controller.Get()) {
        // Auto summon filters by rarity, so the flag turns true from the second unlocked rarity
        // on: one rarity gives false, two give true.
        view->SetAutoSummonButton(altarManager->GetUnlockedRarities().size() > 1);
        if (isAutoSummonEnabled) view->EnableAutoSummon();
    }
    auto* idle = Code::Core::Main::Instance ? Code::Core::Main::Instance->IdleRewardManager() : nullptr;
    // Between the first and the second step of the dungeon hero tutorial the idle rewards window
    // is held back, even when there are rewards to claim.
    const bool heroTutorialBetweenSteps = tutorialManager && tutorialManager->IsDungeonHeroCompletedFirstStep() &&
                                          !tutorialManager->IsDungeonHeroCompletedSecondStep();
    if (idle && idle->HasClaimableRewards() && unlockManager->IsMetaFeatureUnlocked(MetaFeatureType::IdleRewards) &&
        !heroTutorialBetweenSteps)
        OpenWindow(WindowStateType::IdleRewards, {});
    // The check goes through the delay slot, so it runs from OnUpdate after the page has been
    // entered and not in the middle of this method.
    if (tutorialManager && !tutorialManager->IsAltarUpgradeCompleted())
        ArmDelayedCall(kAltarTutorialDelay, [this] { CheckAltarTutorials(); });
    // Set last, because the page's own action handling, the opening of a waiting card and the
    // tutorial retry all stay idle until then.
    entered_ = true;
}

void GameplayState::OnExit(BaseGameState* nextState, const Payload& data) {
    eventBus->Raise(OnGameplayFinished());
    // Comes before the window is closed, so that events raised by the closing no longer reach
    // OnEvent of a page that is being left.
    UnsubscribeEvents();
    // Changing to a null state leaves no window open over the next page. The cast selects the
    // overload that takes a state pointer.
    if (windowStateManager) windowStateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload(WindowCloseMarker{}));
    // The pending callback may capture this page. Left armed, it would fire during a later visit,
    // so both the flag and the callback are dropped.
    enableDelay = false;
    endGameCallback = nullptr;
    summonPressed = false;
    cardWaitsForWindow = false;
    altarTutorialWaits = false;
}

void GameplayState::SubscribeEvents() {
    // A second call must not register the handlers twice, and the currency handle below has room
    // for one subscription only.
    if (subscribed || !eventBus) return;
    eventBus->Register<OnWaveFinished>(this, 20);
    eventBus->Register<OnWaveStarted>(this, 0);
    eventBus->Register<OnSummonTableUpgradeCompleted>(this, 0);
    eventBus->Register<OnSummonTableUpgradeStarted>(this, 0);
    eventBus->Register<OnStageFinished>(this, 100);
    eventBus->Register<OnCurrencyChanged>(this, 0);
    eventBus->Register<OnIdleRewardClaim>(this, 0);
    eventBus->Register<OnMetaFeatureUnlocked>(this, 0);
    eventBus->Register<OnItemInfoWindowClosed>(this, 0);
    // The lambda captures this, so the returned handle is kept for UnsubscribeEvents to give back
    // before the page dies.
    currencySubscription = currencyManager->CurrencyCountChanged.Subscribe(
        [this](CurrencyType type, std::pair<int32_t, int32_t> counts) {
            if (GameplayController* view = Controller.Get()) view->ChangeCurrency(type, counts.first, counts.second);
        });
    subscribed = true;
}

void GameplayState::UnsubscribeEvents() {
    if (!subscribed) return;
    // The cached bus and currency manager come from Main and are used only while Main still holds
    // that same bus. The test compares addresses without reading through eventBus, so it works
    // even if the old bus has been destroyed.
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus.get() == eventBus) {
        eventBus->Unregister<OnWaveFinished>(this);
        eventBus->Unregister<OnWaveStarted>(this);
        eventBus->Unregister<OnSummonTableUpgradeCompleted>(this);
        eventBus->Unregister<OnSummonTableUpgradeStarted>(this);
        eventBus->Unregister<OnStageFinished>(this);
        eventBus->Unregister<OnCurrencyChanged>(this);
        eventBus->Unregister<OnIdleRewardClaim>(this);
        eventBus->Unregister<OnMetaFeatureUnlocked>(this);
        eventBus->Unregister<OnItemInfoWindowClosed>(this);
        currencyManager->CurrencyCountChanged.Unsubscribe(currencySubscription);
    }
    subscribed = false;
}

// There is a single slot: arming it again replaces the pending callback and restarts the time, so
// the earlier callback never runs.
void GameplayState::ArmDelayedCall(float seconds, std::function<void()> callback) {
    delayTime = seconds;
    endGameCallback = std::move(callback);
    enableDelay = true;
}

void GameplayState::OnUpdate() {
    // Both polls stand before the early return below because they must go on when no delayed call
    // is armed.
    OpenCardThatWaitedForAWindow();
    RetryAltarTutorial();
    if (!enableDelay) return;
    // Counts down by the frame time, so the call comes on the first frame at or past the delay:
    // one second at 60 frames per second takes about 60 frames.
    delayTime -= engine::FrameTime::DeltaTime();
    if (delayTime > 0.f) return;
    enableDelay = false;
    // The callback is moved out and the slot emptied before the call, so that the callback may
    // itself arm a new delay. Clearing the slot afterwards would wipe out that new call.
    std::function<void()> call = std::move(endGameCallback);
    endGameCallback = nullptr;
    if (call) call();
}

void GameplayState::OpenCardThatWaitedForAWindow() {
    // An open window or a tutorial step leaves the flag set, so the same test simply runs again on
    // the next frame.
    if (!cardWaitsForWindow || !entered_ || IsWindowOpen() || IsTutorialStepShown()) return;
    GameplayController* view = Controller.Get();
    auto* panel = view ? view->inventoryController.Get() : nullptr;
    // The card is parked a moment after its roll; until then there is nothing to open.
    if (!panel || !panel->IsItemWaiting()) return;
    // Cleared before the action, so the opening is tried once and not repeated each frame if there
    // is no info state to show.
    cardWaitsForWindow = false;
    engine::Log::Info("GameplayState: opening the card that waited for a window");
    // Takes the same route as an explicit OpenItemPanel action, so the choice between the plain
    // and the compare window is made in one place.
    OnAction(GameAction::OpenItemPanel, {});
}

void GameplayState::CheckAltarTutorials() {
    // Reset first, so the flag stays true only if the view turns the step down during this very
    // check.
    altarTutorialWaits = false;
    if (!tutorialManager) return;
    // The step needs a completed sell tutorial, an upgradeable altar and an upgrade tutorial still
    // to be done. If the view returns false, RetryAltarTutorial asks again next frame. If a
    // condition no longer holds, the retries end and the next OnCurrencyChanged starts a new
    // check.
    if (tutorialManager->IsSellCompleted() && !tutorialManager->IsAltarUpgradeCompleted() &&
        altarManager->IsUpgradeable())
        if (GameplayController* view = Controller.Get()) altarTutorialWaits = !view->ExecuteAltarTutorial();
}

// Every frame while the step waits, so that it takes the first moment the page is free (a card
// just decided), before the player's next press.
void GameplayState::RetryAltarTutorial() {
    if (altarTutorialWaits && entered_) CheckAltarTutorials();
}

void GameplayState::OnEvent(Code::Core::IEvent& event) {
    GameplayController* view = Controller.Get();
    if (auto* finished = event.As<OnWaveFinished>()) {
        if (!finished->isWin) eventBus->Raise(OnAllyUnitsReachedFormation(true));
    } else if (auto* started = event.As<OnWaveStarted>()) {
        if (started->wave && started->wave->progress != 1 && view) {
            auto stage = stageManager->CurrentStage;
            view->SetStageName("Stage " + (stage ? stage->name : std::string()));
            view->SetHereSlotRuntimeData(GetHeroData());
        }
    } else if (event.Is<OnSummonTableUpgradeStarted>()) {
        if (view) {
            view->UpdateSummonButtonText(altarManager->GetUpgradeRemainingDisplay() + " \n left");
            view->SetSliderActive(true);
            if (auto* look = view->altarLevelButtonVisualController.Get()) look->ToggleUpgradeUIStatus(false);
        }
    } else if (event.Is<OnSummonTableUpgradeCompleted>()) {
        engine::Log::Info("GameplayState: Summon Table Upgrade Completed");
        if (view) {
            // A finished upgrade can unlock a further rarity, which is what decides the state of
            // the auto summon button.
            view->SetAutoSummonButton(altarManager->GetUnlockedRarities().size() > 1);
            view->SetAltarVisuals();
            view->SetSliderActive(false);
            view->UpdateSummonButtonText("Altar \n Level " + std::to_string(altarManager->CurrentLevel()));
            // Asked after the level has gone up, so the price compared is that of the level after
            // the one just reached.
            if (NextAltarLevelAffordable())
                if (auto* look = view->altarLevelButtonVisualController.Get()) look->ToggleUpgradeUIStatus(true);
            if (auto* panel = view->inventoryController.Get())
                if (const auto* visual = altarManager->GetCurrentAltarVisualData())
                    panel->SetSummonedItemColor(visual->altarColor);
        }
    } else if (event.Is<OnCurrencyChanged>()) {
        // A changed balance can make the altar upgradeable, so the tutorial step may become due at
        // this moment.
        CheckAltarTutorials();
        if (view) view->SetInventory(GetInventoryData());
        // While an upgrade runs the button keeps the look set at its start, even if the coins
        // would already cover a further level.
        if (view && NextAltarLevelAffordable() && !altarManager->IsUpgrading())
            if (auto* look = view->altarLevelButtonVisualController.Get()) look->ToggleUpgradeUIStatus(true);
    } else if (event.Is<OnIdleRewardClaim>()) {
        if (view)
            if (auto* button = view->idleRewardPanelButton.Get()) button->DisableNotification(Code::Core::NotificationType::StateNotification);
    } else if (event.Is<OnStageFinished>()) {
        if (view) view->SetInventory(GetInventoryData());
    } else if (event.Is<OnMetaFeatureUnlocked>()) {
        // One unlock can change a button, its text or a hero slot, so the whole initial record is
        // rebuilt.
        if (view) view->InitState(GetInitData());
    } else if (event.Is<OnItemInfoWindowClosed>()) {
        if (!view) return;
        auto* panel = view->inventoryController.Get();
        if (!panel) return;
        // A closed window does not drop the card, so its image goes back on the altar.
        // PrepareItemSummonData sets at most one of the two states, and in a comparison the lower
        // item is the new card.
        if (currentItemInfoStateData)
            panel->SetSummonedItemImage(currentItemInfoStateData->newItemData.inventoryItemData);
        else if (currentItemInfoCompareStateData)
            panel->SetSummonedItemImage(currentItemInfoCompareStateData->lowerItemData.inventoryItemData);
    }
}

void GameplayState::OnAction(GameAction action, const Payload& data) {
    BaseGameState::OnAction(action, data);
    // While the scene still loads the page is current but not entered.
    if (!entered_) return;
    GameplayController* view = Controller.Get();
    auto* panel = view ? view->inventoryController.Get() : nullptr;
    switch (action) {
        case GameAction::Win:
            delayTime = kEndGameDelay;
            break;
        case GameAction::Lose:
            ArmDelayedCall(kEndGameDelay, [] {});
            break;
        case GameAction::FloatingInfoLine:
            if (const auto* text = std::any_cast<std::string>(&data)) ShowInfoLine(*text);
            break;
        case GameAction::SetUI: {
            // A payload of another type, or none, counts as false.
            const bool* isBeginningStage = std::any_cast<bool>(&data);
            if (!view) break;
            GameplayStateData stateData;
            auto stage = stageManager->CurrentStage;
            stateData.stageName = "Stage " + (stage ? stage->name : std::string());
            stateData.isBeginningStage = isBeginningStage ? *isBeginningStage : false;
            stateData.inventoryData = GetInventoryData();
            const auto* altar = altarManager->GetCurrentData();
            stateData.summonText = "Altar \n Level " + std::to_string(altar ? altar->level : 0);
            view->SetData(stateData);
            break;
        }
        case GameAction::Summon:
            Summon();
            break;
        case GameAction::UpdateInventory:
            if (view) view->SetInventory(GetInventoryData());
            // Auto summon goes on only while the current cost is covered; otherwise the item on
            // display is taken away.
            if (isAutoSummonEnabled &&
                currencyManager->HasCurrency(altarManager->CurrentSummonCost(), CurrencyType::Souls)) {
                if (view) view->EnableAutoSummon();
            } else if (panel) {
                panel->DisableShowItem();
            }
            break;
        case GameAction::SummonPanel:
            // Opening this panel is how the altar step ends, so its darkening, hand and popup lock
            // are lifted here. Left in place, they would stay over the upgrade window.
            if (tutorialManager && !tutorialManager->IsAltarUpgradeCompleted()) {
                if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
                    if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
                if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
                if (view) view->DisableAltarTutorial();
                if (popUpManager) popUpManager->LockUnlocks = false;
            }
            OpenWindow(WindowStateType::SummonUpgrade, {});
            break;
        case GameAction::StartAutoSummon:
            // Saved before the Souls check, so the altar settings are kept even when auto summon
            // cannot start.
            altarManager->Save();
            if (currencyManager->HasCurrency(altarManager->CurrentSummonCost(), CurrencyType::Souls)) {
                isAutoSummonEnabled = true;
                if (view) view->EnableAutoSummon();
            } else {
                ShowInfoLine("You don't have enough Souls");
            }
            break;
        case GameAction::FinishAutoSummon:
            StopAutoSummon();
            break;
        case GameAction::AutoSummon:
            OpenWindow(WindowStateType::AutoSummon, Payload(isAutoSummonEnabled));
            break;
        case GameAction::OpenItemPanel:
            // An explicit opening replaces the waiting one. Otherwise OnUpdate could open the same
            // card a second time once this window is closed.
            cardWaitsForWindow = false;
            if (currentItemInfoStateData) OpenWindow(WindowStateType::ItemInfo, Payload(currentItemInfoStateData));
            else if (currentItemInfoCompareStateData)
                OpenWindow(WindowStateType::ItemInfoCompare, Payload(currentItemInfoCompareStateData));
            break;
        case GameAction::SummoningSequence:
            // Summon arrives as an action of its own, and the altar may change in between. A press
            // at a cost of 10 Souls is still charged 10 if the cost has risen to 12 by then.
            pressedSummonCost = altarManager->CurrentSummonCost();
            pressedExtraSummon = altarManager->IsExtraSummon();
            // Set before ExecuteSummon, so that a Summon action sent from inside it already finds
            // the stored press.
            summonPressed = true;
            if (panel) panel->ExecuteSummon();
            engine::Haptics::Play(engine::HapticPreset::LightImpact);
            break;
        case GameAction::OfflineReward:
            OpenWindow(WindowStateType::IdleRewards, data);
            break;
        case GameAction::DungeonsSelection:
            static_cast<GameStateManager*>(StateManager)->ChangeState(GameStateType::DungeonsSelection, {});
            break;
        case GameAction::Hero:
            if (view) view->DisableTutorial();
            static_cast<GameStateManager*>(StateManager)->ChangeState(GameStateType::Hero, {});
            break;
        case GameAction::Talents:
            static_cast<GameStateManager*>(StateManager)->ChangeState(GameStateType::Talents, {});
            break;
        case GameAction::ExtraSummon:
            altarManager->ToggleExtraSummon();
            if (view) view->ToggleExtraSummon(true);
            break;
        case GameAction::InventoryItemInfo:
            if (const auto* pair = std::any_cast<std::pair<std::shared_ptr<ItemInstance>, engine::Ref<engine::Component>>>(&data)) {
                // The slot is held by a weak reference. If it is gone, the press feedback is
                // skipped and the window opens all the same.
                if (engine::Component* slot = pair->second.Get()) {
                    engine::Transform& transform = slot->GetTransform();
                    // Ends a tween still running on the slot, so that two quick presses do not
                    // pull its scale in different directions.
                    engine::TweenManager::Main().Kill(transform);
                    if (!IsWindowOpen()) {
                        // A short press feedback on the slot.
                        engine::Sequence press = engine::Tweens::NewSequence();
                        // Lasts 0.25 seconds in all, 0.15 down to 80 percent and 0.1 back to full
                        // size. SetTarget ties the sequence to the transform, which lets the Kill
                        // above find it on the next press.
                        press.Append(engine::Tweens::Scale(transform, engine::Vector3::One() * 0.8f, 0.15f).SetEase(engine::Ease::OutBack))
                            .Append(engine::Tweens::Scale(transform, engine::Vector3::One(), 0.1f).SetEase(engine::Ease::OutQuad))
                            .SetTarget(transform);
                    }
                }
                OpenWindow(WindowStateType::InventoryItemInfo, Payload(pair->first));
            }
            break;
        default:
            break;
    }
}

void GameplayState::ShowInfoLine(const std::string& text) {
    engine::Log::Info("GameplayState: {}", text);
    if (Code::UI::InfoTextPopup* popup = Code::UI::InfoTextPopup::Instance.Get()) popup->ActivateInfoTextPopup(text);
}

bool GameplayState::NextAltarLevelAffordable() const {
    const auto* next = altarManager ? altarManager->GetNextData() : nullptr;
    // At the top level, or with no next record, this is false whatever the balance. The altar
    // manager is checked for null, while the currency manager must be set.
    return next && !altarManager->IsMaxLevel() && currencyManager->HasCurrency(next->upgradePrice, CurrencyType::Coins);
}

bool GameplayState::IsWindowOpen() const { return windowStateManager && windowStateManager->CurrentState; }

bool GameplayState::IsTutorialStepShown() {
    const Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    return ui && ui->IsTutorialStepShown();
}

void GameplayState::OpenWindow(WindowStateType type, const Payload& data) {
    if (windowStateManager) windowStateManager->ChangeState(type, data);
}

void GameplayState::StopAutoSummon() {
    // Leaves the view alone when auto summon is already off, so callers can use this without
    // checking first.
    if (!isAutoSummonEnabled) return;
    isAutoSummonEnabled = false;
    if (GameplayController* view = Controller.Get()) view->DisableAutoSummon();
}

// By the time a summon is refused the panel may already be animating, so its animations are reset.
// Auto summon is stopped as well, or it would run into the same refusal again.
void GameplayState::RefuseSummon(const char* reason) {
    engine::Log::Info("GameplayState: Summon refused, {}", reason);
    StopAutoSummon();
    if (GameplayController* view = Controller.Get()) {
        if (auto* panel = view->inventoryController.Get()) panel->ResetAnimations();
        view->SetInventory(GetInventoryData());
    }
}

void GameplayState::Summon() {
    // The price and the odds are those of the press that started the sequence; a summon sent
    // without one takes the current ones.
    const int32_t cost = summonPressed ? pressedSummonCost : altarManager->CurrentSummonCost();
    const bool extraSummon = summonPressed ? pressedExtraSummon : altarManager->IsExtraSummon();
    // The press is used up even if the summon is refused below, so an old price cannot leak into a
    // later Summon.
    summonPressed = false;

    // Checked ahead of the roll, so that too few Souls never produce a card.
    if (!currencyManager->HasCurrency(cost, CurrencyType::Souls)) {
        RefuseSummon("not enough Souls");
        return;
    }
    // The altar manager holds the extra summon setting, so it is switched to the value of the
    // press for the roll alone. Pressed with it on and since turned off, it goes on, the card is
    // rolled, and it goes off again. No return may come between the two toggles, or the player's
    // setting would stay flipped.
    const bool toggled = altarManager->IsExtraSummon() != extraSummon;
    if (toggled) altarManager->ToggleExtraSummon();
    std::shared_ptr<ItemInstance> card = RollItem();
    if (toggled) altarManager->ToggleExtraSummon();
    // Happens when no battle is running, for example. Nothing has been paid yet, so there is
    // nothing to give back.
    if (!card) {
        RefuseSummon("no card to roll");
        return;
    }
    // Payment follows the roll, so a failed roll costs nothing. If the payment fails, the cached
    // card is cleared, or GetCachedItem would offer an unpaid card on the next entry.
    if (!currencyManager->SpendCurrency(cost, CurrencyType::Souls)) {
        itemManager->ClearCachedItem();
        RefuseSummon("not enough Souls");
        return;
    }
    // Looks ahead to the next summon at the current cost, not at the price of the press. With 10
    // Souls and a cost of 5, the first summon leaves 5 and auto summon goes on, while the second
    // leaves 0 and ends it. As the flag drops before the card is handled, that last card is
    // treated like one summoned by hand and is not sold at once.
    const bool affordable = currencyManager->HasCurrency(altarManager->CurrentSummonCost(), CurrencyType::Souls);
    if (!affordable) StopAutoSummon();
    if (auto summonData = PrepareItemSummonData(card)) ExecuteItemSummonAction(*summonData);
    // Refreshed after the payment, so the panel shows the remaining Souls and whether another
    // summon is possible.
    if (GameplayController* view = Controller.Get()) view->SetInventory(GetInventoryData());
}

void GameplayState::SummonItem() {
    // Passing null makes PrepareItemSummonData roll the card itself. No Souls are checked or spent
    // on this path.
    if (auto summonData = PrepareItemSummonData(nullptr)) ExecuteItemSummonAction(*summonData);
}

std::shared_ptr<GameplayState::ItemInstance> GameplayState::RollItem() {
    Code::Systems::MainGameplaySystem* battle = RunningBattle();
    return battle ? battle->GetRandomItem() : nullptr;
}

// The card must not be null. Its tier is cast straight to RarityType, so the two numberings have
// to match. Without a colour collection the neutral colours are used.
InventoryItemData GameplayState::GetItemData(const std::shared_ptr<ItemInstance>& card) const {
    InventoryItemData item;
    item.rarityType = static_cast<RarityType>(card->tier);
    item.itemIcon = itemManager->GetItemIcon(card->visual);
    item.level = card->level;
    item.rarityColorData = projectColorCollection ? Code::UI::RarityColors::ItemColors(*projectColorCollection, item.rarityType)
                                                  : Code::UI::RarityColors::Neutral();
    item.itemInstance = card;
    return item;
}

std::shared_ptr<SummonItemData> GameplayState::PrepareItemSummonData(std::shared_ptr<ItemInstance> itemInstance) {
    // Both states are emptied before anything can fail, so a failed roll leaves nothing for
    // OpenItemPanel to open and an older card can't reappear.
    currentItemInfoStateData.reset();
    currentItemInfoCompareStateData.reset();
    if (!itemInstance) itemInstance = RollItem();
    if (!itemInstance) return nullptr;

    ItemInfoData newInfo;
    newInfo.inventoryItemData = GetItemData(itemInstance);
    newInfo.isNew = !itemManager->IsItemSeenBefore(*itemInstance);
    // The value for an empty slot, where there is nothing to beat; a comparison further down
    // overwrites it.
    newInfo.isBetterItem = true;
    newInfo.isEquipped = false;
    newInfo.itemInstance = itemInstance;
    newInfo.unitInstance = unitManager->GetUnitData(itemInstance->actionValue);

    std::shared_ptr<ItemInstance> equipped;
    if (Code::Systems::MainGameplaySystem* battle = RunningBattle()) {
        // Find returns a pointer into the battle's inventory, so the card is copied: the info
        // window may outlive that entry. With no battle running the new card is treated as if its
        // slot were empty.
        if (const ItemInstance* card = battle->GetInventory().Find(itemInstance->type))
            equipped = std::make_shared<ItemInstance>(*card);
    }

    auto summonData = std::make_shared<SummonItemData>();
    summonData->NewItem = itemInstance;
    summonData->NewInventoryItemData = newInfo.inventoryItemData;
    summonData->InventoryHadItem = equipped != nullptr;
    summonData->RarityMatched = altarManager->IsRaritySuitable(static_cast<RarityType>(itemInstance->tier));

    // With nothing equipped only NewItemStateData is filled and CompareStateData stays null.
    // InventoryHadItem tells later code which of the two it may use.
    if (!equipped) {
        summonData->NewItemStateData = std::make_shared<ItemInfoStateData>();
        summonData->NewItemStateData->newItemData = newInfo;
        currentItemInfoStateData = summonData->NewItemStateData;
        return summonData;
    }

    ItemInfoData equippedInfo;
    equippedInfo.inventoryItemData = GetItemData(equipped);
    equippedInfo.isEquipped = true;
    equippedInfo.isNew = false;
    equippedInfo.itemInstance = equipped;
    equippedInfo.unitInstance = unitManager->GetUnitData(equipped->actionValue);

    // Lives on the stack and serves only the comparison on the next line.
    CatalogueLookup lookup(unitManager);
    newInfo.isBetterItem = itemInstance->IsBetter(*equipped, lookup);
    // Exactly one of the two cards is marked as better, even when their powers match; equality has
    // its own flag below.
    equippedInfo.isBetterItem = !newInfo.isBetterItem;
    const bool different = itemInstance->actionType != ActionType::Spawn && itemInstance->actionType != equipped->actionType;
    newInfo.differentUtilityCards = equippedInfo.differentUtilityCards = different;
    // The powers are floats, so rounding could separate cards that are equal in effect. The
    // tolerance keeps both records marked as equal in that case.
    const bool equal = ApproximatelyEqual(itemInstance->GetCombatPower(newInfo.unitInstance.get()),
                                          equipped->GetCombatPower(equippedInfo.unitInstance.get()));
    newInfo.isCardsEqualStats = equippedInfo.isCardsEqualStats = equal;

    summonData->CompareStateData = std::make_shared<ItemInfoCompareStateData>();
    // The new card is the lower item and the equipped one the upper. OnEvent relies on this order
    // when it puts the new card's image back on the altar.
    summonData->CompareStateData->lowerItemData = newInfo;
    summonData->CompareStateData->upperItemData = equippedInfo;
    currentItemInfoCompareStateData = summonData->CompareStateData;
    return summonData;
}

void GameplayState::ExecuteItemSummonAction(const SummonItemData& summonData) {
    GameplayController* view = Controller.Get();
    if (view)
        if (auto* panel = view->inventoryController.Get()) panel->SetSummonedItemImage(summonData.NewInventoryItemData);
    // A card never opens under a tutorial step's darkening: it waits on the altar as it waits
    // for an open window, and opens once the step is over.
    const bool windowOpen = IsWindowOpen() || IsTutorialStepShown();
    // The flag belonged to an earlier card; only the branches below that park this card set it
    // again.
    cardWaitsForWindow = false;
    // Only auto summon sells by itself. A card summoned by hand gets its window whatever its
    // rarity.
    if (isAutoSummonEnabled && !summonData.RarityMatched) {
        SellAtOnce(summonData, windowOpen);
        return;
    }
    // A summon by hand that opens its window at once may delay the window's slide.
    const bool delay = !isAutoSummonEnabled && !windowOpen;
    if (!summonData.InventoryHadItem) {
        // Written through the shared pointer before the window opens, so the state kept for
        // OpenItemPanel carries the same value.
        summonData.NewItemStateData->delayEnabled = delay;
        // With a window in the way the card is handed to the view and the flag lets OnUpdate open
        // it later. Without a view there is nowhere to park it, so the flag stays off.
        if (!windowOpen) OpenWindow(WindowStateType::ItemInfo, Payload(summonData.NewItemStateData));
        else if (view) {
            view->ShowItem(true, summonData.NewInventoryItemData, true, Payload(summonData.NewItemStateData));
            cardWaitsForWindow = true;
        }
    } else {
        // Same steps as above for the compare state, which is the one that is set when the slot
        // already held a card.
        summonData.CompareStateData->delayEnabled = delay;
        if (!windowOpen) OpenWindow(WindowStateType::ItemInfoCompare, Payload(summonData.CompareStateData));
        else if (view) {
            view->ShowItem(true, summonData.NewInventoryItemData, true, Payload(summonData.CompareStateData));
            cardWaitsForWindow = true;
        }
    }
}

void GameplayState::SellAtOnce(const SummonItemData& summonData, bool windowOpen) {
    // Cleared before the coins are paid, so that the sold card cannot come back through
    // GetCachedItem and be sold twice.
    itemManager->ClearCachedItem();
    currencyManager->AddCurrency(summonData.NewItem->sellValue, CurrencyType::Coins);
    GameplayController* view = Controller.Get();
    // The coins are already booked here, so a missing view costs only the animation and not the
    // reward.
    if (!view) return;
    view->ShowItem(false, summonData.NewInventoryItemData, windowOpen, {});
    // The scene can be left during the short wait, so the routine holds a weak reference and
    // checks it again before it spawns the coins.
    engine::Ref<GameplayController> viewRef(view);
    view->StartRoutine(AfterUnscaled(kCoinFlightDelay, [viewRef] {
        if (GameplayController* v = viewRef.Get()) v->SpawnRewardObjectFromUIRect(RewardType::Coins);
    }));
}

// Has a side effect: for a cached card it runs PrepareItemSummonData, which replaces the current
// info states. With no cached card it returns early and leaves them untouched.
std::optional<InventoryItemData> GameplayState::GetCachedItem() {
    std::shared_ptr<ItemInstance> card = itemManager->GetCachedItem();
    if (!card) return std::nullopt;
    auto summonData = PrepareItemSummonData(card);
    if (!summonData) return std::nullopt;
    return summonData->NewInventoryItemData;
}

InventoryData GameplayState::GetInventoryData() const {
    InventoryData data;
    data.isSummonActive = currencyManager->HasCurrency(altarManager->CurrentSummonCost(), CurrencyType::Souls);
    data.soulsCount = currencyManager->GetCurrencyCount(CurrencyType::Souls);
    float combatPower = 0.f;
    // Outside a battle the host's latest known power is shown, so the panel does not fall to 0
    // between battles. Only without a host does it stay 0.
    if (Code::Systems::MainGameplaySystem* battle = RunningBattle()) combatPower = battle->GetCombatPower();
    else if (auto* host = Code::Systems::MainGameplaySystem::Instance.Get()) combatPower = host->GetLatestCombatPower();
    // Rounded as the item cards round their own power, so one card shows the same number in
    // its window and in the panel.
    data.combatPower = std::isfinite(combatPower) && combatPower > 0.f ? std::llround(combatPower) : 0;
    data.slotDatas = GetSlotData();
    return data;
}

// Gives each item type except None an entry, locked ones included, so the view can draw a slot for
// a type that holds no card.
std::map<GameplayState::ItemType, InventorySlotItemData> GameplayState::GetSlotData() const {
    std::map<ItemType, InventorySlotItemData> slots;
    const Code::Systems::MainGameplaySystem* battle = RunningBattle();
    for (const auto& entry : engine::EnumNames<ItemType>::entries) {
        const ItemType type = entry.value;
        if (type == ItemType::None) continue;
        InventorySlotItemData slot;
        std::shared_ptr<ItemInstance> card;
        // Without a running battle there is no inventory to read, so unlocked slots come out as
        // Empty.
        if (battle) {
            if (const ItemInstance* equipped = battle->GetInventory().Find(type))
                card = std::make_shared<ItemInstance>(*equipped);
        }
        const bool unlocked = unlockManager->IsItemUnlocked(type);
        slot.unlockText = unlockManager->GetItemUnlockText(type);
        // An unlocked slot depends on its card, a locked one on the unlock order: unlocked with a
        // card is Inventory, unlocked without one is Empty, the next type to open is NextUnlocked
        // and the others are Locked.
        if (unlocked) slot.slotType = card ? SlotType::Inventory : SlotType::Empty;
        else slot.slotType = unlockManager->IsNextUnlocking(type) ? SlotType::NextUnlocked : SlotType::Locked;
        if (card) slot.inventoryItemData = GetItemData(card);
        slots.emplace(type, std::move(slot));
    }
    return slots;
}

HeroSlotItemData GameplayState::GetHeroSlot(const Code::Data::GameplayData::HeroUpgradeInstance* hero,
                                            const std::string& slotName) const {
    HeroSlotItemData slot;
    // Null both for an empty deck position and for a hero whose unit is not found; the slot is
    // then shown as Empty.
    std::shared_ptr<UnitInstance> unit = hero ? unitManager->GetUnitData(hero->Parent, hero->Tier) : nullptr;
    // The lock is tested first, so a locked slot stays Locked even if the deck has a hero for it.
    if (!unlockManager->IsFeatureAvailable(slotName)) slot.slotType = HeroSlotType::Locked;
    else slot.slotType = unit ? HeroSlotType::Hero : HeroSlotType::Empty;
    slot.heroType = unit ? unit->type : Code::Data::GameplayData::UnitType::None;
    if (unit) slot.heroIcon = unitManager->GetUnitIconByTypeId(unit->type, hero->Tier);
    slot.heroLevel = hero ? hero->Level : 0;
    slot.heroUnlockText = unlockManager->GetMetaFeatureUnlockText(slotName);
    // A slot without a unit falls back to rarity 1, so the view still gets a rarity to draw.
    slot.heroRarity = unit ? unit->tier : 1;
    return slot;
}

HeroSlotData GameplayState::GetHeroData() const {
    std::vector<const Code::Data::GameplayData::HeroUpgradeInstance*> deck = heroManager->GetDeckUnits();
    // The deck may hold fewer than four heroes. With two of them, positions 2 and 3 give null and
    // their slots come out without a hero, while an entry past the fourth is ignored.
    auto at = [&](size_t i) { return i < deck.size() ? deck[i] : nullptr; };
    HeroSlotData data;
    // These names are the keys for both the unlock test and the unlock text, so they must match
    // the names the unlock manager knows.
    data.firstSlotData = GetHeroSlot(at(0), "FirstSlot");
    data.secondSlotData = GetHeroSlot(at(1), "SecondSlot");
    data.thirdSlotData = GetHeroSlot(at(2), "ThirdSlot");
    data.fourthSlotData = GetHeroSlot(at(3), "FourthSlot");
    return data;
}

GameplayStateInitData GameplayState::GetInitData() const {
    GameplayStateInitData data;
    data.isAutoSummonUnlocked = unlockManager->IsMetaFeatureUnlocked(MetaFeatureType::AutoSummon);
    // The text is looked up by name and the state by enumerator, so the two must be changed
    // together.
    data.isAutoSummonUnlockedText = unlockManager->GetMetaFeatureUnlockText("AutoSummon");
    data.isIdleRewardsUnlocked = unlockManager->IsMetaFeatureUnlocked(MetaFeatureType::IdleRewards);
    data.isIdleRewardsUnlockedText = unlockManager->GetMetaFeatureUnlockText("IdleRewards");
    data.heroSlotData = GetHeroData();
    data.isHeroesUnlocked = unlockManager->IsMetaFeatureUnlocked(MetaFeatureType::Heroes);
    data.coinCurrencyAmount = currencyManager->GetCurrencyCount(CurrencyType::Coins);
    return data;
}

}  // namespace Code::StateManagement
