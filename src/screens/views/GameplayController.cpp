/*
 * Runs the battle page: the summon, altar and idle buttons, the inventory, the hero slots, the
 * currency labels, two tutorial steps and the coins that fly from dead enemies. InitState sets the
 * locks and starting amounts, SetData binds clicks and joins the event bus, and OnFrame shows the
 * altar's upgrade while one runs. Bus events arrive in OnEvent, which shakes the camera or starts
 * a reward. SpawnRewards both shows a coin and applies the pack, while the flights themselves are
 * only visual. Widgets and managers are looked up at use rather than cached.
 */
#include "src/screens/views/GameplayController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/battle/battlefield/BattleCameraController.h"
#include "src/battle/units/UnitController.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/screens/PopUpManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnlockManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/TutorialStepGate.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/IdleRewardUIData.h"
#include "src/widgets/AltarLevelButtonVisualController.h"
#include "src/widgets/AltarVisualsController.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/widgets/HeroSlotController.h"
#include "src/widgets/RewardBurst.h"
#include "src/widgets/SwitchSlider.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/TutorialLayer.h"
#include "src/widgets/TweenHelper.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WaveProgressBarUI.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::SoundClipType;
using Code::Events::OnCameraShaked;
using Code::Events::OnSpawnRewardFromIdleIncome;
using Code::Events::OnStageFinished;
using Code::Events::OnUnitDeath;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Code::Core::Main* Game() { return Code::Core::Main::Instance.Get(); }

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

std::string Whole(int32_t value) { return Code::Core::TextPrettifier::Prettify(static_cast<float>(value), false); }

}  // namespace

void GameplayController::OnCreated() {
    GameStateController<GameplayController>::OnCreated();
    // InitState's Invoke and the check's own retries both use this name, so the string must stay
    // the same in all three places.
    RegisterOperation("CheckHeroUpgradeTutorial", [this] { CheckHeroUpgradeTutorial(); });
}

void GameplayController::OnDestroyed() {
    GameStateController<GameplayController>::OnDestroyed();
    UnregisterEvents();
}

// The instance ID keeps the tween name apart for each view of this class, so that two views do not
// share one slider tween.
std::string GameplayController::TWEEN_EXTRASUMMON_SLIDER() const {
    return "TWEEN_EXTRASUMMON_SLIDER_" + std::to_string(GetInstanceID());
}

// SetData joins the bus and OnDestroyed leaves it. Each Register here has its Unregister below; a
// type added to one list must be added to the other, or the bus could go on calling a destroyed
// view.
void GameplayController::RegisterEvents() {
    Code::Core::Main* main = Game();
    if (!main || !main->EventBus) return;
    main->EventBus->Register<OnCameraShaked>(this, 0);
    main->EventBus->Register<OnUnitDeath>(this, 0);
    main->EventBus->Register<OnStageFinished>(this, 0);
    // Heard and left alone: idle income sends its icons through the currency panel instead.
    main->EventBus->Register<OnSpawnRewardFromIdleIncome>(this, 0);
}

void GameplayController::UnregisterEvents() {
    Code::Core::Main* main = Game();
    if (!main || !main->EventBus) return;
    main->EventBus->Unregister<OnCameraShaked>(this);
    main->EventBus->Unregister<OnUnitDeath>(this);
    main->EventBus->Unregister<OnStageFinished>(this);
    main->EventBus->Unregister<OnSpawnRewardFromIdleIncome>(this);
}

void GameplayController::InitState(const GameplayStateInitData& d) {
    initData = d;
    // For idle rewards and for auto summon, the lock object and the button move in opposite ways:
    // unlocked hides the lock and makes the button interactable.
    Show(idleRewardLockObject, !d.isIdleRewardsUnlocked);
    if (auto* button = idleRewardPanelButton.Get()) button->interactable = d.isIdleRewardsUnlocked;
    if (auto* text = idleRewardLockText.Get()) text->SetText(d.isIdleRewardsUnlockedText);
    Show(autoButtonLockObject, !d.isAutoSummonUnlocked);
    if (auto* button = autoSummonPanelButton.Get()) button->interactable = d.isAutoSummonUnlocked;
    if (auto* text = autoButtonLockText.Get()) text->SetText(d.isAutoSummonUnlockedText);
    Show(heroSlotsParent, d.isHeroesUnlocked);
    if (auto* coins = coinCurrencyText.Get()) coins->SetText(Whole(d.coinCurrencyAmount));
    // The panel's souls start from the wallet, not from the first change.
    if (Code::Core::Main* game = Game(); game && game->CurrencyManager())
        if (auto* souls = soulCurrencyText.Get()) souls->SetText(Whole(game->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls)));
    if (auto* bar = waveProgressBar.Get()) bar->Init();
    if (Code::Core::Main* main = Game(); main && main->GameStateManager)
        main->GameStateManager->HandleGameAction(GameAction::SetUI, true);
    SetAltarVisuals();
    Code::Core::Main* main = Game();
    // The field is set to the opposite of the altar's state on purpose, because ToggleExtraSummon
    // returns early when the two agree. With extra summon on, the field becomes false, differs
    // from the altar's true, and the switch is moved to on. With no altar the field becomes true
    // and the switch is moved to off. Setting the field to the real state would leave the slider
    // wherever it stood.
    isExtraSummon = !(main && main->AltarManager() && main->AltarManager()->IsExtraSummon());
    ToggleExtraSummon(false);
    if (auto* slots = heroSlotController.Get()) slots->SetData(d.heroSlotData);
    Invoke("CheckHeroUpgradeTutorial", 0.1f);
}

void GameplayController::SetData(const GameplayStateData& d) {
    data = d;
    IdleRewardUIData idle{coinTemplateRect, soulTemplateRect};
    SetStageName(d.stageName);
    if (auto* button = summonPanelButton.Get()) button->RegisterClick(GameAction::SummonPanel, {}, SoundClipType::Btn_Click);
    if (auto* button = idleRewardPanelButton.Get())
        button->RegisterClick(GameAction::OfflineReward, idle, SoundClipType::Btn_Click);
    UpdateSummonButtonText(d.summonText);
    SetInventory(d.inventoryData);
    if (auto* bar = waveProgressBar.Get()) bar->SetData(d.isBeginningStage);
    RegisterEvents();
    Code::Core::Main* main = Game();
    auto* altar = main ? main->AltarManager() : nullptr;
    SetSliderActive(altar && altar->IsUpgrading());
    if (altar && main->CurrencyManager()) {
        // The upgrade look needs a next level, an altar below its top, enough coins for the price
        // and no upgrade under way. This block only turns the look on; it does not turn it off.
        const auto* next = altar->GetNextData();
        // At the top level there is nothing to upgrade to, whatever the wallet holds.
        if (next && !altar->IsMaxLevel() && main->CurrencyManager()->HasCurrency(next->upgradePrice, CurrencyType::Coins) &&
            !altar->IsUpgrading())
            if (auto* look = altarLevelButtonVisualController.Get()) look->ToggleUpgradeUIStatus(true);
    }
    auto* unlocks = main ? main->UnlockManager() : nullptr;
    // The idle button carries a badge while coins wait for a claim.
    if (auto* idle = main ? main->IdleRewardManager() : nullptr;
        idle && idle->ClaimableCoins() > 0 && unlocks && unlocks->IsMetaFeatureUnlocked(Code::Managers::MetaFeatureType::IdleRewards))
        if (auto* button = idleRewardPanelButton.Get()) button->NotifyButton(Code::Core::NotificationType::StateNotification);
    if (unlocks && unlocks->IsFeatureAvailable("ExtraSummon")) {
        Show(ExtraSummonPanel, true);
        if (auto* button = BtnExtraSummon.Get()) button->RegisterClick(GameAction::ExtraSummon, {}, SoundClipType::Btn_Click);
    } else {
        Show(ExtraSummonPanel, false);
    }
    // Until the summon tutorial step is completed the button is held inactive here, although its
    // click has already been bound above.
    if (main && main->TutorialManager() && !main->TutorialManager()->IsSummonCompleted())
        if (auto* button = summonPanelButton.Get()) button->SetInteractable(false);
}

void GameplayController::OnFrame() {
    Code::Core::Main* main = Game();
    auto* altar = main ? main->AltarManager() : nullptr;
    // During an upgrade the summon label shows the remaining time, rewritten each frame over what
    // UpdateSummonButtonText set. When the upgrade ends the writing stops, and the last time shown
    // stays until that method is called again.
    if (!altar || !altar->IsUpgrading()) return;
    if (auto* text = summonButtonText.Get()) text->SetText(altar->GetUpgradeRemainingDisplay());
    if (auto* slider = summonButtonSlider.Get()) slider->SetValue(altar->GetUpgradeProgress());
}

void GameplayController::SetStageName(const std::string& name) {
    stageNameText = name;
    if (auto* label = stageName.Get()) label->SetText(name);
}

void GameplayController::SetInventory(const InventoryData& d) {
    inventory = d;
    if (auto* panel = inventoryController.Get()) panel->SetData(d);
}

void GameplayController::SetHereSlotRuntimeData(const Code::UI::Panels::HeroSlotData& d) {
    if (auto* slots = heroSlotController.Get()) slots->SetRuntimeData(d);
}

void GameplayController::SetHeroSlotsData(const Code::UI::Panels::HeroSlotData& d) {
    if (auto* slots = heroSlotController.Get()) slots->SetData(d);
}

void GameplayController::SetAltarVisuals() {
    Code::Core::Main* main = Game();
    if (auto* visuals = altarVisualsController.Get(); visuals && main && main->AltarManager())
        visuals->SetVisuals(main->AltarManager()->GetCurrentAltarVisualData());
}

void GameplayController::SetSliderActive(bool isActive) {
    if (auto* slider = summonButtonSlider.Get()) slider->GetObject().SetActive(isActive);
}

void GameplayController::UpdateSummonButtonText(const std::string& text) {
    summonText = text;
    if (auto* label = summonButtonText.Get()) label->SetText(text);
}

void GameplayController::UpdateSummonButtonSlider(float value) {
    if (auto* slider = summonButtonSlider.Get()) slider->SetValue(value);
}

// The disabled state does not block the press: it binds an info line that tells the player what is
// needed. Whether the button can be pressed at all is set by InitState.
void GameplayController::BindAutoSummonButton(bool enabled) {
    auto* button = autoSummonPanelButton.Get();
    if (!button) return;
    if (enabled) button->RegisterClick(GameAction::AutoSummon, {}, SoundClipType::Btn_Click);
    else
        button->RegisterClick(GameAction::FloatingInfoLine,
                              std::string("You need to upgrade your summon table to use this feature."),
                              SoundClipType::Btn_Click);
}

void GameplayController::SetAutoSummonButton(bool enabled) {
    engine::Log::Info("GameplayState: Summon Table Upgrade Completed Controller {}", enabled ? "True" : "False");
    BindAutoSummonButton(enabled);
}

void GameplayController::EnableAutoSummon() {
    if (auto* panel = inventoryController.Get()) panel->EnableAutoSummon();
}

void GameplayController::DisableAutoSummon() {
    if (auto* panel = inventoryController.Get()) panel->DisableAutoSummon();
}

void GameplayController::ShowItem(bool rarityMatched, const InventoryItemData& item, bool anyWindowActive,
                                  const Payload& payload) {
    if (auto* panel = inventoryController.Get()) panel->ShowItem(rarityMatched, item, anyWindowActive, payload);
}

void GameplayController::ToggleExtraSummon(bool animate) {
    Code::Core::Main* main = Game();
    auto* altar = main ? main->AltarManager() : nullptr;
    const bool on = altar && altar->IsExtraSummon();
    // isExtraSummon is the state the switch last showed, while the altar holds the real one. When
    // they agree there is nothing to move, so repeated calls do nothing.
    if (on == isExtraSummon) return;
    isExtraSummon = on;
    Code::UI::SwitchSlider::Move(*this, ExtraSummonSlider.Get(), ImgBtnHandle.Get(), on, animate, TWEEN_EXTRASUMMON_SLIDER());
    // The silent call from InitState ends here. An animated toggle also tells the inventory panel
    // whether the souls cover the altar's current summon cost, and how many there are.
    if (!animate) return;
    if (auto* panel = inventoryController.Get(); panel && main->CurrencyManager())
        panel->ToggleSummonState(main->CurrencyManager()->HasCurrency(altar->CurrentSummonCost(), CurrencyType::Souls),
                                 main->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls));
}

void GameplayController::ChangeCurrency(CurrencyType type, int32_t from, int32_t to) {
    engine::Label* label = nullptr;
    if (type == CurrencyType::Souls) label = soulCurrencyText.Get();
    else if (type == CurrencyType::Coins) label = coinCurrencyText.Get();
    // Only souls and coins have a label here, so a change of another currency leaves it null and
    // is ignored.
    if (label) TweenHelper::CountValueTween(from, to, *label, nullptr);
}

// Returns true when the altar step is up, whether shown now or earlier, and false when it could
// not be shown, so that a caller can ask again.
bool GameplayController::ExecuteAltarTutorial() {
    engine::SceneObject* object = upgradeAltarObject.Get();
    Code::Core::Main* main = Game();
    if (!object) return false;
    // A canvas on the altar object is taken as the sign that it is already lifted, so a second
    // call changes nothing.
    if (object->GetComponent<engine::Canvas>()) return true;
    // Not over a window, nor over a card on its way or waiting: the altar's press would put
    // its own window in the card's place and leave the card undecided.
    if (!TutorialStepGate::PageIsFree() || !TutorialStepGate::Answers(summonPanelButton.Get(), GameAction::SummonPanel))
        return false;
    altarTutorialShown = true;
    // DisableAltarTutorial undoes only the lift below. It does not release this lock, and the
    // darkening and the hand are taken away by DisableTutorial.
    if (main && main->PopUpManager()) main->PopUpManager()->LockUnlocks = true;
    Code::UI::TutorialLayer::Lift(object, true);
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get())
        hand->ClickHand(object->GetTransform().GetPosition());
    return true;
}

void GameplayController::DisableAltarTutorial() {
    Code::UI::TutorialLayer::Drop(upgradeAltarObject.Get());
}

void GameplayController::CheckHeroUpgradeTutorial() {
    Code::Core::Main* main = Game();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    // Tested again at each retry, so the retries stop once the second hero step is completed.
    if (!tutorial || !tutorial->IsDungeonHeroCompletedFirstStep() || tutorial->IsDungeonHeroCompletedSecondStep()) return;
    // The step waits for the page (no window, no card undecided) and for a heroes tab that
    // leads to the hero page.
    if (!TutorialStepGate::PageIsFree() || !TutorialStepGate::HeroesTabLeadsOn()) {
        TutorialStepGate::TryAgainLater(*this, "CheckHeroUpgradeTutorial");
        return;
    }
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->HighlightHeroesTab();
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("Improve your heroes using\nhero cards!", Code::Core::TutorialTextType::Normal);
    }
}

// Ends the heroes tab step, and clears the darkening and the hand that the altar step uses too.
// The altar itself is lowered by DisableAltarTutorial, so that step needs both calls.
void GameplayController::DisableTutorial() {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->DeHighlightHeroesTab();
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
    }
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
}

// Each branch handles one event type and returns. OnSpawnRewardFromIdleIncome matches none of them
// and falls through without effect.
void GameplayController::OnEvent(Code::Core::IEvent& event) {
    if (auto* shake = event.As<OnCameraShaked>()) {
        if (auto* camera = battleCameraController.Get()) camera->Shake(shake->duration, shake->magnitude);
        return;
    }
    if (auto* death = event.As<OnUnitDeath>()) {
        if (!death->isEnemy) return;
        auto* damageable = death->unit.Get();
        // The event's Ref can be empty and a damageable may have no unit, so each link is tested
        // before the reward pack is used.
        Code::Gameplay::Units::UnitController* unit = damageable ? damageable->Unit() : nullptr;
        if (!unit || !unit->enemyRewardPack) return;
        SpawnRewards(&unit->GetTransform(), unit->enemyRewardPack);
        return;
    }
    if (auto* finished = event.As<OnStageFinished>()) {
        // A lost stage sends no soul icons. This branch is only the show: it applies no reward,
        // and the flight goes through the shared currency panel, so rewardFlights is not raised.
        if (!finished->isWin) return;
        Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
        if (auto* panel = ui ? ui->currencyPanel.Get() : nullptr)
            panel->SpawnRewardObjectFromUIRect(stageEndRewardRect.Get(), soulIconTemplate, soulTemplateRect.Get(),
                                               {3.f, 0.f, 0.f}, RewardType::Souls, 40.f);
    }
}

void GameplayController::SpawnRewards(engine::Transform* spawnPoint,
                                      const std::shared_ptr<Code::Data::GameplayData::RewardPack>& rewardPack) {
    if (!rewardPack) return;
    // Each Coins entry sends one coin, whatever its amount, and other types send nothing. The pack
    // is applied after the loop in one call, so a missing spawn point or target costs the picture
    // but not the reward.
    for (const auto& [type, reward] : rewardPack->rewards)
        if (type == RewardType::Coins && spawnPoint && coinTemplateRect)
            SpawnRewardObject(*spawnPoint, coinTemplate, *coinTemplateRect, {3.f, 0.f, 0.f}, false);
    if (Code::Core::Main* main = Game(); main && main->RewardManager()) main->RewardManager()->ApplyRewards(rewardPack);
}

// Throws one coin in two legs: 0.5 s from 3 units above the enemy down to the drop point, then
// 0.55 s to the reward target. The points are worked out once here, so an enemy or camera that
// moves later does not bend the path.
void GameplayController::SpawnRewardObject(engine::Transform& enemyTransform, const std::string& rewardObject,
                                           engine::RectTransform& rewardTarget, engine::Vector3 dropDirection, bool) {
    if (rewardObject.empty()) return;
    // Counts flights started, not coins in the air: nothing here lowers it when a coin lands.
    ++rewardFlights;
    const engine::Vector3 up{0.f, 1.f, 0.f};
    const engine::Vector3 enemy = enemyTransform.GetPosition();
    // With the enemy at (0, 0, 0) and a drop direction of (3, 0, 0), the coin starts at (0, 3, 0)
    // and drops to (6, 0, 0), so the first leg's offset is (6, -3, 0).
    const engine::Vector3 spawnPosition = enemy + up * 3.f;
    const engine::Vector3 dropPosition = enemy + dropDirection * 2.f;
    engine::SceneObject* coin = engine::Templates::Instantiate(rewardObject, static_cast<engine::Transform*>(nullptr));
    coin->GetTransform().SetPosition(spawnPosition);
    const engine::Vector3 firstHorizontalPos = dropPosition - spawnPosition;

    // The target sits on a canvas while the coin moves in the world, so its centre is turned into
    // a screen point with the canvas's camera and then back into a world point with the main
    // camera.
    engine::Canvas* canvas = engine::Canvas::Owning(rewardTarget.GetObject());
    const engine::Camera* uiCamera = canvas ? canvas->EventCamera() : nullptr;
    const engine::Vector2 screen = engine::CanvasPoints::WorldToScreenPoint(uiCamera, rewardTarget.GetWorldCenter());
    // Without a main camera this value stays, and the second leg leads back up to the start point.
    engine::Vector3 target = spawnPosition;
    if (engine::Camera* main = engine::Camera::Main()) {
        // The distance along z from the camera to the coin's start, so that the screen point is
        // read at the coin's depth. A camera at z -10 and a coin at z 0 give 10.
        const float depth = std::abs(main->GetTransform().GetPosition().z - spawnPosition.z);
        target = main->ScreenToWorldPoint({screen.x, screen.y, depth});
    }
    // x and y lead to the target, but z returns to the spawn depth rather than to target.z. With a
    // drop direction whose z is 0, this z is 0 too.
    const engine::Vector3 secondHorizontalPos{target.x - dropPosition.x, target.y - dropPosition.y,
                                              spawnPosition.z - dropPosition.z};
    // The callbacks below run after this method has returned, so they hold Refs and test them each
    // time. The coin or the target may be destroyed in mid-flight, and a raw pointer would then
    // dangle.
    engine::Ref<engine::SceneObject> coinRef(coin);
    engine::Ref<engine::RectTransform> targetRef(&rewardTarget);
    // One copy of the curve shared by the callbacks, so the flight does not touch this view and
    // later changes to rewardAnimationCurve do not reach a coin already under way.
    auto curve = std::make_shared<engine::AnimationCurve>(rewardAnimationCurve);
    auto secondLeg = [=] {
        engine::SceneObject* c = coinRef.Get();
        if (!c) return;
        // x and z move evenly while y follows the curve. If the curve gives 0.2 at t = 0.5, the
        // coin is halfway across but has covered a fifth of the height. The curve must reach 1 at
        // t = 1 for the coin to end at the target's height.
        engine::Tweens::Value(0.f, 1.f, 0.55f,
                              [=](float t) {
                                  if (engine::SceneObject* o = coinRef.Get())
                                      o->GetTransform().SetPosition({dropPosition.x + t * secondHorizontalPos.x,
                                                                     dropPosition.y + curve->Evaluate(t) * secondHorizontalPos.y,
                                                                     dropPosition.z + t * secondHorizontalPos.z});
                              })
            .SetEase(engine::Ease::Linear)
            .SetTarget(*c)
            .OnComplete([=] {
                if (engine::RectTransform* r = targetRef.Get()) Code::UI::RewardBurst::Pulse(r->GetTransform());
                if (engine::SceneObject* o = coinRef.Get()) engine::Destroy(o);
            });
    };
    // A straight line plus a sine hump 2 units high that is zero at both ends. For the enemy at
    // (0, 0, 0) above, t = 0.5 gives (3, 1.5, 0) plus 2 up, so (3, 3.5, 0). The second leg starts
    // from dropPosition, which is where this one ends.
    engine::Tweens::Value(0.f, 1.f, 0.5f,
                          [=](float t) {
                              if (engine::SceneObject* o = coinRef.Get())
                                  o->GetTransform().SetPosition(spawnPosition + firstHorizontalPos * t +
                                                                up * (2.f * std::sin(kPi * t)));
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(*coin)
        .OnComplete(secondLeg);
}

// Forces the pending layout through now, so that a position read right afterwards is not left over
// from before the last change. A null rect is ignored, which lets callers pass one on without a
// test.
void GameplayController::ForceRectValid(engine::RectTransform* rect) {
    if (!rect) return;
    if (engine::Canvas::Owning(rect->GetObject())) engine::Canvas::ForceUpdateCanvases();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (engine::RectTransform* parent = rect->GetParentRectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

void GameplayController::SpawnRewardObjectFromUIRect(engine::RectTransform* enemyRect,
                                                     const std::string& rewardObjectTemplate,
                                                     engine::RectTransform* rewardTarget, engine::Vector3 dropDirection,
                                                     RewardType type) {
    ++rewardFlights;
    ForceRectValid(enemyRect);
    ForceRectValid(rewardTarget);
    Code::UI::RewardBurst::Settings burst;
    burst.canvas = summonCanvas.Get();
    burst.source = enemyRect;
    burst.target = rewardTarget;
    burst.iconTemplate = rewardObjectTemplate;
    burst.iconParent = summonCanvas ? &summonCanvas->GetTransform() : nullptr;
    burst.dropDirection = dropDirection;
    burst.scale = 50.f;
    burst.curve = rewardAnimationCurve;
    // Only a coin burst makes coinUIIcon pulse; for another type the Ref stays empty and the
    // callback does nothing. The callback captures this copy and not the view, so it does not
    // depend on the view's lifetime.
    engine::Ref<engine::RectTransform> pulse = type == RewardType::Coins ? coinUIIcon : engine::Ref<engine::RectTransform>();
    burst.onAllArrived = [pulse] {
        if (engine::RectTransform* icon = pulse.Get()) Code::UI::RewardBurst::Pulse(icon->GetTransform());
    };
    Code::UI::RewardBurst::Play(burst);
}

void GameplayController::SpawnRewardObjectFromUIRect(RewardType rewardType) {
    // rewardType picks neither the icon nor the target, which are the coin ones here; it only
    // decides whether coinUIIcon pulses at the end. Without altar visuals the source passed on is
    // null.
    AltarVisualsController* altar = altarVisualsController.Get();
    SpawnRewardObjectFromUIRect(altar ? altar->altarBaseTransform.Get() : nullptr, coinIconTemplate, coinTemplateRect.Get(),
                                {3.f, 0.f, 0.f}, rewardType);
}

}  // namespace Code::StateManagement
