/*
 * Resolves a battle parent by name: a name without an entry and an entry whose node is gone end in
 * the same exception, and RefAt passes through that check too.
 */
#include "src/battle/BattleParents.h"

#include <stdexcept>

#include "engine/core/Transform.h"

namespace Code::Systems {

engine::Transform& BattleParents::At(const std::string& name) const {
    auto it = nodes.find(name);
    engine::Transform* node = it == nodes.end() ? nullptr : it->second.Get();
    if (!node) throw std::out_of_range("MainGameplaySystem: no battle parent named \"" + name + "\"");
    return *node;
}

engine::Ref<engine::Transform> BattleParents::RefAt(const std::string& name) const { return engine::Ref<engine::Transform>(&At(name)); }

}  // namespace Code::Systems
