/*
 * Draws the idle income window and sends reward icons flying from a spawn point to the coin and
 * soul targets. SetData fills the whole window once, while UpdateTimerRemainingText is the part
 * that is repeated at each refresh. For a flight, CheckIdleIncomeUIRewards picks the icon, target
 * and direction of the reward type, and SpawnRewardObjectFromUIRect builds and plays the burst.
 * The targets are chosen in SetData, so it has to run before the first flight.
 */
#include "src/screens/windows/IdleRewardWindowStateController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/RewardBurst.h"
#include "src/widgets/items/IdleRewardDisplay.h"
#include "src/widgets/items/IdleRuleDisplay.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::SoundClipType;

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void IdleRewardWindowStateController::SetData(const IdleRewardStateData& data) {
    stateData = data;
    UpdateTimerRemainingText(data);
    // Targets given by the opener win over those of the UI helper. With neither, the references
    // keep what they held before.
    if (stateData.IdleRewardUIData) {
        coinRect = stateData.IdleRewardUIData->coinRect;
        soulRect = stateData.IdleRewardUIData->soulRect;
    } else if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        coinRect = engine::Ref<engine::RectTransform>(ui->GetCoinTargetRect());
        soulRect = engine::Ref<engine::RectTransform>(ui->GetSoulTargetRect());
    }
    if (auto* rule = coinRule.Get()) rule->SetData(stateData.coinRule, std::nullopt);
    if (auto* rule = soulRule.Get()) rule->SetData(stateData.soulRule, std::nullopt);
    if (auto* rule = talentRule.Get()) rule->SetData(stateData.talentRule, std::nullopt);
    if (auto* rule = cardRule.Get()) rule->SetData(stateData.cardRule, std::nullopt);
    if (auto* button = claimButton.Get()) button->RegisterClick(WindowAction::Confirm, {}, SoundClipType::Btn_Click);
    Show(coinRuleObject, true);
    Show(claimedCoinObject, true);
    Show(soulRuleObject, true);
    Show(claimedSoulObject, true);
    // The rate and the pending amount of a kind share one flag, so they appear and disappear
    // together.
    Show(talentRuleObject, stateData.isTalentsUnlocked);
    Show(claimedTalentObject, stateData.isTalentsUnlocked);
    Show(cardRuleObject, stateData.isHeroesUnlocked);
    Show(claimedCardObject, stateData.isHeroesUnlocked);
}

void IdleRewardWindowStateController::UpdateTimerRemainingText(const IdleRewardStateData& data) {
    // Only the time text is copied into the view's own record. The amounts are read straight from
    // the argument, so those in stateData stay as SetData left them.
    stateData.collectionTimeRemaining = data.collectionTimeRemaining;
    if (auto* text = collectionTimeText.Get()) text->SetText(data.collectionTimeRemaining);
    // The slider takes a share of the maximum: 1800 of 7200 seconds gives 0.25. The check on
    // maxIdleTime avoids a division by zero when no maximum is known.
    if (auto* slider = collectionTimeSlider.Get())
        slider->SetValue(data.maxIdleTime > 0 ? data.idleTime / static_cast<float>(data.maxIdleTime) : 0.f);
    if (auto* amount = claimedCoin.Get()) amount->SetData(data.claimableCoins, std::nullopt);
    if (auto* amount = claimedSoul.Get()) amount->SetData(data.claimableSouls, std::nullopt);
    if (auto* amount = claimedTalent.Get()) amount->SetData(data.claimableTalents, std::nullopt);
    if (auto* amount = claimedCard.Get()) amount->SetData(data.claimableCards, std::nullopt);
    // A claim pays only with coins or souls waiting; without them Claim stays grey until the
    // next whole coin or soul has built up.
    if (auto* button = claimButton.Get()) button->SetInteractable(data.claimableCoins > 0 || data.claimableSouls > 0);
}

void IdleRewardWindowStateController::CheckIdleIncomeUIRewards(engine::RectTransform* spawnPoint, RewardType type) {
    // Coins and souls drop to opposite sides, -3 and 3 on x, so two bursts from the same button
    // spread apart. Other reward types do nothing.
    if (type == RewardType::Coins)
        SpawnRewardObjectFromUIRect(spawnPoint, coinIconTemplate, coinUIIcon.Get(), coinRect.Get(), {-3.f, 0.f, 0.f});
    else if (type == RewardType::Souls)
        SpawnRewardObjectFromUIRect(spawnPoint, soulIconTemplate, soulsUIIcon.Get(), soulRect.Get(), {3.f, 0.f, 0.f});
}

void IdleRewardWindowStateController::SpawnRewardObjectFromUIRect(engine::RectTransform* spawnPoint,
                                                                  const std::string& iconTemplate, engine::RectTransform* icon,
                                                                  engine::RectTransform* target, engine::Vector3 direction) {
    // Counts requested bursts, before the canvas, source or target is looked at.
    ++bursts;
    Code::UI::RewardBurst::Settings burst;
    engine::Canvas* canvas = engine::Canvas::Owning(GetObject());
    burst.canvas = canvas;
    burst.source = spawnPoint;
    burst.target = target;
    burst.iconTemplate = iconTemplate;
    // The icons are parented beside this window, under its parent, and not inside it.
    burst.iconParent = GetTransform().GetParent();
    burst.dropDirection = direction;
    burst.scale = 50.f;
    burst.curve = rewardAnimationCurve;
    // The callback runs when the icons have landed, after this method has returned, so it captures
    // the reference by value and resolves it only then. A null icon gets no pulse.
    engine::Ref<engine::RectTransform> pulse(icon);
    burst.onAllArrived = [pulse] {
        if (engine::RectTransform* landed = pulse.Get()) Code::UI::RewardBurst::Pulse(landed->GetTransform());
    };
    Code::UI::RewardBurst::Play(burst);
}

}  // namespace Code::StateManagement
