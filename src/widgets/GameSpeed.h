#pragma once

#include <cstdint>

// The battle speeds the speed toggle cycles through.
enum class GameSpeed : int32_t { Normal = 0, Faster = 1, Fastest = 2 };
