/*
 * Turns a page's table of labels and actions into buttons, and shows or hides them together. The
 * derived pages fill the table and call CreateButtons; DebugMenu then calls Show when tabs change.
 */
#include "src/screens/debug/DebugMenuPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/debug/DebugButton.h"

namespace Code::DebugTools {

void DebugMenuPage::CreateButtons(const std::vector<std::pair<std::string, Action>>& rows, const std::string& buttonTemplate,
                                  engine::RectTransform* parent) {
    for (const auto& [label, action] : rows) {
        engine::SceneObject* object = engine::Templates::Instantiate(buttonTemplate, parent ? &parent->GetTransform() : nullptr);
        object->SetName(label);
        auto* button = object->GetComponent<DebugButton>();
        object->SetActive(true);
        if (button) button->SetupButton(action, label);
        // Labels must be unique within a page: a second row with the same label replaces the first
        // entry, and Show no longer reaches the first button, which stays hidden.
        createdButtons[label] = engine::Ref<DebugButton>(button);
        object->SetActive(false);
    }
}

void DebugMenuPage::Show(bool show) {
    for (const auto& [label, button] : createdButtons)
        if (DebugButton* b = button.Get()) b->GetObject().SetActive(show);
}

// Gives nullptr for an unknown label and also for a row whose template carried no DebugButton.
DebugButton* DebugMenuPage::Button(const std::string& label) const {
    auto it = createdButtons.find(label);
    return it == createdButtons.end() ? nullptr : it->second.Get();
}

}  // namespace Code::DebugTools
