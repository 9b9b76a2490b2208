/*
 * Turns tagged label text into a flat list of styled runs in one left-to-right pass. Parse gathers
 * plain characters in a pending buffer and closes it into a run when a tag or newline calls for
 * it, stamping the run with the style in force at that moment. Nested colours and sizes live on
 * stacks, so an end tag brings back the enclosing value. A tag that can't be read is kept as
 * ordinary text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/assets/SpriteCatalog.h"

namespace engine {

namespace {

// Keeps the length, so an offset found in the result fits the original too; Parse relies on this.
// The cast is needed because tolower is undefined for the negative values that bytes above 127 can
// give.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

// The whole string has to be a number: "12" passes, while "12px" and an empty string give nullopt.
// from_chars accepts a minus sign but no plus, so the plus is taken off first.
std::optional<float> Number(std::string_view s) {
    float v = 0.f;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<Color> ColorValue(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') return ParseHexColor(value);
    Color c;
    if (RichText::NamedColor(Lower(value), c)) return c;
    return std::nullopt;
}

// The value of name="value" inside a tag body, or nullopt.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view name) {
    size_t at = body.find(name);
    while (at != std::string_view::npos) {
        // A hit counts only when an equals sign follows, with spaces allowed between; otherwise
        // the search moves on.
        size_t eq = at + name.size();
        while (eq < body.size() && body[eq] == ' ') ++eq;
        if (eq < body.size() && body[eq] == '=') {
            size_t start = eq + 1;
            while (start < body.size() && body[start] == ' ') ++start;
            size_t end;
            if (start < body.size() && (body[start] == '"' || body[start] == '\'')) {
                char quote = body[start++];
                end = body.find(quote, start);
                if (end == std::string_view::npos) end = body.size();
            } else {
                end = body.find(' ', start);
                if (end == std::string_view::npos) end = body.size();
            }
            return body.substr(start, end - start);
        }
        at = body.find(name, at + 1);
    }
    return std::nullopt;
}

// The style in force while parsing. Alpha is a single override, not a stack, so a second alpha tag
// replaces the first and one end tag clears it. Bold counts the open tags.
struct Style {
    std::vector<Color> colors;
    std::optional<float> alpha;
    std::vector<float> sizes;
    int bold = 0;
};

}  // namespace

bool RichText::NamedColor(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named table[] = {
        {"black", {0.f, 0.f, 0.f, 1.f}},       {"blue", {0.f, 0.f, 1.f, 1.f}},
        {"green", {0.f, 1.f, 0.f, 1.f}},       {"orange", {1.f, 0.5f, 0.f, 1.f}},
        {"purple", {0.627f, 0.125f, 0.941f, 1.f}}, {"red", {1.f, 0.f, 0.f, 1.f}},
        {"white", {1.f, 1.f, 1.f, 1.f}},       {"yellow", {1.f, 1.f, 0.f, 1.f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.f}},     {"gray", {0.5f, 0.5f, 0.5f, 1.f}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1.f}},
    };
    for (const auto& n : table)
        if (name == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<RichRun> RichText::Parse(std::string_view markup, Color baseColor, float baseSize, bool baseBold) {
    std::vector<RichRun> runs;
    Style style;
    std::string pending;

    auto current = [&](RichRun::Kind kind) {
        RichRun r;
        r.kind = kind;
        r.color = style.colors.empty() ? baseColor : style.colors.back();
        r.colorTagged = !style.colors.empty();
        // Applied after the colour, so an alpha tag also overrides the alpha of an eight-digit
        // colour, whichever came first.
        if (style.alpha) r.color.a = *style.alpha;
        r.size = style.sizes.empty() ? baseSize : style.sizes.back();
        r.bold = baseBold || style.bold > 0;
        return r;
    };
    // Must run before a style change, or text already gathered would take on the new style. With
    // nothing pending it adds no run, so adjacent tags leave no empty ones.
    auto flush = [&] {
        if (pending.empty()) return;
        RichRun r = current(RichRun::Kind::Text);
        r.text = std::move(pending);
        pending.clear();
        runs.push_back(std::move(r));
    };
    auto lineBreak = [&] {
        flush();
        runs.push_back(current(RichRun::Kind::LineBreak));
    };

    size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c != '<') {
            pending.push_back(c);
            ++i;
            continue;
        }
        size_t close = markup.find('>', i);
        if (close == std::string_view::npos) {
            pending.append(markup.substr(i));
            break;
        }
        std::string_view body = markup.substr(i + 1, close - i - 1);
        std::string lower = Lower(body);
        std::string_view name = lower;
        std::string_view value;
        if (size_t eq = name.find('='); eq != std::string_view::npos) {
            // The name is matched in lower case, but the value is cut from the original text at
            // the same offset.
            value = body.substr(eq + 1);
            name = name.substr(0, eq);
        }
        name = Trim(name);
        bool handled = true;
        if (name == "color") {
            if (auto col = ColorValue(value)) {
                flush();
                style.colors.push_back(*col);
            } else {
                handled = false;
            }
        } else if (name == "/color") {
            flush();
            if (!style.colors.empty()) style.colors.pop_back();
        } else if (name == "alpha") {
            std::string_view v = Trim(value);
            std::optional<Color> parsed;
            // The two digits are padded to a full colour for the hex parser: "#80" becomes
            // "#00000080", of which only the alpha is kept.
            if (v.size() == 3 && v.front() == '#') parsed = ParseHexColor(std::string("#000000") + std::string(v.substr(1)));
            if (parsed) {
                flush();
                style.alpha = parsed->a;
            } else {
                handled = false;
            }
        } else if (name == "/alpha") {
            flush();
            style.alpha.reset();
        } else if (name == "size") {
            std::string_view v = Trim(value);
            float current = style.sizes.empty() ? baseSize : style.sizes.back();
            std::optional<float> size;
            if (!v.empty() && v.back() == '%') {
                // A percentage is of the base size, while a signed number adds to the enclosing
                // one: at base 36, 50% gives 18, +4 inside that gives 22, and another 50% inside
                // gives 18 again.
                if (auto n = Number(v.substr(0, v.size() - 1))) size = baseSize * *n / 100.f;
            } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
                if (auto n = Number(v)) size = current + *n;
            } else if (auto n = Number(v)) {
                size = *n;
            }
            if (size && *size > 0.f) {
                flush();
                style.sizes.push_back(*size);
            } else {
                handled = false;
            }
        } else if (name == "/size") {
            flush();
            if (!style.sizes.empty()) style.sizes.pop_back();
        } else if (name == "b") {
            flush();
            ++style.bold;
        } else if (name == "/b") {
            flush();
            if (style.bold > 0) --style.bold;
        } else if (name == "br") {
            lineBreak();
        } else if (name == "i" || name == "/i" || name == "u" || name == "/u" || name == "s" || name == "/s") {
        } else if (lower.rfind("sprite", 0) == 0) {
            // For a sprite tag the part before the equals sign is "sprite name", which is why this
            // branch tests how the tag starts. The attribute is read from the original text, so
            // the sprite's name keeps its case.
            std::optional<std::string_view> spriteName = Attribute(body, "name");
            if (spriteName && !spriteName->empty()) {
                flush();
                RichRun r = current(RichRun::Kind::Sprite);
                r.sprite = std::string(*spriteName);
                // Sprites take their size and bold flag from the style, but neither its colour nor
                // its alpha.
                r.color = Color::White();
                r.colorTagged = false;
                runs.push_back(std::move(r));
            } else {
                handled = false;
            }
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the bracket becomes text and reading resumes right behind it. A stray "<" pairs
            // with the ">" of the next tag and fails here, and that tag's own bracket then gets
            // its turn.
            pending.push_back('<');
            ++i;
        }
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    // The base style has no effect on the result, as only characters are kept. Text on both sides
    // of a break is joined without a space.
    for (const RichRun& r : Parse(markup, Color::White(), 1.f, false))
        if (r.kind == RichRun::Kind::Text) out += r.text;
    return out;
}

}  // namespace engine
