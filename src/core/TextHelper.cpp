/*
 * Turns stored texts into display texts: it looks up localised entries, fills highlight spans and
 * spaces out joined words. A lookup builds the entry name, asks the shared service if one is set,
 * and passes the result through the line break conversion either way. The functions return new
 * strings, and the service pointer is the one piece of state that callers can change.
 */
#include "src/core/TextHelper.h"

#include "engine/core/Log.h"
#include "src/core/CompositeFormat.h"
#include "src/core/FormatText.h"
#include "src/core/Utf8.h"

namespace Code::Core {

namespace {

// Each capital counts by itself, so "HTTPServer" becomes "H T T P Server". Decoding whole code
// points lets accented capitals be recognised too.
std::string SpaceBeforeCapitals(const std::string& input) {
    std::string out;
    out.reserve(input.size() + 8);
    size_t pos = 0;
    bool first = true;
    while (pos < input.size()) {
        char32_t cp = Utf8::Next(input, pos);
        if (!first && Utf8::IsUpper(cp)) out.push_back(' ');
        Utf8::Append(out, cp);
        first = false;
    }
    return out;
}

}  // namespace

const std::regex& TextHelper::frRegex() {
    // Built once on first use, as compiling a regex is costly. The lazy "*?" ends a span at the
    // nearest closing tag, so two spans on one line stay separate.
    static const std::regex tag("<fr>([^\\n]*?)</fr>", std::regex::optimize);
    return tag;
}

std::string TextHelper::ReplaceFrWithFormattedValue(const std::string& input, const std::string& skillFormatString) {
    std::string out;
    size_t last = 0;
    for (auto it = std::sregex_iterator(input.begin(), input.end(), frRegex()); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.append(input, last, static_cast<size_t>(m.position(0)) - last);
        out += FormatText::ReplaceArrows(CompositeFormat::Format(skillFormatString, {m[1].str()}));
        // last marks the end of the text already handled. In "a <fr>5</fr> b" the match starts at
        // 2 and is 10 long, so copying resumes at 12.
        last = static_cast<size_t>(m.position(0) + m.length(0));
    }
    out.append(input, last, std::string::npos);
    return out;
}

// A plain pointer that is not owned or deleted here; whoever sets it must keep the service alive
// while texts are looked up.
const TextHelper::ILocalizationService* TextHelper::LocalizationService = nullptr;

const char* TextHelper::TopicName(LocalizationTopic topic) {
    switch (topic) {
        case LocalizationTopic::General: return "General";
        case LocalizationTopic::Purchases: return "Purchases";
        case LocalizationTopic::Skills: return "Skills";
        case LocalizationTopic::Upgrades: return "Upgrades";
        case LocalizationTopic::Enemies: return "Enemies";
        case LocalizationTopic::Tutorial: return "Tutorial";
    }
    // Reached when a number outside the enum was cast to a topic.
    return "General";
}

const char* TextHelper::TypeName(LocalizationType type) {
    return type == LocalizationType::_description ? "_description" : "_name";
}

std::string TextHelper::LocalizeString(LocalizationTopic topic, const std::string& localizationKey,
                                       LocalizationType localizedValue) {
    const std::string entry = localizationKey + TypeName(localizedValue);
    const std::string text = LocalizationService ? LocalizationService->GetText(TopicName(topic), entry) : entry;
    return HandleNewLine(text);
}

std::string TextHelper::HandleNewLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            // Skips the "n" that was just consumed. A lone backslash at the end of the text fails
            // the length test above and is copied as it is.
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string TextHelper::HandleSpace(const std::string& input) {
    if (input.empty()) return input;
    return SpaceBeforeCapitals(input);
}

std::string TextHelper::SplitCamelCase(const std::string& input) {
    if (input.empty()) {
        engine::Log::Warning("Input string is null or empty!");
        return input;
    }
    return SpaceBeforeCapitals(input);
}

}  // namespace Code::Core
