/*
 * Groups the hero upgrade rows into one ladder per hero and moves each hero's saved level along
 * it, paid in the currency that shares the hero's enum number. Init builds the ladders, loads or
 * creates the record and reopens the slots its deck needs; the other methods combine ladders and
 * record, so they need Init first. Public calls that change a level, the deck or an unlock mark
 * write the record themselves, while the private Upgrade leaves that to its callers. Rows are
 * handed out as pointers into the ladders, which therefore must not change after Init.
 */
#include "src/progression/HeroManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/RandomGenerator.h"
#include "src/data/collections/AbilityIconCollection.h"
#include "src/data/collections/HeroUpgradeCollection.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SoundManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"

namespace Code::Managers {

using Code::Data::GameplayData::AbilityIconCollection;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::HeroUpgradeCollection;

const std::vector<HeroManager::UnitType>& HeroManager::AllHeroes() {
    static const std::vector<UnitType> heroes{
        UnitType::Hunter,   UnitType::Knight,      UnitType::Commander, UnitType::Catapult, UnitType::Ballista,
        UnitType::Pope,     UnitType::BladeRunner, UnitType::Infernal,  UnitType::DruidKing, UnitType::Arcane,
        UnitType::Zeus,     UnitType::IceCube,     UnitType::Spartan,   UnitType::Pirate};
    return heroes;
}

void HeroManager::Init() {
    const HeroUpgradeCollection upgrades = HeroUpgradeCollection::Load();
    const AbilityIconCollection icons = AbilityIconCollection::Load();
    for (const auto& row : upgrades.heroUpgradeCollection) {
        // The ladder is created by the first row of a hero, and only then is the hero listed, so
        // heroCategories holds no duplicates however the rows are mixed. Rows keep their data
        // order, which RowByOffset relies on.
        auto [ladder, added] = heroUpgradeInstances.try_emplace(row.Parent);
        if (added) heroCategories.push_back(row.Parent);
        ladder->second.emplace_back(row);
    }
    // An icon whose name matches no PassiveAbility is left out.
    for (const auto& [name, sprite] : icons.abilityIcons)
        if (auto ability = engine::EnumFromName<PassiveAbility>(name)) heroAbilityIcons[*ability] = sprite;

    auto loaded = SavedRecord::Read<HeroSaveData>(SaveKey, "HeroManager");
    // A record that loads but holds no heroes counts as none: it is replaced whole, its deck
    // included.
    if (loaded.state == SavedRecord::State::Loaded && !loaded.record->metaData.empty()) {
        heroSaveData = std::move(*loaded.record);
    } else {
        heroSaveData = HeroSaveData(AllHeroes());
    }
    // Reads the deck, so it has to come after the record is in place.
    KeepDeckSlotsOpen();
}

// A hero could only be equipped into an open slot, so a deck slot that holds a hero but whose
// gate is shut at start (an unlock from the developer menu made by a build that did not record
// it) had been open: it is recorded as open again, and the hero keeps its place.
void HeroManager::KeepDeckSlotsOpen() {
    if (!unlockManager_) return;
    // Deck position i belongs to slot key i; the smaller size keeps both lookups in range when the
    // deck is longer than the list of slots.
    const size_t held = std::min(heroSaveData.deckUnits.size(), std::size(UnlockManager::HeroSlotKeys));
    for (size_t i = 0; i < held; ++i) {
        const char* slot = UnlockManager::HeroSlotKeys[i];
        if (unlockManager_->IsFeatureAvailable(slot)) continue;
        engine::Log::Warning("HeroManager: {} holds the deck slot {}, whose unlock was not recorded; the slot stays open",
                             engine::EnumToName(heroSaveData.deckUnits[i]), slot);
        unlockManager_->RecordHeroSlotUnlock(slot);
    }
}

void HeroManager::SaveData() const { SavedRecord::Write(SaveKey, heroSaveData, true); }

// Gives rows only for a hero that is in the saved record and has at least one row. Callers rely on
// both: after a non-null result they use Find(hero) unchecked and may take the last row.
const std::vector<HeroManager::HeroUpgradeInstance>* HeroManager::Ladder(UnitType hero) const {
    if (!heroSaveData.metaData.Contains(hero)) return nullptr;
    auto it = heroUpgradeInstances.find(hero);
    return it == heroUpgradeInstances.end() || it->second.empty() ? nullptr : &it->second;
}

// Matches the saved level exactly and, unlike RowByOffset, never falls back to a row's position.
const HeroManager::HeroUpgradeInstance* HeroManager::CurrentRow(UnitType hero) const {
    const auto* ladder = Ladder(hero);
    if (!ladder) return nullptr;
    const int32_t level = heroSaveData.metaData.Find(hero)->Level;
    for (const auto& row : *ladder)
        if (row.Level == level) return &row;
    return nullptr;
}

// Picks the row with the smallest level above the saved one, so gaps in the levels are allowed.
// With rows 1, 2 and 5, a hero at level 2 gets row 5; at level 5 it gets row 5 again, now marked
// complete. A hero without a ladder gets a null row that is not marked complete, so callers test
// the row first.
HeroManager::NextRow HeroManager::GetNextRow(UnitType hero) const {
    const auto* ladder = Ladder(hero);
    if (!ladder) return {};
    const int32_t level = heroSaveData.metaData.Find(hero)->Level;
    std::vector<const HeroUpgradeInstance*> ordered;
    for (const auto& row : *ladder) ordered.push_back(&row);
    // Sorts pointers rather than the ladder itself, whose data order must stay; rows of equal
    // level keep that order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const HeroUpgradeInstance* a, const HeroUpgradeInstance* b) { return a->Level < b->Level; });
    for (const auto* row : ordered)
        if (row->Level > level) return {row, false};
    return {ordered.back(), true};
}

// Looks for the level first and then falls back to the position in the ladder. With rows 1, 2 and
// 5, level 2 and offset 1 give target 3: no row has that level, so the third row, level 5, is
// returned. Target 4 lies past the end and gives nullptr.
const HeroManager::HeroUpgradeInstance* HeroManager::RowByOffset(UnitType hero, int32_t offset) const {
    const auto* ladder = Ladder(hero);
    if (!ladder) return nullptr;
    const int32_t target = heroSaveData.metaData.Find(hero)->Level + offset;
    // Also keeps target - 1 below from turning negative and wrapping in the cast to size_t.
    if (target <= 0) return nullptr;
    for (const auto& row : *ladder)
        if (row.Level == target) return &row;
    if (static_cast<size_t>(target - 1) < ladder->size()) return &(*ladder)[static_cast<size_t>(target - 1)];
    return nullptr;
}

const HeroManager::HeroUpgradeInstance* HeroManager::GetCurrentUpgradeData(UnitType category) const {
    return RowByOffset(category, 0);
}

const HeroManager::HeroUpgradeInstance* HeroManager::GetNextTierUpgradeData(UnitType category) const {
    return RowByOffset(category, 1);
}

std::vector<const HeroManager::HeroUpgradeInstance*> HeroManager::GetDeckUnits() const {
    std::vector<const HeroUpgradeInstance*> rows;
    for (UnitType hero : heroSaveData.deckUnits) rows.push_back(RowByOffset(hero, 0));
    return rows;
}

// The price stands on the row the hero is leaving, not on the one it reaches. Only a saved level
// without a row of its own takes the price of the next row; without a ladder the result is 0.
int32_t HeroManager::UpgradePrice(UnitType hero) const {
    if (const auto* current = CurrentRow(hero)) return current->Price;
    const NextRow next = GetNextRow(hero);
    return next.row ? next.row->Price : 0;
}

bool HeroManager::IsHeroUpgradeable(UnitType category) const {
    const NextRow next = GetNextRow(category);
    if (!next.row || next.complete || !currencyManager_) return false;
    // The cast needs UnitType and CurrencyType to give a hero and its currency the same number;
    // Upgrade spends through the same cast.
    return currencyManager_->HasCurrency(UpgradePrice(category), static_cast<CurrencyType>(category));
}

bool HeroManager::Upgrade(UnitType hero) {
    if (!IsHeroUpgradeable(hero)) return false;
    // Price and next row both depend on the saved level, so they are taken before it changes; read
    // afterwards, the price would be that of the new level.
    const int32_t price = UpgradePrice(hero);
    const HeroUpgradeInstance* next = GetNextRow(hero).row;
    // Not null here: IsHeroUpgradeable has already found a ladder, which requires a saved entry.
    HeroData* data = heroSaveData.metaData.Find(hero);
    data->Level = next->Level;
    data->Tier = next->Tier;
    currencyManager_->SpendCurrency(price, static_cast<CurrencyType>(hero));
    return true;
}

void HeroManager::UpgradeHero(UnitType heroType) {
    if (!Upgrade(heroType)) return;
    SoundManager::OnPlaySound.Publish(Code::Data::GameplayData::SoundClipType::TalentUpgrade, std::nullopt);
    SaveData();
}

void HeroManager::UpgradeAll() {
    // Each hero rises one level at most per call, and a single save after the loop covers them
    // all.
    for (UnitType hero : heroCategories) Upgrade(hero);
    SoundManager::OnPlaySound.Publish(Code::Data::GameplayData::SoundClipType::TalentUpgrade, std::nullopt);
    SaveData();
}

bool HeroManager::AnyUnitUpgradeAffordable() const {
    if (!unlockManager_ || !unlockManager_->IsFeatureAvailable("MetaUpgrade")) return false;
    for (UnitType hero : heroCategories)
        if (IsHeroUpgradeable(hero)) return true;
    return false;
}

std::vector<HeroManager::UnitType> HeroManager::GetUnlockedHeroes() const {
    std::vector<UnitType> heroes;
    // Asks the unlock manager by the hero's enum name, not the record's IsUnlocked mark. Without
    // an unlock manager, every hero that has rows is returned.
    for (UnitType hero : heroCategories)
        if (!unlockManager_ || unlockManager_->IsHeroUnlocked(engine::EnumToName(hero))) heroes.push_back(hero);
    return heroes;
}

int32_t HeroManager::SlotCount() const { return unlockManager_ ? unlockManager_->GetUnlockSlotCount() : 0; }

void HeroManager::EquipHero(UnitType equippedHeroType) {
    engine::Log::Info("HeroManager: EquipHero: {}", engine::EnumToName(equippedHeroType));
    auto& deck = heroSaveData.deckUnits;
    if (std::find(deck.begin(), deck.end(), equippedHeroType) != deck.end()) return;
    const int32_t slots = SlotCount();
    // Must come before the size check: with no slots, an empty deck would count as full and
    // pop_back would run on an empty vector.
    if (slots <= 0) {
        engine::Log::Warning("HeroManager: no hero slot is unlocked; {} is not equipped",
                             engine::EnumToName(equippedHeroType));
        return;
    }
    // A full deck gives up its last hero: with three slots, equipping D into A, B, C leaves A, B,
    // D.
    if (static_cast<int32_t>(deck.size()) >= slots) deck.pop_back();
    deck.push_back(equippedHeroType);
    SaveData();
}

void HeroManager::UnequipHero(UnitType unequippedHeroType) {
    engine::Log::Info("HeroManager: UnequipHero: {}", engine::EnumToName(unequippedHeroType));
    auto& deck = heroSaveData.deckUnits;
    auto it = std::find(deck.begin(), deck.end(), unequippedHeroType);
    if (it == deck.end()) return;
    // Later heroes move up one position, so they also move to an earlier slot.
    deck.erase(it);
    SaveData();
}

// Replaces the whole deck with unlocked heroes, either shuffled or strongest first, cut to the
// open slots. With powers A 50, B 80, C 80 and two slots, the deck becomes B, C.
void HeroManager::EquipBest(bool isRandom) {
    std::vector<UnitType> heroes = GetUnlockedHeroes();
    if (isRandom) {
        engine::RandomGenerator random = engine::RandomGenerator::FromClock();
        // Shuffles from the back: each round swaps a random hero among the first n into place n -
        // 1, which later rounds leave alone. Lists of none or one skip the loop.
        for (size_t n = heroes.size(); n >= 2; --n) {
            const size_t k = static_cast<size_t>(random.Next(static_cast<int32_t>(n)));
            std::swap(heroes[k], heroes[n - 1]);
        }
    } else {
        std::vector<std::pair<UnitType, float>> powers;
        for (UnitType hero : heroes) {
            // A hero without a row at its exact level, or without unit data for its tier, keeps
            // power 0.
            float power = 0.f;
            const HeroUpgradeInstance* row = CurrentRow(hero);
            auto unit = row && unitManager_ ? unitManager_->GetUnitData(hero, row->Tier) : nullptr;
            if (unit) power = unit->GetCombatPower(row->statModifier);
            powers.emplace_back(hero, power);
        }
        // Stable, so heroes of equal power stay in category order and the choice is repeatable.
        std::stable_sort(powers.begin(), powers.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (size_t i = 0; i < powers.size(); ++i) heroes[i] = powers[i].first;
    }
    // A negative count would become a huge size_t and leave the deck uncut.
    const size_t slots = static_cast<size_t>(std::max(SlotCount(), 0));
    if (heroes.size() > slots) heroes.resize(slots);
    heroSaveData.deckUnits = std::move(heroes);
    SaveData();
}

std::optional<std::string> HeroManager::GetHeroAbilityIcon(PassiveAbility ability) const {
    auto it = heroAbilityIcons.find(ability);
    if (it == heroAbilityIcons.end()) return std::nullopt;
    return it->second;
}

// Reads the mark in the hero's own record, which is separate from the unlock manager's answer used
// by GetUnlockedHeroes. A hero missing from the record counts as locked.
bool HeroManager::IsHeroUnlocked(HeroType type) const {
    const HeroData* data = heroSaveData.metaData.Find(static_cast<UnitType>(type));
    return data && data->IsUnlocked;
}

void HeroManager::UnlockHero(HeroType type) {
    HeroData* data = heroSaveData.metaData.Find(static_cast<UnitType>(type));
    if (!data) {
        engine::Log::Warning("HeroManager: {} is not in the hero record", engine::EnumToName(type));
        return;
    }
    data->IsUnlocked = true;
    SaveData();
}

}  // namespace Code::Managers
