/*
 * Gathers what the hero window shows and carries out its upgrade, equip and unequip actions.
 * OnEnter takes the hero from the card in the payload, and InitState then turns the managers' rows
 * into one record, keeps it in stateData and hands it to the view. An upgrade runs InitState again
 * because the hero's row may have changed, while equip and unequip leave the window instead. All
 * three refresh the heroes page through the main game state manager. SetDependencies has to run
 * first, since both InitState and OnAction do nothing useful without the managers.
 */
#include "src/screens/windows/HeroInfoWindowState.h"

#include "engine/json/EnumNames.h"
#include "src/core/Main.h"
#include "src/core/TextHelper.h"
#include "src/core/TextPrettifier.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/HeroManager.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/HeroCards.h"

namespace Code::StateManagement {

using Code::Core::TextPrettifier;
using Code::Data::GameplayData::UnitType;
using Code::UI::Items::UnitCardItemData;

namespace {

// A stat now and, when there is a next row, the gain it brings in green.
std::string StatText(float base, float modifier, const Code::Data::GameplayData::HeroUpgradeInstance* next) {
    // Modifiers are fractions added to 1. With base 100, modifier 0.5 and a next modifier of 0.75,
    // now is 150, then is 175 and the green gain is 25. The gain is subtracted before formatting,
    // so it comes from the exact values and not from the shown ones.
    const float now = base * (modifier + 1.f);
    if (!next) return TextPrettifier::Prettify(now);
    const float then = base * (next->statModifier + 1.f);
    return TextPrettifier::Prettify(now) + " <size=120%><color=#B5E525>+" + TextPrettifier::Prettify(then - now) +
           "</color></size>";
}

void RefreshHeroPage() {
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->GameStateManager)
        main->GameStateManager->HandleGameAction(GameAction::Refresh);
}

}  // namespace

HeroInfoWindowState::HeroInfoWindowState(WindowStateManager& stateManager)
    : CommonWindowState<HeroInfoWindowStateController>(stateManager) {
    Type = WindowStateType::HeroInfo;
}

void HeroInfoWindowState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Without Main both managers stay null, which InitState and OnAction check for.
    if (!main) return;
    unitManager = main->UnitManager();
    heroManager = main->HeroManager();
}

void HeroInfoWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so an opening without a card skips the setup.
    const auto* card = std::any_cast<UnitCardItemData>(&data);
    if (!card) return;
    unitCardItemData = *card;
    heroType = card->heroType;
    InitState();
}

void HeroInfoWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    if (!heroManager) return;
    switch (action) {
        case WindowAction::Upgrade:
            heroManager->UpgradeHero(heroType);
            // Rereads the hero's row after the upgrade, so price, stats and the Upgrade or Evolve
            // text match the new level.
            InitState();
            RefreshHeroPage();
            break;
        case WindowAction::Equip: {
            Code::Core::Main* main = Code::Core::Main::Instance.Get();
            // The first equip finishes the hero tutorial. The view takes its spotlight off the
            // button here, while the window is still the current one.
            if (auto* tutorial = main ? main->TutorialManager() : nullptr; tutorial && !tutorial->IsHeroCompleted()) {
                tutorial->CompleteHeroTutorial();
                if (auto* view = WindowController.Get()) view->DisableTutorial();
            }
            heroManager->EquipHero(heroType);
            RefreshHeroPage();
            // Asks for no next window. The record is not rebuilt on this path, so its isDeckData
            // still says what it said at opening.
            StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
            break;
        }
        case WindowAction::Unequip:
            heroManager->UnequipHero(heroType);
            RefreshHeroPage();
            StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
            break;
        default:
            break;
    }
}

float HeroInfoWindowState::CooldownSeconds(const Code::Managers::UnitManager& units, UnitType hero, int32_t tier) {
    int32_t milliseconds = 0;
    // Sums whole milliseconds and converts once at the end: lower tiers of 1500 and 500 with an
    // own value of 1000 give 3.0 seconds. Null entries and missing rows add nothing.
    for (const auto& lower : units.GetPreviousTierUnitData(tier, hero))
        if (auto row = lower ? units.GetUnitData(lower->type, lower->tier) : nullptr) milliseconds += row->cooldownValue;
    if (auto own = units.GetUnitData(hero, tier)) milliseconds += own->cooldownValue;
    return static_cast<float>(milliseconds) / 1000.f;
}

void HeroInfoWindowState::InitState() {
    if (!heroManager || !unitManager) return;
    const auto* row = heroManager->GetCurrentUpgradeData(heroType);
    // A hero without a current row leaves the old record and the view as they are.
    if (!row) return;
    const auto* next = heroManager->GetNextTierUpgradeData(heroType);
    auto unit = unitManager->GetUnitData(row->Parent, row->Tier);
    auto nextTierUnit = unitManager->GetUnitData(row->Parent, row->Tier + 1);

    HeroInfoWindowInitialisationData record;
    record.unitName = unit ? unit->displayName : std::string();
    record.unitTier = row->Tier;
    record.unitRarity = row->Rarity;
    record.upgradeButtonText = "Upgrade";
    record.upgradeButtonIcon = unit ? std::string(engine::EnumToName(unit->type)) : std::string();
    // Evolving means that the next row belongs to another tier: tier 2 followed by tier 3 is an
    // evolve, tier 2 followed by tier 2 a plain upgrade. At the last row next is null, so the
    // button keeps the Upgrade text.
    record.isEvolve = next && next->Tier != row->Tier;
    if (record.isEvolve) record.upgradeButtonText = "Evolve";
    if (unit) {
        record.dps = StatText(unit->damage, row->statModifier, next);
        record.hp = StatText(unit->health, row->statModifier, next);
    }
    record.cd = TextPrettifier::Prettify(CooldownSeconds(*unitManager, row->Parent, row->Tier));

    record.specialAbility.abilityName = row->SpecialName;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const std::string format = main && main->SettingsManager() ? main->SettingsManager()->SkillFormatString() : std::string();
    // An evolve previews the next tier's upgrade text. If that tier has no unit row, the current
    // unit's description is used instead.
    if (record.isEvolve && nextTierUnit)
        record.specialAbility.abilityDescription =
            Code::Core::TextHelper::ReplaceFrWithFormattedValue(nextTierUnit->abilityDescriptionUpgrade, format);
    else if (unit)
        record.specialAbility.abilityDescription = Code::Core::TextHelper::ReplaceFrWithFormattedValue(unit->abilityDescription, format);
    if (unit) record.specialAbility.abilityIcon = heroManager->GetHeroAbilityIcon(unit->ability);
    record.unitType = row->Parent;

    UnitCardItemData card = HeroCards::HeroCard(heroType, unitCardItemData.heroColor);
    // The rebuilt card takes over the deck flag the window was opened with. Storing the card back
    // keeps that flag for the next rebuild after an upgrade.
    card.isDeckData = unitCardItemData.isDeckData;
    unitCardItemData = card;
    record.unitCard = card;
    record.price = row->Price;
    record.isDeckData = card.isDeckData;
    record.equipButtonText = record.isDeckData ? "Unequip" : "Equip";
    // The record is moved from here, so the view is filled from stateData and not from the local.
    stateData = std::move(record);
    if (auto* view = WindowController.Get()) view->SetData(stateData);
}

}  // namespace Code::StateManagement
