/*
 * Answers the ability code's questions about unit rows, items, altar values, deck heroes and
 * sounds through one object, so that callers need not reach for the managers themselves. It
 * declares no fields, so an instance carries no state between calls. It fills two interfaces at
 * once: Heroes() hands out the same object, and GetCurrentUpgradeData then answers for it.
 */
#pragma once

#include "src/abilities/IArmyServices.h"
#include "src/data/stats/IHeroUpgradeSource.h"

namespace Code::Systems {

// The army's services answered from the game-wide managers of Main.Instance, looked up at each
// call; a manager that is missing answers nothing.
class MainArmyServices : public IArmyServices, public Code::Data::GameplayData::IHeroUpgradeSource {
public:
    // The one the battle uses.
    static MainArmyServices& Shared();

    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override;
    std::shared_ptr<UnitInstance> GetUnitData(Code::Data::GameplayData::UnitType type, int32_t tier) const override;
    // Takes the tier before the type, the reverse of GetUnitData above. PassiveAbilitySystem
    // appends the unit's own row to this answer.
    std::vector<std::shared_ptr<UnitInstance>> GetPreviousTierUnitData(
        int32_t tier, Code::Data::GameplayData::UnitType type) const override;
    std::optional<std::string> GetProjectileIcon(const std::string& visual) const override;
    std::shared_ptr<ItemInstance> GetInitialItem() const override;
    std::vector<ItemTypeChance> GetItemChances() const override;
    std::vector<ItemType> GetUnlockedItemTypes(int32_t tier) const override;
    std::shared_ptr<ItemInstance> GetItem(ItemType type, int32_t tier) override;
    void SaveItem(const ItemInstance& item) override;
    bool IsItemUnlocked(ItemType type) const override;
    const Code::Data::GameplayData::AltarStatsInstance* GetCurrentAltarData() const override;
    int32_t GetRandomTier() override;
    int32_t GetItemLevelsData(Code::Data::GameplayData::RarityType rarity) override;
    std::string CurrentStageName() const override;
    int32_t GetLevelOffset(ItemType type) const override;
    int32_t MaxItemLvl() const override;
    // In thousandths of a second: PassiveAbilitySystem divides it by 1000, so 2500 means 2.5
    // seconds.
    int32_t AbilityResetCD() const override;
    const Code::Data::GameplayData::ITalentValueSource* Talents() const override;
    // Never null, and owned by this object, so it must not be deleted.
    const Code::Data::GameplayData::IHeroUpgradeSource* Heroes() const override { return this; }
    std::vector<DeckHero> GetDeckUnits() const override;
    void PlaySound(Code::Data::GameplayData::SoundClipType type) override;

    std::shared_ptr<Code::Data::GameplayData::HeroUpgradeInstance> GetCurrentUpgradeData(
        Code::Data::GameplayData::UnitType hero) const override;
};

}  // namespace Code::Systems
