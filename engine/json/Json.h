#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// A number that the field it is read into cannot hold. ReadField and ReadValue put the path of
// the member in front of the message.
class JsonRangeError : public std::runtime_error {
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
    } catch (const JsonRangeError& e) {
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

// Whole-number fields (and enumerations, by their underlying type) take only a number that they
// can hold: a stored number past the field's range is refused, never wrapped or cut to some other
// value. A fraction is dropped as before.
template <class T>
concept CheckedNumber = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

// A list of whole numbers, read element by element through the same check.
template <class T>
struct IsCheckedList : std::false_type {};
template <class U, class A>
struct IsCheckedList<std::vector<U, A>> : std::bool_constant<CheckedNumber<U>> {};

std::string NumberText(const Json& json);

template <class T>
T GetValue(const Json& json);

template <CheckedNumber T>
T GetNumber(const Json& json) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(GetNumber<std::underlying_type_t<T>>(json));
    } else {
        using Limits = std::numeric_limits<T>;
        bool fits = true;
        if (json.is_number_unsigned()) {
            fits = json.template get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
        } else if (json.is_number_integer()) {
            const int64_t value = json.template get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                fits = value >= static_cast<int64_t>(Limits::min()) && value <= static_cast<int64_t>(Limits::max());
            } else {
                fits = value >= 0 && static_cast<uint64_t>(value) <= static_cast<uint64_t>(Limits::max());
            }
        } else if (json.is_number_float()) {
            // Bounds as doubles: max + 1 is a power of two, so the comparison is exact.
            const double value = json.template get<double>();
            fits = value > static_cast<double>(Limits::min()) - 1.0 && value < static_cast<double>(Limits::max()) + 1.0;
            if (fits) return static_cast<T>(value);
        } else {
            return json.template get<T>();  // not a number: the library's own answer or error
        }
        if (!fits)
            throw JsonRangeError(NumberText(json) + " is outside the range of the field (" +
                                 std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) + ")");
        return json.template get<T>();
    }
}

// The value of a member or map entry as T, through the range check for whole numbers and for
// lists of them; every other type is read by the library.
template <class T>
T GetValue(const Json& json) {
    if constexpr (CheckedNumber<T>) {
        return GetNumber<T>(json);
    } else if constexpr (IsCheckedList<T>::value) {
        if (!json.is_array()) return json.template get<T>();
        T values;
        values.reserve(json.size());
        size_t index = 0;
        for (const Json& item : json) {
            try {
                values.push_back(GetNumber<typename T::value_type>(item));
            } catch (const JsonRangeError& e) {
                throw JsonRangeError("[" + std::to_string(index) + "] " + e.what());
            }
            ++index;
        }
        return values;
    } else {
        return json.template get<T>();
    }
}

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
        field = GetValue<T>(*it);
    } catch (const JsonError& e) {
        throw JsonError(std::string(name) + "." + e.what());
    } catch (const JsonRangeError& e) {
        throw JsonError(std::string(name) + ": " + e.what());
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
