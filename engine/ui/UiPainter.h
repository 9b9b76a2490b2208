#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Renderer;
class RectTransform;
struct UiMesh;

// Draws interface shapes into the frame for one canvas: filled and textured quads and
// triangle fans in screen points (logical pixels, lower-left origin, y up), clipped to the
// current clip rectangle.
class UiPainter {
public:
    UiPainter(Renderer& renderer, const Camera* camera);

    Renderer& GetRenderer() { return renderer_; }
    const Camera* GetCamera() const { return camera_; }

    void SetClip(const std::optional<Rect>& clip);
    // False when nothing of the screen rectangle would be visible.
    bool IsVisible(Rect screenBounds) const;

    // The screen corners of a part of a rectangle given in its local space: lower-left,
    // upper-left, upper-right, lower-right.
    void Corners(const RectTransform& rect, Rect local, Vector2 out[4]) const;

    void FillQuad(const Vector2 corners[4], Color color);
    // uvMin/uvMax are texture shares with v from the top.
    void TextureQuad(SDL_Texture* texture, const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax, Color tint);
    // Triangles over the points (with their texture shares), three indices each.
    void TextureTriangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                          const std::vector<int>& indices, Color tint);

    // A graphic's mesh, its vertices in the rectangle's local space, each with its own colour
    // (times the tint) and texture shares.
    void Mesh(SDL_Texture* texture, const RectTransform& rect, const UiMesh& mesh, Color tint);

private:
    SDL_FPoint ToSdl(Vector2 p) const;

    Renderer& renderer_;
    const Camera* camera_;
    float height_;
    float width_;
    std::optional<Rect> clip_;
};

}  // namespace engine
