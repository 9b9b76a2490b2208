#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/core/BaseManager.h"
#include "src/data/enums/HeroType.h"
#include "src/data/enums/PassiveAbility.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/progression/HeroSaveData.h"

namespace Code::Managers {

class CurrencyManager;
class UnitManager;
class UnlockManager;

// The fourteen heroes: each hero's ladder of upgrade rows, its saved level and tier and unlock
// mark, and the deck of equipped heroes, all saved and flushed under "MetaSaveData".
class HeroManager : public BaseManager {
public:
    using UnitType = Code::Data::GameplayData::UnitType;
    using HeroType = Code::Data::GameplayData::HeroType;
    using PassiveAbility = Code::Data::GameplayData::PassiveAbility;
    using HeroUpgradeInstance = Code::Data::GameplayData::HeroUpgradeInstance;

    static constexpr const char* SaveKey = "MetaSaveData";
    // The heroes of a fresh record, in its order.
    static const std::vector<UnitType>& AllHeroes();

    void SetDependencies(CurrencyManager* currencyManager, const UnitManager* unitManager,
                         UnlockManager* unlockManager) {
        currencyManager_ = currencyManager;
        unitManager_ = unitManager;
        unlockManager_ = unlockManager;
    }

    void Init() override;
    void OnDestroy() override { SaveData(); }
    void OnAppPaused() override { SaveData(); }

    // Rows live as long as the manager; nullptr where there is none.
    const HeroUpgradeInstance* GetCurrentUpgradeData(UnitType category) const;
    const HeroUpgradeInstance* GetNextTierUpgradeData(UnitType category) const;
    // The deck heroes' rows at their saved levels, in deck order (nullptr for a hero without one).
    std::vector<const HeroUpgradeInstance*> GetDeckUnits() const;
    bool IsHeroUpgradeable(UnitType category) const;
    void UpgradeHero(UnitType heroType);
    void UpgradeAll();
    bool AnyUnitUpgradeAffordable() const;
    std::vector<UnitType> GetUnlockedHeroes() const;
    // With no hero slot unlocked nothing is equipped.
    void EquipHero(UnitType equippedHeroType);
    void UnequipHero(UnitType unequippedHeroType);
    void EquipBest(bool isRandom);
    const std::vector<UnitType>& GetUnitCategories() const { return heroCategories; }
    std::optional<std::string> GetHeroAbilityIcon(PassiveAbility ability) const;
    bool IsHeroUnlocked(HeroType type) const;
    void UnlockHero(HeroType type);

    void SaveData() const;

    std::map<UnitType, std::vector<HeroUpgradeInstance>> heroUpgradeInstances;
    std::map<PassiveAbility, std::string> heroAbilityIcons;
    HeroSaveData heroSaveData;
    // The heroes that have rows, in the order each first occurs in the data.
    std::vector<UnitType> heroCategories;

private:
    struct NextRow {
        const HeroUpgradeInstance* row = nullptr;
        bool complete = false;
    };
    const std::vector<HeroUpgradeInstance>* Ladder(UnitType hero) const;
    const HeroUpgradeInstance* CurrentRow(UnitType hero) const;
    NextRow GetNextRow(UnitType hero) const;
    const HeroUpgradeInstance* RowByOffset(UnitType hero, int32_t offset) const;
    int32_t UpgradePrice(UnitType hero) const;
    // Raises the hero one level; false when it is not upgradeable.
    bool Upgrade(UnitType hero);
    int32_t SlotCount() const;
    void KeepDeckSlotsOpen();

    CurrencyManager* currencyManager_ = nullptr;
    const UnitManager* unitManager_ = nullptr;
    UnlockManager* unlockManager_ = nullptr;
};

}  // namespace Code::Managers
