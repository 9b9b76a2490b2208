#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One styled piece of a rich text: a run of characters, an inline sprite or a line break.
struct RichRun {
    enum class Kind : int32_t { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;
    std::string sprite;
    Color color = Color::White();
    // Whether a colour tag set the colour (otherwise it is the base colour, with any alpha tag).
    bool colorTagged = false;
    float size = 36.f;
    bool bold = false;
};

// Reads the markup of rich-text labels: <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA> and
// </color>; <alpha=#AA>; <size=N>, <size=N%>, <size=+N>, <size=-N> and </size>; <b> and </b>;
// <br> and "\n"; <sprite name="X">. <i>, <u> and <s> with their ends are dropped; any other
// tag stays as text.
class RichText {
public:
    static std::vector<RichRun> Parse(std::string_view markup, Color baseColor, float baseSize, bool baseBold);
    // The text without its tags (sprites and breaks left out).
    static std::string StripTags(std::string_view markup);
    // A colour by name ("red", "white", ...); false for a name it does not know.
    static bool NamedColor(std::string_view name, Color& out);
};

}  // namespace engine
