#pragma once

namespace Code::StateManagement {

// A window that the pop-up queue may open by itself when it has something to show.
class IQueueablePopUpState {
public:
    virtual ~IQueueablePopUpState() = default;
    virtual bool CanOpen() = 0;
};

}  // namespace Code::StateManagement
