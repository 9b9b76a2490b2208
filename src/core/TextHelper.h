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

    // Where localised texts come from: the text of an entry of a named table in the player's
    // language, or the service's own fall-back. The game ships its texts in English and sets none.
    class ILocalizationService {
    public:
        virtual ~ILocalizationService() = default;
        virtual std::string GetText(const std::string& table, const std::string& entry) const = 0;
    };

    // The service LocalizeString asks; without one the entry's own name is the text.
    static const ILocalizationService* LocalizationService;

    static const char* TopicName(LocalizationTopic topic);
    static const char* TypeName(LocalizationType type);
    // The text of the entry localizationKey + the type's name ("_name", "_description") in the
    // table named like topic, its written line breaks turned into real ones.
    static std::string LocalizeString(LocalizationTopic topic, const std::string& localizationKey,
                                      LocalizationType localizedValue);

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
