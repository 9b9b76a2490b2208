#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "src/data/enums/RewardType.h"
#include "src/progression/CurrencyType.h"
#include "src/widgets/ICurrencyPanel.h"

namespace engine {
class Canvas;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::Data::GameplayData {
class RewardPack;
}
namespace Code::Managers {
class CurrencyManager;
}
namespace Code::StateManagement {
class BaseGameState;
}

namespace Code::UI {

// The currency panel of the interface root: the top coin and soul counters, which count up or
// down as the wallet changes, and the reward burst that flies icons to a counter.
class CurrencyPanelController : public engine::Component, public ICurrencyPanel {
public:
    engine::Ref<engine::SceneObject> coinsCurrencyObject;
    engine::Ref<engine::Canvas> inGameCurrencyCanvas;
    engine::Ref<engine::Label> coinsCurrencyText;
    engine::Ref<engine::Label> soulsCurrencyText;
    // The talent token counter, the target of the talent token burst; shown while the talents are open.
    engine::Ref<engine::SceneObject> talentTokensCurrencyObject;
    engine::Ref<engine::Label> talentTokensCurrencyText;
    engine::AnimationCurve rewardAnimationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // View templates of the flying coin and talent token icons.
    std::string coinTemplateUI;
    std::string diamondTemplateUI;
    engine::Ref<engine::RectTransform> coinUIIcon;
    engine::Ref<engine::RectTransform> diamondUIIcon;
    engine::Ref<engine::RectTransform> soulUIIcon;

    // Shows the counts and starts following the wallet and the pages.
    void Init() override;
    void OnStateChanged(Code::StateManagement::BaseGameState* gameState);
    void OnCurrencyChanged(Code::Data::GameplayData::CurrencyType currencyType,
                           std::pair<int32_t, int32_t> prevAndCurrentCurrencyCount);
    void ResetTexts(Code::Data::GameplayData::CurrencyType type);
    void SetSoulsText(engine::Label& text);
    // Bursts for the coins and talent tokens of the pack, then pays the whole pack at once.
    virtual void SpawnRewardsFromWindow(engine::RectTransform* spawnPoint,
                                        const Code::Data::GameplayData::RewardPack* rewardPack);
    // One burst of icons made from the template, from one rectangle to another.
    virtual void SpawnRewardObjectFromUIRect(engine::RectTransform* enemyRect, const std::string& rewardObjectTemplate,
                                             engine::RectTransform* rewardTarget, engine::Vector3 dropDirection,
                                             Code::Data::GameplayData::RewardType type, float scale);
    void HighlightCoin();
    void DeHighlightCoin();

    void OnDestroyed() override;

private:
    // The talent token counter shows once the talents are open.
    void ShowTalentTokens();
    Code::Managers::CurrencyManager* CurrencyManager = nullptr;
    engine::Ref<engine::Label> soulsCurrencyTextAltar;
    uint64_t walletSubscription = 0;
    uint64_t pageSubscription = 0;
    bool subscribed = false;
};

}  // namespace Code::UI
