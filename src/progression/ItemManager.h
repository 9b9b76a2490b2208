#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/Rarity.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/records/ItemData.h"
#include "src/progression/ItemChances.h"
#include "src/progression/ItemSaveData.h"

namespace Code::Managers {

class SettingsManager;
class UnitManager;
class UnlockManager;

// The item card catalogue and the last roll of a summon: a card of a type and tier among those
// whose unit or buff is unlocked, by each card's weight. Also keeps the item-type weights, the
// card icons, the starting card, the pending summoned card and the cards the player has seen,
// the last two saved under "ItemSaveData".
class ItemManager : public BaseManager {
public:
    using ItemType = Code::Data::GameplayData::ItemType;
    using ItemInstance = Code::Data::GameplayData::ItemInstance;

    static constexpr const char* SaveKey = "ItemSaveData";
    // The catalogue id of the card a new game starts with.
    static constexpr int32_t InitialItemId = 10;

    // The settings with the type weights and the highest item level, the unit catalogue that
    // tells unit cards apart, and the gates that say which units and buffs are unlocked.
    void SetDependencies(const SettingsManager* settingsManager, const UnitManager* unitManager,
                         const UnlockManager* unlockManager) {
        settingsManager_ = settingsManager;
        unitManager_ = unitManager;
        unlockManager_ = unlockManager;
    }

    void Init() override;

    // A fresh copy of an unlocked card of type and tier, by weight; none when there is none.
    std::shared_ptr<ItemInstance> GetItem(ItemType type, int32_t tier);
    // Whether the catalogue holds an unlocked card of type and tier.
    bool HasUnlockedItem(ItemType type, int32_t tier) const;
    // The item types, in the order of itemChances, that have an unlocked card at tier; the card
    // roll picks its type among these so that GetItem always finds a card.
    std::vector<ItemType> GetUnlockedItemTypes(int32_t tier) const;
    // The five-step rarity with the same number as tier; none for a tier off that scale (below
    // 0 or above 4), which names no step rather than an unnamed value.
    static std::optional<Code::Data::GameplayData::Rarity> GetItemRarity(int32_t tier);
    // A copy of the starting card at level 1.
    std::shared_ptr<ItemInstance> GetInitialItem() const;

    // Keeps a copy of item as the pending card and saves.
    void SaveItem(const ItemInstance& item);
    // A copy of the pending card, or none.
    std::shared_ptr<ItemInstance> GetCachedItem() const;
    void ClearCachedItem();
    // Remembers the card as seen (once) and saves.
    void AddItemUnlock(const ItemInstance& item);
    bool IsItemSeenBefore(const ItemInstance& item) const;
    // The icon sprite stored under visual, or none.
    std::optional<std::string> GetItemIcon(const std::string& visual) const;

    // The catalogue card with id, or nullptr.
    const ItemInstance* FindItem(int32_t id) const;
    const ItemSaveData& SaveData() const { return itemSaveData; }

    // The thirteen item-type weights, Melee, Ranged, Magic, Support, then Blessing.
    std::vector<ItemChances> itemChances;

private:
    bool IsUnlocked(const ItemInstance& item) const;
    void LoadSaveData();
    void Save() const;

    std::map<int32_t, Code::Data::GameplayData::ItemData> rawItems;
    engine::OrderedMap<int32_t, ItemInstance> items;
    std::map<std::string, std::string> itemIcons;
    ItemSaveData itemSaveData;

    const SettingsManager* settingsManager_ = nullptr;
    const UnitManager* unitManager_ = nullptr;
    const UnlockManager* unlockManager_ = nullptr;
};

}  // namespace Code::Managers
