#pragma once

#include "src/screens/GameActionButton.h"

namespace Code::StateManagement {

// The main screen's way in to the heroes page: a press opens the page once heroes are unlocked
// and otherwise shows the condition that unlocks them as a floating line.
class HeroesPageButton : public GameActionButton {
public:
    void OnCreated() override;

protected:
    void Send() override;
};

}  // namespace Code::StateManagement
