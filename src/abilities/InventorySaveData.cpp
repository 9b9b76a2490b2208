/*
 * Turns the equipped cards into saved text and back. Parse goes from the outer object to the
 * inventory member and its pair list, checking each layer before the cards are read, so a text of
 * the wrong shape throws instead of passing for an empty army. ToJson goes through to_json, which
 * writes the one member Parse looks for.
 */
#include "src/abilities/InventorySaveData.h"

#include <set>

namespace Code::Systems {

using Code::Data::GameplayData::ItemType;

void to_json(engine::Json& json, const InventorySaveData& record) {
    json = engine::Json::object();
    json["inventory"] = record.inventory;
}

std::optional<InventorySaveData> InventorySaveData::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json) throw engine::JsonError(error);
    if (!json->is_object()) throw engine::JsonError(std::string("expected an object, found ") + json->type_name());

    InventorySaveData record;
    // A record without its cards is some other record, not an empty army.
    auto inventory = json->find("inventory");
    if (inventory == json->end()) throw engine::JsonError("no inventory member");
    if (!inventory->is_object())
        throw engine::JsonError(std::string("inventory: expected an object, found ") + inventory->type_name());
    if (!inventory->contains("_serializedList")) throw engine::JsonError("inventory: no _serializedList member");

    // The pair list may not name a slot twice.
    if (auto list = inventory->find("_serializedList"); list != inventory->end() && list->is_array()) {
        std::set<int64_t> seen;
        for (const auto& pair : *list) {
            // This pass looks for repeated slots alone; whether a malformed pair is accepted is up
            // to the conversion below.
            if (!pair.is_object() || !pair.contains("Key") || !pair.at("Key").is_number_integer()) continue;
            const int64_t key = pair.at("Key").get<int64_t>();
            if (!seen.insert(key).second)
                throw engine::JsonError("inventory._serializedList: slot " + std::to_string(key) + " appears twice");
        }
    }
    // Both kinds of failure leave as JsonError with the member's name in front, so a caller has
    // one type to catch.
    try {
        record.inventory = inventory->get<Inventory>();
    } catch (const engine::JsonError& e) {
        throw engine::JsonError(std::string("inventory.") + e.what());
    } catch (const engine::Json::exception& e) {
        throw engine::JsonError(std::string("inventory: ") + e.what());
    }
    return record;
}

std::string InventorySaveData::ToJson() const { return engine::WriteJson(*this); }

}  // namespace Code::Systems
