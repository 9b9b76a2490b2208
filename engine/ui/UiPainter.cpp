/*
 * Turns interface shapes into SDL draw calls. Points arrive in screen space with y up, or in a
 * rectangle's local space and are then projected through the canvas's camera, and y is flipped
 * just before SDL gets them. Upright quads take SDL's plain rectangle calls, while turned or
 * mirrored ones and meshes go out as triangles. The corner order that Corners produces is the one
 * the quad methods and their index lists rely on.
 */
#include "engine/core/Transform.h"
#include "engine/ui/UiPainter.h"

#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The clamp keeps bright values from wrapping: 1.2 would become 306, which a byte stores as 50. A
// value of 0.5 rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }
SDL_Color ToColor(Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool AxisAligned(const Vector2 c[4]) {
    // Opposite corners must agree within a hundredth of a pixel and the size must be positive, so
    // a mirrored quad is refused and takes the triangle path.
    return std::fabs(c[0].x - c[1].x) < 0.01f && std::fabs(c[2].x - c[3].x) < 0.01f &&
           std::fabs(c[0].y - c[3].y) < 0.01f && std::fabs(c[1].y - c[2].y) < 0.01f && c[2].x > c[0].x &&
           c[1].y > c[0].y;
}

}  // namespace

// The frame size is read once, so a painter fits the logical size the renderer had when it was
// made.
UiPainter::UiPainter(Renderer& renderer, const Camera* camera)
    : renderer_(renderer), camera_(camera), height_(static_cast<float>(renderer.LogicalHeight())),
      width_(static_cast<float>(renderer.LogicalWidth())) {}

SDL_FPoint UiPainter::ToSdl(Vector2 p) const { return SDL_FPoint{p.x, height_ - p.y}; }

void UiPainter::SetClip(const std::optional<Rect>& clip) {
    // The last clip is remembered to spare SDL calls; this holds only while nothing else changes
    // the renderer's clip. A new painter starts from no clip.
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.Sdl(), nullptr);
        return;
    }
    // SDL places a rectangle by its top edge: in a frame 720 high, a clip at y 100 with height 50
    // starts at 570.
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height_ - clip->y - clip->height)),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    // An empty clip would mean no clipping to SDL; a one-pixel clip off the frame hides all.
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_.Sdl(), &r);
}

bool UiPainter::IsVisible(Rect b) const {
    // The comparisons are strict, so a rectangle that just touches the edge still counts as
    // visible.
    if (b.x > width_ || b.y > height_ || b.x + b.width < 0.f || b.y + b.height < 0.f) return false;
    if (clip_ && (b.x > clip_->x + clip_->width || b.y > clip_->y + clip_->height || b.x + b.width < clip_->x ||
                  b.y + b.height < clip_->y))
        return false;
    return true;
}

void UiPainter::Corners(const RectTransform& rect, Rect local, Vector2 out[4]) const {
    const Transform& t = rect.GetTransform();
    const Vector3 pts[4] = {{local.x, local.y, 0.f},
                            {local.x, local.y + local.height, 0.f},
                            {local.x + local.width, local.y + local.height, 0.f},
                            {local.x + local.width, local.y, 0.f}};
    // Each corner is projected by itself, so rotation and scale of the transform carry over to the
    // screen.
    for (int i = 0; i < 4; ++i) out[i] = CanvasPoints::WorldToScreenPoint(camera_, t.TransformPoint(pts[i]));
}

void UiPainter::FillQuad(const Vector2 c[4], Color color) {
    if (color.a <= 0.f) return;
    SDL_Color col = ToColor(color);
    if (AxisAligned(c)) {
        SDL_SetRenderDrawColor(renderer_.Sdl(), col.r, col.g, col.b, col.a);
        SDL_FRect r{c[0].x, height_ - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
        SDL_RenderFillRectF(renderer_.Sdl(), &r);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{ToSdl(c[i]), col, SDL_FPoint{0.f, 0.f}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.Sdl(), nullptr, v, 4, idx, 6);
}

void UiPainter::TextureQuad(SDL_Texture* texture, const Vector2 c[4], Vector2 uvMin, Vector2 uvMax, Color tint) {
    if (!texture || tint.a <= 0.f) return;
    SDL_Color col = ToColor(tint);
    if (AxisAligned(c)) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Shares become whole texels: 0.25 to 0.75 of a texture 64 wide gives x 16 and width 32. A
        // part that rounds to no texels is not drawn.
        SDL_Rect src{static_cast<int>(std::lround(uvMin.x * tw)), static_cast<int>(std::lround(uvMin.y * th)),
                     static_cast<int>(std::lround((uvMax.x - uvMin.x) * tw)),
                     static_cast<int>(std::lround((uvMax.y - uvMin.y) * th))};
        if (src.w <= 0 || src.h <= 0) return;
        SDL_FRect dst{c[0].x, height_ - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
        SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(texture, col.a);
        SDL_RenderCopyF(renderer_.Sdl(), texture, &src, &dst);
        return;
    }
    // Follows the corner order; v counts from the top, so the lower corners take uvMax.y.
    const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{ToSdl(c[i]), col, SDL_FPoint{uv[i].x, uv[i].y}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // The tint travels in the vertex colours here, so the modulation that the copy path leaves on
    // the texture goes back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_.Sdl(), texture, v, 4, idx, 6);
}

void UiPainter::TextureTriangles(SDL_Texture* texture, const std::vector<Vector2>& points,
                                 const std::vector<Vector2>& uvs, const std::vector<int>& indices, Color tint) {
    if (tint.a <= 0.f || points.empty() || indices.empty()) return;
    SDL_Color col = ToColor(tint);
    std::vector<SDL_Vertex> v(points.size());
    // With a texture, uvs is read in step with points and must be at least as long; without one
    // the triangles are plain colour.
    for (size_t i = 0; i < points.size(); ++i)
        v[i] = SDL_Vertex{ToSdl(points[i]), col, texture ? SDL_FPoint{uvs[i].x, uvs[i].y} : SDL_FPoint{0.f, 0.f}};
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_.Sdl(), texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void UiPainter::Mesh(SDL_Texture* texture, const RectTransform& rect, const UiMesh& mesh, Color tint) {
    if (tint.a <= 0.f || mesh.vertices.empty() || mesh.indices.empty()) return;
    const Transform& t = rect.GetTransform();
    std::vector<SDL_Vertex> v(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UiVertex& vertex = mesh.vertices[i];
        const Vector2 screen = CanvasPoints::WorldToScreenPoint(camera_, t.TransformPoint(vertex.position));
        // Tint and vertex colour multiply: a vertex alpha of 0.5 under a tint alpha of 0.5 is
        // drawn at 0.25.
        const Color c{vertex.color.r * tint.r, vertex.color.g * tint.g, vertex.color.b * tint.b, vertex.color.a * tint.a};
        v[i] = SDL_Vertex{ToSdl(screen), ToColor(c), texture ? SDL_FPoint{vertex.uv0[0], vertex.uv0[1]} : SDL_FPoint{0.f, 0.f}};
    }
    // An index outside the vertex list would read past it; such a mesh is not drawn.
    for (int index : mesh.indices)
        if (index < 0 || static_cast<size_t>(index) >= v.size()) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // The count is cut to whole triangles: 7 indices are drawn as 6.
    SDL_RenderGeometry(renderer_.Sdl(), texture, v.data(), static_cast<int>(v.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size() / 3 * 3));
}

}  // namespace engine
