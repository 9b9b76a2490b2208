#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The game's enumerations carry their member names in the engine's tables
// (engine::EnumNames). This older table and its helpers remain for code written against
// them; an enumeration may still specialise EnumText with `entries` (value and name, in
// declared order), and the helpers read whichever table an enumeration has.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumText {};

template <class E>
concept HasEnumText = requires { std::begin(EnumText<E>::entries); };

// The member name of a value, or its number when it names no member.
template <class E>
std::string EnumToString(E value) {
    if constexpr (HasEnumText<E>) {
        for (const auto& entry : EnumText<E>::entries)
            if (entry.value == value) return std::string(entry.name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    } else {
        return engine::EnumToName(value);
    }
}

// A member name (exact, case included) or a whole number.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    if constexpr (HasEnumText<E>) {
        for (const auto& entry : EnumText<E>::entries)
            if (entry.name == text) return entry.value;
        std::underlying_type_t<E> number{};
        const char* end = text.data() + text.size();
        auto [rest, error] = std::from_chars(text.data(), end, number);
        if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
        return static_cast<E>(number);
    } else {
        return engine::EnumFromText<E>(text);
    }
}

}  // namespace Code::Data::GameplayData
