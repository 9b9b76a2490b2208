#pragma once

#include "src/screens/debug/DebugMenuPage.h"

namespace Code::DebugTools {

// The debug menu's Main page: the page that wipes the saved progress and quits, and opens the test battle page.
class DebugPageMain : public DebugMenuPage {
public:
    void InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) override;
};

}  // namespace Code::DebugTools
