#pragma once

#include "engine/ui/UiMesh.h"

namespace Code::UI {

// Writes each vertex's place within the mesh's bounding box (0..1 on each axis) into the third
// and fourth components of its first texture coordinate, for drawing that shades by position.
// The box starts at the graphic's local origin, so it always contains it.
class NormalizedPositionAsUV0ZW : public engine::MeshEffect {
public:
    void ModifyMesh(engine::UiMesh& mesh) override;
};

}  // namespace Code::UI
