#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Code::Data::GameplayData {

// One member of an enumeration's name table.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The name table of an enumeration used by name as text; each enumeration header
// specialises it with `entries`, the members in declared order.
template <class E>
struct EnumText;

// The declared name of a value (the first one when two names share it), or empty when
// the value names no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumText<E>::entries)
        if (entry.value == value) return entry.name;
    return {};
}

// The member name of a value, or its number when it names no member.
template <class E>
std::string EnumToString(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Parses a member name (exact, case included: "Epic", not "epic") or a whole number in the
// enumeration's range; numbers that name no member parse too, as stored data may hold them.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& entry : EnumText<E>::entries)
        if (entry.name == text) return entry.value;
    using Base = std::underlying_type_t<E>;
    Base number{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    if (begin == end) return std::nullopt;
    auto [rest, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || rest != end) return std::nullopt;
    return static_cast<E>(number);
}

// Whether a value is one of the declared members.
template <class E>
constexpr bool IsDefined(E value) {
    return !EnumName(value).empty();
}

}  // namespace Code::Data::GameplayData
