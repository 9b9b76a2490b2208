#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/battle/BaseSystem.h"
#include "src/core/IBaseEventReceiver.h"

namespace engine {
class Collider2D;
}

namespace Code::Gameplay::Units {
class IDamageable;
}

namespace Code::Systems {

// Answers the battle's area questions: which opposing units overlap a circle or a turned box,
// and which units of either side overlap a circle. Each side keeps a table from a living
// unit's body collider to the unit, so anything else a query meets is ignored.
class CollisionSystem : public BaseSystem, public Code::Core::IBaseEventReceiver {
public:
    using DamageableRef = engine::Ref<Code::Gameplay::Units::IDamageable>;
    using DamageableList = std::vector<DamageableRef>;

    // One side's table, in the order the units were announced.
    class SideTable {
    public:
        // False when the collider is listed already (the table keeps its first entry).
        bool Add(engine::Collider2D& collider, DamageableRef unit);
        void Remove(const engine::Collider2D* collider);
        void Clear();
        // The unit listed for the collider, or an empty handle.
        DamageableRef Find(const engine::Collider2D* collider) const;
        size_t Count() const { return entries_.size(); }

        struct Entry {
            const engine::Collider2D* key;
            engine::Ref<engine::Collider2D> collider;
            DamageableRef unit;
        };
        const std::vector<Entry>& Entries() const { return entries_; }

    private:
        std::vector<Entry> entries_;
        std::unordered_map<const engine::Collider2D*, size_t> index_;
    };

    void Init(std::any initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& e) override;

    // The units of the side opposing the asker whose body collider overlaps the circle.
    DamageableList GetEnemyInCircle(bool isAttackerEnemy, float radius, engine::Vector2 position) const;
    // The opposing units whose body collider overlaps a box centred at startPosition, width
    // long along its own x axis and height along its y, turned to direction.
    DamageableList GetEnemyInRectangle(bool isAttackerEnemy, engine::Vector2 startPosition, engine::Vector2 direction,
                                       float width, float height);
    // The units of both sides whose body collider overlaps the circle, allies first.
    DamageableList GetUnitInCircle(float radius, engine::Vector2 position) const;

    SideTable enemyUnits;
    SideTable allyUnits;
    int32_t allyLayer = 0;
    int32_t enemyLayer = 0;

private:
    void AppendInCircle(const SideTable& table, int32_t layerMask, float radius, engine::Vector2 position,
                        DamageableList& out) const;

    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace Code::Systems
