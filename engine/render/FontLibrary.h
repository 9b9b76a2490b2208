#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "engine/render/SdlHandles.h"

namespace engine {

// The game's two faces, DejaVuSans and DejaVuSans-Bold, opened once per pixel size.
class FontLibrary {
public:
    static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 256;

    // Throws RenderError when the font system cannot start or a face is missing.
    explicit FontLibrary(std::filesystem::path folder = kDefaultFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at a pixel size, clamped to [kMinSize, kMaxSize].
    TTF_Font* Get(int pixelSize, bool bold);
    static int ClampSize(float pixelSize);

private:
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
};

}  // namespace engine
