#pragma once

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/ForEachMacro.h"

namespace engine {

// One member of an enumeration's name table.
template <class E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

// The name table of an enumeration that is written or read by member name. An enumeration
// specialises it with `static constexpr entries[]`, items with `value` and `name`, in declared
// order (SOULMARCH_ENUM_NAMES does this in one line).
template <class E>
struct EnumNames {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    std::begin(EnumNames<E>::entries)->value;
    std::begin(EnumNames<E>::entries)->name;
};

// The member name of value (the first entry when two share a value), or nothing.
template <NamedEnum E>
constexpr std::optional<std::string_view> FindEnumName(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.value == value) return std::string_view(entry.name);
    }
    return std::nullopt;
}

// The member name of value, or its number when it names no member.
template <NamedEnum E>
std::string EnumToName(E value) {
    if (auto name = FindEnumName(value)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member with exactly this name; case counts ("Epic" is found, "epic" is not).
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// A member name, or a whole number in the enumeration's range (numbers need not name a member,
// as stored data may hold values a table lacks).
template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    if (auto value = EnumFromName<E>(text)) return value;
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace engine

#define SOULMARCH_PP_ENUM_NAME_ENTRY(Enum, member) {Enum::member, #member},

// SOULMARCH_ENUM_NAMES(Game::Rarity, Common, Rare, Epic) gives the name table of Game::Rarity.
// Use it at global scope, with the enumeration's fully qualified name.
#define SOULMARCH_ENUM_NAMES(Enum, ...)                                                        \
    template <>                                                                                \
    struct engine::EnumNames<Enum> {                                                           \
        static constexpr ::engine::EnumNameEntry<Enum> entries[] = {                          \
            SOULMARCH_FOR_EACH(SOULMARCH_PP_ENUM_NAME_ENTRY, Enum, __VA_ARGS__)};             \
    };
