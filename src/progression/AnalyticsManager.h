#pragma once

#include "src/core/IBaseEventReceiver.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Managers {

// Turns the progress events of the bus (stage started and finished, wave started and finished,
// altar upgrade started and finished) into reports to the analytics service, with one log line
// per report. It keeps no state and nothing calls it directly.
class AnalyticsManager : public Code::Core::IBaseEventReceiver {
public:
    // Registers for the six progress events at priority 10.
    explicit AnalyticsManager(Code::Core::EventBus& eventBus);
    ~AnalyticsManager() override;

    void OnEvent(Code::Core::IEvent& event) override;

private:
    Code::Core::EventBus* eventBus_;
};

}  // namespace Code::Managers
