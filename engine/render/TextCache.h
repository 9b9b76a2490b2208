#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/SdlHandles.h"

namespace engine {

class FontLibrary;

// A line of text drawn in white, tinted when it is drawn.
struct TextTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
};

// Textures of drawn text by string, size and face for one renderer, keeping the most
// recently used ones up to a number of entries and of bytes, so that changing counters and
// texts drawn at every size of a growing animation do not pile up.
class TextCache {
public:
    static constexpr size_t kDefaultCapacity = 512;
    static constexpr size_t kDefaultByteBudget = size_t{8} << 20;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity = kDefaultCapacity,
              size_t byteBudget = kDefaultByteBudget);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text, or nullptr when it is empty or cannot be drawn (reported once).
    const TextTexture* Get(std::string_view text, int pixelSize, bool bold);
    // The size a text would take, without drawing it.
    bool Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height);
    size_t Size() const { return entries_.size(); }
    // The pixel bytes of the textures kept (four a pixel).
    size_t Bytes() const { return bytes_; }
    void Clear();

private:
    struct Entry {
        std::string key;
        TextTexture text;
    };

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    size_t capacity_;
    size_t byteBudget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine
