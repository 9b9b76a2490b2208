#pragma once

#include <memory>
#include <vector>

#include "src/screens/BaseWindowState.h"
#include "src/widgets/IWindowActionHandler.h"

namespace Code::StateManagement {

// The window machine: one modal window at a time above the current page, each made from its
// view template when opened and destroyed when closed. The machine made last takes the presses
// of the window action buttons.
class WindowStateManager : public WindowStateMachine, public IWindowActionHandler {
public:
    // How long and how near a press that closed a window keeps the next press off what lay
    // under it: the second click of a double click.
    static constexpr float kDoubleClickSeconds = 0.4f;
    static constexpr float kDoubleClickRadius = 24.f;

    WindowStateManager();
    ~WindowStateManager() override;

    void HandleWindowAction(WindowAction action, const Payload& data) override { HandleAction(action, data); }

    void SetupStates() override;
    // The open window's frame; the back key (Escape) does what the window's close button does,
    // and nothing on a window without one.
    void OnUpdate() override;
    // Lets every window take its dependencies, in registration order.
    void Init() override;

    // The windows in registration order.
    const std::vector<BaseWindowState*>& Registered() const { return registered_; }

protected:
    // Tells the layers below the windows that a window closed or gave way to another.
    void AnnounceExit(BaseWindowState* left) override;

private:
    template <class T>
    void Register(std::unique_ptr<T> window) {
        registered_.push_back(window.get());
        AddState(std::move(window));
    }

    std::vector<BaseWindowState*> registered_;
};

}  // namespace Code::StateManagement
