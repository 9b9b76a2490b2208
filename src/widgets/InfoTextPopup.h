#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
    // The same, shown at a place of the page's choosing (its anchored position) rather than at
    // the toast's own, for a page whose controls sit where the toast would. The next plain
    // message shows at the toast's own place again.
    void ActivateInfoTextPopupAt(const std::string& info, engine::Vector2 anchoredPosition);
    void DeactivatePopup();

    bool IsActive() const { return isActive; }
    float Timer() const { return timer; }

private:
    void PlaceAt(engine::Vector2 anchoredPosition);

    // Where the layout put the toast.
    engine::Vector2 home{};
    float timer = 0.f;
    bool isActive = false;
    // The fade-out has started and not been interrupted.
    bool fadingOut = false;
    engine::Tween activateTween;
    engine::Tween deactivateTween;
};

}  // namespace Code::UI
