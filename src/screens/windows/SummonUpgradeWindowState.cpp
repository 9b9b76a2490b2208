/*
 * Builds the record that the altar window shows and carries a purchase through. Entering
 * subscribes to coin changes and to the upgrade-completed event, then builds the record and hands
 * it to the view, which keeps its own copy, so later changes must be pushed again. A press on the
 * button returns through OnAction, where the conditions are checked anew before coins are taken.
 * SetDependencies has to run before OnEnter: without the managers there is no wallet subscription
 * and no record.
 */
#include "src/screens/windows/SummonUpgradeWindowState.h"

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/RarityType.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/RarityColors.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::RarityType;
using Code::Events::OnSummonTableUpgradeCompleted;
using Code::UI::Items::SummonProbabilityItemData;

namespace {

// Rarity value 1 reads tierChances[0]. Value 0 gives -1, which becomes a huge size_t and fails the
// bounds check, so it yields 0, as do a null row and a list that is too short.
float ChanceOf(const Code::Data::GameplayData::AltarStatsInstance* row, RarityType rarity) {
    const size_t index = static_cast<size_t>(static_cast<int32_t>(rarity) - 1);
    return row && index < row->tierChances.size() ? row->tierChances[index] : 0.f;
}

void ShowInfoLine(const std::string& text) {
    if (Code::UI::InfoTextPopup* popup = Code::UI::InfoTextPopup::Instance.Get()) popup->ActivateInfoTextPopup(text);
}

}  // namespace

SummonUpgradeWindowState::SummonUpgradeWindowState(WindowStateManager& stateManager)
    : CommonWindowState<SummonUpgradeWindowStateController>(stateManager) {
    Type = WindowStateType::SummonUpgrade;
}

// Covers a state destroyed while still subscribed: the wallet callback captures this, and the
// event bus was given it too.
SummonUpgradeWindowState::~SummonUpgradeWindowState() { Unsubscribe(); }

void SummonUpgradeWindowState::SetDependencies() {
    projectColors = Code::Data::GameplayData::ProjectColorCollection::Load();
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get()) {
        currencyManager = main->CurrencyManager();
        altarManager = main->AltarManager();
    }
}

void SummonUpgradeWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    Subscribe();
    InitPlatformStats();
}

void SummonUpgradeWindowState::OnExit(BaseWindowState* nextState, const Payload& data) {
    // The upgrade button of the tutorial step goes with the view; its darkening must too.
    Code::UI::ItemWindowTutorial::End(false);
    CommonWindowState::OnExit(nextState, data);
    Unsubscribe();
}

void SummonUpgradeWindowState::Subscribe() {
    // A second subscription would overwrite walletSubscription, and the first could then no longer
    // be removed.
    if (subscribed) return;
    if (currencyManager)
        walletSubscription = currencyManager->CurrencyCountChanged.Subscribe(
            [this](CurrencyType type, std::pair<int32_t, int32_t> counts) { OnCurrencyChanged(type, counts); });
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus)
        main->EventBus->Register<OnSummonTableUpgradeCompleted>(this, 0);
    subscribed = true;
}

void SummonUpgradeWindowState::Unsubscribe() {
    if (!subscribed) return;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // The cached pointer is used only if Main still hands out the same manager. The comparison
    // does not dereference it, so a manager that has been replaced is left alone.
    if (main && currencyManager && main->CurrencyManager() == currencyManager)
        currencyManager->CurrencyCountChanged.Unsubscribe(walletSubscription);
    if (main && main->EventBus) main->EventBus->Unregister<OnSummonTableUpgradeCompleted>(this);
    subscribed = false;
}

void SummonUpgradeWindowState::InitPlatformStats() {
    if (!altarManager) return;
    const auto* current = altarManager->GetCurrentData();
    const auto* next = altarManager->GetNextData();
    // Starting from an empty record keeps the rarity rows from piling up, since this method runs
    // again after each purchase attempt that gets as far as paying and after each completed
    // upgrade.
    stateData = SummonUpgradeStateData();
    stateData.currentLevel = current ? current->level : 0;
    stateData.isMaxLevel = altarManager->IsMaxLevel();
    stateData.nextLevel = stateData.isMaxLevel || !next ? 0 : next->level;
    // Rows follow the order of the enum's name table, and the enum name itself is the text shown.
    for (const auto& entry : engine::EnumNames<RarityType>::entries) {
        if (entry.value == RarityType::None) continue;
        SummonProbabilityItemData row;
        row.rarityType = entry.value;
        row.altarIcon = altarManager->GetAltarIcon(entry.value).value_or("");
        row.colorData = projectColors ? Code::UI::RarityColors::AltarColors(*projectColors, entry.value)
                                      : Code::UI::RarityColors::Neutral();
        row.rarityName = std::string(entry.name);
        row.currentProbability = ChanceOf(current, entry.value);
        row.isMax = stateData.isMaxLevel;
        row.nextProbability = stateData.isMaxLevel ? 0.f : ChanceOf(next, entry.value);
        stateData.summonProbabilityItems.push_back(std::move(row));
    }
    const bool upgrading = altarManager->IsUpgrading();
    stateData.shouldEnableSlider = upgrading;
    // A running upgrade takes precedence over the top-level text.
    if (upgrading) stateData.upgradeDescription = "Upgrade in progress";
    else if (stateData.isMaxLevel) stateData.upgradeDescription = "You've fully upgraded your platform!";
    else stateData.upgradeDescription = "Upgrade your platform to unlock new abilities and summons!";
    // Must come after isMaxLevel is set, because SetButtonStatus reads it to decide whether there
    // is a price to show.
    SetButtonStatus(stateData.isMaxLevel || !next ? 0 : next->upgradePrice);
    stateData.isUpgradeEligible = !upgrading;
    stateData.isUpgradeReachedMax = stateData.isMaxLevel;
    if (SummonUpgradeWindowStateController* view = WindowController.Get()) view->SetData(stateData);
}

void SummonUpgradeWindowState::SetButtonStatus(int32_t price) {
    const auto* next = altarManager ? altarManager->GetNextData() : nullptr;
    // Affordability is judged by the next level's own price; the price argument feeds only the
    // text. Without next-level data or a wallet it is false.
    stateData.isUpgradeAffordable = next && currencyManager && currencyManager->HasCurrency(next->upgradePrice, CurrencyType::Coins);
    if (stateData.isMaxLevel) {
        stateData.upgradeValueText.clear();
        return;
    }
    stateData.upgradeValueText = std::string(stateData.isUpgradeAffordable ? "<color=white>" : "<color=#FF4040>") +
                                 Code::Core::TextPrettifier::Prettify(static_cast<float>(price), false) + "</color>";
}

void SummonUpgradeWindowState::OnCurrencyChanged(CurrencyType, std::pair<int32_t, int32_t>) {
    if (!stateData.isUpgradeAffordable && !stateData.isMaxLevel) {
        const auto* next = altarManager ? altarManager->GetNextData() : nullptr;
        SetButtonStatus(next ? next->upgradePrice : 0);
    }
    // Passes on only the price text and affordability, so the chance rows stay; a full
    // InitPlatformStats would make the view destroy and remake them.
    if (SummonUpgradeWindowStateController* view = WindowController.Get()) view->UpdateButtonStatus(stateData);
}

void SummonUpgradeWindowState::OnUpdate() {
    // Countdown and bar are polled while an upgrade runs. Its end is handled in OnEvent, which
    // rebuilds the record.
    if (!altarManager || !altarManager->IsUpgrading()) return;
    if (SummonUpgradeWindowStateController* view = WindowController.Get()) {
        view->UpdateUpgradeText(altarManager->GetUpgradeRemainingDisplay());
        view->UpdateProgressSlider(altarManager->GetUpgradeProgress());
    }
}

void SummonUpgradeWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    if (action == WindowAction::FloatingText) {
        // The pointer form of any_cast gives null for another type instead of throwing. The
        // payload must therefore be a std::string; a bare string literal would show nothing.
        if (const auto* text = std::any_cast<std::string>(&data)) ShowInfoLine(*text);
    } else if (action == WindowAction::Upgrade) {
        Upgrade();
    }
}

void SummonUpgradeWindowState::Upgrade() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!altarManager || !currencyManager) return;
    // The tutorial step ends on the press itself, before the purchase is tried, so it counts as
    // completed even if a check below refuses the upgrade. Drop is the counterpart of the Lift in
    // the view's CheckUpgradeTutorials.
    if (auto* tutorial = main ? main->TutorialManager() : nullptr; tutorial && !tutorial->IsAltarUpgradeCompleted()) {
        tutorial->CompleteAltarUpgradeTutorial();
        Code::UI::ItemWindowTutorial::End(false);
        if (SummonUpgradeWindowStateController* view = WindowController.Get())
            Code::UI::TutorialLayer::Drop(view->upgradeButtonObject.Get());
    }
    // The altar is asked first: coins are taken only for an upgrade that starts.
    if (!altarManager->CanStartUpgrade()) {
        ShowInfoLine(altarManager->IsMaxLevel() ? "You reached max." : "It's upgrading now.");
        return;
    }
    const auto* next = altarManager->GetNextData();
    // SpendCurrency is both the check and the payment, so no separate HasCurrency call is needed.
    // On a refusal the record is rebuilt, which brings the button's binding and price colour up to
    // date.
    if (!next || !currencyManager->SpendCurrency(next->upgradePrice, CurrencyType::Coins)) {
        ShowInfoLine("You don't have enough money to upgrade.");
        InitPlatformStats();
        return;
    }
    altarManager->UpgradePlatform();
    // Rebuilding after the start lets IsUpgrading be read in its new state, which is what swaps
    // the button for the progress bar.
    InitPlatformStats();
}

void SummonUpgradeWindowState::OnEvent(Code::Core::IEvent& event) {
    // The level, chances and price all depend on the altar's level, so the whole record is
    // rebuilt.
    if (event.Is<OnSummonTableUpgradeCompleted>()) {
        engine::Log::Info("SummonUpgradeWindowState: the altar reached level {}", altarManager ? altarManager->CurrentLevel() : 0);
        InitPlatformStats();
    }
}

}  // namespace Code::StateManagement
