#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Code::Systems {

// The battle host's parent nodes by name ("Battle", "AllySpawn", "EnemySpawn", "FloatingText",
// "Projectile", "VFX").
class BattleParents {
public:
    std::map<std::string, engine::Ref<engine::Transform>> nodes;

    // The node of that name; throws std::out_of_range naming it when the table lacks it or
    // the node is gone.
    engine::Transform& At(const std::string& name) const;
    engine::Ref<engine::Transform> RefAt(const std::string& name) const;
};

}  // namespace Code::Systems
