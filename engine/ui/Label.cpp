/*
 * Lays rich text out into lines of pieces, caches that layout, measures it and draws it. Build
 * cuts the parsed runs into words, sprites and breaks, wraps them, and closes lines by merging
 * neighbours of one style. LayoutFor stands in front of Build and runs it again when the text,
 * size, weight, wrap width or spacing has changed, so measuring and painting share one set of
 * lines. Positions are in the label's local units with y up; Paint turns them into screen corners
 * through the painter and asks for glyphs at their on-screen size.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// An inline sprite is a square of the run's size, a fifth of it below the baseline.
constexpr float kSpriteRise = 0.8f;

struct Face {
    TTF_Font* font = nullptr;
    float ascent = 0.f;
    float descent = 0.f;
    float height = 0.f;
    float lineSkip = 0.f;
};

// Without a font the metrics stay zero, so text in that face takes no width or height instead of
// failing.
Face FaceOf(int pixelSize, bool bold) {
    Face f;
    f.font = UiFonts::Get(pixelSize, bold);
    if (!f.font) return f;
    f.ascent = static_cast<float>(TTF_FontAscent(f.font));
    f.descent = static_cast<float>(TTF_FontDescent(f.font));
    f.height = static_cast<float>(TTF_FontHeight(f.font));
    f.lineSkip = static_cast<float>(TTF_FontLineSkip(f.font));
    return f;
}

// A missing font, empty text or a failed measurement counts as zero width.
float Measure(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0.f;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.f;
    return static_cast<float>(w);
}

// Sprites match nothing, not even each other, so two neighbouring sprites stay separate pieces.
// The tag flag is compared as well as the colour, because a piece tagged white is tinted
// differently from an untagged one.
bool SameStyle(const Label::Piece& a, const Label::Piece& b) {
    return !a.isSprite && !b.isSprite && a.color == b.color && a.colorTagged == b.colorTagged && a.pixelSize == b.pixelSize && a.bold == b.bold;
}

}  // namespace

void Label::SetText(std::string text) { text_ = std::move(text); }

std::vector<Label::Line> Label::Build(float maxWidth) const {
    // Colour tags are kept per piece; untagged pieces take the label's colour when drawn.
    std::vector<RichRun> runs = RichText::Parse(text_, Color::White(), fontSize, bold);
    std::vector<Line> lines;
    Line line;
    // Height for a line that ends up with no pieces when it is closed by a wrap or by the end of
    // the text; an explicit break passes the skip of its own run instead.
    float emptyLineSkip = FaceOf(FontLibrary::ClampSize(fontSize), bold).lineSkip;

    // Closes the current line: merges, trims, sets x positions and metrics, stores it in lines and
    // starts a fresh one. The caller must reset lineWidth itself if more pieces follow.
    auto finish = [&](float skipIfEmpty) {
        // Merge neighbouring pieces of one style and drop the trailing gap.
        std::vector<Piece> merged;
        for (Piece& p : line.pieces) {
            if (!merged.empty() && SameStyle(merged.back(), p)) merged.back().text += p.text;
            else merged.push_back(std::move(p));
        }
        if (!merged.empty() && !merged.back().isSprite) {
            std::string& t = merged.back().text;
            while (!t.empty() && t.back() == ' ') t.pop_back();
        }
        line.pieces.clear();
        float x = 0.f;
        for (Piece& p : merged) {
            if (p.text.empty() && !p.isSprite) continue;
            // Merged text is measured again as a whole, since its width need not equal the sum of
            // its words and the trailing gap may be gone.
            if (!p.isSprite) p.width = Measure(FaceOf(p.pixelSize, p.bold).font, p.text);
            p.x = x;
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        line.width = x;
        line.ascent = 0.f;
        line.descent = 0.f;
        line.height = 0.f;
        for (const Piece& p : line.pieces) {
            line.ascent = std::max(line.ascent, p.ascent);
            // Descent is zero or negative. A sprite of size 40 has ascent 32 and height 40, so it
            // reaches to -8.
            line.descent = std::min(line.descent, p.ascent - p.height);
        }
        for (const Piece& p : line.pieces) {
            float skip = p.isSprite ? p.height : FaceOf(p.pixelSize, p.bold).lineSkip;
            line.height = std::max(line.height, skip);
        }
        // Mixed sizes can need more room than the largest line skip, as the highest ascent and the
        // lowest descent may come from different pieces.
        line.height = std::max(line.height, line.ascent - line.descent);
        if (line.pieces.empty()) line.height = skipIfEmpty;
        lines.push_back(std::move(line));
        line = Line{};
    };

    float lineWidth = 0.f;
    // The width tested leaves out the gap after a word, while lineWidth grows by the full width.
    // With a limit of 100 and 60 used, a word of 40 with a gap of 5 still fits, and the next word
    // wraps. A piece wider than the limit is put on an empty line uncut, and the 0.01 absorbs
    // rounding.
    auto place = [&](Piece p, float widthWithoutGap) {
        if (wordWrap && maxWidth > 0.f && !line.pieces.empty() && lineWidth + widthWithoutGap > maxWidth + 0.01f) {
            finish(emptyLineSkip);
            lineWidth = 0.f;
        }
        lineWidth += p.width;
        line.pieces.push_back(std::move(p));
    };

    for (const RichRun& run : runs) {
        int px = FontLibrary::ClampSize(run.size);
        if (run.kind == RichRun::Kind::LineBreak) {
            finish(FaceOf(px, run.bold).lineSkip);
            lineWidth = 0.f;
            continue;
        }
        if (run.kind == RichRun::Kind::Sprite) {
            Piece p;
            p.isSprite = true;
            p.sprite = run.sprite;
            p.pixelSize = px;
            p.width = run.size;
            p.height = run.size;
            // With this ascent a sprite shares the baseline of the text beside it.
            p.ascent = run.size * kSpriteRise;
            p.color = run.color;
            place(std::move(p), run.size);
            continue;
        }
        Face face = FaceOf(px, run.bold);
        size_t i = 0;
        const std::string& t = run.text;
        while (i < t.size()) {
            // A word with the gap that follows it.
            size_t end = i;
            while (end < t.size() && t[end] != ' ') ++end;
            size_t wordEnd = end;
            while (end < t.size() && t[end] == ' ') ++end;
            Piece p;
            p.text = t.substr(i, end - i);
            p.color = run.color;
            p.pixelSize = px;
            p.bold = run.bold;
            p.width = Measure(face.font, p.text);
            p.height = face.height;
            p.ascent = face.ascent;
            p.colorTagged = run.colorTagged;
            // Spaces at the start of a run form a piece with no word, whose bare width is 0.
            float bare = wordEnd == end ? p.width : Measure(face.font, t.substr(i, wordEnd - i));
            place(std::move(p), bare);
            i = end;
        }
    }
    // The last line has no break after it, so it is closed here. Text without runs therefore still
    // gives one empty line, and text ending in a break gives an extra one.
    finish(emptyLineSkip);
    return lines;
}

const std::vector<Label::Line>& Label::LayoutFor(float maxWidth) {
    // Without wrapping the width is fixed at 0, so resizing the rectangle does not cause a new
    // layout. The returned reference shows the new lines after a later rebuild.
    float width = wordWrap ? maxWidth : 0.f;
    if (!laidOut_ || laidText_ != text_ || laidSize_ != fontSize || laidBold_ != bold || laidWidth_ != width ||
        laidSpacing_ != lineSpacing) {
        lines_ = Build(width);
        laidOut_ = true;
        laidText_ = text_;
        laidSize_ = fontSize;
        laidBold_ = bold;
        laidWidth_ = width;
        laidSpacing_ = lineSpacing;
    }
    return lines_;
}

const std::vector<Label::Line>& Label::GetLines() { return LayoutFor(GetRectTransform().GetRect().width); }

namespace {
Vector2 Extent(const std::vector<Label::Line>& lines, float spacing) {
    Vector2 size;
    for (const auto& l : lines) {
        size.x = std::max(size.x, l.width);
        size.y += l.height;
    }
    // Spacing goes between lines: three lines of 40 with spacing 5 make 130.
    if (lines.size() > 1) size.y += spacing * static_cast<float>(lines.size() - 1);
    return size;
}
}  // namespace

Vector2 Label::GetRenderedValues() { return Extent(GetLines(), lineSpacing); }

Vector2 Label::GetPreferredValues() {
    // The wrapped height depends on the rectangle's current width, so the width has to be set
    // before the height is asked for.
    if (wordWrap) return Extent(LayoutFor(GetRectTransform().GetRect().width), lineSpacing);
    return Extent(LayoutFor(0.f), lineSpacing);
}

Vector2 Label::PreferredSize() { return GetPreferredValues(); }

void Label::Paint(UiPainter& painter, float groupAlpha) {
    Color base = DrawnColor(groupAlpha);
    if (base.a <= 0.f || text_.empty()) return;
    RectTransform& rt = GetRectTransform();
    Rect r = rt.GetRect();
    const std::vector<Line>& lines = LayoutFor(r.width);
    Vector2 total = Extent(lines, lineSpacing);

    // Screen pixels per local unit, for glyphs drawn at the size they appear.
    Vector2 unit[4];
    painter.Corners(rt, Rect{0.f, 0.f, 1.f, 1.f}, unit);
    // Length of one local unit's side on screen. A vanishing scale ends the drawing, because
    // texture sizes are divided by it below.
    float scale = Vector2::Distance(unit[0], unit[3]);
    if (scale < 1e-4f) return;

    Vector2 share = AlignmentShares(alignment);
    // Upper edge of the text block. With r.y -50, height 100, text 40 high and a share of 0.5, top
    // is 20 and the text runs down to -20.
    float top = r.y + total.y + share.y * (r.height - total.y);
    Renderer& renderer = painter.GetRenderer();
    for (const Line& line : lines) {
        float baseline = top - line.ascent;
        float left = r.x + share.x * (r.width - line.width);
        for (const Piece& p : line.pieces) {
            float x = left + p.x;
            // Pieces of different sizes rest on the line's common baseline, each with its lower
            // edge at its own depth.
            float bottom = baseline + p.ascent - p.height;
            if (p.isSprite) {
                SpriteTexture& tex = renderer.Sprites().Get(p.sprite);
                Vector2 c[4];
                painter.Corners(rt, Rect{x, bottom, p.width, p.height}, c);
                // Sprites keep their own colours and take just the label's drawn alpha.
                painter.TextureQuad(tex.texture.get(), c, {0.f, 0.f}, {1.f, 1.f},
                                    Color{1.f, 1.f, 1.f, base.a});
                continue;
            }
            Color col;
            // A tagged colour replaces the label's but still follows the state tint, and its alpha
            // is capped by the label's: a tag of 0.8 on a label of 0.5 gives 0.5. Untagged text
            // multiplies the two alphas instead.
            if (p.colorTagged) col = {p.color.r * stateTint.r, p.color.g * stateTint.g, p.color.b * stateTint.b,
                                      std::min(p.color.a, color.a) * stateTint.a * groupAlpha};
            else col = {base.r, base.g, base.b, base.a * p.color.a};
            // Glyphs are fetched at screen size, so size 36 at scale 1.5 asks for 54 before
            // clamping. The texture's size is then divided by scale to return to local units.
            int px = FontLibrary::ClampSize(static_cast<float>(p.pixelSize) * scale);
            const TextTexture* tex = renderer.Texts().Get(p.text, px, p.bold);
            if (!tex) continue;
            float w = static_cast<float>(tex->width) / scale;
            float h = static_cast<float>(tex->height) / scale;
            Vector2 c[4];
            // Rounding and clamping can make the texture's height differ from the laid-out one, so
            // the quad is aligned to the upper edge of the piece.
            painter.Corners(rt, Rect{x, bottom + p.height - h, w, h}, c);
            Rect box{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
            if (!painter.IsVisible(box)) continue;
            painter.TextureQuad(tex->texture.get(), c, {0.f, 0.f}, {1.f, 1.f}, col);
        }
        top -= line.height + lineSpacing;
    }
}

}  // namespace engine
