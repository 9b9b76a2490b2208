#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "src/data/enums/RarityType.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/SummonUpgradeStateData.h"

namespace engine {
class Label;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace Code::UI {
class SummonProbabilityItemUI;
}

namespace Code::StateManagement {

class WindowActionButton;

// The view of the altar upgrade window: the two levels, a chance row per rarity, a line of
// description and the upgrade button with its price, or the running upgrade's countdown.
class SummonUpgradeWindowStateController : public BaseWindowStateController {
public:
    std::string summonItemTemplate;
    engine::Ref<engine::Transform> summonItemParent;
    engine::Ref<engine::Label> currentLevelText, nextLevelText;
    std::map<Code::Data::GameplayData::RarityType, engine::Ref<Code::UI::SummonProbabilityItemUI>> summonProbabilityItems;
    engine::Ref<engine::SceneObject> arrowObject, nextLevelTextObject;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> upgradeValueText;
    engine::Ref<engine::SceneObject> maxLevelButtonTextObject, upgradeCostObject, upgradeButtonTextObject;
    engine::Ref<WindowActionButton> upgradeButton;
    engine::Ref<engine::Label> timeRemainingText;
    engine::Ref<engine::Slider> upgradeTimerSlider;
    engine::Ref<engine::SceneObject> upgradeButtonObject;

    void OnInitialized() override;
    void SetData(const SummonUpgradeStateData& data);
    // Binds the upgrade button for the situation the record shows.
    void UpdateButtonStatus();
    // The same with the price and affordability of a newer record.
    void UpdateButtonStatus(const SummonUpgradeStateData& data);
    void UpdateUpgradeText(const std::string& text);
    void UpdateProgressSlider(float value);
    void UpdateDescriptionText(const std::string& text);

    const SummonUpgradeStateData& StateData() const { return stateData; }

private:
    void CheckUpgradeTutorials();

    SummonUpgradeStateData stateData;
};

}  // namespace Code::StateManagement
