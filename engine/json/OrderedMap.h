/*
 * Holds key and value pairs in one vector in insertion order and converts them to and from JSON in
 * a layout that Form fixes at compile time. Key access by Find, operator[], Set and Remove goes
 * through the linear scan in Locate. New entries come in through operator[], which appends only
 * after Find has missed, so a key stays unique as long as callers do not change keys through the
 * mutable iterators. When reading, the helpers in json_detail put the path of the failing entry in
 * front of the error message, one nesting level at a time.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"

namespace engine {

// How an OrderedMap is written as JSON.
enum class MapForm {
    // {"_serializedList":[{"Key":k,"Value":v}, ...]}
    PairList,
    // {"MemberName": v, ...}, keys by the enumeration's name table; reading also takes numbers
    ByName,
    // {"610": v, ...}, keys as decimal numbers
    ByNumber,
};

// A map that keeps its entries in insertion order, for the short keyed tables of saved records.
// Lookups walk the entries, which is the fastest for the few dozen entries these tables hold.
template <class K, class V, MapForm Form = MapForm::PairList>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: {a,1}, {b,2}, {a,3} gives
    // a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    // The pointer leads into the vector, so adding a new key, removing one or clearing the map can
    // invalidate it.
    V* Find(const K& key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    // The cast only lets both versions share one lookup; Locate changes nothing and the result is
    // const again.
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // The value under key, appended as a default value when the key is new.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        // V must be default constructible. Growth may move the entries, so references from earlier
        // calls must not be kept across a new key.
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // Replaces the value in its place, or appends a new entry.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // Removes key; the other entries keep their order.
    bool Remove(const K& key) {
        auto it = Locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    // Order counts: maps with equal entries inserted in a different order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    // Gives end() when the key is absent. K needs only operator==, neither a hash nor an ordering.
    iterator Locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }

    std::vector<value_type> entries_;
};

template <class K, class V>
using PairListMap = OrderedMap<K, V, MapForm::PairList>;
template <class E, class V>
using NameKeyedMap = OrderedMap<E, V, MapForm::ByName>;
template <class K, class V>
using NumberKeyedMap = OrderedMap<K, V, MapForm::ByNumber>;

namespace json_detail {

template <class K>
std::string NumberKeyText(K key) {
    // std::to_string does not take a scoped enumeration, so the underlying number is written.
    if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

// Accepts only text that is a number from first to last character and fits the type: "610" gives
// 610, while "", " 610" and "610x" fail. key is left untouched on failure.
template <class K>
bool ParseNumberKey(const std::string& text, K& key) {
    using Number = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
    Number number{};
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || rest != end) return false;
    // For an enumeration the number is not checked against the enumerators.
    key = static_cast<K>(number);
    return true;
}

template <class V>
V ReadValue(const Json& json, const std::string& path) {
    try {
        return GetValue<V>(json);
    } catch (const JsonError& e) {
        // Joined by a dot because a nested map's message starts with its own path: under key "610"
        // the result reads "610._serializedList[0]: expected an object with a Key".
        throw JsonError(path + "." + e.what());
    } catch (const JsonRangeError& e) {
        // Turned into a JsonError so that an enclosing ReadValue extends the path by the dot rule
        // above.
        throw JsonError(path + ": " + e.what());
    } catch (const Json::exception& e) {
        throw JsonError(path + ": " + e.what());
    }
}

}  // namespace json_detail

template <class K, class V, MapForm Form>
void to_json(Json& json, const OrderedMap<K, V, Form>& map) {
    if constexpr (Form == MapForm::PairList) {
        // The array itself carries the order of the entries; in the two keyed forms order is left
        // to the Json object type.
        Json list = Json::array();
        for (const auto& [key, value] : map) {
            Json pair = Json::object();
            json_detail::WriteField(pair, "Key", key);
            json_detail::WriteField(pair, "Value", value);
            list.push_back(std::move(pair));
        }
        json = Json::object();
        json["_serializedList"] = std::move(list);
    } else {
        // Set before the loop so that an empty map is written as {}.
        json = Json::object();
        for (const auto& [key, value] : map) {
            std::string name;
            if constexpr (Form == MapForm::ByName) {
                static_assert(NamedEnum<K>, "a ByName map needs an enumeration with a name table");
                name = EnumToName(key);
            } else {
                name = json_detail::NumberKeyText(key);
            }
            json_detail::WriteField(json, name.c_str(), value);
        }
    }
}

template <class K, class V, MapForm Form>
void from_json(const Json& json, OrderedMap<K, V, Form>& map) {
    json_detail::RequireObject(json);
    // Cleared before reading, so a throw further down leaves the map with just the entries read up
    // to then.
    map.clear();
    if constexpr (Form == MapForm::PairList) {
        auto list = json.find("_serializedList");
        // A missing list reads as an empty map, whereas a list of the wrong type is an error.
        if (list == json.end()) return;
        if (!list->is_array()) throw JsonError(std::string("_serializedList: expected an array, found ") + list->type_name());
        size_t index = 0;
        for (const auto& pair : *list) {
            const std::string path = "_serializedList[" + std::to_string(index++) + "]";
            if (!pair.is_object() || !pair.contains("Key")) throw JsonError(path + ": expected an object with a Key");
            K key = json_detail::ReadValue<K>(pair.at("Key"), path + ".Key");
            V value{};
            // A pair without a Value keeps its key with a default value.
            if (pair.contains("Value")) value = json_detail::ReadValue<V>(pair.at("Value"), path + ".Value");
            // Set lets a later duplicate key replace the earlier value in its place.
            map.Set(key, std::move(value));
        }
    } else {
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& name = it.key();
            const Json& item = it.value();
            K key{};
            bool known;
            if constexpr (Form == MapForm::ByName) {
                auto parsed = EnumFromText<K>(name);
                known = parsed.has_value();
                if (known) key = *parsed;
            } else {
                known = json_detail::ParseNumberKey(name, key);
            }
            // One unknown key fails the whole read instead of being skipped.
            if (!known) throw JsonError(name + ": unknown key");
            map.Set(key, json_detail::ReadValue<V>(item, name));
        }
    }
}

}  // namespace engine
