/*
 * Turns a press into a registered action. RegisterClick stores the action, payload and sound;
 * OnPointerClick then plays the sound and calls Send, and the InvokeAction methods pass an action
 * to whichever handler is current at that moment. Before registration a press reaches only the
 * listeners and the engine's own click handling. _defaultColor ties the colour methods together:
 * OnCreated and SetButtonType write it, and SetInteractable puts it back.
 */
#include "src/widgets/ActionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/NotificationBadgeUIHelper.h"
#include "src/progression/SoundManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/IGameActionHandler.h"
#include "src/widgets/IWindowActionHandler.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::ButtonType;

namespace {

engine::Image* ImageOf(engine::Button& button) { return button.GetObject().GetComponent<engine::Image>(); }

}  // namespace

void ActionButton::OnCreated() {
    engine::Button::OnCreated();
    // The image's own colour stays the default when the button has no type or the colour table is
    // not there.
    if (engine::Image* image = ImageOf(*this)) _defaultColor = image->color;
    if (_buttonType == ButtonType::None) return;
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        _defaultColor = ui->ColorCollection.GetButtonColor(_buttonType);
        if (engine::Image* image = ImageOf(*this)) image->color = _defaultColor;
    }
}

void ActionButton::OnPointerClick(engine::PointerEventData& event) {
    if (IsInteractable()) OnClickToActionButton.Publish();
    engine::Button::OnPointerClick(event);
    // Interactable is tested a second time because a listener or the engine's click handling may
    // have disabled the button since the first test.
    if (!_isInitialized || !IsInteractable()) return;
    Code::Managers::SoundManager::OnPlaySound.Publish(_soundClipType, std::nullopt);
    Send();
}

// Goes through OnPointerClick, so a key gives the same notification, sound and action as a click.
// Unlike a click, it does nothing at all on a button that is not registered yet.
bool ActionButton::PressFromKey() {
    if (!IsActiveAndEnabled() || !IsInteractable() || !_isInitialized) return false;
    engine::PointerEventData event;
    OnPointerClick(event);
    return true;
}

void ActionButton::SetInteractable(bool isInteractable) {
    // Set before the image is looked up, so a button without an image is still switched.
    interactable = isInteractable;
    engine::Image* image = ImageOf(*this);
    if (!image) return;
    // A white disabled tint is neutral, so the colour set on the image below is the one that
    // shows.
    colors.disabledColor = engine::Color::White();
    if (isInteractable) {
        image->color = _defaultColor;
        return;
    }
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    image->color = ui ? ui->ColorCollection.inactiveButtonColor : engine::Color{0.5f, 0.5f, 0.5f, 1.f};
}

void ActionButton::SetButtonType(ButtonType buttonType, bool animate) {
    _buttonType = buttonType;
    // The type is stored, but None has no colour preset, so image and default colour stay as they
    // are.
    if (buttonType == ButtonType::None) return;
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    if (!ui) return;
    // Updated before the image check and before the tween ends, so a later SetInteractable(true)
    // already uses the new colour.
    _defaultColor = ui->ColorCollection.GetButtonColor(buttonType);
    engine::Image* image = ImageOf(*this);
    if (!image) return;
    if (animate) engine::Tweens::ColorTo(*image, _defaultColor, 0.5f);
    else image->color = _defaultColor;
}

void ActionButton::NotifyButton(Code::Core::NotificationType type) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get(); ui && ui->NotificationBadge)
        ui->NotificationBadge->SetNotification(GetTransform(), type);
}

void ActionButton::DisableNotification(Code::Core::NotificationType type) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get(); ui && ui->NotificationBadge)
        ui->NotificationBadge->ReturnToPool(GetTransform(), type);
}

// Changes the colour only; whether the button can be pressed is left as it is. The same holds for
// SetButtonColorInactive, which does nothing without the colour table.
void ActionButton::SetButtonColorActive() {
    if (engine::Image* image = ImageOf(*this)) {
        Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
        image->color = ui ? ui->ColorCollection.GetButtonColor(_buttonType) : _defaultColor;
    }
}

void ActionButton::SetButtonColorInactive() {
    if (engine::Image* image = ImageOf(*this))
        if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) image->color = ui->ColorCollection.inactiveButtonColor;
}

// A second call replaces the first registration whole. The flag set at the end is what lets
// OnPointerClick send.
void GameActionButton::RegisterClick(GameAction action, const Payload& data,
                                     Code::Data::GameplayData::SoundClipType clipType) {
    _clickAction = action;
    _data = data;
    _soundClipType = clipType;
    _isInitialized = true;
}

void GameActionButton::InvokeAction(GameAction action, const Payload& data) {
    // Without a current handler the action is dropped, not kept for later.
    if (IGameActionHandler* handler = IGameActionHandler::Current()) handler->HandleGameAction(action, data);
}

void WindowActionButton::RegisterClick(WindowAction action, const Payload& data,
                                       Code::Data::GameplayData::SoundClipType clipType) {
    _clickAction = action;
    _data = data;
    _soundClipType = clipType;
    _isInitialized = true;
}

void WindowActionButton::InvokeAction(WindowAction action, const Payload& data) {
    if (IWindowActionHandler* handler = IWindowActionHandler::Current()) handler->HandleWindowAction(action, data);
}

void WindowActionButton::UpdateButtonDisableVisual(bool isActive) {
    if (!canDisable) return;
    // Sets the flag directly instead of through SetInteractable, so the button image keeps its
    // colour and only the icon and text below change. With canDisable off, even the flag stays
    // untouched.
    interactable = isActive;
    if (engine::Image* icon = disableAnimationData.buttonIcon.Get())
        icon->sprite = isActive ? disableAnimationData.activeButtonSprite : disableAnimationData.inactiveButtonSprite;
    if (engine::Label* text = disableAnimationData.text.Get())
        text->color = isActive ? disableAnimationData.activeColor : disableAnimationData.inactiveColor;
}

}  // namespace Code::StateManagement
