/*
 * Draws a sorted list of items through SDL, either into a window or into an off-screen surface.
 * Each item is first turned into a ScreenItem, which applies the camera to world items and flips y
 * for SDL, and is then passed to the routine for its kind. Sprites and texts come as textures from
 * their caches, while rectangles, circles and lines are filled directly or built from triangles. A
 * frame runs BeginFrame, Draw, an optional SaveScreenshot, then EndFrame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_image.h>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderError.h"

namespace engine {

namespace {

// Clamping first keeps values outside 0..1 from wrapping round; 0.5 gives 127.5, which rounds to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

SDL_Color ToSdl(Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The texture coordinates stay zero because these vertices are drawn without a texture.
SDL_Vertex Vertex(Vector2 p, SDL_Color c) { return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0.f, 0.f}}; }

// The plain copy where nothing turns: the software renderer's turning copy first scales the
// whole destination into a scratch surface, which is slow for large or clipped sprites.
void Copy(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& dst, float degrees, const SDL_FPoint& center, int flip) {
    // SDL turns clockwise for positive angles, while items count counter-clockwise, hence the
    // minus sign.
    if (degrees == 0.f && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, t, nullptr, &dst);
    else SDL_RenderCopyExF(r, t, nullptr, &dst, -degrees, &center, static_cast<SDL_RendererFlip>(flip));
}

// Larger circles get more segments within fixed limits: radius 10 gives 8, raised to 12; radius 50
// gives 40; from radius 120 on it stays at 96.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 96); }

// Screen-space corners of a rectangle centred on center, rotated counter-clockwise on screen.
void Corners(Vector2 center, Vector2 half, float degrees, Vector2 out[4]) {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    // The corners go round the rectangle in order, which FillQuad and OutlineRect rely on. At 90
    // degrees the middle of the right side moves to the top of the screen.
    const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
        // Screen y points down, so a counter-clockwise turn on screen negates the sine.
        out[i] = {center.x + local[i].x * c + local[i].y * s, center.y - local[i].x * s + local[i].y * c};
    }
}

}  // namespace

// An item's placement in the renderer's own pixels: logical size, origin top-left, y down.
struct Renderer::ScreenItem {
    Vector2 position;
    Vector2 end;
    Vector2 size;
    float width = 1.f;
    // Still in degrees counter-clockwise, as in the item; the y flip does not change it.
    float rotation = 0.f;
    // Screen pixels per unit of the item's space.
    float scale = 1.f;
};

Renderer::Renderer(const RendererOptions& options)
    : headless_(options.headless), width_(options.width), height_(options.height) {
    if (width_ <= 0 || height_ <= 0) throw RenderError("The frame size must be positive");
    // SDL reads this hint when a texture is created, so it must be set before the caches make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (headless_) {
        // The software renderer draws straight into this surface, so the surface has to outlive
        // it.
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!target_) throw RenderError(std::string("Cannot make the off-screen frame: ") + SDL_GetError());
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        if (!renderer_) throw RenderError(std::string("Cannot make the software renderer: ") + SDL_GetError());
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw RenderError(std::string("Cannot start the video system: ") + SDL_GetError());
        // Tells the destructor to shut down the video subsystem only when this object started it.
        videoStarted_ = true;
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                       height_, SDL_WINDOW_RESIZABLE));
        if (!window_) throw RenderError(std::string("Cannot open the window: ") + SDL_GetError());
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        // Without a usable accelerated driver the window falls back to software drawing.
        if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) throw RenderError(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name) backend_ = info.name;
    // Drawing stays in width_ x height_ coordinates whatever size the window is resized to; SDL
    // scales the result and letterboxes it.
    SDL_RenderSetLogicalSize(renderer_.get(), width_, height_);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // The fonts come first because both caches are given a reference to them.
    fonts_ = std::make_unique<FontLibrary>(options.fontFolder);
    sprites_ = std::make_unique<SpriteCache>(renderer_.get(), *fonts_);
    texts_ = std::make_unique<TextCache>(renderer_.get(), *fonts_);
}

Renderer::~Renderer() {
    // The order matters: SDL_DestroyRenderer frees the renderer's textures, so the caches must
    // release theirs first, and the renderer must go before the window or surface it draws to.
    texts_.reset();
    sprites_.reset();
    fonts_.reset();
    renderer_.reset();
    window_.reset();
    target_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::BeginFrame(Color background) {
    SDL_Color c = ToSdl(background);
    // The background's own alpha is ignored; the frame is cleared opaque.
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_.get());
    sprites_->BeginFrame();
    // Set again for each frame, so a blend mode changed during the previous one does not carry
    // over.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(const DrawList& list, const CameraView* camera) {
    for (const DrawItem& item : list.Items()) Draw(item, camera);
}

void Renderer::Draw(const DrawItem& item, const CameraView* camera) {
    ScreenItem at;
    if (item.space == DrawSpace::World) {
        // World items cannot be placed without a camera, so they are skipped; screen items are
        // still drawn.
        if (!camera) return;
        float ppu = camera->PixelsPerUnit();
        Vector3 p = camera->WorldToScreenPoint(Vector3(item.position));
        Vector3 e = camera->WorldToScreenPoint(Vector3(item.end));
        // With the default view and the camera at the origin, world (1, 2) is screen point (366,
        // 672) and lands here at (366, 288).
        at.position = {p.x, height_ - p.y};
        at.end = {e.x, height_ - e.y};
        // For circles size.x is the radius, so it scales the same way: 0.5 units at 96 pixels per
        // unit become 48 pixels.
        at.size = item.size * ppu;
        at.width = item.width * ppu;
        at.scale = ppu;
    } else {
        at.position = {item.position.x, height_ - item.position.y};
        at.end = {item.end.x, height_ - item.end.y};
        at.size = item.size;
        at.width = item.width;
    }
    at.rotation = item.rotation;
    switch (item.kind) {
        case DrawKind::Sprite:
            DrawSprite(item, at);
            break;
        case DrawKind::FillRect:
            FillRect(at, item.color);
            break;
        case DrawKind::OutlineRect:
            OutlineRect(at, at.width, item.color);
            break;
        case DrawKind::FillCircle:
            FillCircle(at.position, at.size.x, item.color);
            break;
        case DrawKind::OutlineCircle:
            OutlineCircle(at.position, at.size.x, at.width, item.color);
            break;
        case DrawKind::Line:
            Line(at.position, at.end, at.width, item.color);
            break;
        case DrawKind::Text:
            DrawText(item, at);
            break;
        case DrawKind::Custom:
            if (item.custom) item.custom->Draw(*this);
            break;
    }
}

void Renderer::EndFrame() {
    if (!headless_) SDL_RenderPresent(renderer_.get());
}

void Renderer::DrawSprite(const DrawItem& item, const ScreenItem& at) {
    if (item.color.a <= 0.f && item.overlay.a <= 0.f) return;
    SpriteTexture& sprite = sprites_->Get(item.sprite);
    // A sprite without its own size takes the catalogue's, in world units or texture pixels.
    Vector2 size = at.size;
    // One missing dimension is enough to replace both, so a size of (2, 0) is ignored as a whole.
    if (item.size.x <= 0.f || item.size.y <= 0.f)
        size = item.space == DrawSpace::World
                   ? sprite.def.size * at.scale
                   : Vector2{static_cast<float>(sprite.def.pixelWidth), static_cast<float>(sprite.def.pixelHeight)};
    // The sign of the scale is dropped: a negative scale does not mirror the sprite, only the
    // flips do.
    size = {size.x * std::fabs(item.scale.x), size.y * std::fabs(item.scale.y)};
    if (size.x < 0.01f || size.y < 0.01f) return;
    // Only x is tested, so a negative pivot.x selects the catalogue pivot whatever y holds.
    Vector2 pivot = item.pivot.x < 0.f ? sprite.def.pivot : item.pivot;
    // The flip mirrors the picture inside its box, so the pivot is mirrored too and the same point
    // of the picture stays at position: 0.2 becomes 0.8.
    if (item.flipX) pivot.x = 1.f - pivot.x;
    if (item.flipY) pivot.y = 1.f - pivot.y;
    // The pivot counts up from the bottom while SDL counts down from the top. For a 100 x 200
    // sprite with pivot (0.5, 0) the centre is (50, 200), so position marks the middle of its
    // bottom edge.
    SDL_FPoint center{pivot.x * size.x, (1.f - pivot.y) * size.y};
    SDL_FRect dst{at.position.x - center.x, at.position.y - center.y, size.x, size.y};

    // Nothing to draw when the sprite's bounding circle lies off the frame.
    float reach = std::sqrt(size.x * size.x + size.y * size.y);
    if (at.position.x + reach < 0.f || at.position.x - reach > width_ || at.position.y + reach < 0.f ||
        at.position.y - reach > height_)
        return;

    // A plain box (backgrounds, strips) is a filled rectangle: no texture to scale.
    const SpriteDef& def = sprite.def;
    if (!sprite.missing && def.shape == SpriteShape::Box && !def.outline && def.letter.empty() && item.rotation == 0.f) {
        ScreenItem box;
        // FillRect places a rectangle by its centre, while dst holds the top-left corner.
        box.position = {dst.x + size.x * 0.5f, dst.y + size.y * 0.5f};
        box.size = size;
        // Multiplying fill and item colour channel by channel matches what the colour and alpha
        // mods do to a texture below.
        FillRect(box, {def.fill.r * item.color.r, def.fill.g * item.color.g, def.fill.b * item.color.b,
                       def.fill.a * item.color.a});
        if (item.overlay.a > 0.f) FillRect(box, item.overlay.WithAlpha(item.overlay.a * item.color.a * def.fill.a));
        return;
    }

    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    SpriteTexture* drawn = &sprite;
    // A sprite painted at the drawn size is copied pixel for pixel.
    int pw = static_cast<int>(std::lround(size.x)), ph = static_cast<int>(std::lround(size.y));
    // Without an exact version the base texture is stretched to dst. With one, a size of 63.6 x
    // 40.2 becomes 64 x 40, and the corner is rounded so that texels fall on whole logical pixels.
    if (SpriteTexture* exact = sprites_->Sized(sprite, pw, ph)) {
        drawn = exact;
        dst.w = static_cast<float>(pw);
        dst.h = static_cast<float>(ph);
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    SDL_Color tint = ToSdl(item.color);
    // The mods are stored in the texture, which other items may share, so they are set before
    // every copy.
    SDL_SetTextureColorMod(drawn->texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(drawn->texture.get(), tint.a);
    Copy(renderer_.get(), drawn->texture.get(), dst, item.rotation, center, flip);
    if (item.overlay.a > 0.f) {
        // The silhouette is taken from the texture actually drawn and copied with the same
        // rectangle, angle and flip, so it covers the sprite exactly.
        SDL_Texture* white = sprites_->SilhouetteOf(*drawn);
        SDL_Color over = ToSdl(item.overlay);
        SDL_SetTextureColorMod(white, over.r, over.g, over.b);
        // The overlay fades with the item: 0.5 times 0.5 gives 0.25, a byte value of 64.
        SDL_SetTextureAlphaMod(white, Byte(item.overlay.a * item.color.a));
        Copy(renderer_.get(), white, dst, item.rotation, center, flip);
    }
}

void Renderer::DrawText(const DrawItem& item, const ScreenItem& at) {
    if (item.text.empty() || item.color.a <= 0.f) return;
    // World text has its font size in world units, so 0.5 at 96 pixels per unit asks for a 48
    // pixel face. Past the limits of ClampSize the text stops growing or shrinking with zoom.
    const TextTexture* text = texts_->Get(item.text, FontLibrary::ClampSize(item.fontSize * at.scale), item.bold);
    if (!text) return;
    Vector2 pivot = item.pivot.x < 0.f ? Vector2{0.5f, 0.5f} : item.pivot;
    // The box takes the texture's own size, so the glyphs are not stretched here.
    float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    SDL_FPoint center{pivot.x * w, (1.f - pivot.y) * h};
    SDL_FRect dst{at.position.x - center.x, at.position.y - center.y, w, h};
    SDL_Color tint = ToSdl(item.color);
    SDL_SetTextureColorMod(text->texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(text->texture.get(), tint.a);
    Copy(renderer_.get(), text->texture.get(), dst, item.rotation, center, SDL_FLIP_NONE);
}

void Renderer::FillQuad(const Vector2 corners[4], Color color) {
    SDL_Color c = ToSdl(color);
    SDL_Vertex v[4] = {Vertex(corners[0], c), Vertex(corners[1], c), Vertex(corners[2], c), Vertex(corners[3], c)};
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must follow one
    // another round the shape.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), nullptr, v, 4, indices, 6);
}

void Renderer::FillRect(const ScreenItem& at, Color color) {
    if (color.a <= 0.f || at.size.x <= 0.f || at.size.y <= 0.f) return;
    Vector2 half = at.size * 0.5f;
    // A turned rectangle goes through triangles because SDL_RenderFillRectF only fills upright
    // ones.
    if (at.rotation != 0.f) {
        Vector2 corners[4];
        Corners(at.position, half, at.rotation, corners);
        FillQuad(corners, color);
        return;
    }
    SDL_FRect r{at.position.x - half.x, at.position.y - half.y, at.size.x, at.size.y};
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_.get(), &r);
}

void Renderer::OutlineRect(const ScreenItem& at, float width, Color color) {
    if (color.a <= 0.f || at.size.x <= 0.f || at.size.y <= 0.f) return;
    Vector2 half = at.size * 0.5f;
    // At least one pixel wide, and at most half the shorter side so the inner corners cannot cross
    // over. A 10 x 4 rectangle with width 6 gets w = 2, which fills it completely.
    float w = std::min(std::max(width, 1.f), std::min(half.x, half.y));
    // The band lies inside the rectangle's edge, its four pieces not overlapping so that
    // translucent outlines stay even.
    Vector2 outer[4], inner[4];
    Corners(at.position, half, at.rotation, outer);
    Corners(at.position, {half.x - w, half.y - w}, at.rotation, inner);
    SDL_Color c = ToSdl(color);
    SDL_Vertex v[8];
    // Outer corners take the even indices and inner corners the odd ones; the index formulas below
    // depend on this.
    for (int i = 0; i < 4; ++i) {
        v[2 * i] = Vertex(outer[i], c);
        v[2 * i + 1] = Vertex(inner[i], c);
    }
    int idx[24];
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the ring: for i = 3 the next corner is 0 again.
        int o0 = 2 * i, i0 = o0 + 1, o1 = 2 * ((i + 1) % 4), i1 = o1 + 1;
        const int quad[6] = {o0, o1, i0, i0, o1, i1};
        std::copy(quad, quad + 6, idx + 6 * i);
    }
    SDL_RenderGeometry(renderer_.get(), nullptr, v, 8, idx, 24);
}

void Renderer::FillCircle(Vector2 center, float radius, Color color) {
    if (color.a <= 0.f || radius <= 0.f) return;
    int n = SegmentsFor(radius);
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(n + 1);
    idx.reserve(n * 3);
    // Vertex 0 is the centre and the rim follows from 1, so the circle becomes a fan of n
    // triangles.
    v.push_back(Vertex(center, c));
    for (int i = 0; i < n; ++i) {
        float a = 2.f * Mathf::PI * i / n;
        v.push_back(Vertex({center.x + radius * std::cos(a), center.y + radius * std::sin(a)}, c));
        // The last triangle returns to the first rim vertex: with n = 12 and i = 11 the indices
        // are 0, 12 and 1.
        idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    SDL_RenderGeometry(renderer_.get(), nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Renderer::OutlineCircle(Vector2 center, float radius, float width, Color color) {
    if (color.a <= 0.f || radius <= 0.f) return;
    float w = std::max(width, 1.f);
    // The band grows inward from the radius. When it is at least as wide as the radius, the inner
    // ring shrinks to the centre and the result is a full disc.
    float outer = radius, inner = std::max(radius - w, 0.f);
    int n = SegmentsFor(radius);
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(n * 2);
    idx.reserve(n * 6);
    for (int i = 0; i < n; ++i) {
        float a = 2.f * Mathf::PI * i / n;
        float cs = std::cos(a), sn = std::sin(a);
        v.push_back(Vertex({center.x + outer * cs, center.y + outer * sn}, c));
        v.push_back(Vertex({center.x + inner * cs, center.y + inner * sn}, c));
        // Each segment joins its outer and inner vertex to the next pair, wrapping to pair 0 at
        // the end.
        int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        idx.insert(idx.end(), {o0, o1, i0, i0, o1, i1});
    }
    SDL_RenderGeometry(renderer_.get(), nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Renderer::Line(Vector2 from, Vector2 to, float width, Color color) {
    if (color.a <= 0.f) return;
    Vector2 d = to - from;
    float len = d.Magnitude();
    // Such a short line has no usable direction, and the division by len below would blow up.
    if (len < 1e-4f) return;
    float w = std::max(width, 1.f) * 0.5f;
    // The normal has half the line's width as its length. From (0, 0) to (10, 0) with width 4 it
    // is (0, 2), giving corners from y = 2 to y = -2; the ends are square and do not reach past
    // the end points.
    Vector2 n{-d.y / len * w, d.x / len * w};
    const Vector2 corners[4] = {from + n, to + n, to - n, from - n};
    FillQuad(corners, color);
}

SurfacePtr Renderer::ReadPixels() {
    int w = 0, h = 0;
    // The output size is that of the real target, which differs from the logical size once a
    // window is resized.
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0)
        throw RenderError(std::string("Cannot read the frame size: ") + SDL_GetError());
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) throw RenderError(std::string("Cannot make the screenshot surface: ") + SDL_GetError());
    // Read the whole output, letterbox included, then restore the logical scaling.
    SDL_RenderSetLogicalSize(renderer_.get(), 0, 0);
    int rc = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    // Restored before the result is checked, so a failed read does not leave later frames
    // unscaled.
    SDL_RenderSetLogicalSize(renderer_.get(), width_, height_);
    if (rc != 0) throw RenderError(std::string("Cannot read the frame: ") + SDL_GetError());
    return shot;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
    SurfacePtr shot = ReadPixels();
    // A static local is initialised once, so later screenshots do not repeat IMG_Init.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)pngReady;
    if (IMG_SavePNG(shot.get(), file.c_str()) != 0)
        throw RenderError("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
}

}  // namespace engine
