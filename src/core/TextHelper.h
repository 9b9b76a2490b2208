#pragma once

#include <cstdint>
#include <regex>
#include <string>

namespace Code::Core {

// Text helpers of the hero, item, compare and unlock windows.
class TextHelper {
public:
    // The tables of localised texts.
    enum class LocalizationTopic : int32_t { General = 0, Purchases = 1, Skills = 2, Upgrades = 3, Enemies = 4, Tutorial = 5 };
    // What part of an entry a localisation key names.
    enum class LocalizationType : int32_t { _name = 0, _description = 1 };

    // Highlight spans, "<fr>...</fr>", within one line.
    static const std::regex& frRegex();

    // Each highlight span replaced by skillFormatString filled with the span's text, its arrows
    // replaced; text outside the spans is left as it is.
    static std::string ReplaceFrWithFormattedValue(const std::string& input, const std::string& skillFormatString);
    // Each written "\n" (a backslash and n) becomes a line break.
    static std::string HandleNewLine(const std::string& text);
    static std::string UpdateTextInRuntime(const std::string& text) { return text; }
    // A space before each upper-case letter but the first character.
    static std::string HandleSpace(const std::string& input);
    // As HandleSpace; an empty input logs a warning and comes back unchanged.
    static std::string SplitCamelCase(const std::string& input);
};

}  // namespace Code::Core
