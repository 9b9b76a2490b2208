/*
 * Keeps a table of colliders for each side and answers area queries from it. Spawn events add a
 * unit, death events remove it and a lost wave empties both tables. Circle queries walk a table
 * directly, while the box query asks the physics world and uses the table to turn the colliders it
 * finds back into units. Init must run before any query, since it sets the layer masks that both
 * kinds filter by.
 */
#include "src/battle/systems/CollisionSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/IDamageable.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"

namespace Code::Systems {

using Code::Events::OnUnitDeath;
using Code::Events::OnUnitSpawned;
using Code::Events::OnWaveFinished;

// The index maps a collider to its slot in entries_, so the two containers must change together.
bool CollisionSystem::SideTable::Add(engine::Collider2D& collider, DamageableRef unit) {
    if (index_.contains(&collider)) return false;
    index_.emplace(&collider, entries_.size());
    // The raw pointer is only compared and hashed; code that needs the collider itself goes
    // through the handle, which can be checked for null.
    entries_.push_back({&collider, engine::Ref<engine::Collider2D>(&collider), std::move(unit)});
    return true;
}

void CollisionSystem::SideTable::Remove(const engine::Collider2D* collider) {
    auto it = index_.find(collider);
    if (it == index_.end()) return;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Erasing shifts the later entries down one slot, so their indices are rewritten: removing
    // slot 1 of 4 moves slots 2 and 3 to 1 and 2. This costs time but keeps the order in which
    // units were announced.
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].key] = i;
}

void CollisionSystem::SideTable::Clear() {
    entries_.clear();
    index_.clear();
}

CollisionSystem::DamageableRef CollisionSystem::SideTable::Find(const engine::Collider2D* collider) const {
    auto it = index_.find(collider);
    return it == index_.end() ? DamageableRef() : entries_[it->second].unit;
}

void CollisionSystem::Init(std::any) {
    allyLayer = engine::PhysicsLayers::GetMask({"Ally"});
    enemyLayer = engine::PhysicsLayers::GetMask({"Enemy"});
    allyUnits.Clear();
    enemyUnits.Clear();
}

void CollisionSystem::SubscribeEvents() {
    auto& bus = BattleBus::Get();
    bus.Register<OnUnitSpawned>(this, 0);
    bus.Register<OnUnitDeath>(this, 0);
    bus.Register<OnWaveFinished>(this, 0);
}

// The bus is looked up with Find, which may return null, because it can be gone by the time this
// runs.
void CollisionSystem::UnsubscribeEvents() {
    auto* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<OnUnitSpawned>(this);
    bus->Unregister<OnUnitDeath>(this);
    bus->Unregister<OnWaveFinished>(this);
}

void CollisionSystem::OnEvent(Code::Core::IEvent& e) {
    if (auto* spawned = e.As<OnUnitSpawned>()) {
        auto* unit = spawned->unit.Get();
        if (!unit) return;
        engine::Collider2D* collider = static_cast<Code::Gameplay::Units::IDamageable*>(unit)->DamageableCollider();
        // A unit without a collider could never be found by a query, so this stops at the spawn
        // instead of leaving a unit that area attacks miss.
        if (!collider) throw std::logic_error("CollisionSystem: a spawned unit has no body collider");
        SideTable& table = spawned->isEnemy ? enemyUnits : allyUnits;
        if (!table.Add(*collider, spawned->unit))
            throw std::logic_error("CollisionSystem: the collider of a spawned unit is listed already");
    } else if (auto* death = e.As<OnUnitDeath>()) {
        auto* unit = death->unit.Get();
        if (!unit) return;
        (death->isEnemy ? enemyUnits : allyUnits).Remove(unit->DamageableCollider());
    } else if (auto* finished = e.As<OnWaveFinished>()) {
        // After a win the survivors stay listed, ready for the next wave.
        if (finished->isWin) return;
        allyUnits.Clear();
        enemyUnits.Clear();
    }
}

void CollisionSystem::AppendInCircle(const SideTable& table, int32_t layerMask, float radius,
                                     engine::Vector2 position, DamageableList& out) const {
    // A loop over the side's own colliders beats the physics engine's tree at the battle's
    // unit counts; it sees what an overlap query of the layer would see.
    for (const auto& entry : table.Entries()) {
        auto* circle = dynamic_cast<engine::CircleCollider2D*>(entry.collider.Get());
        // The mask holds one bit per layer, so layer 3 is tested as 8. A collider that is not a
        // circle, or is out of the physics world, is passed over even though its unit is listed.
        if (!circle || !circle->IsInWorld() || !(layerMask & (1 << circle->GetLayer()))) continue;
        const engine::Vector3 scale = circle->GetTransform().GetLossyScale();
        // The larger axis scale counts, without its sign, so a mirrored unit keeps a positive
        // radius: radius 0.5 at scale (-2, 1) gives 1.
        const float worldRadius = circle->GetRadius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const engine::Vector2 d = circle->GetWorldCenter() - position;
        const float reach = radius + worldRadius;
        // Comparing squares avoids a root, and touching counts as overlap: a circle of 2 and a
        // body of 1 whose centres are 3 apart give 9 <= 9.
        if (d.SqrMagnitude() <= reach * reach) out.push_back(entry.unit);
    }
}

CollisionSystem::DamageableList CollisionSystem::GetEnemyInCircle(bool isAttackerEnemy, float radius,
                                                                  engine::Vector2 position) const {
    DamageableList out;
    // The flag names the asker's side, so an enemy attacker searches the allies.
    if (isAttackerEnemy)
        AppendInCircle(allyUnits, allyLayer, radius, position, out);
    else
        AppendInCircle(enemyUnits, enemyLayer, radius, position, out);
    return out;
}

CollisionSystem::DamageableList CollisionSystem::GetEnemyInRectangle(bool isAttackerEnemy, engine::Vector2 startPosition,
                                                                     engine::Vector2 direction, float width,
                                                                     float height) {
    // The factor turns radians into degrees: direction (0, 1) gives 90, and a zero direction gives
    // 0, a box that is not turned.
    const float angle = std::atan2(direction.y, direction.x) * 57.29578f;
    const SideTable& table = isAttackerEnemy ? allyUnits : enemyUnits;
    const int32_t mask = isAttackerEnemy ? allyLayer : enemyLayer;
    DamageableList out;
    // A mask of 0 names no layer, so nothing could match and the physics query is skipped.
    if (mask == 0) return out;
    // The buffer is a member so that its storage is reused between calls; this is why the method
    // is not const and must not be entered again while the loop below runs.
    engine::PhysicsWorld::Get().OverlapBox(startPosition, {width, height}, angle, mask, scratch_);
    for (engine::Collider2D* collider : scratch_) {
        DamageableRef unit = table.Find(collider);
        // The query can also meet colliders on the layer that belong to no listed unit; those have
        // no entry and drop out here.
        if (!unit.Get()) continue;
        // A unit whose two colliders both overlap is listed once.
        if (std::find(out.begin(), out.end(), unit) == out.end()) out.push_back(unit);
    }
    return out;
}

CollisionSystem::DamageableList CollisionSystem::GetUnitInCircle(float radius, engine::Vector2 position) const {
    DamageableList out;
    AppendInCircle(allyUnits, allyLayer, radius, position, out);
    AppendInCircle(enemyUnits, enemyLayer, radius, position, out);
    return out;
}

}  // namespace Code::Systems
