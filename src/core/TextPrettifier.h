#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Code::Core {

// Abbreviates numbers for display ("1.5K", "2.5B") in the en-US number form and reads such
// texts back.
class TextPrettifier {
public:
    // The suffix steps of an abbreviated number.
    enum class NumberUnit : int32_t {
        None = 0,
        Thousand = 1,
        Million = 2,
        Billion = 3,
        Trillion = 4,
        Quadrillion = 5,
        Quintillion = 6,
    };

    static const char* Suffix(NumberUnit unit);

    // Below 1000 the number itself ("0" or "0.0"); from 1000 up, the number cut to a whole
    // number and shown with at most one decimal and its suffix.
    static std::string Prettify(float count, bool needDecimal = false);
    static std::string PrettifyCurrency(int64_t count);

    // "1.5K" -> 1500. Knows the suffixes K, M and B; a missing, blank or unreadable text gives 0,
    // and a value outside the 32-bit range is clamped to it.
    static int32_t ParsePrettyNumber(std::optional<std::string_view> prettyText);
    static int32_t ParsePrettyNumber(const char* prettyText) {
        return prettyText ? ParsePrettyNumber(std::string_view(prettyText)) : 0;
    }
    static int32_t ParsePrettyNumber(const std::string& prettyText) {
        return ParsePrettyNumber(std::string_view(prettyText));
    }

private:
    static std::string Abbreviate(uint64_t magnitude);
};

}  // namespace Code::Core
