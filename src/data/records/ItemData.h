#pragma once

#include <cstdint>
#include <string>

#include "src/data/enums/ActionType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One item card kind as the designer made it.
struct ItemData {
    int32_t id = 0;
    // Its inventory slot.
    ItemType type{};
    std::string name;
    // The category it acts on; All for the Blessing.
    UnitCategory target{};
    std::string visual;
    ActionType actionType{};
    // For unit cards the unit id to field.
    int32_t actionValue = 0;
    int32_t tier = 0;
    float statModifierMin = 0.f;
    float statModifierMax = 0.f;
    // Summon weight.
    int32_t weights = 0;
    int32_t sellValueMin = 0;
    int32_t sellValueMax = 0;
    int32_t quantityMin = 0;
    int32_t quantityMax = 0;
    std::string description;
};

inline void from_json(const Json& j, ItemData& r) {
    RecordReader::Fields(j, "id", r.id, "type", r.type, "name", r.name, "target", r.target, "visual",
                         r.visual, "actionType", r.actionType, "actionValue", r.actionValue, "tier", r.tier,
                         "statModifierMin", r.statModifierMin, "statModifierMax", r.statModifierMax,
                         "weights", r.weights, "sellValueMin", r.sellValueMin, "sellValueMax", r.sellValueMax,
                         "quantityMin", r.quantityMin, "quantityMax", r.quantityMax, "description",
                         r.description);
}

}  // namespace Code::Data::GameplayData
