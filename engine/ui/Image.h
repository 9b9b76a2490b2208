#pragma once

#include <string>

#include <SDL.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// A sprite by name (or a plain colour without one) stretched over its rectangle, optionally
// filled only in part: from one edge horizontally or vertically, or round the centre.
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Filled = 1 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial360 = 2 };
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    explicit Image(std::string spriteName = {}) : sprite(std::move(spriteName)) {}

    float GetFillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's own pixel size.
    void SetNativeSize();
    Vector2 PreferredSize() override;
    void Paint(UiPainter& painter, float groupAlpha) override;

    // The quad is built as a mesh and handed to the MeshEffect components of the object (radial
    // fills excepted); the mesh is built again when its rectangle, fill, tint or effects change,
    // or when an effect asks for it.
    void SetMeshDirty() { meshDirty_ = true; }
    // The mesh drawn last, empty without effects.
    const UiMesh& LastMesh() const { return mesh_; }

private:
    void PaintMesh(UiPainter& painter, SDL_Texture* texture, Rect part, Vector2 uvMin, Vector2 uvMax, Color tint);

    float fillAmount_ = 1.f;
    UiMesh mesh_;
    bool meshDirty_ = true;
    // What the mesh was built from.
    Rect meshPart_{};
    Vector2 meshUvMin_{}, meshUvMax_{};
    Color meshTint_{};
    size_t meshEffects_ = 0;
};

}  // namespace engine
