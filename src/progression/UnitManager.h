#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/data/collections/EnemyProjectileCollection.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Managers {

class UnlockManager;

// The catalogue of every unit kind (allies, heroes and enemies) with its icons and projectile
// templates, and the enemy collection memory read once at start.
class UnitManager : public BaseManager {
public:
    using UnitType = Code::Data::GameplayData::UnitType;
    using UnitData = Code::Data::GameplayData::UnitData;
    using UnitInstance = Code::Data::GameplayData::UnitInstance;
    using UnitProjectileType = Code::Data::GameplayData::UnitProjectileType;

    static constexpr const char* SeenEnemiesKey = "SeenEnemies";
    static constexpr const char* CollectedEnemiesKey = "CollectedEnemies";
    static constexpr const char* ClaimedRewardsKey = "ClaimedRewards";

    // The gates that decide which hero units are unlocked.
    void SetDependencies(const UnlockManager* unlockManager) { unlockManager_ = unlockManager; }

    // Loads the unit, projectile and icon assets and reads the enemy collection memory. Throws
    // std::runtime_error "enemies collection not found, unable to initialize" without the unit asset.
    void Init() override;

    // The unit of that id, or nullptr. Catalogue units live as long as the manager.
    std::shared_ptr<UnitInstance> GetUnitData(int32_t enemyID) const;
    // The first unit of that type and tier, or nullptr.
    std::shared_ptr<UnitInstance> GetUnitData(UnitType unitType, int32_t tier) const;
    // Every unit of the type below the tier, in catalogue order.
    std::vector<std::shared_ptr<UnitInstance>> GetPreviousTierUnitData(int32_t unitTier, UnitType unitType) const;
    // The first catalogue unit of each unlocked hero type.
    std::vector<std::shared_ptr<UnitInstance>> GetUnlockedSpecialUnits() const;
    // Projectile template path by kind; the first pair of a kind wins.
    std::map<UnitProjectileType, std::string> GetProjectileDictionary() const;
    // Sprite names; nullopt where the table has no entry.
    std::optional<std::string> GetProjectileIcon(std::string_view unitVisual) const;
    std::optional<std::string> GetUnitIconByTypeId(UnitType type, int32_t tier) const;
    std::optional<std::string> GetUnitIconByName(std::string_view name) const;
    std::optional<std::string> GetUnitCategoryIcon(std::string_view category) const;
    // Asked for by the debug menu; changes nothing.
    void CollectAllEnemies() {}

    std::optional<Code::Data::GameplayData::UnitCollection> _unitCollection;
    Code::Data::GameplayData::EnemyProjectileCollection enemyProjectiles;
    std::vector<int32_t> claimedCollectionRewards;
    engine::OrderedMap<int32_t, UnitType> collectedEnemies;
    std::vector<int32_t> seenEnemies;
    std::map<int32_t, UnitData> unitDatas;
    // Catalogue order, beside an index by id.
    std::vector<std::shared_ptr<UnitInstance>> units;
    std::map<std::string, std::string, std::less<>> unitIcons;
    std::map<std::string, std::string, std::less<>> unitProjectileIcons;
    std::map<std::string, std::string, std::less<>> unitCategoryIcons;

private:
    void ReadEnemyCollection();

    std::map<int32_t, std::shared_ptr<UnitInstance>> unitsById_;
    const UnlockManager* unlockManager_ = nullptr;
};

}  // namespace Code::Managers
