#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiElement.h"

namespace engine {
class RectTransform;
}

namespace Code::UI {

// Fits a full-screen panel to the part of the screen free of notches and rounded corners, once,
// when it is made.
class SafeAreaUI : public engine::UiElement {
public:
    // The rectangle to fit; its own when unset.
    engine::Ref<engine::RectTransform> panel;

    void OnCreated() override;
    void ApplySafeArea();
};

}  // namespace Code::UI
