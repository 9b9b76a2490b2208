#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "src/battle/effects/IUnitStatus.h"
#include "src/battle/effects/StatusData.h"
#include "src/battle/effects/VFXObject.h"

namespace Code::Gameplay::Units {
class UnitVisualController;
}

namespace Code::Data::GameplayData {
enum class VFXType : int32_t;
}

namespace Code::Systems {

// The base of the seven status effects: keeps the unit, the inflicting unit's stats and the done
// callback, and does nothing by default.
class BaseUnitStatus : public IUnitStatus {
public:
    explicit BaseUnitStatus(Code::Data::GameplayData::StatusType status) : enemyStatus_(status) {}

    Code::Data::GameplayData::StatusType EnemyStatus() const override { return enemyStatus_; }
    void SetEnemyStatus(Code::Data::GameplayData::StatusType status) override { enemyStatus_ = status; }
    void OnEnter(const StatusData& data) override;
    void OnExit() override {}
    void OnUpdateBehaviour() override {}
    void Refresh(const StatusData& data) override;
    void OnDestroy() override {}

    StatusData::UnitRef Unit;
    StatusData::StatsPtr allyStatsState;
    StatusData::DoneCallback onStatusDone;

    // The settings' seconds per status tick.
    static float TickRate();

protected:
    // Calls the done callback with this status; the callback may end this status's listing.
    void Done();
    // Takes the frame off `duration`; once it has run out: the done callback, the end record
    // (announceEnd), then the status's own movement multiplier is lifted, in that order.
    void CountDownToEnd(float& duration, void (*announceEnd)(const StatusData::UnitRef& unit));
    Code::Gameplay::Units::UnitVisualController* Visuals() const;
    // Shows an effect of the kind that follows the unit and that this status gives back itself:
    // placed at the unit plus the offset, living `lifetime`, sized `size` (0 counts as 1).
    engine::Ref<VFXObject> ShowFollowingEffect(Code::Data::GameplayData::VFXType type, engine::Vector3 offset,
                                               float lifetime, float size) const;
    // Gives a kept effect back when it is still out, and forgets it.
    static void ReturnEffect(engine::Ref<VFXObject>& effect);

private:
    Code::Data::GameplayData::StatusType enemyStatus_;
};

}  // namespace Code::Systems
