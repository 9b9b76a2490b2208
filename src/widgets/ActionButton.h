#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "src/core/Notification.h"
#include "src/core/NotificationType.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/enums/SoundClipType.h"
#include "src/widgets/Payload.h"

namespace Code::StateManagement {

// The game's clickable control: once registered with an action, a payload and a click sound,
// a press plays the sound and hands the action to a state machine. It also carries the colour
// presets, the grey look of a button that cannot act and the red-dot badge.
class ActionButton : public engine::Button {
public:
    Code::Core::Notification<> OnClickToActionButton;

    Code::Data::GameplayData::ButtonType _buttonType = Code::Data::GameplayData::ButtonType::None;

    void OnCreated() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    // What a click on the button does, for a key that stands for it; false when the button is
    // hidden or cannot act, and then nothing happens.
    bool PressFromKey();

    // The interactable flag together with the look: the button's own colour, or the colour
    // table's inactive colour.
    void SetInteractable(bool isInteractable);
    virtual void SetButtonType(Code::Data::GameplayData::ButtonType buttonType, bool animate);
    virtual void NotifyButton(Code::Core::NotificationType type);
    virtual void DisableNotification(Code::Core::NotificationType type);
    void SetButtonColorActive();
    void SetButtonColorInactive();

    bool IsInitialized() const { return _isInitialized; }
    Code::Data::GameplayData::SoundClipType ClickSound() const { return _soundClipType; }

protected:
    // Sends the registered action; the press has already played the sound.
    virtual void Send() = 0;

    Payload _data;
    bool _isInitialized = false;
    Code::Data::GameplayData::SoundClipType _soundClipType = Code::Data::GameplayData::SoundClipType::Btn_Click;
    engine::Color _defaultColor = engine::Color::White();
};

}  // namespace Code::StateManagement
