/*
 * Feeds the idle income window from the idle reward manager and pays the income out on Confirm.
 * OnEnter starts a fresh record, fills it through SetStateData and gives the view all of it.
 * OnUpdate fills the record again each time updateCooldown has passed, and then passes on only the
 * changing part: time, amounts and the state of Claim. A claim does not touch the record itself
 * but makes the next update refresh it.
 */
#include "src/screens/windows/IdleRewardWindowState.h"

#include "engine/core/FrameTime.h"
#include "src/core/Main.h"
#include "src/data/enums/RewardType.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::RewardType;
using Code::Managers::MetaFeatureType;

IdleRewardWindowState::IdleRewardWindowState(WindowStateManager& stateManager)
    : CommonWindowState<IdleRewardWindowStateController>(stateManager) {
    Type = WindowStateType::IdleRewards;
}

void IdleRewardWindowState::SetDependencies() {
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get()) idleRewardManager = main->IdleRewardManager();
}

void IdleRewardWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Read again at each opening; without a settings manager the previous value stays, at first 1.
    if (main && main->SettingsManager()) updateCooldown = static_cast<float>(main->SettingsManager()->UpdateCooldown());
    stateData = IdleRewardStateData();
    const auto* targets = std::any_cast<IdleRewardUIData>(&data);
    // A payload without flight targets is valid: the view then falls back to the UI helper's coin
    // and soul targets.
    idleRewardUIData = targets ? std::optional<IdleRewardUIData>(*targets) : std::nullopt;
    stateData.IdleRewardUIData = idleRewardUIData;
    SetStateData();
    if (IdleRewardWindowStateController* view = WindowController.Get()) view->SetData(stateData);
}

void IdleRewardWindowState::SetStateData() {
    if (!idleRewardManager) return;
    stateData.collectionTimeRemaining = idleRewardManager->GetPassedTimeDisplay();
    stateData.idleTime = static_cast<float>(idleRewardManager->ElapsedSeconds());
    // Both times are in seconds, as the view divides one by the other for its slider.
    stateData.maxIdleTime = idleRewardManager->MaxRewardSeconds();
    stateData.coinRule = idleRewardManager->GetCoinRuleDisplay();
    stateData.soulRule = idleRewardManager->GetSoulRuleDisplay();
    stateData.talentRule = idleRewardManager->GetTalentRuleDisplay();
    stateData.cardRule = idleRewardManager->GetCardRuleDisplay();
    stateData.claimableCoins = idleRewardManager->ClaimableCoins();
    stateData.claimableSouls = idleRewardManager->ClaimableSouls();
    stateData.claimableTalents = idleRewardManager->ClaimableTalents();
    stateData.claimableCards = idleRewardManager->ClaimableCards();
    stateData.isCoinUnlocked = stateData.isSoulsUnlocked = true;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* unlocks = main ? main->UnlockManager() : nullptr;
    // Without an unlock manager the talent and card rows count as locked, while coins and souls
    // have no lock.
    stateData.isTalentsUnlocked = unlocks && unlocks->IsMetaFeatureUnlocked(MetaFeatureType::Talents);
    // The hero card rows show once a hero can take the cards, not with the heroes tab alone.
    stateData.isHeroesUnlocked = unlocks && unlocks->CanHeroesTakeCards();
}

void IdleRewardWindowState::OnUpdate() {
    updateTimer += engine::FrameTime::DeltaTime();
    // Time adds up until it reaches the cooldown. With a cooldown of 1 and frames of 0.4 the sum
    // goes 0.4, 0.8, 1.2; the third frame refreshes, and the reset to zero drops the extra 0.2.
    if (updateTimer < updateCooldown) return;
    SetStateData();
    if (IdleRewardWindowStateController* view = WindowController.Get()) view->UpdateTimerRemainingText(stateData);
    updateTimer = 0.f;
}

void IdleRewardWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    if (action != WindowAction::Confirm || !idleRewardManager) return;
    // A full timer makes the next OnUpdate refresh at once, so the amounts left after the claim
    // appear without waiting for the cooldown.
    updateTimer = updateCooldown;
    // The claim comes before the view check, so it does not depend on there being a view or a
    // claim button to animate from.
    idleRewardManager->ClaimRewards();
    IdleRewardWindowStateController* view = WindowController.Get();
    if (!view || !view->claimButtonRt) return;
    // The record still holds the amounts shown before the claim.
    if (stateData.claimableCoins > 0) view->CheckIdleIncomeUIRewards(view->claimButtonRt.Get(), RewardType::Coins);
    // Coins and souls can both fly from one claim. Talents and cards have no flight.
    if (stateData.claimableSouls > 0) view->CheckIdleIncomeUIRewards(view->claimButtonRt.Get(), RewardType::Souls);
}

}  // namespace Code::StateManagement
