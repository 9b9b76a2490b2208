#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/data/enums/ItemType.h"
#include "src/data/instances/ItemInstance.h"

namespace Code::Data::GameplayData {
class UnitInstance;
}

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

// What the battle and the screens ask of the card inventory: fielding, reviving the army, the
// equipped cards, their combat power and the summon roll. The battle's own default holds no
// cards and fields nobody; the army's abilities put the real inventory in its place on the
// host's factory.
class IInventorySystem : public BaseSystem, public BaseSystemInitializer<InventorySystemData> {
public:
    using Inventory =
        engine::OrderedMap<Code::Data::GameplayData::ItemType, Code::Data::GameplayData::ItemInstance>;
    using UnitControllerRef = engine::Ref<Code::Gameplay::Units::UnitController>;

    using BaseSystem::Init;
    void Init(InventorySystemData) override {}
    // Fields the army at a battle start.
    virtual void ExecuteCards() {}
    virtual void Revive(int32_t, float) {}
    virtual bool HasUnitsToRevive() const { return false; }
    virtual std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetCurrentlyEquippedMeleeUnit() const {
        return nullptr;
    }
    // The equipped cards by slot.
    virtual const Inventory& GetInventory() const;
    // The card of a summon, or nothing.
    virtual std::shared_ptr<Code::Data::GameplayData::ItemInstance> GetRandomItemInstance() {
        return nullptr;
    }
    // Forces the next roll's item type when the announced feature is an item type.
    virtual void OnOtemUnlocked(const std::string&) {}
    virtual float GetCombatPower() const { return 0.f; }

    // The mean position of the units of the list that are still there, (0, 0) for none.
    static engine::Vector2 GetAveragePosition(const std::vector<UnitControllerRef>& units);
};

}  // namespace Code::Systems
