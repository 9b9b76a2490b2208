#pragma once

#include <SDL_ttf.h>

namespace engine {

class FontLibrary;

// The faces labels measure their text with: the open renderer's, or (with no renderer, as in
// tests and layout before the window opens) a library of the interface's own.
class UiFonts {
public:
    static FontLibrary& Library();
    static TTF_Font* Get(int pixelSize, bool bold);
};

}  // namespace engine
