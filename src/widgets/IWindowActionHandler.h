#pragma once

#include "src/widgets/Payload.h"
#include "src/widgets/WindowAction.h"

namespace Code::StateManagement {

// What a window action button hands its press to: the window machine. The window machine of
// the running game makes itself the current one when it is made and steps down when it goes.
class IWindowActionHandler {
public:
    virtual void HandleWindowAction(WindowAction action, const Payload& data) = 0;

    // The handler in use, or nullptr.
    static IWindowActionHandler* Current() { return current_; }
    static void SetCurrent(IWindowActionHandler* handler) { current_ = handler; }

protected:
    ~IWindowActionHandler() = default;

private:
    inline static IWindowActionHandler* current_ = nullptr;
};

}  // namespace Code::StateManagement
