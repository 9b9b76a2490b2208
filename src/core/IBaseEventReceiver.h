#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "src/core/IEvent.h"

namespace Code::Core {

// Everything that listens on the bus. One operation takes every record the receiver registered
// for; the receiver tells them apart by type and ignores the rest. The receiver carries a
// liveness record that the bus watches, so the bus never keeps a receiver alive and skips one
// that is gone.
class IBaseEventReceiver {
public:
    // `event` is this receiver's own copy of the record; changing it reaches nobody else.
    virtual void OnEvent(IEvent& event) = 0;

    const std::shared_ptr<engine::Life>& GetReceiverLife() const { return life_; }

protected:
    IBaseEventReceiver();
    // For an engine object that listens: shares the object's own liveness record, so the bus
    // stops delivering as soon as the engine destroys the object.
    explicit IBaseEventReceiver(std::shared_ptr<engine::Life> life);
    // A copy is another receiver, with a liveness record of its own.
    IBaseEventReceiver(const IBaseEventReceiver&);
    IBaseEventReceiver& operator=(const IBaseEventReceiver&) { return *this; }
    virtual ~IBaseEventReceiver();

private:
    std::shared_ptr<engine::Life> life_;
};

}  // namespace Code::Core
