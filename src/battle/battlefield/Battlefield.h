#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Code::Gameplay {

// One stretch of battlefield ground: where the two army parents stand, where the view waits
// while the army forms up, and how long the stretch is.
class Battlefield : public engine::Component {
public:
    engine::Ref<engine::Transform> allyParentPosition;
    engine::Ref<engine::Transform> enemyParentPosition;
    engine::Ref<engine::Transform> playerInitCameraPosition;
    float battlefieldLength = 60.f;
};

}  // namespace Code::Gameplay
