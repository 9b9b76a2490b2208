/*
 * Paints sprites on demand and keeps two stores: one by name at the catalogue's own size, and one
 * by name and pixel size for sprites drawn unscaled. Get fills the first; Sized takes a sprite
 * from it and repaints its definition at another size, within a per-frame count. The second store
 * is a list in order of use plus a map of iterators into it, and the two must change together.
 */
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

// A sized sprite's pixels, kept twice: the painted surface and its texture.
size_t SizedBytesOf(const SpriteTexture& sprite) {
    return static_cast<size_t>(sprite.def.pixelWidth) * static_cast<size_t>(sprite.def.pixelHeight) * 4u * 2u;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

// Cached sprites carry the old catalogue's definitions, so they are dropped. A null catalogue goes
// back to the shared one.
void SpriteCache::SetCatalog(const SpriteCatalog* catalog) {
    catalog_ = catalog;
    Clear();
}

const SpriteCatalog& SpriteCache::Catalog() const { return catalog_ ? *catalog_ : SpriteCatalog::Shared(); }

// The reference stays valid while other sprites are added, since unordered_map never moves its
// elements, but not past Clear. If painting or uploading throws, nothing is stored and the next
// call tries again.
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
        // The placeholder is stored under the missing name too, which keeps the warning from
        // repeating until Clear.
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

// The pointer lasts until a later call evicts the entry or Clear runs.
SpriteTexture* SpriteCache::Sized(SpriteTexture& sprite, int width, int height) {
    if (sprite.missing || width < 2 || height < 2 || width > kSizedMaxSide || height > kSizedMaxSide) return nullptr;
    // The sprite's own size needs no second copy and uses none of the frame's budget.
    if (width == sprite.def.pixelWidth && height == sprite.def.pixelHeight) return &sprite;
    std::string key = sprite.def.name + '|' + std::to_string(width) + 'x' + std::to_string(height);
    if (auto it = sized_.find(key); it != sized_.end()) {
        // Splicing moves the entry to the front without invalidating the iterator held in the map.
        sizedOrder_.splice(sizedOrder_.begin(), sizedOrder_, it->second);
        return &it->second->sprite;
    }
    // Checked after the lookup, so sizes already painted are still served once the budget is
    // spent.
    if (paintedThisFrame_ >= kSizedPaintsPerFrame) return nullptr;
    ++paintedThisFrame_;
    SpriteTexture made;
    made.def = sprite.def;
    // Outlines keep their share of the sprite at any size.
    made.def.outlineWidth = sprite.def.outlineWidth * static_cast<float>(width) / static_cast<float>(sprite.def.pixelWidth);
    made.def.pixelWidth = width;
    made.def.pixelHeight = height;
    made.surface = SpriteRasterizer::Rasterize(made.def, fonts_);
    made.texture = Upload(renderer_, made.surface.get(), key);
    sizedBytes_ += SizedBytesOf(made);
    sizedOrder_.push_front(SizedEntry{key, std::move(made)});
    sized_[key] = sizedOrder_.begin();
    // The sprite just painted stays, even when it alone is over the budget.
    while (sizedOrder_.size() > 1 && (sizedOrder_.size() > kSizedCapacity || sizedBytes_ > kSizedByteBudget)) {
        // The size and key are read from the last entry, so both steps must come before it is
        // popped.
        sizedBytes_ -= SizedBytesOf(sizedOrder_.back().sprite);
        sized_.erase(sizedOrder_.back().key);
        sizedOrder_.pop_back();
    }
    return &sizedOrder_.front().sprite;
}

void SpriteCache::Clear() {
    sized_.clear();
    sizedOrder_.clear();
    sizedBytes_ = 0;
    sprites_.clear();
}

}  // namespace engine
