#include "engine/render/SpriteCache.h"

#include "engine/render/RenderError.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SpriteRasterizer.h"

namespace engine {

namespace {

TexturePtr Upload(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& name) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) throw RenderError("Cannot make the texture of sprite \"" + name + "\": " + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

void SpriteCache::SetCatalog(const SpriteCatalog* catalog) {
    catalog_ = catalog;
    Clear();
}

const SpriteCatalog& SpriteCache::Catalog() const { return catalog_ ? *catalog_ : SpriteCatalog::Shared(); }

SpriteTexture& SpriteCache::Get(std::string_view name) {
    std::string key(name);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    SpriteTexture sprite;
    if (const SpriteDef* def = Catalog().Find(name)) {
        sprite.def = *def;
        sprite.surface = SpriteRasterizer::Rasterize(sprite.def, fonts_);
    } else {
        RenderLogWarning("Missing sprite \"" + key + "\"; drawing the placeholder");
        sprite.def.name = key;
        sprite.missing = true;
        sprite.surface = SpriteRasterizer::Missing(sprite.def.pixelWidth, sprite.def.pixelHeight);
    }
    sprite.texture = Upload(renderer_, sprite.surface.get(), key);
    return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}

SDL_Texture* SpriteCache::SilhouetteOf(SpriteTexture& sprite) {
    if (!sprite.silhouette) {
        SurfacePtr white = SpriteRasterizer::Silhouette(sprite.surface.get());
        sprite.silhouette = Upload(renderer_, white.get(), sprite.def.name);
    }
    return sprite.silhouette.get();
}

void SpriteCache::Clear() { sprites_.clear(); }

}  // namespace engine
