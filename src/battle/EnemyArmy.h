#pragma once

#include "engine/core/Component.h"

namespace Code::Gameplay {

// The enemy formation: enemies take their slots in blocks by type as they spawn and leave
// them when they die. The battle host subscribes it before any battle system.
class EnemyArmy : public engine::Component {
public:
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
};

}  // namespace Code::Gameplay
