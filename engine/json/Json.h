#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/ForEachMacro.h"

namespace engine {

// JSON documents keep their members in the order they were written.
using Json = nlohmann::ordered_json;

// Raised while reading a record whose JSON does not fit it; the message starts with the path
// of the offending member ("heroes.Knight.Level: ...").
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document in text, or nothing (and the reason in *error) when it does not parse.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact text of a document; bytes that are not UTF-8 are written as U+FFFD instead of failing.
std::string DumpJson(const Json& json);

// Compact JSON text of a value that converts to Json (records declared with
// SOULMARCH_JSON_FIELDS, maps, containers, numbers, texts).
template <class T>
std::string WriteJson(const T& value) {
    return DumpJson(Json(value));
}

// The value read from JSON text, or nothing (and the reason in *error) when the text does not
// parse or does not fit T.
template <class T>
std::optional<T> ReadJson(std::string_view text, std::string* error = nullptr) {
    auto json = ParseJson(text, error);
    if (!json) return std::nullopt;
    try {
        return json->template get<T>();
    } catch (const JsonError& e) {
        if (error) *error = e.what();
    } catch (const nlohmann::ordered_json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

namespace json_detail {

void RequireObject(const Json& json);
// A float written as the shortest text that reads back to it (0.1f as 0.1).
Json ShortestFloat(float value);

template <class T>
void WriteField(Json& json, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        json[name] = ShortestFloat(value);
    } else {
        json[name] = value;
    }
}

// A missing member leaves the field as it stands (its declared default).
template <class T>
void ReadField(const Json& json, const char* name, T& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    try {
        field = it->template get<T>();
    } catch (const JsonError& e) {
        throw JsonError(std::string(name) + "." + e.what());
    } catch (const nlohmann::ordered_json::exception& e) {
        throw JsonError(std::string(name) + ": " + e.what());
    }
}

}  // namespace json_detail
}  // namespace engine

#define SOULMARCH_PP_JSON_WRITE_FIELD(record, field) ::engine::json_detail::WriteField(json, #field, record.field);
#define SOULMARCH_PP_JSON_READ_FIELD(record, field) ::engine::json_detail::ReadField(json, #field, record.field);

// SOULMARCH_JSON_FIELDS(Record, a, b, c) gives Record its JSON form: an object with the members
// a, b and c in this order, named as the fields. Reading leaves a missing member at the field's
// default and throws JsonError for one of the wrong type. Use it in Record's own namespace.
#define SOULMARCH_JSON_FIELDS(Record, ...)                                           \
    [[maybe_unused]] inline void to_json(::engine::Json& json, const Record& record) { \
        json = ::engine::Json::object();                                             \
        SOULMARCH_FOR_EACH(SOULMARCH_PP_JSON_WRITE_FIELD, record, __VA_ARGS__)       \
    }                                                                                \
    [[maybe_unused]] inline void from_json(const ::engine::Json& json, Record& record) { \
        ::engine::json_detail::RequireObject(json);                                  \
        SOULMARCH_FOR_EACH(SOULMARCH_PP_JSON_READ_FIELD, record, __VA_ARGS__)        \
    }
