/*
 * Runs the heroes page by rebuilding its whole record from the managers on entry, on refresh and
 * after an upgrade or equip press, then handing it to the view. Actions arrive in OnAction, which
 * changes the page, opens the hero window or alters the heroes. A press that achieves nothing is
 * answered with a line of text, sent out as an action and displayed by the FloatingInfoLine case.
 * SetDependencies has to supply the managers first, since without the hero manager neither the
 * actions nor the rebuild do anything here.
 */
#include "src/screens/states/HeroState.h"

#include <algorithm>

#include "src/battle/MainGameplaySystem.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/HeroManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/HeroCards.h"
#include "src/widgets/InfoTextPopup.h"

namespace Code::StateManagement {

using Code::UI::Items::UnitCardItemData;

namespace {

constexpr const char* kNoUpgrade = "You don't have upgrade.";
constexpr const char* kNoDeckSlot = "No deck slot is open yet.";
constexpr const char* kNoHero = "No hero is unlocked yet.";
constexpr const char* kDeckIsBest = "Your best heroes are in the deck.";

}  // namespace

HeroState::HeroState(GameStateManager& stateManager) : CommonGameState<HeroController>(stateManager) {
    Type = GameStateType::Hero;
    Name = "HeroState";
}

void HeroState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    heroManager = main->HeroManager();
    unitManager = main->UnitManager();
    unlockManager = main->UnlockManager();
    currencyManager = main->CurrencyManager();
    projectColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
}

void HeroState::OnEnter(BaseGameState* previousState, const Payload& data) {
    CommonGameState::OnEnter(previousState, data);
    ShowBottomPanel(true);
    // Built anew on each entry, because levels, cards and unlocks can change while another page is
    // shown.
    GenerateStateData();
}

void HeroState::OnExit(BaseGameState* nextState, const Payload& data) { CommonGameState::OnExit(nextState, data); }

void HeroState::OnAction(GameAction action, const Payload& data) {
    BaseGameState::OnAction(action, data);
    // The base class has already seen the action; only this page's own handling is skipped before
    // entry or without heroes.
    if (!entered_ || !heroManager) return;
    auto* machine = static_cast<GameStateManager*>(StateManager);
    HeroController* view = Controller.Get();
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    switch (action) {
        case GameAction::MainGameplay:
            machine->ChangeState(GameStateType::MainGameplay, {});
            break;
        case GameAction::Refresh:
            GenerateStateData();
            break;
        case GameAction::FloatingInfoLine:
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // payload that isn't exactly std::string, such as a plain literal, shows nothing.
            if (const auto* text = std::any_cast<std::string>(&data)) ShowLine(*text);
            break;
        case GameAction::Upgrade: {
            auto* tutorial = main ? main->TutorialManager() : nullptr;
            // The tutorial step counts the press itself, so it completes even when the check below
            // finds nothing to upgrade.
            if (tutorial && tutorial->IsDungeonHeroCompletedFirstStep() && !tutorial->IsDungeonHeroCompletedSecondStep()) {
                tutorial->CompleteDungeonHeroTutorialSecondStep();
                if (view) view->DisableTutorial();
            }
            // Tests the flag of the last record built, so the answer agrees with what the view was
            // given.
            if (!heroStateData.hasUpgrade) {
                SayWhyNot(kNoUpgrade);
                break;
            }
            heroManager->UpgradeAll();
            GenerateStateData();
            break;
        }
        case GameAction::DungeonsSelection:
            machine->ChangeState(GameStateType::DungeonsSelection, {});
            break;
        case GameAction::UnitInfo:
            if (view) view->DisableTutorial();
            if (main && main->WindowStateManager) main->WindowStateManager->ChangeState(WindowStateType::HeroInfo, data);
            break;
        case GameAction::Equip: {
            // A copy, not a reference: EquipBest works on this same deck, and a reference would
            // compare equal to itself afterwards.
            const std::vector<HeroCards::UnitType> before = heroManager->heroSaveData.deckUnits;
            heroManager->EquipBest(false);
            GenerateStateData();
            // A press that leaves the deck as it was says why.
            if (heroManager->heroSaveData.deckUnits == before) SayWhyNot(EquipBestRefusal());
            break;
        }
        case GameAction::Talents:
            machine->ChangeState(GameStateType::Talents, {});
            break;
        default:
            break;
    }
}

// Uses the view's own position when it has one, otherwise the popup's default placement; without a
// popup the text is dropped.
void HeroState::ShowLine(const std::string& text) const {
    auto* popup = Code::UI::InfoTextPopup::Instance.Get();
    if (!popup) return;
    const HeroController* view = Controller.Get();
    if (view && view->infoLinePosition) popup->ActivateInfoTextPopupAt(text, *view->infoLinePosition);
    else popup->ActivateInfoTextPopup(text);
}

// Sent as the page's buttons send their lines, so that it reaches whoever follows the actions.
void HeroState::SayWhyNot(const std::string& text) {
    // The text travels as std::string, the type the FloatingInfoLine case casts to.
    static_cast<GameStateManager*>(StateManager)->HandleGameAction(GameAction::FloatingInfoLine, text);
}

// Checks the most basic obstacle first: no open slot, then no unlocked hero, and only then a deck
// that is already the best.
std::string HeroState::EquipBestRefusal() const {
    if (unlockManager->GetUnlockSlotCount() <= 0) {
        std::string condition = unlockManager->GetMetaFeatureUnlockText("FirstSlot");
        // The unlock text may span lines, but here it starts a sentence: "Clear\nstage 3" would
        // become "Clear stage 3 to open a deck slot."
        std::replace(condition.begin(), condition.end(), '\n', ' ');
        return condition.empty() ? std::string(kNoDeckSlot) : condition + " to open a deck slot.";
    }
    if (heroManager->GetUnlockedHeroes().empty()) return kNoHero;
    return kDeckIsBest;
}

bool HeroState::AnyHeroUpgradeable() const {
    for (HeroCards::UnitType hero : heroManager->GetUnitCategories())
        if (heroManager->IsHeroUpgradeable(hero)) return true;
    return false;
}

// With a manager missing, it returns early and the view keeps its previous record.
void HeroState::GenerateStateData() {
    if (!heroManager || !unitManager || !unlockManager) return;
    HeroStateData record;
    const std::vector<const Code::Data::GameplayData::HeroUpgradeInstance*> deck = heroManager->GetDeckUnits();
    // The page has four slots whatever the deck's length: with two deck entries, the third and
    // fourth slots get a null row and become empty cards.
    for (size_t i = 0; i < 4; ++i)
        record.deckCards.push_back(HeroCards::DeckSlot(HeroCards::kSlotKeys[i], i < deck.size() ? deck[i] : nullptr,
                                                       projectColorCollection.heroColors));

    float power = 0.f;
    // Starts from the battle's regular units, or 0 without a battle, and adds each placed hero:
    // 100 with heroes of 40 and 25 gives 165.
    if (auto* battle = Code::Systems::MainGameplaySystem::Instance.Get()) power = battle->currentRegularUnitsCombatPower;
    for (const UnitCardItemData& slot : record.deckCards) {
        if (slot.isEmpty) continue;
        const auto* row = heroManager->GetCurrentUpgradeData(slot.heroType);
        auto unit = row ? unitManager->GetUnitData(slot.heroType, row->Tier) : nullptr;
        if (unit) power += unit->GetCombatPower(row->statModifier);
    }
    record.combatText = Code::Core::TextPrettifier::Prettify(power);

    for (HeroCards::UnitType hero : heroManager->GetUnitCategories())
        record.unitCards.push_back(HeroCards::HeroCard(hero, HeroCards::HeroColor(projectColorCollection.heroColors, hero)));
    // Orders heroes by unlock value; the stable sort keeps ties in category order, so values 3, 1,
    // 3 put the second hero first and leave the other two as they were.
    std::stable_sort(record.unitCards.begin(), record.unitCards.end(), [this](const UnitCardItemData& a, const UnitCardItemData& b) {
        return unlockManager->GetUnlockValue(a.heroType) < unlockManager->GetUnlockValue(b.heroType);
    });
    // The button tells what upgrade-all would do. The red dot of the heroes tab waits for its
    // own feature; the page's button does not, as the hero window upgrades without it.
    record.hasUpgrade = AnyHeroUpgradeable();
    // The record replaces the old one only once complete, and is kept even without a view because
    // the Upgrade action reads hasUpgrade from it.
    heroStateData = std::move(record);
    if (HeroController* view = Controller.Get()) view->SetData(heroStateData);
}

}  // namespace Code::StateManagement
