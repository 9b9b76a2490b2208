/*
 * Layer names and numbers are converted through one fixed table, where a name's index is its layer
 * number.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
// The order must match kDefault, kAlly and kEnemy in the header.
constexpr std::array<std::string_view, 3> kNames = {"Default", "Ally", "Enemy"};
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) {
    // Layers 3 to 15 are valid but unnamed, so they give an empty string too.
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
    return std::string(kNames[static_cast<size_t>(layer)]);
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Ally" and "Enemy" give 2 | 4 = 6.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void PhysicsLayers::SetObjectLayer(SceneObject& object, int layer) {
    for (Collider2D* collider : object.GetComponents<Collider2D>()) collider->SetLayer(layer);
}

}  // namespace engine
