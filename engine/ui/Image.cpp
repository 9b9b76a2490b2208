/*
 * Paints a sprite, or a plain colour when there is no texture, into the element's rectangle. Paint
 * leaves early when nothing would show, shrinks the rectangle to keep the sprite's aspect, and
 * cuts it down to the filled share. Radial fills end in a triangle fan of their own; the other
 * cases end in a quad, or in PaintMesh when the object carries a mesh effect. PaintMesh keeps its
 * mesh between frames and rebuilds it only when its inputs change. Local y points up while texture
 * v runs down, hence the flips between them.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/SpriteCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// Gives zero for an empty name or one the catalog does not know, which callers take as having no
// size.
Vector2 SpritePixels(const std::string& name) {
    if (name.empty()) return {0.f, 0.f};
    if (const SpriteDef* def = SpriteCatalog::Shared().Find(name))
        return {static_cast<float>(def->pixelWidth), static_cast<float>(def->pixelHeight)};
    return {0.f, 0.f};
}

// The point where a ray from the centre of a half-extent box at the angle leaves the box.
Vector2 BoxEdge(float radians, Vector2 half) {
    // The nearer side limits the ray. For half {50, 20} at 45 degrees, the sides lie 70.7 and 28.3
    // away, so the ray stops at 28.3, the point (20, 20). A ray almost parallel to a side gets a
    // huge distance instead of a division by nearly zero.
    float c = std::cos(radians), s = std::sin(radians);
    float tx = std::fabs(c) > 1e-6f ? half.x / std::fabs(c) : 1e30f;
    float ty = std::fabs(s) > 1e-6f ? half.y / std::fabs(s) : 1e30f;
    float t = std::min(tx, ty);
    return {c * t, s * t};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    Vector2 px = SpritePixels(sprite);
    // Without a known sprite the present size is kept.
    if (px.x > 0.f) GetRectTransform().SetSize(px);
}

Vector2 Image::PreferredSize() { return SpritePixels(sprite); }

void Image::Paint(UiPainter& painter, float groupAlpha) {
    Color tint = DrawnColor(groupAlpha);
    if (tint.a <= 0.f) return;
    if (type == Type::Filled && fillAmount_ <= 0.f) return;
    RectTransform& rt = GetRectTransform();
    Rect r = rt.GetRect();
    if (r.width <= 0.f || r.height <= 0.f) return;

    SDL_Texture* texture = nullptr;
    if (!sprite.empty()) {
        SpriteTexture& tex = painter.GetRenderer().Sprites().Get(sprite);
        texture = tex.texture.get();
        if (preserveAspect && tex.def.pixelWidth > 0 && tex.def.pixelHeight > 0) {
            float aspect = static_cast<float>(tex.def.pixelWidth) / static_cast<float>(tex.def.pixelHeight);
            // Only the side that is too long shrinks, and the rest is centred: a square sprite in
            // a 200 by 100 rectangle gets width 100 and moves right by 50.
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    }

    Vector2 bounds[4];
    painter.Corners(rt, r, bounds);
    // The painter may turn the corners, so the visibility test uses the upright box around all
    // four.
    Rect box{std::min({bounds[0].x, bounds[1].x, bounds[2].x, bounds[3].x}),
             std::min({bounds[0].y, bounds[1].y, bounds[2].y, bounds[3].y}), 0.f, 0.f};
    box.width = std::max({bounds[0].x, bounds[1].x, bounds[2].x, bounds[3].x}) - box.x;
    box.height = std::max({bounds[0].y, bounds[1].y, bounds[2].y, bounds[3].y}) - box.y;
    if (!painter.IsVisible(box)) return;

    // Local part and texture shares (u from the left, v from the top).
    Rect part = r;
    Vector2 uvMin{0.f, 0.f}, uvMax{1.f, 1.f};
    if (type == Type::Filled && fillAmount_ < 1.f) {
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            // The texture is cut along with the rectangle, so the sprite is uncovered and not
            // squeezed. Width 200 filled to 0.25 from the right gives a part 50 wide, shifted by
            // 150, with u from 0.75 to 1.
            if (fillOrigin == 1) {
                part.x = r.x + r.width - part.width;
                uvMin.x = 1.f - fillAmount_;
            } else {
                uvMax.x = fillAmount_;
            }
        } else if (fillMethod == FillMethod::Vertical) {
            part.height = r.height * fillAmount_;
            if (fillOrigin == 1) {
                part.y = r.y + r.height - part.height;
                uvMax.y = fillAmount_;
            } else {
                // Filling from the bottom shows the lower part of the sprite, which is the high
                // end of v: a fill of 0.25 uses v from 0.75 to 1.
                uvMin.y = 1.f - fillAmount_;
            }
        } else {
            // A fan from the centre, starting at the origin side and sweeping the filled share.
            const float startAngles[4] = {-90.f, 0.f, 90.f, 180.f};
            // Origins 0 to 3 begin at the bottom, right, top and left; other values are clamped to
            // that range.
            float start = startAngles[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
            // Angles grow anticlockwise with y up, so a clockwise fill sweeps negative: 0.25 from
            // the top runs from 90 to 0 degrees.
            float sweep = fillAmount_ * 2.f * Mathf::PI * (fillClockwise ? -1.f : 1.f);
            Vector2 half{r.width * 0.5f, r.height * 0.5f};
            Vector2 centre{r.x + half.x, r.y + half.y};
            std::vector<float> angles;
            const int steps = 48;
            for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
            // The box corners inside the sweep keep the outline straight.
            float cornerAngle = std::atan2(half.y, half.x);
            // In order: top right, top left, bottom left, bottom right.
            const float corners[4] = {cornerAngle, Mathf::PI - cornerAngle, Mathf::PI + cornerAngle, -cornerAngle};
            for (float c : corners)
                for (int k = -2; k <= 2; ++k) {
                    // The sweep can run from -450 to 540 degrees, so each corner is also tried
                    // whole turns away. A clockwise full sweep from the bottom meets a 45 degree
                    // corner at -315.
                    float a = c + static_cast<float>(k) * 2.f * Mathf::PI;
                    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
                    if (a > lo && a < hi) angles.push_back(a);
                }
            // The outline must follow the direction of the sweep, or the fan's triangles would
            // overlap.
            if (sweep < 0.f) std::sort(angles.begin(), angles.end(), std::greater<float>());
            else std::sort(angles.begin(), angles.end());
            std::vector<Vector2> local{centre};
            for (float a : angles) local.push_back(centre + BoxEdge(a, half));
            std::vector<Vector2> screen(local.size()), uvs(local.size());
            const Transform& t = rt.GetTransform();
            for (size_t i = 0; i < local.size(); ++i) {
                Vector2 one[4];
                // A rectangle of zero size maps a single point: its four corners coincide, so the
                // first is enough.
                painter.Corners(rt, Rect{local[i].x, local[i].y, 0.f, 0.f}, one);
                screen[i] = one[0];
                uvs[i] = {(local[i].x - r.x) / r.width, 1.f - (local[i].y - r.y) / r.height};
            }
            (void)t;
            std::vector<int> idx;
            // Each triangle joins the centre, at index 0, to two neighbouring outline points.
            for (size_t i = 1; i + 1 < local.size(); ++i) {
                idx.push_back(0);
                idx.push_back(static_cast<int>(i));
                idx.push_back(static_cast<int>(i + 1));
            }
            painter.TextureTriangles(texture, screen, uvs, idx, tint);
            return;
        }
    }
    // A disabled effect also leads here; PaintMesh leaves it out and draws the bare quad.
    if (GetObject().GetComponent<MeshEffect>()) {
        PaintMesh(painter, texture, part, uvMin, uvMax, tint);
        return;
    }
    Vector2 corners[4];
    painter.Corners(rt, part, corners);
    if (texture) painter.TextureQuad(texture, corners, uvMin, uvMax, tint);
    else painter.FillQuad(corners, tint);
}

void Image::PaintMesh(UiPainter& painter, SDL_Texture* texture, Rect part, Vector2 uvMin, Vector2 uvMax, Color tint) {
    std::vector<MeshEffect*> effects;
    for (MeshEffect* effect : GetObject().GetComponents<MeshEffect>())
        if (effect->IsEnabled()) effects.push_back(effect);
    // Covers the quad, its texture range, the tint and the number of enabled effects. A change
    // inside an effect's own settings is not seen here and needs meshDirty_ to be set.
    const bool same = part.x == meshPart_.x && part.y == meshPart_.y && part.width == meshPart_.width &&
                      part.height == meshPart_.height && uvMin == meshUvMin_ && uvMax == meshUvMax_ && tint == meshTint_ &&
                      effects.size() == meshEffects_;
    if (meshDirty_ || !same) {
        mesh_.vertices.clear();
        mesh_.indices.clear();
        const Vector2 corners[4] = {{part.x, part.y},
                                    {part.x, part.y + part.height},
                                    {part.x + part.width, part.y + part.height},
                                    {part.x + part.width, part.y}};
        // The vertices carry white; the tint is laid over them when drawn.
        mesh_.AddQuad(corners, Color::White(), uvMin, uvMax);
        // Effects run in component order, each working on the mesh the previous one left.
        for (MeshEffect* effect : effects) effect->ModifyMesh(mesh_);
        meshPart_ = part;
        meshUvMin_ = uvMin;
        meshUvMax_ = uvMax;
        meshTint_ = tint;
        meshEffects_ = effects.size();
        meshDirty_ = false;
    }
    painter.Mesh(texture, GetRectTransform(), mesh_, tint);
}

}  // namespace engine
