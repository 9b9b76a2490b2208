#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/widgets/ActionButton.h"
#include "src/widgets/WindowAction.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Code::StateManagement {

// An action button that talks to the window machine.
class WindowActionButton : public ActionButton {
public:
    // The look of a button that can be switched off by its window.
    struct DialogActionButtonDisableAnimationData {
        engine::Ref<engine::Label> text;
        engine::Ref<engine::Image> buttonIcon;
        engine::Color activeColor = engine::Color::White();
        engine::Color inactiveColor = engine::Color::White();
        std::string activeButtonSprite;
        std::string inactiveButtonSprite;
    };

    bool canDisable = false;
    DialogActionButtonDisableAnimationData disableAnimationData;

    void RegisterClick(WindowAction action, const Payload& data, Code::Data::GameplayData::SoundClipType clipType);
    virtual void InvokeAction(WindowAction action, const Payload& data);
    virtual void UpdateButtonDisableVisual(bool isActive);

    WindowAction ClickAction() const { return _clickAction; }
    const Payload& ClickData() const { return _data; }

protected:
    void Send() override { InvokeAction(_clickAction, _data); }

private:
    WindowAction _clickAction{};
};

}  // namespace Code::StateManagement
