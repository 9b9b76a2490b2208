/*
 * Derives a card's stat modifier and sell value from its level and values the card in combat. The
 * row constructor supplies the ranges, SetRuntimeData interpolates within them, and the combat
 * methods read the resulting statModifier, so a card fresh from a row needs that call before it is
 * compared.
 */
#include "src/data/instances/ItemInstance.h"

#include <algorithm>
#include <memory>

#include "src/data/Rounding.h"
#include "src/data/instances/IUnitLookup.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Data::GameplayData {

namespace {

float UnitValue(const UnitInstance& unit) {
    return unit.cpModifier * (unit.health + unit.damage * unit.attackSpeed);
}

// Reads actionValue as a unit id. The fallback is the bare modifier, while GetCombatPower falls
// back to a factor of 100, so results of the two must not be mixed.
float CardValue(const ItemInstance& item, const IUnitLookup& units) {
    std::shared_ptr<UnitInstance> unit = units.GetUnitData(item.actionValue);
    return unit ? item.statModifier * UnitValue(*unit) : item.statModifier;
}

}  // namespace

ItemInstance::ItemInstance(const ItemData& row)
    : id(row.id),
      type(row.type),
      name(row.name),
      target(row.target),
      visual(row.visual),
      actionType(row.actionType),
      actionValue(row.actionValue),
      tier(row.tier),
      statModifierMin(row.statModifierMin),
      statModifierMax(row.statModifierMax),
      sellValueMin(row.sellValueMin),
      sellValueMax(row.sellValueMax),
      description(row.description),
      Weight(static_cast<float>(row.weights)) {}

void ItemInstance::SetRuntimeData(int32_t newLevel, int32_t maxItemLvl) {
    level = newLevel;
    float t = 0.f;
    // With a single level the divisor would be 0, so t stays 0 and the minimum values apply. Level
    // 5 of 9 gives t = 4 / 8 = 0.5, which turns a modifier range of 1..3 into 2.
    if (maxItemLvl != 1) {
        t = static_cast<float>(newLevel - 1) / static_cast<float>(maxItemLvl - 1);
        // Levels outside the range take the end values, though the level field keeps the number
        // passed in.
        t = std::clamp(t, 0.f, 1.f);
    }
    statModifier = statModifierMin + t * (statModifierMax - statModifierMin);
    float sell = static_cast<float>(sellValueMin) + t * static_cast<float>(sellValueMax - sellValueMin);
    sellValue = RoundHalfEvenToInt(sell);
}

float ItemInstance::GetCombatPower(const UnitInstance* unit) const {
    return unit ? statModifier * UnitValue(*unit) : statModifier * 100.f;
}

bool ItemInstance::IsBetter(const ItemInstance& comparedItem, const IUnitLookup& units) const {
    return CardValue(*this, units) > CardValue(comparedItem, units);
}

}  // namespace Code::Data::GameplayData
