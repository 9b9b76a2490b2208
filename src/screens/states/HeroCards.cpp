/*
 * Fills hero card records from the managers reached through the global Main. Both builders work in
 * stages and return what they have so far when Main or the hero's upgrade row is missing, so a
 * caller gets a partly filled card instead of an error. The lock state is written before the row
 * is needed, which lets a hero without a row or an empty slot still show its unlock text.
 */
#include "src/screens/states/HeroCards.h"

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/core/Main.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/CurrencyType.h"
#include "src/progression/HeroManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::HeroUpgradeInstance;
using Code::UI::Items::UnitCardItemData;

namespace {

// The hero's enum number is used directly as a currency number, so both enums must keep equal
// values for the heroes; renumbering one would count the wrong currency. Without a wallet the
// count is 0.
int32_t OwnedCards(const Code::Managers::CurrencyManager* wallet, HeroCards::UnitType hero) {
    return wallet ? wallet->GetCurrencyCount(static_cast<CurrencyType>(static_cast<int32_t>(hero))) : 0;
}

}  // namespace

engine::Color HeroCards::HeroColor(const HeroColors& colors, UnitType hero) {
    auto it = colors.find(hero);
    if (it != colors.end()) return it->second;
    engine::Log::Warning("HeroCards: no colour for hero {}", engine::EnumToName(hero));
    return engine::Color::White();
}

UnitCardItemData HeroCards::HeroCard(UnitType hero, engine::Color heroColor) {
    engine::Log::Info("Generating hero card for {}", engine::EnumToName(hero));
    UnitCardItemData card;
    card.heroType = hero;
    card.heroColor = heroColor;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return card;
    const auto* heroes = main->HeroManager();
    const auto* units = main->UnitManager();
    const auto* unlocks = main->UnlockManager();
    const std::string name(engine::EnumToName(hero));
    // Unlocks are looked up by the enumerator's name, so renaming a hero in the enum changes the
    // key.
    card.isUnlocked = unlocks && unlocks->IsUnitUnlocked(name);
    if (!card.isUnlocked && unlocks) card.lockedText = unlocks->GetUnitUnlockText(hero);
    const HeroUpgradeInstance* row = heroes ? heroes->GetCurrentUpgradeData(hero) : nullptr;
    if (!row) return card;
    auto unit = units ? units->GetUnitData(hero, row->Tier) : nullptr;
    card.heroCategory = row->Category;
    card.heroLevel = row->Level;
    // A unit can only have come from units, so units needs no second null check.
    if (unit) card.heroIcon = units->GetUnitIconByName(unit->visual);
    card.upgradeData = *row;
    card.rarity = row->Rarity;
    card.requiredAmount = row->Price;
    card.totalOwned = OwnedCards(main->CurrencyManager(), hero);
    card.isUpgradeable = heroes->IsHeroUpgradeable(hero);
    return card;
}

UnitCardItemData HeroCards::DeckSlot(const std::string& slotKey, const HeroUpgradeInstance* row, const HeroColors& colors) {
    UnitCardItemData card;
    card.isDeckData = true;
    card.isEmpty = row == nullptr;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return card;
    const auto* unlocks = main->UnlockManager();
    card.isUnlocked = unlocks && unlocks->IsFeatureAvailable(slotKey);
    // Filled for an open slot too, unlike in HeroCard, so isUnlocked decides whether the text
    // applies.
    card.lockedText = unlocks ? unlocks->GetMetaFeatureUnlockText(slotKey) : std::string();
    if (!row) return card;
    const auto* units = main->UnitManager();
    auto unit = units ? units->GetUnitData(row->Parent, row->Tier) : nullptr;
    // The unit's own type wins over the row's parent, and the icon, colour, card count and upgrade
    // check below all follow this choice.
    const UnitType hero = unit ? unit->type : row->Parent;
    card.heroType = hero;
    card.heroCategory = row->Category;
    card.heroLevel = row->Level;
    if (units) card.heroIcon = units->GetUnitIconByTypeId(hero, row->Tier);
    card.heroColor = HeroColor(colors, hero);
    card.upgradeData = *row;
    card.rarity = row->Rarity;
    card.requiredAmount = row->Price;
    card.totalOwned = OwnedCards(main->CurrencyManager(), hero);
    card.isUpgradeable = main->HeroManager() && main->HeroManager()->IsHeroUpgradeable(hero);
    return card;
}

}  // namespace Code::StateManagement
