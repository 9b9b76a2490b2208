#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Code::DebugTools {

// A plain labelled button of the debug menu: one action, no click sound, no action routing.
class DebugButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> buttonText;

    // Replaces every click listener by the action and sets the label.
    void SetupButton(std::function<void()> action, const std::string& text);
    void SetText(const std::string& text);
};

}  // namespace Code::DebugTools
