/*
 * Renders lines of text into SDL textures and keeps them for reuse. Get looks in a hash index
 * whose iterators point into a list ordered by last use: a hit moves to the front, a miss is
 * rendered and added there, then entries drop from the back. The list, the index and the byte
 * count must change together. A pointer from Get lasts until its entry is evicted or Clear runs.
 */
#include "engine/render/TextCache.h"

#include <set>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderLog.h"

namespace engine {

namespace {

// Size 24, bold, "Hi" gives "24b|Hi"; with the size and face first, a '|' inside the text cannot
// make two keys collide.
std::string KeyOf(std::string_view text, int size, bool bold) {
    std::string key = std::to_string(size);
    key += bold ? 'b' : 'r';
    key += '|';
    key += text;
    return key;
}

void ReportOnce(const std::string& text, const char* why) {
    static std::set<std::string> reported;
    // Keyed by text alone, so a later failure at another size or for another reason stays silent.
    if (reported.insert(text).second) RenderLogWarning("Cannot draw text \"" + text + "\": " + why);
}

size_t BytesOf(const TextTexture& text) {
    return static_cast<size_t>(text.width) * static_cast<size_t>(text.height) * 4u;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity, size_t byteBudget)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity == 0 ? 1 : capacity), byteBudget_(byteBudget) {}

const TextTexture* TextCache::Get(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so sizes that clamp alike share one entry.
    pixelSize = FontLibrary::ClampSize(static_cast<float>(pixelSize));
    std::string key = KeyOf(text, pixelSize, bold);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving it, so index iterators and pointers already
        // handed out stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->text;
    }
    std::string line(text);
    SurfacePtr surface(TTF_RenderUTF8_Blended(fonts_.Get(pixelSize, bold), line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        ReportOnce(line, TTF_GetError());
        return nullptr;
    }
    TextTexture made;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!made.texture) {
        ReportOnce(line, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    made.width = surface->w;
    made.height = surface->h;
    bytes_ += BytesOf(made);
    entries_.push_front(Entry{key, std::move(made)});
    index_[key] = entries_.begin();
    // The text just made stays, even when it alone is over the budget.
    while (entries_.size() > 1 && (entries_.size() > capacity_ || bytes_ > byteBudget_)) {
        bytes_ -= BytesOf(entries_.back().text);
        // The key is read from the entry itself, so the index goes before the pop.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return &entries_.front().text;
}

bool TextCache::Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height) {
    std::string line(text);
    return TTF_SizeUTF8(fonts_.Get(FontLibrary::ClampSize(static_cast<float>(pixelSize)), bold), line.c_str(), &width,
                        &height) == 0;
}

void TextCache::Clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace engine
