#pragma once

#include <string>

namespace Code::UI {

// What one tab of the bottom bar shows: open, or locked with the condition that opens it.
struct TabData {
    bool isUnlocked = false;
    std::string unlockText;
};

}  // namespace Code::UI
