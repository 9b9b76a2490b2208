#pragma once

#include "src/screens/debug/DebugMenuPage.h"

namespace Code::DebugTools {

// The debug menu's Rewards page: the page of the patrol timer and the reward window.
class DebugPageRewards : public DebugMenuPage {
public:
    void InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) override;
};

}  // namespace Code::DebugTools
