#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

// The outline a placeholder sprite is drawn with.
enum class SpriteShape : int32_t { Circle, Box, RoundedBox, Diamond, Triangle, Banner, Ring };

// One placeholder sprite: a shape in colours with an optional letter, drawn procedurally
// since the game ships no art.
struct SpriteDef {
    std::string name;
    SpriteShape shape = SpriteShape::Box;
    Color fill = Color::White();
    std::optional<Color> outline;
    // Outline thickness in texture pixels.
    float outlineWidth = 3.f;
    std::string letter;
    Color letterColor = Color::White();
    // Size at scale 1, in world units.
    Vector2 size = {1.f, 1.f};
    // Resolution of the drawn texture, in pixels.
    int pixelWidth = 64;
    int pixelHeight = 64;
    // The point the sprite is placed and rotated about, from its lower-left corner (0..1).
    Vector2 pivot = {0.5f, 0.5f};
    // Rounded box corner radius, as a share of the shorter side (0..0.5).
    float cornerRadius = 0.2f;
    // Ring thickness, as a share of the shorter side (0..0.5).
    float thickness = 0.15f;
};

// The placeholder art set by sprite name, read from the data asset "Art/Sprites".
//
// Document shape: {"pixelsPerUnit": 64, "sprites": {"<name>": {"shape": "circle",
// "fill": "#RRGGBB[AA]", "outline": "#...", "outlineWidth": 3, "letter": "A",
// "letterColor": "#...", "size": [w, h], "pixels": [w, h], "pivot": [x, y],
// "cornerRadius": 0.2, "thickness": 0.15}}}. Only "shape" and "fill" are required.
class SpriteCatalog {
public:
    static constexpr const char* kAssetPath = "Art/Sprites";

    // Parses a catalogue document; throws AssetError naming the source and the entry at fault.
    static SpriteCatalog FromJson(const nlohmann::ordered_json& doc, const std::string& source);
    // The catalogue of the shipped data, loaded on first use.
    static const SpriteCatalog& Shared();
    // Drops the shared catalogue so that the next use reads the data again.
    static void ResetShared();

    const SpriteDef* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<std::string>& Names() const { return names_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::unordered_map<std::string, SpriteDef> sprites_;
    std::vector<std::string> names_;
    float pixelsPerUnit_ = 64.f;
};

// Parses "#RRGGBB" or "#RRGGBBAA"; nullopt when the text is not such a colour.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
