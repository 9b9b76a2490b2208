#pragma once

#include "src/core/EventBus.h"

namespace Code::Systems {

// The one event bus of the running game, reached through the entry component.
class BattleBus {
public:
    // The bus, or nullptr before the entry component has made it (or after it is gone).
    static Code::Core::EventBus* Find();
    // The bus; throws std::logic_error when there is none.
    static Code::Core::EventBus& Get();

    // Delivers to the game's bus; with none (before the entry component starts, or while the
    // game is torn down at quit, when battle objects still report their ends) no one hears it.
    template <Code::Core::EventRecord T>
    static void Raise(const T& event) {
        if (Code::Core::EventBus* bus = Find()) bus->Raise(event);
    }
};

}  // namespace Code::Systems
