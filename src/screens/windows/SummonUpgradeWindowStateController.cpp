/*
 * Draws the altar record and chooses what the upgrade button does. SetData stores a copy, remakes
 * the chance rows, binds the button and schedules the tutorial check; coin changes take the
 * shorter way through the UpdateButtonStatus overload with a record. The view spends nothing
 * itself: the button sends either Upgrade or a FloatingText with the reason for refusal, and the
 * window state acts on both.
 */
#include "src/screens/windows/SummonUpgradeWindowStateController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/core/Main.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/TutorialLayer.h"
#include "src/widgets/items/SummonProbabilityItemUI.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::SoundClipType;

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SummonUpgradeWindowStateController::OnInitialized() {
    // The name is the link to the delayed Invoke in SetData, so the two strings must stay equal.
    RegisterOperation("CheckUpgradeTutorials", [this] { CheckUpgradeTutorials(); });
}

void SummonUpgradeWindowStateController::SetData(const SummonUpgradeStateData& data) {
    stateData = data;
    if (stateData.isMaxLevel) {
        if (engine::Label* text = currentLevelText.Get()) text->SetText("MAX");
        Show(nextLevelTextObject, false);
        Show(arrowObject, false);
    } else {
        Show(nextLevelTextObject, true);
        Show(arrowObject, true);
        if (engine::Label* text = currentLevelText.Get()) text->SetText(std::to_string(stateData.currentLevel));
        if (engine::Label* text = nextLevelText.Get()) text->SetText(std::to_string(stateData.nextLevel));
    }
    // The old rows go before the refill. The map is keyed by rarity, so new entries would
    // otherwise replace the references while the old objects stayed on screen.
    for (auto& [rarity, row] : summonProbabilityItems)
        if (Code::UI::SummonProbabilityItemUI* view = row.Get()) engine::Destroy(&view->GetObject());
    summonProbabilityItems.clear();
    // Bar and button take turns: one flag shows the first and hides the second.
    if (engine::Slider* slider = upgradeTimerSlider.Get()) slider->GetObject().SetActive(stateData.shouldEnableSlider);
    if (WindowActionButton* button = upgradeButton.Get()) button->GetObject().SetActive(!stateData.shouldEnableSlider);
    for (const auto& row : stateData.summonProbabilityItems) {
        // Without a template name there are no chance rows, but the rest of the window is still
        // filled.
        if (summonItemTemplate.empty()) break;
        engine::SceneObject* object = engine::Templates::Instantiate(summonItemTemplate, summonItemParent.Get());
        auto* view = object->GetComponent<Code::UI::SummonProbabilityItemUI>();
        if (!view) continue;
        view->SetData(row);
        summonProbabilityItems[row.rarityType] = engine::Ref<Code::UI::SummonProbabilityItemUI>(view);
    }
    if (engine::Label* text = descriptionText.Get()) text->SetText(stateData.upgradeDescription);
    // Reads the stored copy, so it relies on the assignment at the top of SetData.
    UpdateButtonStatus();
    // Each SetData asks for the check again; the check returns early once the tutorial step is
    // completed.
    Invoke("CheckUpgradeTutorials", 0.5f);
}

void SummonUpgradeWindowStateController::UpdateButtonStatus() {
    WindowActionButton* button = upgradeButton.Get();
    // The top level is tested first and returns early. The price label is left as it was, since
    // the object for the cost is hidden.
    if (stateData.isUpgradeReachedMax) {
        if (button) button->RegisterClick(WindowAction::FloatingText, std::string("You reached max."), SoundClipType::Btn_Click);
        Show(upgradeCostObject, false);
        Show(upgradeButtonTextObject, false);
        Show(maxLevelButtonTextObject, true);
        return;
    }
    if (engine::Label* text = upgradeValueText.Get()) text->SetText(stateData.upgradeValueText);
    Show(upgradeCostObject, true);
    Show(upgradeButtonTextObject, true);
    Show(maxLevelButtonTextObject, false);
    if (!button) return;
    // A running upgrade outranks the coins: with isUpgradeEligible false and isUpgradeAffordable
    // true, the press still answers that an upgrade is running. Only an eligible and affordable
    // upgrade binds the real action.
    if (!stateData.isUpgradeEligible)
        button->RegisterClick(WindowAction::FloatingText, std::string("It's upgrading now."), SoundClipType::Btn_Click);
    else if (stateData.isUpgradeAffordable)
        button->RegisterClick(WindowAction::Upgrade, {}, SoundClipType::Btn_Click);
    else
        button->RegisterClick(WindowAction::FloatingText, std::string("You don't have enough money to upgrade."),
                              SoundClipType::Btn_Click);
}

void SummonUpgradeWindowStateController::UpdateButtonStatus(const SummonUpgradeStateData& data) {
    // Only these two fields are taken over. Eligibility and the top-level flag keep their values
    // from the last SetData, so a change in those needs a full SetData.
    stateData.isUpgradeAffordable = data.isUpgradeAffordable;
    stateData.upgradeValueText = data.upgradeValueText;
    UpdateButtonStatus();
}

void SummonUpgradeWindowStateController::UpdateUpgradeText(const std::string& text) {
    if (engine::Label* label = timeRemainingText.Get()) label->SetText(text);
}

void SummonUpgradeWindowStateController::UpdateProgressSlider(float value) {
    if (engine::Slider* slider = upgradeTimerSlider.Get()) slider->SetValue(value);
}

void SummonUpgradeWindowStateController::UpdateDescriptionText(const std::string& text) {
    if (engine::Label* label = descriptionText.Get()) label->SetText(text);
}

void SummonUpgradeWindowStateController::CheckUpgradeTutorials() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    auto* altar = main ? main->AltarManager() : nullptr;
    auto* wallet = main ? main->CurrencyManager() : nullptr;
    // The hint appears only when a press could succeed; otherwise the player would be led to a
    // button that refuses. The tests below mirror those made in SummonUpgradeWindowState::Upgrade.
    if (!tutorial || !altar || !wallet || tutorial->IsAltarUpgradeCompleted() || !altar->IsUpgradeable()) return;
    // The upgrade can be bought only when no upgrade runs and the top is not reached.
    if (!altar->CanStartUpgrade()) return;
    const auto* next = altar->GetNextData();
    if (!next || !wallet->HasCurrency(next->upgradePrice, CurrencyType::Coins)) return;
    // This darkening outlasts the method: ItemWindowTutorial::End removes it, called when Upgrade
    // completes the step or when the window exits.
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("Upgrading will give us \n better summons!", Code::Core::TutorialTextType::Lower);
    }
    if (engine::SceneObject* object = upgradeButtonObject.Get()) {
        // The button rises above the darkening so that it alone takes the press.
        Code::UI::TutorialLayer::Lift(object, true);
        if (auto* hand = Code::UI::TutorialHandController::Instance.Get())
            hand->ClickHand(object->GetTransform().GetPosition());
    }
}

}  // namespace Code::StateManagement
