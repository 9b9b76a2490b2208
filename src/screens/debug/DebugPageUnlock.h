#pragma once

#include "src/screens/debug/DebugMenuPage.h"

namespace Code::DebugTools {

// The debug menu's Unlock page: the page that opens every gate.
class DebugPageUnlock : public DebugMenuPage {
public:
    void InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) override;
};

}  // namespace Code::DebugTools
