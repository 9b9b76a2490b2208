#pragma once

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"

namespace engine {
class SceneObject;
}

namespace Code::StateManagement {

class WindowActionButton;

// The view of the window that holds the sound toggles: a music and a sound switch, each shown
// as an on or an off icon, and a promo-code button.
class SettingsWindowStateController : public BaseWindowStateController {
public:
    engine::Ref<WindowActionButton> muteMusicBtn;
    engine::Ref<WindowActionButton> muteSfxBtn;
    engine::Ref<WindowActionButton> promoCodeBtn;
    engine::Ref<engine::SceneObject> musicOnIcon;
    engine::Ref<engine::SceneObject> musicOffIcon;
    engine::Ref<engine::SceneObject> soundOnIcon;
    engine::Ref<engine::SceneObject> soundOffIcon;

    void OnInitialized() override;
    void OnEnabled() override { SetSettingsIcons(); }
    // Shows the on or off icon of each switch as the sound player's flags stand.
    void SetSettingsIcons();
};

}  // namespace Code::StateManagement
