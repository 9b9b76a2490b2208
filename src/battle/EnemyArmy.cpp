/*
 * Keeps the enemies of each type in slot order and turns slot numbers into world positions. Events
 * drive it: a spawn joins its type's group and is moved to its slot, and when that shifts other
 * blocks, Rebuild places everyone again. Positions are computed afresh from the counts in groups,
 * so a node has to be in its group before it is placed. Refs can outlast their nodes, so block
 * widths count only those that still resolve.
 */
#include "src/battle/EnemyArmy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay {

using Code::Data::GameplayData::UnitType;
using namespace Code::Events;

namespace {
int32_t PresentCount(const EnemyGroup& group) {
    return static_cast<int32_t>(
        std::count_if(group.enemies.begin(), group.enemies.end(), [](const auto& ref) { return ref.Get() != nullptr; }));
}
// Rounds up for a of zero or more and b of at least 1, which Rows() ensures: 5 enemies in 4 rows
// need 2 columns, 0 need none.
int32_t CeilDiv(int32_t a, int32_t b) { return (a + b - 1) / b; }
}  // namespace

EnemyArmy::EnemyArmy() : Code::Core::IBaseEventReceiver(GetLife()) {}

void EnemyArmy::SubscribeEvents() {
    auto& bus = Code::Systems::BattleBus::Get();
    bus.Register<OnUnitSpawned>(this, 0);
    bus.Register<OnUnitDeath>(this, 0);
    bus.Register<OnWaveFinished>(this, 0);
}

void EnemyArmy::UnsubscribeEvents() {
    // Find instead of Get, so that unsubscribing after the bus is gone does nothing rather than
    // throw.
    auto* bus = Code::Systems::BattleBus::Find();
    if (!bus) return;
    bus->Unregister<OnUnitSpawned>(this);
    bus->Unregister<OnUnitDeath>(this);
    bus->Unregister<OnWaveFinished>(this);
}

void EnemyArmy::OnEvent(Code::Core::IEvent& e) {
    if (auto* spawned = e.As<OnUnitSpawned>()) {
        Units::UnitController* unit = spawned->unit.Get();
        // Summoned enemies take no slot, and without unit data there is no type to choose a block
        // by.
        if (!spawned->isEnemy || spawned->summonerUnit.Get() || !unit || !unit->UnitData) return;
        PlaceNextEnemy(&unit->DamageableTransform(), unit->UnitData->type);
    } else if (auto* death = e.As<OnUnitDeath>()) {
        if (!death->isEnemy) return;
        if (Units::IDamageable* unit = death->unit.Get()) RemoveEnemy(&unit->DamageableTransform());
    } else if (auto* finished = e.As<OnWaveFinished>()) {
        if (!finished->isWin) ClearAll();
    }
}

EnemyGroup* EnemyArmy::FirstGroup(UnitType unitType) {
    for (auto& group : groups)
        if (group.unitType == unitType) return &group;
    return nullptr;
}

const EnemyGroup* EnemyArmy::FirstGroup(UnitType unitType) const {
    for (const auto& group : groups)
        if (group.unitType == unitType) return &group;
    return nullptr;
}

// Slots fill a column before the next one starts. With 3 rows the centre is row 1, and slots 0, 1
// and 2 take rows 1, 0 and 2; slot 4 is column 1, remainder 1, hence row 0.
engine::Vector3 EnemyArmy::GetSlotPositionForGroup(int32_t index, UnitType unitType) const {
    const int32_t r = Rows();
    const int32_t column = index / r;
    const int32_t rem = index - column * r;
    const int32_t centre = (r - 1) / 2;
    int32_t row = centre;
    if (rem != 0) {
        const int32_t k = (rem + 1) / 2;
        row = rem % 2 == 1 ? centre - k : centre + k;
    }
    const engine::Transform* baseNode = armyParent.Get() ? armyParent.Get() : &GetTransform();
    const engine::Vector3 base = baseNode->GetPosition();
    float x = ComputeGroupStartX(unitType) + base.x + originLB.x + horizontalGap * static_cast<float>(column);
    float y = base.y + originLB.y + verticalGap * static_cast<float>(row);
    // Drawn anew on each call, so a rebuild also shifts enemies whose slot has not changed. It
    // comes before z is derived, so that depth matches the shifted y.
    if (placementNoiseMagnitude > 0.f) {
        x += engine::Random::Range(-placementNoiseMagnitude, placementNoiseMagnitude);
        y += engine::Random::Range(-placementNoiseMagnitude, placementNoiseMagnitude);
    }
    return {x, y, y * zAsYScale};
}

// Adds up the blocks ahead of this type; empty ones take no room, not even their gap. With 4 rows
// and a gap of 3.2, five tanks fill 2 columns, 6.4 wide, and a next block with one free gap starts
// at 9.6. A type missing from the table starts after all listed blocks.
float EnemyArmy::ComputeGroupStartX(UnitType unitType) const {
    float offset = 0.f;
    const int32_t r = Rows();
    for (const auto& [type, gap] : unitTypeGap) {
        const float g = static_cast<float>(std::max(gap, 0));
        const EnemyGroup* group = FirstGroup(type);
        const int32_t n = group ? PresentCount(*group) : 0;
        if (type == unitType) {
            if (n > 0) offset += horizontalGap * g;
            break;
        }
        if (n > 0) {
            offset += horizontalGap * g + static_cast<float>(CeilDiv(n, r)) * horizontalGap;
            if (groupGap > 0.f) offset += groupGap;
        }
    }
    return offset;
}

int32_t EnemyArmy::GetTypeOrder(UnitType unitType) const {
    for (size_t i = 0; i < unitTypeGap.size(); ++i)
        if (unitTypeGap[i].first == unitType) return static_cast<int32_t>(i);
    return std::numeric_limits<int32_t>::max();
}

// A new column widens the block, as when 4 enemies in 4 rows become 5. Otherwise a rebuild is due
// only if a block that comes later in the order has enemies present.
bool EnemyArmy::ShouldRebuildAfterSpawn(UnitType unitType, int32_t before, int32_t after) const {
    const int32_t r = Rows();
    if (CeilDiv(before, r) < CeilDiv(after, r)) return true;
    const int32_t order = GetTypeOrder(unitType);
    for (const auto& group : groups)
        if (group.unitType != unitType && PresentCount(group) > 0 && order < GetTypeOrder(group.unitType)) return true;
    return false;
}

void EnemyArmy::MoveTo(engine::Transform& node, int32_t index, UnitType unitType) const {
    engine::Vector3 p = GetSlotPositionForGroup(index, unitType);
    node.SetPosition(p);
    p = node.GetPosition();
    p.z = p.y * zAsYScale;
    node.SetPosition(p);
}

void EnemyArmy::PlaceNextEnemy(engine::Transform* node, UnitType unitType) {
    if (!node) return;
    EnemyGroup* group = FirstGroup(unitType);
    if (!group) {
        groups.push_back({unitType, {}});
        group = &groups.back();
    }
    // Taken before the node is added; a node already in the group keeps its slot, and the two
    // counts stay equal.
    const int32_t before = static_cast<int32_t>(group->enemies.size());
    engine::Ref<engine::Transform> ref(node);
    auto it = std::find(group->enemies.begin(), group->enemies.end(), ref);
    if (it == group->enemies.end()) {
        group->enemies.push_back(ref);
        it = group->enemies.end() - 1;
    }
    MoveTo(*node, static_cast<int32_t>(it - group->enemies.begin()), unitType);
    if (ShouldRebuildAfterSpawn(unitType, before, static_cast<int32_t>(group->enemies.size()))) Rebuild();
}

void EnemyArmy::Rebuild() {
    // Slot numbers are vector indices, so dropping the gone refs first closes the holes before
    // anyone is placed. Going from the back keeps the indices still to be visited valid.
    for (auto& group : groups)
        for (size_t i = group.enemies.size(); i-- > 0;)
            if (!group.enemies[i].Get()) group.enemies.erase(group.enemies.begin() + static_cast<std::ptrdiff_t>(i));
    const auto place = [this](const EnemyGroup& group) {
        for (size_t i = 0; i < group.enemies.size(); ++i)
            if (engine::Transform* node = group.enemies[i].Get()) MoveTo(*node, static_cast<int32_t>(i), group.unitType);
    };
    for (const auto& [type, gap] : unitTypeGap)
        if (const EnemyGroup* group = FirstGroup(type)) place(*group);
    // Types the table does not list were passed over by the loop above and are placed here.
    for (const auto& group : groups)
        if (GetTypeOrder(group.unitType) == std::numeric_limits<int32_t>::max()) place(group);
}

bool EnemyArmy::RemoveEnemy(engine::Transform* node) {
    if (!node) return false;
    engine::Ref<engine::Transform> ref(node);
    for (size_t g = 0; g < groups.size(); ++g) {
        auto& enemies = groups[g].enemies;
        auto it = std::find(enemies.begin(), enemies.end(), ref);
        if (it == enemies.end()) continue;
        // Later enemies drop to lower slot numbers at once, but their nodes move only at the next
        // Rebuild.
        enemies.erase(it);
        if (enemies.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
        return true;
    }
    return false;
}

void EnemyArmy::ClearAll() {
    for (auto& group : groups) group.enemies.clear();
    groups.clear();
}

}  // namespace Code::Gameplay
