/*
 * Rewrites the mesh in two passes, since no vertex can be placed until the box has taken in all of
 * them. The first two texture components and the positions stay as they were.
 */
#include "src/widgets/layout/NormalizedPositionAsUV0ZW.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Code::UI {

void NormalizedPositionAsUV0ZW::ModifyMesh(engine::UiMesh& mesh) {
    // A box at the origin of zero size, grown over every vertex.
    engine::Vector3 low{0.f, 0.f, 0.f}, high{0.f, 0.f, 0.f};
    for (const engine::UiVertex& v : mesh.vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y), std::min(low.z, v.position.z)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y), std::max(high.z, v.position.z)};
    }
    const engine::Vector3 size{high.x - low.x, high.y - low.y, high.z - low.z};
    engine::Log::Info(fmt::format("Center: ({:.2f}, {:.2f}, {:.2f}), Extents: ({:.2f}, {:.2f}, {:.2f})",
                                  (low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, (low.z + high.z) * 0.5f,
                                  size.x * 0.5f, size.y * 0.5f, size.z * 0.5f));
    for (engine::UiVertex& v : mesh.vertices) {
        // With x running from -50 to 150 the width is 200, so a vertex at 0 gets 50 / 200 = 0.25.
        // An axis without extent gives 0 instead of dividing by zero.
        v.uv0[2] = size.x > 0.f ? std::clamp((v.position.x - low.x) / size.x, 0.f, 1.f) : 0.f;
        v.uv0[3] = size.y > 0.f ? std::clamp((v.position.y - low.y) / size.y, 0.f, 1.f) : 0.f;
    }
}

}  // namespace Code::UI
