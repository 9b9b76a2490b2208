#pragma once

#include "engine/assets/SpriteCatalog.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class FontLibrary;

// Paints placeholder sprites into ARGB surfaces: the catalogue's shapes with smooth edges,
// outlines and letters, and the magenta stand-in for names the catalogue lacks.
class SpriteRasterizer {
public:
    static SurfacePtr Rasterize(const SpriteDef& def, FontLibrary& fonts);
    static SurfacePtr Missing(int width, int height);
    // The same coverage in white, for flashes and tints laid over a sprite.
    static SurfacePtr Silhouette(SDL_Surface* source);
    // Signed distance in pixels from a point to the shape's edge (negative inside), for a
    // shape filling a width x height box centred on the origin.
    static float Distance(const SpriteDef& def, float x, float y, float width, float height);
};

}  // namespace engine
