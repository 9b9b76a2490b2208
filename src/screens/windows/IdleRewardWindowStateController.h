#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "src/data/enums/RewardType.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/IdleRewardStateData.h"

namespace engine {
class Label;
class RectTransform;
class SceneObject;
class Slider;
}  // namespace engine

namespace Code::UI {
class IdleRewardDisplay;
class IdleRuleDisplay;
}  // namespace Code::UI

namespace Code::StateManagement {

class WindowActionButton;

// The view of the idle reward window: how long income has been collected, the rate and the
// pending amount of each kind, and Claim, whose coins and souls fly to the main screen.
class IdleRewardWindowStateController : public BaseWindowStateController {
public:
    engine::Ref<engine::Label> collectionTimeText;
    engine::Ref<engine::Slider> collectionTimeSlider;
    engine::Ref<Code::UI::IdleRuleDisplay> coinRule, soulRule, talentRule, cardRule;
    engine::Ref<engine::SceneObject> coinRuleObject, soulRuleObject, talentRuleObject, cardRuleObject;
    engine::Ref<Code::UI::IdleRewardDisplay> claimedCoin, claimedSoul, claimedTalent, claimedCard;
    engine::Ref<engine::RectTransform> coinUIIcon, soulsUIIcon;
    engine::AnimationCurve rewardAnimationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::Ref<engine::SceneObject> claimedCoinObject, claimedSoulObject, claimedTalentObject, claimedCardObject;
    engine::Ref<WindowActionButton> claimButton;
    engine::Ref<engine::RectTransform> claimButtonRt;
    // The icon templates the bursts are made of.
    std::string coinIconTemplate, soulIconTemplate;

    void SetData(const IdleRewardStateData& data);
    void UpdateTimerRemainingText(const IdleRewardStateData& data);
    // The burst of one kind from the Claim button; coins and souls only.
    void CheckIdleIncomeUIRewards(engine::RectTransform* spawnPoint, Code::Data::GameplayData::RewardType type);

    int Bursts() const { return bursts; }

private:
    void SpawnRewardObjectFromUIRect(engine::RectTransform* spawnPoint, const std::string& iconTemplate,
                                     engine::RectTransform* icon, engine::RectTransform* target, engine::Vector3 direction);

    IdleRewardStateData stateData;
    engine::Ref<engine::RectTransform> coinRect, soulRect;
    int bursts = 0;
};

}  // namespace Code::StateManagement
