/*
 * Opens each face at a given size on first use and hands out the cached font afterwards; the
 * library keeps ownership.
 */
#include "engine/render/FontLibrary.h"

#include <cmath>

#include "engine/render/RenderError.h"

namespace engine {

FontLibrary::FontLibrary(std::filesystem::path folder)
    : regular_(folder / "DejaVuSans.ttf"), bold_(folder / "DejaVuSans-Bold.ttf") {
    // The files are checked before TTF_Init because a throwing constructor skips the destructor,
    // and with it TTF_Quit.
    for (const auto& face : {regular_, bold_})
        if (!std::filesystem::is_regular_file(face)) throw RenderError("Font not found: " + face.string());
    if (TTF_Init() != 0) throw RenderError(std::string("Cannot start the font system: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running.
    fonts_.clear();
    TTF_Quit();
}

int FontLibrary::ClampSize(float pixelSize) {
    if (!std::isfinite(pixelSize)) return kMinSize;
    long size = std::lround(pixelSize);
    // 15.6 becomes 16, 1 becomes 4, 300 becomes 256.
    return static_cast<int>(size < kMinSize ? kMinSize : (size > kMaxSize ? kMaxSize : size));
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    // Clamping before the lookup lets 300 and 256 share one entry.
    pixelSize = ClampSize(static_cast<float>(pixelSize));
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const auto& path = bold ? bold_ : regular_;
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) throw RenderError("Cannot open font " + path.string() + ": " + TTF_GetError());
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace engine
