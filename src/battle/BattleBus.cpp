/*
 * Looks the bus up through the entry component on each call and stores nothing, so callers must
 * not keep the pointer past that component's life.
 */
#include "src/battle/BattleBus.h"

#include <stdexcept>

#include "src/core/Main.h"

namespace Code::Systems {

Code::Core::EventBus* BattleBus::Find() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main ? main->EventBus.get() : nullptr;
}

Code::Core::EventBus& BattleBus::Get() {
    Code::Core::EventBus* bus = Find();
    if (!bus) throw std::logic_error("BattleBus: no event bus, the entry component has not started");
    return *bus;
}

}  // namespace Code::Systems
