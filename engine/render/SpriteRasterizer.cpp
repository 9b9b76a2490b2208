/*
 * Turns sprite definitions into 32-bit ARGB pixels. Rasterize asks Distance how far each pixel
 * centre lies from the shape's edge, turns that into coverage for smooth edges and the outline
 * blend, and then lays the letter on top. Missing and Silhouette write pixels directly, without
 * any distance. Colours are stored unmultiplied with their alpha, as SDL's blend mode expects.
 * Failing to make a surface throws RenderError, while a letter that cannot be drawn is logged and
 * left out.
 */
#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderLog.h"

namespace engine {

namespace {

struct Point {
    float x, y;
};

// Spreads the edge over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) { return Mathf::Clamp01(0.5f - distance); }

// Signed distance to a convex polygon given clockwise on screen (y down); exact on the
// edges, which is all edge smoothing needs.
float ConvexDistance(const Point* points, int count, float x, float y) {
    // The largest distance over the edge lines wins: a point is inside when it lies behind all of
    // them. Past a corner the result is less than the true distance.
    float d = -1e9f;
    for (int i = 0; i < count; ++i) {
        Point a = points[i];
        Point b = points[(i + 1) % count];
        float ex = b.x - a.x, ey = b.y - a.y;
        float len = std::sqrt(ex * ex + ey * ey);
        // An edge of no length has no direction, and dividing by its length would spoil the
        // result.
        if (len < 1e-6f) continue;
        // Outward normal of a clockwise (on screen) outline.
        float nx = ey / len, ny = -ex / len;
        d = std::max(d, (x - a.x) * nx + (y - a.y) * ny);
    }
    return d;
}

// Here a and b are half the width and height. With a = 10 and b = 5, the point (13, 9) is 3 and 4
// beyond the sides, giving 5; the point (4, 2) is inside, 3 from the nearest side, giving -3.
float BoxDistance(float x, float y, float a, float b) {
    float qx = std::fabs(x) - a, qy = std::fabs(y) - b;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f);
}

// Exact for a circle, approximate otherwise. With a = 20 and b = 10, the point (22, 0) gives 1
// although it is 2 pixels out. Both half axes must be above zero, which Distance ensures.
float EllipseDistance(float x, float y, float a, float b) {
    float len = std::sqrt((x / a) * (x / a) + (y / b) * (y / b));
    return (len - 1.f) * std::min(a, b);
}

Uint32 Pack(const SDL_PixelFormat* format, Color c, float alpha) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return SDL_MapRGBA(format, byte(c.r), byte(c.g), byte(c.b), byte(alpha));
}

SurfacePtr NewSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw RenderError(std::string("Cannot make a sprite surface: ") + SDL_GetError());
    return surface;
}

void DrawLetter(SDL_Surface* target, const SpriteDef& def, FontLibrary& fonts) {
    int box = std::min(def.pixelWidth, def.pixelHeight);
    int size = FontLibrary::ClampSize(box * 0.62f);
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    SDL_Color color{byte(def.letterColor.r), byte(def.letterColor.g), byte(def.letterColor.b), byte(def.letterColor.a)};
    // Each try shrinks the size in proportion to the overshoot: on a 64 pixel wide sprite the
    // limit is 54.4, so a letter 68 wide is retried at 0.8 of its size. The last try draws
    // whatever width results.
    for (int attempt = 0; attempt < 4; ++attempt) {
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(fonts.Get(size, true), def.letter.c_str(), color));
        if (!glyphs) {
            RenderLogWarning("Cannot draw the letter of sprite \"" + def.name + "\": " + TTF_GetError());
            return;
        }
        // Letters wider than the shape are drawn smaller.
        if (glyphs->w > def.pixelWidth * 0.85f && size > FontLibrary::kMinSize && attempt < 3) {
            size = FontLibrary::ClampSize(size * def.pixelWidth * 0.85f / glyphs->w);
            continue;
        }
        // A triangle's centre of area lies a sixth of its height below the middle of its box, so
        // the letter moves down: 10 pixels for a height of 60.
        float lift = def.shape == SpriteShape::Triangle ? def.pixelHeight / 6.f : 0.f;
        SDL_Rect at{(target->w - glyphs->w) / 2, static_cast<int>((target->h - glyphs->h) / 2 + lift), glyphs->w,
                    glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs.get(), nullptr, target, &at);
        return;
    }
}

}  // namespace

float SpriteRasterizer::Distance(const SpriteDef& def, float x, float y, float width, float height) {
    // One pixel is left free on each side so that the smoothed edge is not cut off by the surface:
    // a width of 64 gives 31. The lower limit keeps tiny sizes above zero.
    float a = std::max(width * 0.5f - 1.f, 0.5f);
    float b = std::max(height * 0.5f - 1.f, 0.5f);
    float shorter = std::min(width, height);
    switch (def.shape) {
        case SpriteShape::Circle:
            return EllipseDistance(x, y, a, b);
        case SpriteShape::Box:
            return BoxDistance(x, y, a, b);
        case SpriteShape::RoundedBox: {
            // The box is shrunk by the radius and the distance then reduced by it, which rounds
            // the corners. Capping the radius at the shorter half side keeps the shrunk box from
            // turning negative.
            float r = std::min(def.cornerRadius * shorter, std::min(a, b));
            return BoxDistance(x, y, a - r, b - r) - r;
        }
        case SpriteShape::Diamond: {
            const Point points[] = {{0.f, -b}, {a, 0.f}, {0.f, b}, {-a, 0.f}};
            return ConvexDistance(points, 4, x, y);
        }
        case SpriteShape::Triangle: {
            const Point points[] = {{0.f, -b}, {a, b}, {-a, b}};
            return ConvexDistance(points, 3, x, y);
        }
        case SpriteShape::Banner: {
            // A pennant: a box with a V cut into its lower edge.
            float depth = b * 0.5f;
            // The notch's tip is at half of b and its sides meet the box's lower corners. It
            // reaches past the box so that its own base leaves no edge inside; negating its
            // distance in the max cuts it out.
            const Point notch[] = {{0.f, b - depth}, {2.f * a, b + depth}, {-2.f * a, b + depth}};
            return std::max(BoxDistance(x, y, a, b), -ConvexDistance(notch, 3, x, y));
        }
        case SpriteShape::Ring: {
            float t = std::max(def.thickness * shorter, 1.f);
            // Folds the distance around the middle of the band. With t = 6, distances 0 and -6
            // both give 0, the two rims, and -3 gives -3; the hole comes out positive and so stays
            // transparent.
            return std::fabs(EllipseDistance(x, y, a, b) + t * 0.5f) - t * 0.5f;
        }
    }
    return BoxDistance(x, y, a, b);
}

SurfacePtr SpriteRasterizer::Rasterize(const SpriteDef& def, FontLibrary& fonts) {
    int w = std::max(def.pixelWidth, 1);
    int h = std::max(def.pixelHeight, 1);
    SurfacePtr surface = NewSurface(w, h);
    SDL_LockSurface(surface.get());
    const SDL_PixelFormat* format = surface->format;
    float outline = def.outline ? def.outlineWidth : 0.f;
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + j * surface->pitch);
        for (int i = 0; i < w; ++i) {
            // Measures from the pixel's centre, with the origin in the middle: a width of 4 gives
            // -1.5, -0.5, 0.5 and 1.5.
            float x = i + 0.5f - w * 0.5f;
            float y = j + 0.5f - h * 0.5f;
            float d = Distance(def, x, y, static_cast<float>(w), static_cast<float>(h));
            float shape = Coverage(d);
            if (shape <= 0.f) {
                row[i] = 0;
                continue;
            }
            Color c = def.fill;
            // Coverage of the shape shrunk by the outline width picks the colour. With a width of
            // 2, a distance of -1 gives pure outline and -3 pure fill. The test also keeps an
            // absent outline from being dereferenced.
            if (outline > 0.f) c = Color::Lerp(*def.outline, def.fill, Coverage(d + outline));
            row[i] = Pack(format, c, shape * c.a);
        }
    }
    // SDL refuses to blit to a locked surface, so this must come before the letter is drawn.
    SDL_UnlockSurface(surface.get());
    if (!def.letter.empty()) DrawLetter(surface.get(), def, fonts);
    return surface;
}

SurfacePtr SpriteRasterizer::Missing(int width, int height) {
    int w = std::max(width, 2);
    int h = std::max(height, 2);
    SurfacePtr surface = NewSurface(w, h);
    SDL_LockSurface(surface.get());
    Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    // Four squares along the shorter side: 64 x 32 gives squares of 8. The minimum of 1 avoids
    // dividing by zero on sizes below 4.
    int cell = std::max(std::min(w, h) / 4, 1);
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + j * surface->pitch);
        for (int i = 0; i < w; ++i) row[i] = ((i / cell + j / cell) % 2 == 0) ? magenta : black;
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

SurfacePtr SpriteRasterizer::Silhouette(SDL_Surface* source) {
    SurfacePtr surface = NewSurface(source->w, source->h);
    // The mask below relies on alpha being in the top byte, so the source is brought to that
    // format first, whatever it was.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) throw RenderError(std::string("Cannot convert a sprite surface: ") + SDL_GetError());
    SDL_LockSurface(converted.get());
    SDL_LockSurface(surface.get());
    for (int j = 0; j < source->h; ++j) {
        auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) + j * converted->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + j * surface->pitch);
        // Keeps the alpha and sets the colour to white: 0x80FF0000 becomes 0x80FFFFFF.
        for (int i = 0; i < source->w; ++i) out[i] = (in[i] & 0xFF000000u) | 0x00FFFFFFu;
    }
    SDL_UnlockSurface(surface.get());
    SDL_UnlockSurface(converted.get());
    return surface;
}

}  // namespace engine
