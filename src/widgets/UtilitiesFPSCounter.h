#pragma once

#include "src/widgets/GUIFPSCounter.h"

namespace Code::Utilities {

// The utilities' copy of the frame-rate counter that a view may carry; it counts and shows
// exactly as the debug tools' one does.
class GUIFPSCounter : public Code::DebugTools::GUIFPSCounter {};

}  // namespace Code::Utilities
