#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Code::DebugTools {

class DebugButton;

// One page of the debug menu: a table of labelled actions and the buttons made from it.
class DebugMenuPage {
public:
    using Action = std::function<void()>;

    virtual ~DebugMenuPage() = default;

    // The page's rows, label to action, in table order.
    std::vector<std::pair<std::string, Action>> buttonsData;
    // The button made for each row, by label.
    std::map<std::string, engine::Ref<DebugButton>> createdButtons;

    // Fills the table and makes its buttons from the template under the parent.
    virtual void InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) = 0;
    // One button per row, in table order; each is left hidden.
    virtual void CreateButtons(const std::vector<std::pair<std::string, Action>>& rows, const std::string& buttonTemplate,
                               engine::RectTransform* parent);
    void Show(bool show);
    // The button of a row, or nullptr.
    DebugButton* Button(const std::string& label) const;
};

}  // namespace Code::DebugTools
