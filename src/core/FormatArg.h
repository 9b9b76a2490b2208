#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Code::Core {

// One argument of a composite format text: a whole number, a single or double real, or a text.
class FormatArg {
public:
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>, int> = 0>
    FormatArg(T v) : value_(static_cast<uint64_t>(v)) {}
    FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}

    // The argument's text under a format string ("" for the default form, "D2", "0.##", ...);
    // throws std::invalid_argument for a format string it does not know.
    std::string ToString(std::string_view format) const;

private:
    std::variant<int64_t, uint64_t, float, double, std::string> value_;
};

}  // namespace Code::Core
