#pragma once

#include "src/screens/debug/DebugMenuPage.h"

namespace Code::DebugTools {

// The debug menu's Currencies page: the page that adds and spends coins, souls and hero cards.
class DebugPageCurrencies : public DebugMenuPage {
public:
    void InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) override;
};

}  // namespace Code::DebugTools
