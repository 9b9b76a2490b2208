#pragma once

namespace Code::StateManagement {

// The payload of a window change made because the page is left: the open window closes
// without a decision of the player. Windows opened with a flag of their own are not mistaken
// for such a close.
struct WindowCloseMarker {};

}  // namespace Code::StateManagement
