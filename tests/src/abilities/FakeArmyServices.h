/*
 * Answers the army systems' questions from public fields: rows, cards and chances are looked up by
 * plain scans, and tier, level and offset come back as the test set them. Unit rows are handed out
 * shared, so a test's later edit reaches whoever holds the row, while cards go out as copies.
 * SaveItem only appends to saved, which lets a test read what a roll stored. MakeCard builds the
 * cards the tests put in.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/abilities/IArmyServices.h"
#include "src/data/instances/AltarStatsInstance.h"

namespace abilitiestest {

using namespace Code::Data::GameplayData;

// A catalogue, altar and gates a test sets up by hand.
class FakeArmyServices : public Code::Systems::IArmyServices {
public:
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units.find(id);
        return it == units.end() ? nullptr : it->second;
    }
    // The map is walked in ascending id, so of two rows with the same type and tier the lower id
    // is returned.
    std::shared_ptr<UnitInstance> GetUnitData(UnitType type, int32_t tier) const override {
        for (const auto& [id, unit] : units)
            if (unit->type == type && unit->tier == tier) return unit;
        return nullptr;
    }
    std::vector<std::shared_ptr<UnitInstance>> GetPreviousTierUnitData(int32_t tier, UnitType type) const override {
        std::vector<std::shared_ptr<UnitInstance>> rows;
        for (const auto& [id, unit] : units)
            if (unit->type == type && unit->tier < tier) rows.push_back(unit);
        return rows;
    }
    std::shared_ptr<ItemInstance> GetInitialItem() const override {
        return initialItem ? std::make_shared<ItemInstance>(*initialItem) : nullptr;
    }
    std::vector<Code::Systems::ItemTypeChance> GetItemChances() const override { return chances; }
    // The unlocked map plays no part here: a type is listed once per chance row if some card of it
    // has the tier. With the card roll's catalogue, tier 3 gives RangedBuff and MagicUnit, in the
    // order of chances.
    std::vector<ItemType> GetUnlockedItemTypes(int32_t tier) const override {
        std::vector<ItemType> types;
        for (const auto& chance : chances)
            for (const auto& card : cards)
                if (card.type == chance.itemType && card.tier == tier) {
                    types.push_back(card.type);
                    break;
                }
        return types;
    }
    std::shared_ptr<ItemInstance> GetItem(ItemType type, int32_t tier) override {
        for (const auto& card : cards)
            if (card.type == type && card.tier == tier) return std::make_shared<ItemInstance>(card);
        return nullptr;
    }
    void SaveItem(const ItemInstance& item) override { saved.push_back(item); }
    // The key's presence decides and the stored bool is not read, so a type is locked by leaving
    // it out of the map.
    bool IsItemUnlocked(ItemType type) const override { return unlocked.count(type) > 0; }
    const AltarStatsInstance* GetCurrentAltarData() const override { return &altar; }
    int32_t GetRandomTier() override { return tier; }
    int32_t GetItemLevelsData(RarityType) override { return rawLevel; }
    std::string CurrentStageName() const override { return "Stage 1"; }
    int32_t GetLevelOffset(ItemType) const override { return offset; }
    int32_t MaxItemLvl() const override { return 10; }
    int32_t abilityResetCD = 1500;
    int32_t AbilityResetCD() const override { return abilityResetCD; }
    const ITalentValueSource* Talents() const override { return talents; }
    const IHeroUpgradeSource* Heroes() const override { return nullptr; }
    std::vector<Code::Systems::DeckHero> GetDeckUnits() const override { return deck; }
    void PlaySound(SoundClipType) override {}

    std::map<int32_t, std::shared_ptr<UnitInstance>> units;
    std::shared_ptr<ItemInstance> initialItem;
    std::vector<Code::Systems::ItemTypeChance> chances;
    std::vector<ItemInstance> cards;
    std::vector<ItemInstance> saved;
    std::map<ItemType, bool> unlocked;
    AltarStatsInstance altar;
    int32_t tier = 1;
    // With offset 2 these defaults give a rolled card level 7 - 2 = 5; a raw level of 2 would give
    // 0, which the roll raises to 1.
    int32_t rawLevel = 7;
    int32_t offset = 2;
    const ITalentValueSource* talents = nullptr;
    std::vector<Code::Systems::DeckHero> deck;
};

// The modifier is stored as given, even outside the 0.1 to 1 band set below; the tests pass 0 and
// 1.5.
inline ItemInstance MakeCard(int32_t id, ItemType type, ActionType action, UnitCategory target, int32_t tier = 1,
                             int32_t actionValue = 0, float statModifier = 0.f) {
    ItemInstance card;
    card.id = id;
    card.type = type;
    card.name = "Card " + std::to_string(id);
    card.actionType = action;
    card.target = target;
    card.tier = tier;
    card.actionValue = actionValue;
    card.statModifierMin = 0.1f;
    card.statModifierMax = 1.f;
    card.level = 1;
    card.statModifier = statModifier;
    return card;
}

}  // namespace abilitiestest
