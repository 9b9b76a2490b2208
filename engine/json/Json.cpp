/*
 * Holds the non-template half of the JSON layer, where parse failures become an empty result and a
 * message.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

namespace json_detail {

std::string NumberText(const Json& json) { return json.dump(); }

// Looking up a member in a non-object finds nothing, so without this check a wrong document would
// read as a record of defaults.
void RequireObject(const Json& json) {
    if (!json.is_object()) throw JsonError(std::string("expected an object, found ") + json.type_name());
}

// Widening 0.1f directly would store 0.10000000149011612; going through its shortest text stores
// the double 0.1.
Json ShortestFloat(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return Json(static_cast<double>(value));
    *end = '\0';
    return Json(std::strtod(buffer, nullptr));
}

}  // namespace json_detail
}  // namespace engine
