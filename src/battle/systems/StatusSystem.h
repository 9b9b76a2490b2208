#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/effects/StatusData.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/StatusType.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

class IUnitStatus;

// Owns every status effect on every unit and ticks them. The status requests on the bus become
// one status per unit and kind: a second request of a kind the unit carries refreshes it. A
// status that runs out is exited and dropped, a dead unit's statuses are destroyed, and a lost
// wave ends them all.
class StatusSystem : public BaseSystem, public Code::Core::IBaseEventReceiver {
public:
    using StatusPtr = std::shared_ptr<IUnitStatus>;
    using UnitRef = StatusData::UnitRef;

    // One unit's statuses in creation order.
    struct UnitStatuses {
        UnitRef unit;
        std::vector<StatusPtr> statuses;
    };

    // Every live status in creation order: the list ticked each frame.
    std::vector<StatusPtr> statusList;
    // Units from their spawn to their death, by unit; only these can receive a status.
    std::unordered_map<const void*, UnitStatuses> enemiesStatus;

    StatusSystem();
    ~StatusSystem() override;

    void Init(std::any initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& e) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Applies the record to its unit when the unit is held and alive; drops it otherwise.
    void ApplyStatus(const StatusData& data);
    void SetStatus(Code::Gameplay::Units::UnitController& unitController, Code::Data::GameplayData::StatusType type,
                   const StatusData& data);
    // The done callback: exits the status and drops it from both lists.
    void RemoveStatus(const UnitRef& unitController, IUnitStatus& status);
    void OnUnitSpawned(Code::Gameplay::Units::UnitController& unit);
    void OnUnitDeath(Code::Gameplay::Units::UnitController& unit);
    // Ends every status (their own clean-up, no end events) and forgets every unit.
    void CleanArmies();

    // The unit's status of the kind, or nullptr.
    IUnitStatus* Find(const Code::Gameplay::Units::UnitController& unit, Code::Data::GameplayData::StatusType type) const;
    bool Holds(const Code::Gameplay::Units::UnitController& unit) const;

private:
    StatusData MakeRecord(UnitRef unit, std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats,
                          Code::Data::GameplayData::StatusType type, float pushPower, float duration, float value,
                          engine::Vector3 direction = engine::Vector3::Zero());
    void Unlist(IUnitStatus& status);
    // Destroys the statuses of one unit's entry and lifts their locks and multipliers when
    // the unit lives on.
    void EndStatuses(UnitStatuses& entry, bool unitLivesOn);

    // The frame's copy of statusList, kept between frames so the walk allocates nothing.
    std::vector<StatusPtr> walk_;
    // Whether the system is still there: the done callbacks handed out hold only its address and
    // serial (so that they fit in the callback without memory of their own) and do nothing once
    // it is gone.
    static bool IsLive(const StatusSystem* system, uint64_t serial);
    // Tells this system from any other that lived at the same address before.
    uint64_t serial_ = 0;
};

}  // namespace Code::Systems
