#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/enums/ItemType.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/TalentTreeNodeType.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Data::GameplayData {
class AltarStatsInstance;
class ITalentValueSource;
class IHeroUpgradeSource;
}  // namespace Code::Data::GameplayData

namespace Code::Systems {

// One hero of the player's deck: its unit kind, its tier and the stat modifier of its
// current upgrade.
struct DeckHero {
    Code::Data::GameplayData::UnitType type{};
    int32_t tier = 0;
    float statModifier = 0.f;
};

// One item type of the summon's type roll with its weight.
struct ItemTypeChance {
    Code::Data::GameplayData::ItemType itemType{};
    float weight = 0.f;
};

// What the army (the stats system and the card inventory) reads of the game-wide managers:
// the unit catalogue, the item catalogue and its rolls, the altar, the current stage, the
// settings, the unlock gates, the talents and the deck heroes. The program answers it from
// the managers of Main.Instance; tests hand doubles.
class IArmyServices {
public:
    using UnitInstance = Code::Data::GameplayData::UnitInstance;
    using ItemInstance = Code::Data::GameplayData::ItemInstance;
    using ItemType = Code::Data::GameplayData::ItemType;

    virtual ~IArmyServices() = default;

    virtual std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const = 0;
    // The first catalogue row of that kind and tier, or nullptr.
    virtual std::shared_ptr<UnitInstance> GetUnitData(Code::Data::GameplayData::UnitType type, int32_t tier) const = 0;
    // The rows of the kind's line below the tier, in catalogue order.
    virtual std::vector<std::shared_ptr<UnitInstance>> GetPreviousTierUnitData(
        int32_t tier, Code::Data::GameplayData::UnitType type) const = 0;

    // The card a new game starts with (id 10 at level 1), or nullptr when the catalogue lacks it.
    virtual std::shared_ptr<ItemInstance> GetInitialItem() const = 0;
    // The weights of the summon's type roll, in the item manager's order.
    virtual std::vector<ItemTypeChance> GetItemChances() const = 0;
    // The item types that have an unlocked card at the tier.
    virtual std::vector<ItemType> GetUnlockedItemTypes(int32_t tier) const = 0;
    // A fresh copy of an unlocked card of the type and tier, by weight; nullptr when none.
    virtual std::shared_ptr<ItemInstance> GetItem(ItemType type, int32_t tier) = 0;
    // Keeps the card as the pending summoned card and saves it.
    virtual void SaveItem(const ItemInstance& item) = 0;
    virtual bool IsItemUnlocked(ItemType type) const = 0;

    // The altar's current level row, or nullptr.
    virtual const Code::Data::GameplayData::AltarStatsInstance* GetCurrentAltarData() const = 0;
    // A rarity number from the tier weights of the altar level.
    virtual int32_t GetRandomTier() = 0;
    // A weighted raw item level of the current stage's row for the rarity; 0 when none.
    virtual int32_t GetItemLevelsData(Code::Data::GameplayData::RarityType rarity) = 0;
    virtual std::string CurrentStageName() const = 0;

    // The settings' level offset of a card type and the highest item level.
    virtual int32_t GetLevelOffset(ItemType type) const = 0;
    virtual int32_t MaxItemLvl() const = 0;
    // The first cooldown, in milliseconds, of an ability whose unit row clears cooldowns.
    virtual int32_t AbilityResetCD() const = 0;

    // The bought talents, or nullptr without a talent manager.
    virtual const Code::Data::GameplayData::ITalentValueSource* Talents() const = 0;
    virtual const Code::Data::GameplayData::IHeroUpgradeSource* Heroes() const = 0;
    // The heroes of the deck, in deck order.
    virtual std::vector<DeckHero> GetDeckUnits() const = 0;
    // Plays an effect clip through the sound player.
    virtual void PlaySound(Code::Data::GameplayData::SoundClipType type) = 0;
    // The picture a thrower shows when it carries a unit of that visual; none when unknown.
    virtual std::optional<std::string> GetProjectileIcon(const std::string&) const { return std::nullopt; }
};

}  // namespace Code::Systems
