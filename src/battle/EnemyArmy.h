#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/UnitType.h"

namespace engine {
class Transform;
}

namespace Code::Gameplay {

// One block of the enemy formation: the enemies of one unit type, by slot number.
struct EnemyGroup {
    Code::Data::GameplayData::UnitType unitType{};
    std::vector<engine::Ref<engine::Transform>> enemies;
};

// The enemy formation: one block of columns per unit type, side by side along x in a designer
// order, each block filled column by column from its centre row outwards. Enemies take their
// slots as they spawn and leave them when they die; a lost wave forgets the formation. The
// battle host subscribes it before any battle system.
class EnemyArmy : public engine::Component, public Code::Core::IBaseEventReceiver {
public:
    EnemyArmy();

    int32_t rows = 3;
    float horizontalGap = 1.5f;
    float verticalGap = 1.2f;
    float groupGap = 0.f;
    engine::Vector2 originLB;
    float zAsYScale = 1.f;
    float placementNoiseMagnitude = 0.f;
    engine::Ref<engine::Transform> armyParent;
    // The type order is the table's entry order; the value is the number of gaps left free
    // before that type's block.
    std::vector<std::pair<Code::Data::GameplayData::UnitType, int32_t>> unitTypeGap;
    std::vector<EnemyGroup> groups;

    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    void OnEvent(Code::Core::IEvent& e) override;

    void PlaceNextEnemy(engine::Transform* node, Code::Data::GameplayData::UnitType unitType);
    bool RemoveEnemy(engine::Transform* node);
    void ClearAll();
    void Rebuild();
    engine::Vector3 GetSlotPositionForGroup(int32_t index, Code::Data::GameplayData::UnitType unitType) const;
    float ComputeGroupStartX(Code::Data::GameplayData::UnitType unitType) const;
    int32_t GetTypeOrder(Code::Data::GameplayData::UnitType unitType) const;
    bool ShouldRebuildAfterSpawn(Code::Data::GameplayData::UnitType unitType, int32_t before, int32_t after) const;

private:
    int32_t Rows() const { return rows < 1 ? 1 : rows; }
    EnemyGroup* FirstGroup(Code::Data::GameplayData::UnitType unitType);
    const EnemyGroup* FirstGroup(Code::Data::GameplayData::UnitType unitType) const;
    void MoveTo(engine::Transform& node, int32_t index, Code::Data::GameplayData::UnitType unitType) const;
};

}  // namespace Code::Gameplay
