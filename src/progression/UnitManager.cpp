/*
 * Builds the unit catalogue from the data assets and answers lookups on it. Init fills the icon
 * tables, then turns each unit row into one shared UnitInstance, reachable by catalogue order and
 * by id, and last reads the enemy memory from the preferences. The lookups are const and work on
 * what Init left, so before it they find nothing. Icon lookups by type and tier go through the
 * catalogue first, since the icon table is keyed by the unit's visual.
 */
#include "src/progression/UnitManager.h"

#include <charconv>
#include <stdexcept>

#include "engine/assets/DataAssets.h"
#include "engine/store/Prefs.h"
#include "src/data/collections/CatapultProjectileCollection.h"
#include "src/data/collections/UnitCategoryIconCollection.h"
#include "src/data/collections/UnitIconCollection.h"
#include "src/progression/UnlockManager.h"

namespace Code::Managers {

using namespace Code::Data::GameplayData;

namespace {

// Keeps empty pieces: "1,,2" gives "1", "" and "2", and an empty text gives one empty piece. The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// Accepts a piece only if all of it is a number that fits int32_t: "+7" gives 7, while "7x", " 7"
// and "" give nullopt.
std::optional<int32_t> ParseWhole(std::string_view piece) {
    int32_t value = 0;
    const char* begin = piece.data();
    const char* end = piece.data() + piece.size();
    // std::from_chars reads a minus sign but not a plus, so the plus is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    if (begin == end) return std::nullopt;
    auto [rest, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || rest != end) return std::nullopt;
    return value;
}

// The std::less<> comparator allows the search by string_view without building a std::string key.
std::optional<std::string> FindIn(const std::map<std::string, std::string, std::less<>>& table, std::string_view key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void UnitManager::Init() {
    // A missing asset leaves the optional empty, which the check further down turns into the
    // exception; the icon tables are already filled by then.
    if (engine::DataAssets::Exists(UnitCollection::Path)) _unitCollection = UnitCollection::Load();
    enemyProjectiles = EnemyProjectileCollection::Load();

    const UnitIconCollection icons = UnitIconCollection::Load();
    const CatapultProjectileCollection projectileIcons = CatapultProjectileCollection::Load();
    const UnitCategoryIconCollection categoryIcons = UnitCategoryIconCollection::Load();
    unitProjectileIcons.clear();
    // insert leaves a name that is already in the table as it is.
    unitProjectileIcons.insert(projectileIcons.projectilCollection.begin(), projectileIcons.projectilCollection.end());
    unitIcons.insert(icons.unitIcons.begin(), icons.unitIcons.end());
    unitCategoryIcons.insert(categoryIcons.categoryIcons.begin(), categoryIcons.categoryIcons.end());

    if (!_unitCollection) throw std::runtime_error("enemies collection not found, unable to initialize");

    for (const UnitData& row : _unitCollection->unitSourceData) {
        // The first row of an id wins. Skipping the whole row keeps unitDatas, units and
        // unitsById_ in step, with the same ids in each.
        if (unitDatas.count(row.id)) continue;
        unitDatas.emplace(row.id, row);
        auto unit = std::make_shared<UnitInstance>(row);
        units.push_back(unit);
        // The list and the index share one object, so a change made through either is seen through
        // both. The move comes last because push_back above still needs the pointer.
        unitsById_.emplace(row.id, std::move(unit));
    }
    ReadEnemyCollection();
}

void UnitManager::ReadEnemyCollection() {
    const engine::Prefs& prefs = engine::Prefs::Current();

    seenEnemies.clear();
    if (prefs.HasKey(SeenEnemiesKey)) {
        // The text needs a name of its own: Split returns views into it, and they are read
        // throughout the loop.
        const std::string text = prefs.GetString(SeenEnemiesKey);
        for (std::string_view piece : Split(text, ','))
            if (auto id = ParseWhole(piece)) seenEnemies.push_back(*id);
    }

    // Entries have the form id:type, such as "12:Archer". A piece with no colon or with two, an
    // unreadable id or an unknown type is skipped without harm to the rest, and the first entry of
    // a repeated id wins.
    if (prefs.HasKey(CollectedEnemiesKey)) {
        const std::string text = prefs.GetString(CollectedEnemiesKey);
        for (std::string_view piece : Split(text, ',')) {
            const auto parts = Split(piece, ':');
            if (parts.size() != 2) continue;
            auto id = ParseWhole(parts[0]);
            auto type = engine::EnumFromText<UnitType>(parts[1]);
            if (!id || !type || collectedEnemies.Contains(*id)) continue;
            collectedEnemies.Set(*id, *type);
        }
    }

    claimedCollectionRewards.clear();
    if (prefs.HasKey(ClaimedRewardsKey)) {
        const std::string text = prefs.GetString(ClaimedRewardsKey);
        for (std::string_view piece : Split(text, ','))
            if (auto id = ParseWhole(piece)) claimedCollectionRewards.push_back(*id);
    }
}

std::shared_ptr<UnitInstance> UnitManager::GetUnitData(int32_t enemyID) const {
    auto it = unitsById_.find(enemyID);
    return it == unitsById_.end() ? nullptr : it->second;
}

std::shared_ptr<UnitInstance> UnitManager::GetUnitData(UnitType unitType, int32_t tier) const {
    for (const auto& unit : units)
        if (unit->type == unitType && unit->tier == tier) return unit;
    return nullptr;
}

std::vector<std::shared_ptr<UnitInstance>> UnitManager::GetPreviousTierUnitData(int32_t unitTier,
                                                                                UnitType unitType) const {
    std::vector<std::shared_ptr<UnitInstance>> result;
    // The comparison is strict: asking for tier 3 returns tiers 1 and 2, and the lowest tier
    // returns an empty list.
    for (const auto& unit : units)
        if (unit->type == unitType && unit->tier < unitTier) result.push_back(unit);
    return result;
}

std::vector<std::shared_ptr<UnitInstance>> UnitManager::GetUnlockedSpecialUnits() const {
    std::vector<std::shared_ptr<UnitInstance>> result;
    for (const auto& unit : units) {
        if (unit->category != UnitCategory::Hero) continue;
        // Without an unlock manager every hero counts as unlocked. The gate is asked by type name,
        // since IsUnitUnlocked takes text.
        if (unlockManager_ && !unlockManager_->IsUnitUnlocked(engine::EnumToName(unit->type))) continue;
        bool present = false;
        // A hero type may have several catalogue rows, for instance one per tier; only the first
        // one met is kept.
        for (const auto& chosen : result) present = present || chosen->type == unit->type;
        if (!present) result.push_back(unit);
    }
    return result;
}

std::map<UnitProjectileType, std::string> UnitManager::GetProjectileDictionary() const {
    std::map<UnitProjectileType, std::string> result;
    for (const auto& pair : enemyProjectiles.enemyProjectiles) result.emplace(pair.projectileType, pair.Projectile);
    return result;
}

std::optional<std::string> UnitManager::GetProjectileIcon(std::string_view unitVisual) const {
    return FindIn(unitProjectileIcons, unitVisual);
}

// Gives nullopt in two cases: no unit has that type and tier, or its visual has no entry in the
// icon table.
std::optional<std::string> UnitManager::GetUnitIconByTypeId(UnitType type, int32_t tier) const {
    auto unit = GetUnitData(type, tier);
    if (!unit) return std::nullopt;
    return FindIn(unitIcons, unit->visual);
}

std::optional<std::string> UnitManager::GetUnitIconByName(std::string_view name) const {
    return FindIn(unitIcons, name);
}

std::optional<std::string> UnitManager::GetUnitCategoryIcon(std::string_view category) const {
    return FindIn(unitCategoryIcons, category);
}

}  // namespace Code::Managers
