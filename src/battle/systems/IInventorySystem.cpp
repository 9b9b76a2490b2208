/*
 * Backs the default inventory with one shared empty card list and averages unit positions over x
 * and y.
 */
#include "src/battle/systems/IInventorySystem.h"

#include "engine/core/Transform.h"
#include "src/battle/units/UnitController.h"

namespace Code::Systems {

const IInventorySystem::Inventory& IInventorySystem::GetInventory() const {
    static const Inventory empty;
    return empty;
}

engine::Vector2 IInventorySystem::GetAveragePosition(const std::vector<UnitControllerRef>& units) {
    float x = 0.f, y = 0.f;
    int count = 0;
    for (const UnitControllerRef& unit : units) {
        // Null references stay out of the divisor too: x of 2 and 6 plus one null gives 8 / 2 = 4.
        if (!unit) continue;
        const engine::Vector3 p = unit->UnitTransform().GetPosition();
        x += p.x;
        y += p.y;
        ++count;
    }
    return count == 0 ? engine::Vector2(0.f, 0.f) : engine::Vector2(x / count, y / count);
}

}  // namespace Code::Systems
