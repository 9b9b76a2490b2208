/*
 * Gives a button its one action and its text; a missing button or label is skipped without
 * stopping the other.
 */
#include "src/screens/debug/DebugButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Code::DebugTools {

void DebugButton::SetupButton(std::function<void()> action, const std::string& text) {
    if (engine::Button* b = button.Get()) {
        // Setting up again replaces the old action; without this one click would run both.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
    SetText(text);
}

void DebugButton::SetText(const std::string& text) {
    if (engine::Label* label = buttonText.Get()) label->SetText(text);
}

}  // namespace Code::DebugTools
