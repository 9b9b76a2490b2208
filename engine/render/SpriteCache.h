#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/SpriteCatalog.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class FontLibrary;

// A drawn placeholder sprite ready for the renderer.
struct SpriteTexture {
    SpriteDef def;
    TexturePtr texture;
    // White coverage of the same shape, made on first use by a flash or tint.
    TexturePtr silhouette;
    SurfacePtr surface;
    bool missing = false;
};

// Textures of placeholder sprites by name, painted once from the catalogue for one
// renderer. A name the catalogue lacks gets the magenta stand-in and is reported once.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, FontLibrary& fonts);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The catalogue sprites come from; the shared one unless set. The caller keeps it alive.
    void SetCatalog(const SpriteCatalog* catalog);
    SpriteTexture& Get(std::string_view name);
    SDL_Texture* SilhouetteOf(SpriteTexture& sprite);

    // The sprite painted at exactly width x height pixels, so that it is drawn without
    // scaling (crisper, and far quicker on the software renderer). nullptr for the magenta
    // stand-in, for sizes out of range, or once this frame's painting budget is spent; the
    // caller then scales the sprite's own texture. The most recently used sizes are kept.
    SpriteTexture* Sized(SpriteTexture& sprite, int width, int height);
    // Starts a frame's painting budget.
    void BeginFrame() { paintedThisFrame_ = 0; }

    // Drops every texture, so that the next use paints them again.
    void Clear();
    size_t Size() const { return sprites_.size(); }
    size_t SizedCount() const { return sized_.size(); }
    // The pixel bytes of the sized sprites kept, surface and texture each counted.
    size_t SizedBytes() const { return sizedBytes_; }

    static constexpr size_t kSizedCapacity = 512;
    // The sized sprites also stay within this many bytes: a window that grows in paints its
    // sprites at every size it passes through, and those at large sizes are heavy.
    static constexpr size_t kSizedByteBudget = size_t{24} << 20;
    static constexpr int kSizedPaintsPerFrame = 24;
    static constexpr int kSizedMaxSide = 512;

private:
    struct SizedEntry {
        std::string key;
        SpriteTexture sprite;
    };

    const SpriteCatalog& Catalog() const;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    const SpriteCatalog* catalog_ = nullptr;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::list<SizedEntry> sizedOrder_;
    std::unordered_map<std::string, std::list<SizedEntry>::iterator> sized_;
    int paintedThisFrame_ = 0;
    size_t sizedBytes_ = 0;
};

}  // namespace engine
