#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// What a draw item puts on screen.
enum class DrawKind : int32_t { Sprite, FillRect, OutlineRect, FillCircle, OutlineCircle, Line, Text, Custom };

class Renderer;

// Drawing that an item hands to its own code at its place in the sorted list (an interface
// canvas with its clipping, a debug overlay). It draws in the renderer's logical pixels.
class CustomDrawing {
public:
    virtual ~CustomDrawing() = default;
    virtual void Draw(Renderer& renderer) = 0;
};

// World items go through the camera (world units, y up); screen items are in logical
// pixels of the 540 x 960 frame, from its lower-left corner with y up.
enum class DrawSpace : int32_t { World, Screen };

// One entry of a frame's draw list. Positions are centres (for lines, the start point);
// sizes and widths are in the units of the item's space.
struct DrawItem {
    DrawKind kind = DrawKind::FillRect;
    DrawSpace space = DrawSpace::World;

    // Sort keys: sorting layer index, order within the layer, then depth (larger depth is
    // drawn first, so passing y puts lower objects in front).
    int layer = 0;
    int order = 0;
    float depth = 0.f;

    Vector2 position;
    // End point of a line.
    Vector2 end;
    // Rectangle or sprite size; a circle's radius is size.x. A sprite of size zero takes its
    // catalogue size (world units) or texture size (screen pixels).
    Vector2 size = {0.f, 0.f};
    // Sprite size multiplier (the transform's scale).
    Vector2 scale = {1.f, 1.f};
    // Degrees, counter-clockwise.
    float rotation = 0.f;
    // Outline and line width.
    float width = 1.f;
    Color color = Color::White();

    // Sprite: its catalogue name, flips, and a colour laid over its shape (alpha = strength).
    std::string sprite;
    bool flipX = false;
    bool flipY = false;
    Color overlay = Color::Clear();
    // The point of a sprite or text box placed at position, from its lower-left corner
    // (0..1). Negative: the sprite's catalogue pivot, or the centre of a text box.
    Vector2 pivot = {-1.f, -1.f};

    // Text: the string, its font size and face.
    std::string text;
    float fontSize = 16.f;
    bool bold = false;

    // Custom: the drawing to run.
    std::shared_ptr<CustomDrawing> custom;

    // Insertion number, the last sort key, so equal keys keep submission order.
    uint32_t sequence = 0;
};

}  // namespace engine
