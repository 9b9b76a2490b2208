#pragma once

#include <cstdint>
#include <optional>

#include "src/core/Notification.h"

namespace Code::StateManagement {
enum class GameStateType : int32_t;
}  // namespace Code::StateManagement

namespace Code::Core {

// The page and window changes as the layers below the pages hear them. The page machine and the
// window machine publish them just before their own change notifications go out.
class PageNotifications {
public:
    // After every page change: the new page's type, or nothing when no page is current.
    inline static Notification<std::optional<Code::StateManagement::GameStateType>> OnPageChanged;
    // A page was left.
    inline static Notification<> OnPageExit;
    // A window closed or gave way to another.
    inline static Notification<> OnWindowExit;
};

}  // namespace Code::Core
