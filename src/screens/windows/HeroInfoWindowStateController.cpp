/*
 * Fills the hero window's labels, images and buttons from one record, and spotlights the equip
 * button while the hero tutorial is unfinished. SetData writes everything and then schedules
 * CheckTutorials by its registered name, so OnInitialized has to run before it. The buttons only
 * raise window actions; the window state carries them out and calls DisableTutorial when an equip
 * ends the tutorial. Widget references are checked before use, so an unset one is skipped.
 */
#include "src/screens/windows/HeroInfoWindowStateController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/core/TextHelper.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/enums/SoundClipType.h"
#include "src/progression/RewardManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/RarityColors.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/TutorialLayer.h"
#include "src/widgets/UnitCardItemUI.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::ButtonType;
using Code::Data::GameplayData::SoundClipType;

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void HeroInfoWindowStateController::OnInitialized() {
    // The name must stay the same as the string SetData passes to Invoke.
    RegisterOperation("CheckTutorials", [this] { CheckTutorials(); });
}

void HeroInfoWindowStateController::SetData(const HeroInfoWindowInitialisationData& data) {
    SetText(unitName_Text, data.unitName);
    SetText(tier_Text, "Tier " + std::to_string(data.unitTier));
    if (auto* card = unitCardItem_UI.Get()) card->SetData(data.unitCard);
    SetText(damageText, data.dps);
    SetText(hpText, data.hp);
    SetText(cooldownText, data.cd + " seconds");
    // A hero without an ability icon still overwrites the sprite, so the icon of the hero shown
    // before does not stay.
    if (engine::Image* icon = specialAbilityIcon.Get()) icon->sprite = data.specialAbility.abilityIcon.value_or("");
    SetText(specialAbilityName, data.specialAbility.abilityName);
    SetText(specialAbilityDescription, Code::Core::TextHelper::HandleNewLine(data.specialAbility.abilityDescription));
    SetText(priceText, std::to_string(data.price));

    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    // Integer division reduces the rarity to its hundreds for the colour lookup: 250 / 100 gives
    // the key "2". The rarity name below is looked up with the full number instead. Without the UI
    // helper the colours are neutral and the name is empty.
    const auto colors = ui ? Code::UI::RarityColors::ByText(ui->ColorCollection, std::to_string(data.unitRarity / 100))
                           : Code::UI::RarityColors::Neutral();
    if (engine::Image* image = unitRarity_Image.Get()) image->color = colors.frameColor;
    if (engine::Image* image = unitSkillRarity_Image.Get()) image->color = colors.frameColor;
    const std::string* rarityName = ui ? ui->TextCollection.GetSkillRarityText(data.unitRarity) : nullptr;
    SetText(unitRarity_Text, rarityName ? *rarityName : std::string());

    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // The description is read from the tier 1 row of this kind, whatever tier the hero has
    // reached.
    if (const auto* units = main ? main->UnitManager() : nullptr)
        if (auto tierOne = units->GetUnitData(data.unitType, 1)) SetText(unitDescription_Text, tierOne->displayDescription);
    SetText(upgradeButtonText, data.upgradeButtonText);
    SetText(equipButtonText, data.equipButtonText);
    // upgradeButtonIcon holds the unit type's enum name, not a sprite; the reward manager turns it
    // into one.
    if (engine::Image* image = upgradeButtonImage.Get())
        if (const auto* rewards = main ? main->RewardManager() : nullptr) image->sprite = rewards->GetRewardIcon(data.upgradeButtonIcon).value_or("");

    if (WindowActionButton* button = upgradeButton.Get()) {
        button->SetButtonType(data.isEvolve ? ButtonType::PurpleButton : ButtonType::GreenButton, false);
        // The click carries an empty payload, because the window state already knows which hero is
        // open.
        button->RegisterClick(WindowAction::Upgrade, {}, SoundClipType::Btn_Click);
    }
    if (WindowActionButton* button = equipButton.Get()) {
        // isDeckData picks both the colour and the action here, and the state derives the button
        // text from the same flag, so the three agree: red with Unequip for a hero in the deck,
        // blue with Equip otherwise.
        button->SetButtonType(data.isDeckData ? ButtonType::RedButton : ButtonType::BlueButton, false);
        button->RegisterClick(data.isDeckData ? WindowAction::Unequip : WindowAction::Equip, {}, SoundClipType::Btn_Click);
    }
    // Each SetData schedules this, including the refill after an upgrade, so the check can run
    // more than once in one opening.
    Invoke("CheckTutorials", 0.1f);
}

void HeroInfoWindowStateController::CheckTutorials() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* tutorial = main ? main->TutorialManager() : nullptr;
    engine::RectTransform* target = equipButtonRect.Get();
    // The state is tested when the delayed call runs, so a tutorial completed in the meantime
    // brings up no spotlight.
    if (!tutorial || tutorial->IsHeroCompleted() || !target) return;
    Code::UI::TutorialLayer::Lift(&target->GetObject(), true);
    // Set before the darkening and the hand, so it is true even when the UI helper or the hand is
    // absent.
    tutorialShown = true;
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    // The hand gets the button's position as it is at this moment; it is not given the button to
    // follow.
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->ClickHand(target->GetTransform().GetPosition());
}

void HeroInfoWindowStateController::DisableTutorial() {
    // Undoes the Lift from CheckTutorials on the same object. The remaining tutorial display is
    // left to ItemWindowTutorial::End.
    if (engine::RectTransform* target = equipButtonRect.Get()) Code::UI::TutorialLayer::Drop(&target->GetObject());
    tutorialShown = false;
    Code::UI::ItemWindowTutorial::End(false);
}

}  // namespace Code::StateManagement
