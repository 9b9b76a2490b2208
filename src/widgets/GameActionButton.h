/*
 * Ties the general action button to GameAction: the button keeps one action with its data, and
 * Send passes both to the virtual InvokeAction, which a subclass can override.
 */
#pragma once

#include "src/widgets/ActionButton.h"
#include "src/widgets/GameAction.h"

namespace Code::StateManagement {

// An action button that talks to the page machine.
class GameActionButton : public ActionButton {
public:
    void RegisterClick(GameAction action, const Payload& data, Code::Data::GameplayData::SoundClipType clipType);
    virtual void InvokeAction(GameAction action, const Payload& data);

    GameAction ClickAction() const { return _clickAction; }
    const Payload& ClickData() const { return _data; }

protected:
    void Send() override { InvokeAction(_clickAction, _data); }

private:
    // Starts at 0, which matches no named action, until one is set.
    GameAction _clickAction{};
};

}  // namespace Code::StateManagement
