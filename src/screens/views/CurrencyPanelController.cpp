/*
 * Keeps the currency counters in step with the wallet and the pages, and plays the reward bursts.
 * Init writes the current counts and subscribes to two signals: wallet changes animate the labels,
 * and page changes decide which counters show. SpawnRewardsFromWindow starts the bursts and pays
 * the pack through the reward manager. The wallet pointer is cached by Init, so methods that can
 * run earlier test it for null.
 */
#include "src/screens/views/CurrencyPanelController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameStateType.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/data/instances/RewardPack.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/UnlockManager.h"
#include "src/progression/RewardManager.h"
#include "src/screens/BaseGameState.h"
#include "src/widgets/RewardBurst.h"
#include "src/widgets/TweenHelper.h"

namespace Code::UI {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::RewardType;
using Code::StateManagement::GameStateType;

namespace {

std::string Whole(int32_t count) { return Code::Core::TextPrettifier::Prettify(static_cast<float>(count), false); }

}  // namespace

void CurrencyPanelController::Init() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    CurrencyManager = main ? main->CurrencyManager() : nullptr;
    // Without a wallet nothing is subscribed and the flag stays false, so a later Init can still
    // complete the setup.
    if (!CurrencyManager) return;
    // The counts are written outright, as there is no earlier value to count from.
    if (auto* coins = coinsCurrencyText.Get()) coins->SetText(Whole(CurrencyManager->GetCurrencyCount(CurrencyType::Coins)));
    if (auto* souls = soulsCurrencyText.Get()) souls->SetText(Whole(CurrencyManager->GetCurrencyCount(CurrencyType::Souls)));
    if (auto* tokens = talentTokensCurrencyText.Get())
        tokens->SetText(Whole(CurrencyManager->GetCurrencyCount(CurrencyType::TalentToken)));
    ShowTalentTokens();
    // Calling Init again refreshes the labels but must not subscribe twice, or every change would
    // start two tweens on the same label.
    if (subscribed) return;
    engine::Ref<CurrencyPanelController> self(this);
    walletSubscription = CurrencyManager->CurrencyCountChanged.Subscribe([self](CurrencyType type, std::pair<int32_t, int32_t> counts) {
        if (CurrencyPanelController* panel = self.Get()) panel->OnCurrencyChanged(type, counts);
    });
    // This signal is static and not tied to the wallet, so it has to be released separately in
    // OnDestroyed.
    pageSubscription = Code::StateManagement::GameStateMachine::OnStateChanged.Subscribe(
        [self](Code::StateManagement::BaseGameState* state) {
            if (CurrencyPanelController* panel = self.Get()) panel->OnStateChanged(state);
        });
    subscribed = true;
}

void CurrencyPanelController::OnDestroyed() {
    // The wallet outlives the panel only in tests and at shutdown; the subscriptions go with it.
    if (!subscribed) return;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // The cached wallet is touched only if Main still holds the same one. Otherwise the pointer
    // may be stale, and the subscription id would mean nothing to another wallet.
    if (main && main->CurrencyManager() == CurrencyManager && CurrencyManager)
        CurrencyManager->CurrencyCountChanged.Unsubscribe(walletSubscription);
    Code::StateManagement::GameStateMachine::OnStateChanged.Unsubscribe(pageSubscription);
    subscribed = false;
}

void CurrencyPanelController::ShowTalentTokens() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* unlocks = main ? main->UnlockManager() : nullptr;
    // The counter is hidden as well when there is no Main or no unlock manager.
    if (engine::SceneObject* tokens = talentTokensCurrencyObject.Get())
        tokens->SetActive(unlocks && unlocks->IsMetaFeatureUnlocked(Code::Managers::MetaFeatureType::Talents));
}

void CurrencyPanelController::OnStateChanged(Code::StateManagement::BaseGameState* gameState) {
    // Comes before the early returns, so a talents unlock since the last page change shows even
    // when the state is null or the coin counter is not set.
    ShowTalentTokens();
    if (!gameState) return;
    engine::SceneObject* coins = coinsCurrencyObject.Get();
    if (!coins) return;
    // Pages not listed leave the coin counter as it was: going from Hero to Talents keeps it
    // hidden, going from MainGameplay to Talents keeps it visible.
    switch (gameState->Type) {
        case GameStateType::MainGameplay:
        case GameStateType::DungeonsSelection:
        case GameStateType::Dungeons: coins->SetActive(true); break;
        case GameStateType::Hero: coins->SetActive(false); break;
        default: break;
    }
}

void CurrencyPanelController::OnCurrencyChanged(CurrencyType currencyType, std::pair<int32_t, int32_t> counts) {
    engine::Log::Info("CurrencyPanelController: Currency Changed {} {} -> {}", engine::EnumToName(currencyType),
                      counts.first, counts.second);
    // The pair holds the previous and the new count, so a change from 100 to 150 counts the label
    // up from 100. Types other than these three are logged but move no counter.
    if (currencyType == CurrencyType::Coins) {
        if (auto* coins = coinsCurrencyText.Get()) TweenHelper::CountValueTween(counts.first, counts.second, *coins, nullptr);
    } else if (currencyType == CurrencyType::TalentToken) {
        if (auto* tokens = talentTokensCurrencyText.Get()) TweenHelper::CountValueTween(counts.first, counts.second, *tokens, nullptr);
    } else if (currencyType == CurrencyType::Souls) {
        // The top counter follows the wallet too, not only a soul label handed over.
        if (auto* souls = soulsCurrencyText.Get()) TweenHelper::CountValueTween(counts.first, counts.second, *souls, nullptr);
        // The second label may be the top counter itself; the comparison keeps two tweens from
        // running on one label.
        if (auto* souls = soulsCurrencyTextAltar.Get(); souls && souls != soulsCurrencyText.Get())
            TweenHelper::CountValueTween(counts.first, counts.second, *souls, nullptr);
    }
}

// Snaps the coin label to the wallet's count without a tween; other types are ignored.
void CurrencyPanelController::ResetTexts(CurrencyType type) {
    if (type != CurrencyType::Coins || !CurrencyManager) return;
    if (auto* coins = coinsCurrencyText.Get()) coins->SetText(Whole(CurrencyManager->GetCurrencyCount(CurrencyType::Coins)));
}

void CurrencyPanelController::SetSoulsText(engine::Label& text) {
    // Keeps a reference to the caller's label, so later soul changes count there too; a later call
    // replaces it. A label handed over before Init is remembered, but its text is not set here.
    soulsCurrencyTextAltar = &text;
    if (CurrencyManager) text.SetText(Whole(CurrencyManager->GetCurrencyCount(CurrencyType::Souls)));
}

void CurrencyPanelController::SpawnRewardsFromWindow(engine::RectTransform* spawnPoint,
                                                     const Code::Data::GameplayData::RewardPack* rewardPack) {
    if (!rewardPack) return;
    // Each coin or talent token entry gets its own burst, whatever its amount. Other reward types
    // fly no icons but are still part of the pack paid below.
    for (const auto& [type, reward] : rewardPack->rewards) {
        if (type == RewardType::TalentToken)
            SpawnRewardObjectFromUIRect(spawnPoint, diamondTemplateUI, diamondUIIcon.Get(), {2.f, 0.f, 0.f},
                                        RewardType::TalentToken, 50.f);
        else if (type == RewardType::Coins)
            SpawnRewardObjectFromUIRect(spawnPoint, coinTemplateUI, coinUIIcon.Get(), {3.f, 0.f, 0.f}, RewardType::Coins,
                                        50.f);
    }
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Payment does not wait for the icons to land, so closing the window in mid-flight does not
    // affect it.
    if (main && main->RewardManager()) main->RewardManager()->ApplyRewards(rewardPack);
}

void CurrencyPanelController::SpawnRewardObjectFromUIRect(engine::RectTransform* enemyRect,
                                                          const std::string& rewardObjectTemplate,
                                                          engine::RectTransform* rewardTarget,
                                                          engine::Vector3 dropDirection, RewardType type, float scale) {
    RewardBurst::Settings burst;
    burst.canvas = engine::Canvas::Owning(GetObject());
    burst.source = enemyRect;
    burst.target = rewardTarget;
    burst.iconTemplate = rewardObjectTemplate;
    // The icons are placed beside the panel under its parent, not inside the panel.
    burst.iconParent = GetTransform().GetParent();
    burst.dropDirection = dropDirection;
    burst.scale = scale;
    burst.curve = rewardAnimationCurve;
    // The icon to pulse follows the reward type, not the target passed in, and types other than
    // these three get no pulse. It is held by reference and checked on arrival, because the icon
    // may be gone by then.
    engine::Ref<engine::RectTransform> pulse;
    if (type == RewardType::TalentToken) pulse = diamondUIIcon;
    else if (type == RewardType::Souls) pulse = soulUIIcon;
    else if (type == RewardType::Coins) pulse = coinUIIcon;
    burst.onAllArrived = [pulse] {
        if (engine::RectTransform* icon = pulse.Get()) RewardBurst::Pulse(icon->GetTransform());
    };
    RewardBurst::Play(burst);
}

// Raises the whole canvas, not just the coin, and it stays raised until DeHighlightCoin is called.
void CurrencyPanelController::HighlightCoin() {
    if (engine::Canvas* canvas = inGameCurrencyCanvas.Get()) {
        canvas->sortingLayerName = "TutorialHand";
        canvas->sortingOrder = 201;
    }
}

// Puts back fixed values rather than remembered ones, so a different layer or order set on the
// canvas elsewhere is overwritten.
void CurrencyPanelController::DeHighlightCoin() {
    if (engine::Canvas* canvas = inGameCurrencyCanvas.Get()) {
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = 90;
    }
}

}  // namespace Code::UI
