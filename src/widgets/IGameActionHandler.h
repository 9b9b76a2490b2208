#pragma once

#include "src/widgets/GameAction.h"
#include "src/widgets/Payload.h"

namespace Code::StateManagement {

// What a game action button hands its press to: the page machine. The page machine of the
// running game makes itself the current one when it is made and steps down when it goes.
class IGameActionHandler {
public:
    virtual void HandleGameAction(GameAction action, const Payload& data) = 0;

    // The handler in use, or nullptr.
    static IGameActionHandler* Current() { return current_; }
    static void SetCurrent(IGameActionHandler* handler) { current_ = handler; }

protected:
    ~IGameActionHandler() = default;

private:
    inline static IGameActionHandler* current_ = nullptr;
};

}  // namespace Code::StateManagement
