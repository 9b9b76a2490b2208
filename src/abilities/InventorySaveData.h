#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "src/data/enums/ItemType.h"
#include "src/data/instances/ItemInstance.h"

namespace Code::Systems {

// The equipped cards as they are kept between runs: one card per slot, in slot order, written
// as {"inventory": {"_serializedList": [{"Key": slot, "Value": card}, ...]}}.
class InventorySaveData {
public:
    using Inventory = engine::PairListMap<Code::Data::GameplayData::ItemType, Code::Data::GameplayData::ItemInstance>;

    static constexpr const char* SaveKey = "InventorySaveData";

    // The record in text; nothing for an empty text. Throws engine::JsonError, naming what is
    // wrong, for a text that does not parse, does not fit, or holds one slot twice.
    static std::optional<InventorySaveData> Parse(std::string_view text);
    std::string ToJson() const;

    Inventory inventory;
};

void to_json(engine::Json& json, const InventorySaveData& record);

}  // namespace Code::Systems
