#pragma once

#include <cstdint>

namespace Code::DebugTools {

// The pages of the debug menu.
enum class DebugMenuPageType : int32_t { None = 0, Main = 1, Currencies = 2, Rewards = 3, Unlock = 4, Gameplay = 5 };

}  // namespace Code::DebugTools
