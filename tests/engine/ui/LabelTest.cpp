/*
 * Compares what rich-text markup turns into with widths and line heights taken straight from
 * SDL_ttf. The parse tests call RichText on its own and look at the runs it returns; the label
 * tests put a Label into a UiTestScene and read its preferred size and its lines. Expected sizes
 * come from the UiFonts faces instead of fixed pixel numbers, so they follow whichever font is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFonts.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Gives whole pixels for the string measured in one piece. A label measures a text of several runs
// piece by piece, so sums are compared with a tolerance of one or two pixels.
float Width(const std::string& text, int size, bool bold = false) {
    int w = 0, h = 0;
    TTF_SizeUTF8(UiFonts::Get(size, bold), text.c_str(), &w, &h);
    return static_cast<float>(w);
}

float LineSkip(int size) { return static_cast<float>(TTF_FontLineSkip(UiFonts::Get(size, false))); }

TEST(RichTextParse, ReadsColoursSizesBoldBreaksAndSprites) {
    auto runs = RichText::Parse("a<color=red>b<color=#00FF0080>c</color>d</color><size=150%>e</size>"
                                "<b>f</b><br><sprite name=\"CP\">g<alpha=#40>h",
                                Color::White(), 20.f, false);
    // Ten runs: a, b, c, d, e, f, the break, the sprite, g and h. An ASSERT, because the lines
    // below index up to 9.
    ASSERT_EQ(runs.size(), 10u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].colorTagged);
    EXPECT_EQ(runs[1].color, (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(runs[1].colorTagged);
    EXPECT_NEAR(runs[2].color.g, 1.f, 1e-6f);
    // Hex 80 is 128 of 255, about 0.5.
    EXPECT_NEAR(runs[2].color.a, 128.f / 255.f, 1e-3f);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color.r, 1.f);
    EXPECT_EQ(runs[4].size, 30.f);
    EXPECT_TRUE(runs[5].bold);
    EXPECT_EQ(runs[6].kind, RichRun::Kind::LineBreak);
    EXPECT_EQ(runs[7].kind, RichRun::Kind::Sprite);
    EXPECT_EQ(runs[7].sprite, "CP");
    EXPECT_FALSE(runs[8].bold);
    // The alpha tag has no closing tag here and holds for the text after it: hex 40 is 64 of 255.
    EXPECT_NEAR(runs[9].color.a, 64.f / 255.f, 1e-3f);
}

TEST(RichTextParse, LeavesWhatItDoesNotKnowAsText) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // A tag whose name or value cannot be read stays in the text, yet a closing tag of a known
    // kind is dropped even when its opening was kept as text.
    const Case cases[] = {
        {"<color=nosuch>x</color>", "<color=nosuch>x"},
        {"a < b", "a < b"},
        {"<i>slanted</i> <unknown>", "slanted <unknown>"},
        {"<size=abc>x", "<size=abc>x"},
        {"open <color=red", "open <color=red"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.markup), c.plain) << c.markup;
}

TEST(RichTextParse, SizesAbsoluteRelativeAndNested) {
    // A signed size counts from the size around it: 40 + 10 = 50 inside the first tag, and 20 - 5
    // = 15 once both are closed and the base size is back.
    auto runs = RichText::Parse("<size=40>a<size=+10>b</size>c</size><size=-5>d", Color::White(), 20.f, false);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].size, 40.f);
    EXPECT_EQ(runs[1].size, 50.f);
    EXPECT_EQ(runs[2].size, 40.f);
    EXPECT_EQ(runs[3].size, 15.f);
}

class LabelMeasure : public ::testing::Test {
protected:
    Label& Make(const std::string& text, float width = 400.f) {
        RectTransform& r = scene.Element("Label", nullptr, {width, 200.f});
        Label* label = r.GetObject().AddComponent<Label>(text);
        label->fontSize = 20.f;
        return *label;
    }
    UiTestScene scene;
};

TEST_F(LabelMeasure, ColourTagsTakeNoRoom) {
    Label& plain = Make("Power 1200");
    Label& coloured = Make("<color=#FFCC00>Power</color> <color=red>1200</color>");
    EXPECT_NEAR(plain.GetPreferredValues().x, Width("Power 1200", 20), 2.f);
    EXPECT_NEAR(coloured.GetPreferredValues().x, plain.GetPreferredValues().x, 2.f);
    EXPECT_EQ(coloured.GetPreferredValues().y, LineSkip(20));
}

TEST_F(LabelMeasure, SizeTagsGrowTheRunAndTheLine) {
    // 200% of 20 is 40, and the line takes the height of its tallest run.
    Label& label = Make("A<size=200%>B</size>");
    Vector2 size = label.GetPreferredValues();
    EXPECT_NEAR(size.x, Width("A", 20) + Width("B", 40), 1.f);
    EXPECT_EQ(size.y, LineSkip(40));
}

TEST_F(LabelMeasure, SpritesAreSquaresOfTheFontSize) {
    Label& label = Make("<sprite name=\"CP\"> 250");
    EXPECT_NEAR(label.GetPreferredValues().x, 20.f + Width(" 250", 20), 1.f);
    const auto& lines = label.GetLines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_TRUE(lines[0].pieces[0].isSprite);
    EXPECT_EQ(lines[0].pieces[0].sprite, "CP");
}

TEST_F(LabelMeasure, BreaksAndWrappingMakeLines) {
    // A newline character breaks the line just as the br tag does; two br tags in a row leave an
    // empty line, which counts.
    Label& broken = Make("Altar \n Level 3");
    EXPECT_EQ(broken.GetLines().size(), 2u);
    EXPECT_EQ(broken.GetPreferredValues().y, 2.f * LineSkip(20));
    Label& br = Make("one<br>two<br><br>four");
    EXPECT_EQ(br.GetLines().size(), 4u);

    float wordWidth = Width("word", 20);
    // Room for two words, the space between them and one spare pixel, so the third word must wrap.
    // The space at the wrap belongs to neither line's text.
    Label& wrapped = Make("word word word word", wordWidth * 2.f + Width(" ", 20) + 1.f);
    wrapped.wordWrap = true;
    const auto& lines = wrapped.GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pieces[0].text, "word word");
    EXPECT_NEAR(wrapped.GetRenderedValues().x, Width("word word", 20), 1.f);
    // A word longer than the line keeps a line of its own.
    Label& narrow = Make("a extraordinarily b", Width("a", 20) * 3.f);
    narrow.wordWrap = true;
    EXPECT_EQ(narrow.GetLines().size(), 3u);
}

TEST_F(LabelMeasure, BoldMeasuresWithTheBoldFace) {
    Label& label = Make("<b>Stage</b> 12");
    EXPECT_NEAR(label.GetPreferredValues().x, Width("Stage", 20, true) + Width(" 12", 20), 2.f);
}

}  // namespace
}  // namespace engine
