#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "src/core/IWeightedRandom.h"
#include "src/data/enums/ActionType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/records/ItemData.h"

namespace Code::Data::GameplayData {

class IUnitLookup;
class UnitInstance;

// One item card at run time: the row's fields plus the rolled level, stat modifier and sell
// value. Takes part in the weighted summon pick by the row's weight.
class ItemInstance : public Code::Core::IWeightedRandom {
public:
    ItemInstance() = default;
    // Copies the row; the rolled values stay 0 until SetRuntimeData.
    explicit ItemInstance(const ItemData& row);
    ItemInstance(const ItemInstance&) = default;
    ItemInstance& operator=(const ItemInstance&) = default;

    // Sets the level and derives statModifier and sellValue from it over the item levels
    // 1..maxItemLvl (the settings' MaxItemLvl).
    void SetRuntimeData(int32_t level, int32_t maxItemLvl);

    // statModifier x the unit's cpModifier x (health + damage x attackSpeed), or
    // statModifier x 100 without a unit.
    float GetCombatPower(const UnitInstance* unit) const;

    // Whether this card is worth strictly more than comparedItem, each valued through the unit
    // its actionValue names (the bare statModifier when no unit has that id).
    bool IsBetter(const ItemInstance& comparedItem, const IUnitLookup& units) const;

    float GetWeight() const override { return Weight; }
    void SetWeight(float value) override { Weight = value; }

    int32_t id = 0;
    ItemType type{};
    std::string name;
    UnitCategory target{};
    std::string visual;
    ActionType actionType{};
    int32_t actionValue = 0;
    int32_t tier = 0;
    float statModifierMin = 0.f;
    float statModifierMax = 0.f;
    int32_t sellValueMin = 0;
    int32_t sellValueMax = 0;
    std::string description;
    int32_t level = 0;
    float statModifier = 0.f;
    int32_t sellValue = 0;
    // The summon weight; not part of the saved form.
    float Weight = 0.f;
};

// The saved form of a card: its sixteen public fields in declared order, enumerations as
// numbers; the weight is not saved, so a card read back has weight 0.
SOULMARCH_JSON_FIELDS(ItemInstance, id, type, name, target, visual, actionType, actionValue, tier,
                      statModifierMin, statModifierMax, sellValueMin, sellValueMax, description, level,
                      statModifier, sellValue)

}  // namespace Code::Data::GameplayData
