#pragma once

#include "src/data/enums/StatusType.h"

namespace Code::Systems {

class StatusData;

// One status effect on one unit, as the status system drives it: entered, ticked each frame,
// refreshed in place by a second application of its kind, exited when it ran out and destroyed
// when its unit died first.
class IUnitStatus {
public:
    virtual ~IUnitStatus() = default;

    virtual Code::Data::GameplayData::StatusType EnemyStatus() const = 0;
    virtual void SetEnemyStatus(Code::Data::GameplayData::StatusType status) = 0;
    virtual void OnEnter(const StatusData& data) = 0;
    virtual void OnUpdateBehaviour() = 0;
    // Undoes the visible effects after the status ran out.
    virtual void OnExit() = 0;
    virtual void Refresh(const StatusData& data) = 0;
    // Undoes the visible effects when the unit died or the battle dropped it.
    virtual void OnDestroy() = 0;

    // Stops the movements and fades the status runs, when its battle ends under it.
    virtual void StopMotion() {}

    // Whether the status system still lists the status; one that left gets no further tick.
    bool IsListed() const { return listed_; }
    void SetListed(bool listed) { listed_ = listed; }

private:
    bool listed_ = false;
};

}  // namespace Code::Systems
