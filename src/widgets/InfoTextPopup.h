#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Code::UI {

// The one-line toast of the interface ("You don't have enough Souls."): fades in, stays two
// seconds of game time and fades out. A message that comes while one is up replaces its text
// and shows for a full two seconds again.
class InfoTextPopup : public engine::Component {
public:
    inline static engine::Ref<InfoTextPopup> Instance;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Label> infoText;

    void OnCreated() override;
    void OnFrame() override;

    void ActivateInfoTextPopup(const std::string& info);
    void DeactivatePopup();

    bool IsActive() const { return isActive; }
    float Timer() const { return timer; }

private:
    float timer = 0.f;
    bool isActive = false;
    // The fade-out has started and not been interrupted.
    bool fadingOut = false;
    engine::Tween activateTween;
    engine::Tween deactivateTween;
};

}  // namespace Code::UI
