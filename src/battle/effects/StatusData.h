#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/enums/StatusType.h"

namespace Code::Data::GameplayData {
class UnitStatsState;
}

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

class IUnitStatus;

// The record a status is entered or refreshed with: the unit, the stats of whoever inflicts it,
// the kind, the push's direction and power, a length and a value, and the callback the status
// calls when it has run out.
class StatusData {
public:
    using UnitRef = engine::Ref<Code::Gameplay::Units::UnitController>;
    using StatsPtr = std::shared_ptr<Code::Data::GameplayData::UnitStatsState>;
    using DoneCallback = std::function<void(const UnitRef&, IUnitStatus&)>;

    UnitRef UnitController;
    StatsPtr attackerStatsState;
    Code::Data::GameplayData::StatusType statusType = Code::Data::GameplayData::StatusType::None;
    engine::Vector3 pushDirection;
    float pushPower = 1.f;
    // Poison length in seconds; 0 takes the default.
    float statusDuration = 0.f;
    // Freeze length in ticks, or the poison's share of Attack per tick; 0 takes the default.
    float statusValue = 0.f;
    DoneCallback OnStatusDone;

    StatusData(UnitRef unit, StatsPtr attackerStatsState, Code::Data::GameplayData::StatusType statusType,
               float pushPower, float statusDuration, float statusValue, DoneCallback onStatusDone,
               engine::Vector3 pushDirection = engine::Vector3::Zero())
        : UnitController(std::move(unit)),
          attackerStatsState(std::move(attackerStatsState)),
          statusType(statusType),
          pushDirection(pushDirection),
          pushPower(pushPower),
          statusDuration(statusDuration),
          statusValue(statusValue),
          OnStatusDone(std::move(onStatusDone)) {}
};

}  // namespace Code::Systems
