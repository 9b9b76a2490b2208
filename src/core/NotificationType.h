#pragma once

#include <cstdint>

namespace Code::Core {

// What a badge belongs to: a window's badges go when any window closes, a page's when any page
// is left; untagged badges stay until taken off.
enum class NotificationType : int32_t {
    None = 0,
    WindowNotification = 1,
    StateNotification = 2,
};

}  // namespace Code::Core
