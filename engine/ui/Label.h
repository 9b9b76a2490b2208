#pragma once

#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A rich-text label: its markup (colours, opacity, sizes, bold, line breaks, inline sprites by
// name), laid out in its rectangle with an alignment, wrapped at word gaps when asked, and
// measured for layout. Glyph runs come from the renderer's text cache.
class Label : public Graphic {
public:
    // One laid-out piece: a run of text or a sprite, its place on its line and its size.
    struct Piece {
        bool isSprite = false;
        std::string text;
        std::string sprite;
        // Set by a colour tag; otherwise the label's colour applies (with any alpha tag).
        Color color = Color::White();
        bool colorTagged = false;
        int pixelSize = 36;
        bool bold = false;
        float x = 0.f;
        float width = 0.f;
        // Height of the piece's face, and its rise above the baseline.
        float height = 0.f;
        float ascent = 0.f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.f;
        float ascent = 0.f;
        float descent = 0.f;
        float height = 0.f;
    };

    float fontSize = 36.f;
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool wordWrap = false;
    // Extra space between lines, in units.
    float lineSpacing = 0.f;

    explicit Label(std::string text = {}) : text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    // The laid-out size of the text: unwrapped width and height, or, when wrapping, within
    // the rectangle's width.
    Vector2 GetPreferredValues();
    // The size of the text as laid out in the current rectangle.
    Vector2 GetRenderedValues();
    const std::vector<Line>& GetLines();

    Vector2 PreferredSize() override;
    void Paint(UiPainter& painter, float groupAlpha) override;

private:
    const std::vector<Line>& LayoutFor(float maxWidth);
    std::vector<Line> Build(float maxWidth) const;

    std::string text_;
    // The last layout and what it was made from.
    std::vector<Line> lines_;
    bool laidOut_ = false;
    std::string laidText_;
    float laidSize_ = 0.f;
    bool laidBold_ = false;
    float laidWidth_ = 0.f;
    float laidSpacing_ = 0.f;
    Color laidColor_;
};

}  // namespace engine
