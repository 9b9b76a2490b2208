#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Code::StateManagement {

class WindowActionButton;

// The root component of every window view, made with the view from its template.
class BaseWindowStateController : public engine::Component {
public:
    // The view's close buttons, set by its template.
    std::vector<engine::Ref<WindowActionButton>> CloseButtons;

    // Where a view binds its own buttons, once it is made.
    virtual void OnInitialized() {}

    // Binds every close button to Exit with the back sound, then lets the view bind its own.
    void OnCreated() override;

    void SetCloseButtonInteractable(bool isInteractable);
};

}  // namespace Code::StateManagement
