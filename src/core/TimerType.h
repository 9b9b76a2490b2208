#pragma once

#include <cstdint>

namespace Code::Core {

// The kinds of pausable timers.
enum class TimerType : int32_t { Gameplay = 1, Energy = 2 };

}  // namespace Code::Core
