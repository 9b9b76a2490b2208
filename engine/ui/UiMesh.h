#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// One vertex of an interface graphic's mesh. The position is in the graphic's rectangle's local
// space (pixels from its pivot, y up). uv0 is the first texture coordinate: x and y are the
// texture shares the renderer samples (v from the top); z and w are free for mesh effects and
// whatever reads them.
struct UiVertex {
    Vector3 position;
    Color color = Color::White();
    std::array<float, 4> uv0{0.f, 0.f, 0.f, 0.f};
};

// The triangles an interface graphic draws, three indices each.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    // A quad from its four corners (lower-left, upper-left, upper-right, lower-right) with the
    // texture shares at the lower-left and upper-right.
    void AddQuad(const Vector2 corners[4], Color color, Vector2 uvMin, Vector2 uvMax);
};

// A component beside an interface graphic that changes its mesh each time the graphic builds
// it: the graphic hands over its vertex list, then draws what the effect leaves. Effects on one
// object run in the order they were added; a disabled effect is skipped.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
    // Asks the graphic on this object to build its mesh again on its next drawing.
    void SetGraphicDirty();
};

}  // namespace engine
