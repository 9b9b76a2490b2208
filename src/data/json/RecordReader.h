#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Math.h"

namespace Code::Data::GameplayData {

using Json = nlohmann::ordered_json;

// A designer row that does not read: the message names the field path inside the document
// ("unitSourceData[3].health: ..."); collections turn it into an asset error naming the path.
// "[i]", built by appending (GCC 12 reports a false overlap for "[" + text + "]").
inline std::string IndexText(size_t i) {
    std::string text(1, '[');
    text += std::to_string(i);
    text += ']';
    return text;
}

class RecordError : public std::runtime_error {
public:
    explicit RecordError(const std::string& detail) : RecordError("", detail) {}
    RecordError(std::string path, std::string detail)
        : std::runtime_error(path.empty() ? detail : path + ": " + detail),
          path_(std::move(path)),
          detail_(std::move(detail)) {}

    // Where in the document the fault is ("unitSourceData[3].health"), empty at the value itself.
    const std::string& Path() const { return path_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string path_;
    std::string detail_;
};

namespace RecordReader {

// Reads a colour given as "#RRGGBB", "#RRGGBBAA" or {"r", "g", "b", "a"} (channels 0..1,
// alpha 1 when left out).
engine::Color ReadColor(const Json& value);

// Raises a RecordError for a field or list entry ("health", "[3]") with a plain message.
[[noreturn]] void Fail(const std::string& field, const std::string& message);
// Raises the inner error again with the field or list entry put in front of its path.
[[noreturn]] void Rethrow(const std::string& field, const RecordError& inner);

template <class T>
void ReadValue(const Json& value, T& out);

template <class T>
void ReadList(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) throw RecordError("expected a list");
    out.clear();
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        T item{};
        try {
            ReadValue(value[i], item);
        } catch (const RecordError& e) {
            Rethrow(IndexText(i), e);
        }
        out.push_back(std::move(item));
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void ReadValue(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        out = ReadColor(value);
    } else if constexpr (IsVector<T>::value) {
        ReadList(value, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) throw RecordError("expected true or false");
        out = value.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!value.is_number_integer()) throw RecordError("expected a whole number");
        out = static_cast<T>(value.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) throw RecordError("expected a whole number");
        int64_t n = value.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) throw RecordError("number out of range");
        out = static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) throw RecordError("expected a number");
        out = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) throw RecordError("expected a text");
        out = value.get<std::string>();
    } else {
        // A nested record: its own from_json (found by argument-dependent lookup).
        if (!value.is_object()) throw RecordError("expected an object");
        from_json(value, out);
    }
}

// Reads one field when present; a field left out (or null) keeps the record's default.
template <class T>
void Field(const Json& object, const char* name, T& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    try {
        ReadValue(*it, out);
    } catch (const RecordError& e) {
        Rethrow(name, e);
    }
}

// Reads every (name, field) pair of a record.
inline void Fields(const Json&) {}
template <class T, class... Rest>
void Fields(const Json& object, const char* name, T& out, Rest&&... rest) {
    Field(object, name, out);
    Fields(object, std::forward<Rest>(rest)...);
}

// Reads a dictionary stored as a list of {"Key": ..., "Value": ...} pairs; a repeated key is
// an error, as the editor's dictionaries refuse one.
template <class K, class V, class Map>
void ReadPairs(const Json& value, Map& out) {
    if (!value.is_array()) throw RecordError("expected a list of {\"Key\", \"Value\"} pairs");
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& pair = value[i];
        std::string where = IndexText(i);
        if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value"))
            Fail(where, "expected {\"Key\", \"Value\"}");
        K key{};
        V item{};
        try {
            ReadValue(pair["Key"], key);
            ReadValue(pair["Value"], item);
        } catch (const RecordError& e) {
            Rethrow(where, e);
        }
        if (out.find(key) != out.end()) Fail(where, "repeated key");
        out.emplace(std::move(key), std::move(item));
    }
}

// Reads a dictionary keyed by text, stored as a JSON object.
template <class V, class Map>
void ReadNamed(const Json& value, Map& out) {
    if (!value.is_object()) throw RecordError("expected an object of named entries");
    out.clear();
    for (auto it = value.begin(); it != value.end(); ++it) {
        V item{};
        try {
            ReadValue(it.value(), item);
        } catch (const RecordError& e) {
            Rethrow(it.key(), e);
        }
        out.emplace(it.key(), std::move(item));
    }
}

// Reads a dictionary field stored as {"Key", "Value"} pairs, when present.
template <class K, class V, class Map>
void PairsField(const Json& object, const char* name, Map& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    try {
        ReadPairs<K, V>(*it, out);
    } catch (const RecordError& e) {
        Rethrow(name, e);
    }
}

// Reads a dictionary field keyed by text, when present.
template <class V, class Map>
void NamedField(const Json& object, const char* name, Map& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    try {
        ReadNamed<V>(*it, out);
    } catch (const RecordError& e) {
        Rethrow(name, e);
    }
}

// Parses the document of a collection: the root must be an object; any fault becomes an
// engine::AssetError whose message begins with the source path.
template <class Fn>
void ReadDocument(const Json& document, const std::string& source, Fn&& read) {
    if (!document.is_object()) throw engine::AssetError(source + ": the document must be a JSON object");
    try {
        read(document);
    } catch (const RecordError& e) {
        throw engine::AssetError(source + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        throw engine::AssetError(source + ": " + e.what());
    }
}

}  // namespace RecordReader
}  // namespace Code::Data::GameplayData
