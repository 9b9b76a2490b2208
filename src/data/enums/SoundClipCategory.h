#pragma once

#include <cstdint>

namespace Code::Managers {

// What kind of sound a clip-table row holds; designer information only.
enum class SoundClipCategory : int32_t {
    Unassigned = 0,
    Background = 1,
    UI = 2,
    Effect = 3,
};

}  // namespace Code::Managers
