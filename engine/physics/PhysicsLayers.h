#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// The project's physics layers by name. Each collider sits on one layer; queries take a mask of
// layers (bit 1 << layer). Layers double as Box2D collision categories, so there are at most 16.
class PhysicsLayers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kAlly = 1;
    static constexpr int kEnemy = 2;
    static constexpr int kCount = 16;
    static constexpr int kAllLayers = (1 << kCount) - 1;

    // The layer of a name ("Default", "Ally", "Enemy"), or -1 when the project has no such layer.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Puts every collider of the object (not of its children) on the layer.
    static void SetObjectLayer(SceneObject& object, int layer);
};

}  // namespace engine
