/*
 * Chooses the font library anew on each call, so the answer changes once the renderer opens and a
 * reference should not be kept across that moment.
 */
#include "engine/ui/UiFonts.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// The interface's own faces, per engine.
struct OwnFonts {
    std::unique_ptr<FontLibrary> library;
};
}  // namespace

FontLibrary& UiFonts::Library() {
    Graphics& g = Graphics::Get();
    if (g.IsOpen()) return g.GetRenderer().Fonts();
    OwnFonts& own = Engine::Get().Extension<OwnFonts>();
    // Made on first need, then kept with the engine.
    if (!own.library) own.library = std::make_unique<FontLibrary>();
    return *own.library;
}

TTF_Font* UiFonts::Get(int pixelSize, bool bold) { return Library().Get(pixelSize, bold); }

}  // namespace engine
