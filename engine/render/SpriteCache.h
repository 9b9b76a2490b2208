#pragma once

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
    // Drops every texture, so that the next use paints them again.
    void Clear();
    size_t Size() const { return sprites_.size(); }

private:
    const SpriteCatalog& Catalog() const;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    const SpriteCatalog* catalog_ = nullptr;
    std::unordered_map<std::string, SpriteTexture> sprites_;
};

}  // namespace engine
