/*
 * Loads the item card catalogue, its icons and the type weights, and answers which cards a summon
 * may draw. A summon asks GetUnlockedItemTypes for the types worth rolling at a tier, then GetItem
 * for a weighted card of the rolled type; both filter through IsUnlocked, so locked cards stay
 * out. Init has to run before any query, because it fills the catalogue and reads the saved
 * record. The methods that change the pending card or the seen cards write the whole record back
 * at once.
 */
#include "src/progression/ItemManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/core/RandomItem.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/collections/UnitIconCollection.h"
#include "src/data/collections/UtilityCardIconCollection.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"

namespace Code::Managers {

using namespace Code::Data::GameplayData;

namespace {

// "MeleeUnit_Soldier": the key a card is remembered under once seen.
std::string SeenKey(const ItemInstance& item) {
    // Neither id nor tier is part of the key, so cards that share a type and a name count as one
    // seen card.
    return fmt::format("{}_{}", engine::EnumToName(item.type), item.name);
}

}  // namespace

void ItemManager::Init() {
    const ItemCollection catalogue = ItemCollection::Load();
    const UtilityCardIconCollection utilityIcons = UtilityCardIconCollection::Load();
    const UnitIconCollection unitIcons = UnitIconCollection::Load();

    itemIcons = utilityIcons.utilityCardIcons;
    // Unit icons go in second, so a unit sprite replaces a utility sprite stored under the same
    // name.
    for (const auto& [name, sprite] : unitIcons.unitIcons) itemIcons[name] = sprite;

    rawItems.clear();
    items.clear();
    for (const ItemData& row : catalogue.itemsSourceData) {
        rawItems[row.id] = row;
        items.Set(row.id, ItemInstance(row));
    }

    itemChances.clear();
    // Without settings the weight list stays empty, and GetUnlockedItemTypes then returns no type
    // for any tier.
    if (settingsManager_) {
        const SettingsManager& s = *settingsManager_;
        const std::pair<ItemType, int32_t> weights[] = {
            {ItemType::MeleeGem, s.MeleeGemDropWeight()},       {ItemType::MeleeUnit, s.MeleeUnitDropWeight()},
            {ItemType::MeleeBuff, s.MeleeUtilityDropWeight()},  {ItemType::RangedGem, s.RangedGemDropWeight()},
            {ItemType::RangedUnit, s.RangedUnitDropWeight()},   {ItemType::RangedBuff, s.RangedUtilityDropWeight()},
            {ItemType::MagicGem, s.MagicGemDropWeight()},       {ItemType::MagicUnit, s.MagicUnitDropWeight()},
            {ItemType::MagicBuff, s.MagicUtilityDropWeight()},  {ItemType::SupportGem, s.SupportGemDropWeight()},
            {ItemType::SupportUnit, s.SupportUnitDropWeight()}, {ItemType::SupportBuff, s.SupportUtilityDropWight()},
            {ItemType::Blessing, s.BlessingDropWeight()}};
        for (const auto& [type, weight] : weights) itemChances.emplace_back(type, static_cast<float>(weight));
    }

    LoadSaveData();
}

void ItemManager::LoadSaveData() {
    // A missing record and one that does not read (kept aside by the reader) both start a new
    // one, which is written at its first change.
    auto loaded = SavedRecord::Read<ItemSaveData>(SaveKey, "ItemManager");
    itemSaveData = loaded.state == SavedRecord::State::Loaded ? std::move(*loaded.record) : ItemSaveData();
}

// A card counts as a unit card when its actionValue finds a unit, whatever its item type says;
// that unit's gate then decides alone. Any other card is asked for as a buff, under its type and
// action type joined by an underscore. With no unlock manager every card is locked.
bool ItemManager::IsUnlocked(const ItemInstance& item) const {
    if (!unlockManager_) return false;
    if (unitManager_) {
        if (auto unit = unitManager_->GetUnitData(item.actionValue))
            return unlockManager_->IsUnitUnlocked(engine::EnumToName(unit->type));
    }
    return unlockManager_->IsBuffUnlocked(
        fmt::format("{}_{}", engine::EnumToName(item.type), engine::EnumToName(item.actionType)));
}

std::shared_ptr<ItemInstance> ItemManager::GetItem(ItemType type, int32_t tier) {
    std::vector<ItemInstance> candidates;
    for (const auto& [id, item] : items)
        if (item.type == type && item.tier == tier && IsUnlocked(item)) candidates.push_back(item);
    // The pick points into the local candidates vector, so it has to be copied before this method
    // returns.
    ItemInstance* pick = Code::Core::RandomItem::GetRandomItemFromListWithWeight(candidates);
    if (!pick) return nullptr;
    return std::make_shared<ItemInstance>(*pick);
}

// Asks for a weight above zero as well as an unlocked card. Otherwise a type whose unlocked cards
// all weigh nothing could be offered to the type roll.
bool ItemManager::HasUnlockedItem(ItemType type, int32_t tier) const {
    for (const auto& [id, item] : items)
        if (item.type == type && item.tier == tier && item.Weight > 0 && IsUnlocked(item)) return true;
    return false;
}

std::optional<Code::Data::GameplayData::Rarity> ItemManager::GetItemRarity(int32_t tier) {
    using Code::Data::GameplayData::Rarity;
    if (tier < static_cast<int32_t>(Rarity::Common) || tier > static_cast<int32_t>(Rarity::Legendary)) return std::nullopt;
    return static_cast<Rarity>(tier);
}

// Tests the cards and not the type's own weight, so a type weighted 0 is still listed when it has
// an unlocked card.
std::vector<ItemType> ItemManager::GetUnlockedItemTypes(int32_t tier) const {
    std::vector<ItemType> types;
    for (const ItemChances& chance : itemChances)
        if (HasUnlockedItem(chance.ItemType, tier)) types.push_back(chance.ItemType);
    return types;
}

std::shared_ptr<ItemInstance> ItemManager::GetInitialItem() const {
    const ItemInstance* initial = FindItem(InitialItemId);
    if (!initial) {
        engine::Log::Error("ItemManager: the catalogue has no starting card (id {})", InitialItemId);
        return nullptr;
    }
    auto card = std::make_shared<ItemInstance>(*initial);
    card->SetRuntimeData(1, settingsManager_ ? settingsManager_->MaxItemLvl() : 1);
    return card;
}

// There is a single pending slot: a second call replaces the card kept by the first.
void ItemManager::SaveItem(const ItemInstance& item) {
    itemSaveData.cachedItem = item;
    Save();
}

std::shared_ptr<ItemInstance> ItemManager::GetCachedItem() const {
    if (itemSaveData.cachedItem.id == 0) return nullptr;
    return std::make_shared<ItemInstance>(itemSaveData.cachedItem);
}

void ItemManager::ClearCachedItem() {
    // A default card marks the slot as empty, which GetCachedItem reads from its id of 0.
    itemSaveData.cachedItem = ItemInstance();
    Save();
}

void ItemManager::AddItemUnlock(const ItemInstance& item) {
    const std::string key = SeenKey(item);
    auto& seen = itemSaveData.unlockedItems;
    // The list is searched first so that a card seen again adds no second key; the record is saved
    // in both cases.
    if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
    Save();
}

bool ItemManager::IsItemSeenBefore(const ItemInstance& item) const {
    const auto& seen = itemSaveData.unlockedItems;
    return std::find(seen.begin(), seen.end(), SeenKey(item)) != seen.end();
}

std::optional<std::string> ItemManager::GetItemIcon(const std::string& visual) const {
    auto it = itemIcons.find(visual);
    if (it == itemIcons.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into the catalogue itself and must not be kept across another Init, which
// clears and refills it. Callers that change a card work on a copy, as GetInitialItem does.
const ItemInstance* ItemManager::FindItem(int32_t id) const { return items.Find(id); }

void ItemManager::Save() const { SavedRecord::Write(SaveKey, itemSaveData, false); }

}  // namespace Code::Managers
