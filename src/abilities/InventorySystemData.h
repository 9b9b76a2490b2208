#pragma once

namespace Code::Systems {

class StatsSystem;

// The card inventory's init record: the battle's stats system.
struct InventorySystemData {
    StatsSystem* statsSystem = nullptr;
};

}  // namespace Code::Systems
