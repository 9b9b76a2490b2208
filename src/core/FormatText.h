#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "src/core/FormatArg.h"

namespace Code::Core {

// Builds the talent page's rich-text descriptions: placeholders, highlight spans, arrows and
// talent values.
class FormatText {
public:
    static constexpr bool ReplaceArrowsGlobally = true;
    static constexpr const char* OpenFmt = "<size=130%><color=green>";
    static constexpr const char* CloseFmt = "</color></size>";
    static constexpr const char* ArrowSprite = "<sprite name=\"Arrow\">";

    // Highlight spans, "<fr>...</fr>", also across line breaks.
    static const std::regex& FrTag();

    static std::string Format(const std::string& raw);
    // Fills "{0}", "{1}" ... with args (when there are any), then turns highlight spans into
    // enlarged green text and arrows into the arrow sprite.
    static std::string Format(const std::string& raw, const std::vector<FormatArg>& args);
    // Replaces "→", then "->", then "=>" by the arrow sprite.
    static std::string ReplaceArrows(const std::string& s);
    // The talent's value at level: a percentage for fractional bonuses, else a plain number.
    static std::string FormatTalentValue(float perLevelBonus, int32_t level);
};

}  // namespace Code::Core
