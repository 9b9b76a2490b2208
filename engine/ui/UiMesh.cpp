/*
 * Appends quads to interface meshes and lets a mesh effect ask the images beside it to rebuild.
 */
#include "engine/ui/UiMesh.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void UiMesh::AddQuad(const Vector2 corners[4], Color color, Vector2 uvMin, Vector2 uvMax) {
    // Taken before the corners are added: with 8 vertices already there, the new triangles are 8,
    // 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(vertices.size());
    // v is counted from the top: the lower corners take uvMax.y.
    const Vector2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    for (int i = 0; i < 4; ++i)
        vertices.push_back(UiVertex{Vector3(corners[i].x, corners[i].y, 0.f), color, {uvs[i].x, uvs[i].y, 0.f, 0.f}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

void MeshEffect::SetGraphicDirty() {
    for (Image* image : GetObject().GetComponents<Image>()) image->SetMeshDirty();
}

}  // namespace engine
