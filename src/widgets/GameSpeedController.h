#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/widgets/GameSpeed.h"

namespace engine {
class SceneObject;
}

// The battle speed button: cycles 1x, 2x and 3x and shows the matching icon.
class GameSpeedController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> normalIcon;
    engine::Ref<engine::SceneObject> fasterIcon;
    engine::Ref<engine::SceneObject> fastestIcon;

    void ToggleGameSpeed();
    void ResetTiming();
    void OnDestroyed() override;

    GameSpeed CurrentGameSpeed() const { return currentGameSpeed; }

private:
    void ShowIcon();

    GameSpeed currentGameSpeed = GameSpeed::Normal;
};
