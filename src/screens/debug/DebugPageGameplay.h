#pragma once

#include "src/screens/debug/DebugMenuPage.h"

namespace Code::DebugTools {

// The debug menu's Gameplay page: the page that ends the level, offers a skill, collects enemies and finishes the altar upgrade.
class DebugPageGameplay : public DebugMenuPage {
public:
    void InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) override;
};

}  // namespace Code::DebugTools
