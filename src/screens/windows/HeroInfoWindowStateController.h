#pragma once

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/HeroInfoWindowInitialisationData.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Code::UI {
class UnitCardItemUI;
}

namespace Code::StateManagement {

class WindowActionButton;

// The view of the hero window: the hero's card, texts and stats, its ability, and the upgrade
// and equip buttons; it spotlights the equip button while the hero tutorial is pending.
class HeroInfoWindowStateController : public BaseWindowStateController {
public:
    engine::Ref<engine::Label> unitName_Text;
    engine::Ref<engine::Label> tier_Text;
    engine::Ref<engine::Label> damageText;
    engine::Ref<engine::Label> hpText;
    engine::Ref<engine::Label> cooldownText;
    engine::Ref<engine::Label> unitRarity_Text;
    engine::Ref<engine::Label> unitDescription_Text;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> upgradeButtonText;
    engine::Ref<engine::Label> equipButtonText;
    engine::Ref<engine::Label> specialAbilityName;
    engine::Ref<engine::Label> specialAbilityDescription;
    engine::Ref<engine::Image> unitRarity_Image;
    engine::Ref<engine::Image> unitSkillRarity_Image;
    engine::Ref<engine::Image> upgradeButtonImage;
    engine::Ref<engine::Image> specialAbilityIcon;
    engine::Ref<Code::UI::UnitCardItemUI> unitCardItem_UI;
    engine::Ref<WindowActionButton> equipButton;
    engine::Ref<WindowActionButton> upgradeButton;
    engine::Ref<engine::RectTransform> equipButtonRect;

    void OnInitialized() override;
    void SetData(const HeroInfoWindowInitialisationData& data);
    void CheckTutorials();
    void DisableTutorial();

    bool IsTutorialShown() const { return tutorialShown; }

private:
    bool tutorialShown = false;
};

}  // namespace Code::StateManagement
