#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Code::Gameplay::Units {

// Sits on a unit's visual: the sprites that flashes and tints apply to, where shots start,
// and the optional shield picture.
class UnitVisualFXHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> allSpriteComponents;
    engine::Ref<engine::Transform> projectileSpawnPoint;
    engine::Ref<engine::SceneObject> shieldVisual;

    // Gathers the sprites among the active descendants.
    void OnCreated() override;
    void ShieldVisualUpdate(bool enable);
};

}  // namespace Code::Gameplay::Units
