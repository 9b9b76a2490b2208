/*
 * Builds a lookup of sprite descriptions from a JSON document and stops with an AssetError at the
 * first bad entry. FromJson takes the pixel scale, then passes each entry to ReadEntry, which
 * checks and copies its fields through an EntryReader. Optional fields left out keep the defaults
 * of SpriteDef, apart from the resolution, which then follows the size. Shared builds one
 * catalogue from the DataAssets document on first use and holds it until ResetShared.
 */
#include "engine/assets/SpriteCatalog.h"

#include <cmath>
#include <memory>

#include "engine/assets/DataAssets.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

struct ShapeName {
    const char* name;
    SpriteShape shape;
};
// Names are matched with exact case, so "roundedbox" is refused. A new SpriteShape needs a row
// here before data can use it.
constexpr ShapeName kShapeNames[] = {
    {"circle", SpriteShape::Circle},   {"box", SpriteShape::Box},           {"roundedBox", SpriteShape::RoundedBox},
    {"diamond", SpriteShape::Diamond}, {"triangle", SpriteShape::Triangle}, {"banner", SpriteShape::Banner},
    {"ring", SpriteShape::Ring},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads typed fields of one entry and puts the sprite name and source into its errors. It holds
// references only, so it must not outlive the strings and JSON it was given. The typed readers
// dereference the result of Field unchecked, so callers confirm that the key is present first.
class EntryReader {
public:
    EntryReader(const std::string& source, const std::string& name, const Json& entry)
        : source_(source), name_(name), entry_(entry) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw AssetError("Sprite \"" + name_ + "\" in " + source_ + ": " + what);
    }

    const Json* Field(const char* key) const {
        auto it = entry_.find(key);
        return it == entry_.end() ? nullptr : &*it;
    }

    Color ColorField(const char* key) const {
        const Json* f = Field(key);
        if (!f->is_string()) Fail(std::string("\"") + key + "\" must be a colour text like \"#RRGGBB\"");
        auto c = ParseHexColor(f->get<std::string>());
        if (!c) Fail(std::string("\"") + key + "\" is not a colour: " + f->get<std::string>());
        return *c;
    }

    float NumberField(const char* key, float lo, float hi) const {
        const Json* f = Field(key);
        if (!f->is_number()) Fail(std::string("\"") + key + "\" must be a number");
        float v = f->get<float>();
        // NaN would pass both range comparisons, hence the isfinite test; the bounds themselves
        // are allowed.
        if (!std::isfinite(v) || v < lo || v > hi)
            Fail(std::string("\"") + key + "\" must lie in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
        return v;
    }

    Vector2 PairField(const char* key, float lo, float hi) const {
        const Json* f = Field(key);
        if (!f->is_array() || f->size() != 2 || !(*f)[0].is_number() || !(*f)[1].is_number())
            Fail(std::string("\"") + key + "\" must be a pair of numbers");
        Vector2 v{(*f)[0].get<float>(), (*f)[1].get<float>()};
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || v.x < lo || v.x > hi || v.y < lo || v.y > hi)
            Fail(std::string("\"") + key + "\" must lie in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
        return v;
    }

private:
    const std::string& source_;
    const std::string& name_;
    const Json& entry_;
};

SpriteDef ReadEntry(const std::string& source, const std::string& name, const Json& entry, float pixelsPerUnit) {
    EntryReader r(source, name, entry);
    // Comes before any Field call, as the lookups below expect an object.
    if (!entry.is_object()) r.Fail("entry must be an object");
    SpriteDef def;
    def.name = name;

    const Json* shape = r.Field("shape");
    if (!shape || !shape->is_string()) r.Fail("\"shape\" is required");
    bool known = false;
    for (const auto& s : kShapeNames) {
        if (shape->get<std::string>() == s.name) {
            def.shape = s.shape;
            known = true;
        }
    }
    if (!known) r.Fail("unknown shape \"" + shape->get<std::string>() + "\"");

    if (!r.Field("fill")) r.Fail("\"fill\" is required");
    def.fill = r.ColorField("fill");
    if (r.Field("outline")) def.outline = r.ColorField("outline");
    if (r.Field("outlineWidth")) def.outlineWidth = r.NumberField("outlineWidth", 0.f, 64.f);
    if (const Json* letter = r.Field("letter")) {
        if (!letter->is_string()) r.Fail("\"letter\" must be a text");
        def.letter = letter->get<std::string>();
    }
    if (r.Field("letterColor")) def.letterColor = r.ColorField("letterColor");
    if (r.Field("size")) def.size = r.PairField("size", 0.001f, 10000.f);
    // Explicit pixels are rounded and win over the scale. Without them, size 1.5 at 64 pixels per
    // unit gives 96, size 0.01 is raised from 0.64 to 2, and size 20 is cut from 1280 to 1024. The
    // size must therefore be read before this point.
    if (r.Field("pixels")) {
        Vector2 px = r.PairField("pixels", 1.f, 2048.f);
        def.pixelWidth = static_cast<int>(std::lround(px.x));
        def.pixelHeight = static_cast<int>(std::lround(px.y));
    } else {
        // Textures follow the world size, within what a texture may sensibly hold.
        def.pixelWidth = static_cast<int>(std::lround(Mathf::Clamp(def.size.x * pixelsPerUnit, 2.f, 1024.f)));
        def.pixelHeight = static_cast<int>(std::lround(Mathf::Clamp(def.size.y * pixelsPerUnit, 2.f, 1024.f)));
    }
    // The range is wider than 0..1, so a sprite may turn about a point outside its own picture.
    if (r.Field("pivot")) def.pivot = r.PairField("pivot", -10.f, 10.f);
    if (r.Field("cornerRadius")) def.cornerRadius = r.NumberField("cornerRadius", 0.f, 0.5f);
    if (r.Field("thickness")) def.thickness = r.NumberField("thickness", 0.f, 0.5f);
    return def;
}

std::unique_ptr<SpriteCatalog>& SharedSlot() {
    static std::unique_ptr<SpriteCatalog> shared;
    return shared;
}

}  // namespace

// Each pair of digits, in either case, becomes one channel as value / 255: "#FF8000" gives 1,
// 128/255 (about 0.502) and 0, with alpha left at 1.
std::optional<Color> ParseHexColor(std::string_view text) {
    // These two lengths leave three or four whole digit pairs after the '#', so text[i + 1] stays
    // in range and c never passes 3.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

SpriteCatalog SpriteCatalog::FromJson(const nlohmann::ordered_json& doc, const std::string& source) {
    SpriteCatalog catalog;
    if (!doc.is_object()) throw AssetError("Sprite catalogue " + source + " must be an object");
    // Read ahead of the sprites, whose default resolution depends on this scale.
    if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
        // Written as !(x > 0) so that NaN is refused along with zero and negatives.
        if (!it->is_number() || !(it->get<float>() > 0.f) || it->get<float>() > 4096.f)
            throw AssetError("Sprite catalogue " + source + ": \"pixelsPerUnit\" must be a positive number");
        catalog.pixelsPerUnit_ = it->get<float>();
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object())
        throw AssetError("Sprite catalogue " + source + ": \"sprites\" must be an object of sprites by name");
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        SpriteDef def = ReadEntry(source, it.key(), it.value(), catalog.pixelsPerUnit_);
        // names_ keeps the document's order, which the unordered map loses.
        catalog.names_.push_back(it.key());
        catalog.sprites_.emplace(it.key(), std::move(def));
    }
    return catalog;
}

const SpriteCatalog& SpriteCatalog::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        // Built in a local first: if loading or checking throws, the slot stays empty and the next
        // call tries again.
        SpriteCatalog loaded = FromJson(DataAssets::Load(kAssetPath), kAssetPath);
        shared = std::make_unique<SpriteCatalog>(std::move(loaded));
    }
    return *shared;
}

// Ends the life of the catalogue, and with it references from Shared and SpriteDef pointers taken
// from Find.
void SpriteCatalog::ResetShared() { SharedSlot().reset(); }

const SpriteDef* SpriteCatalog::Find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
