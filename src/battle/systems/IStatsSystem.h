#pragma once

#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/data/enums/ActionType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/instances/ItemInstance.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

// What the battle asks of the stats system: the healing of the ally most in need and the
// equipped cards that change the units' numbers. The battle's own default changes no numbers;
// the army's abilities put the real system in its place on the host's factory.
class IStatsSystem : public BaseSystem, public BaseSystemInitializer<StatsSystemData> {
public:
    using Inventory =
        engine::OrderedMap<Code::Data::GameplayData::ItemType, Code::Data::GameplayData::ItemInstance>;
    using UnitControllerRef = engine::Ref<Code::Gameplay::Units::UnitController>;

    using BaseSystem::Init;
    void Init(StatsSystemData) override {}
    // Heals the ally (other than the healer) with the lowest health share.
    virtual void HealNeedUnit(int, const UnitControllerRef&) {}
    // Takes the equipped non-unit cards; changedCategory names the units the change concerns.
    virtual void SetInventory(const Inventory&, Code::Data::GameplayData::UnitCategory,
                              Code::Data::GameplayData::ActionType) {}
};

}  // namespace Code::Systems
