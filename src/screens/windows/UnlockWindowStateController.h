#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/motion/Sequence.h"
#include "src/progression/UnlockMetaFeature.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/UnlockDataUI.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {

class WindowActionButton;

// The view of the window that announces newly unlocked content: the padlock shakes and opens,
// the content's icon lights up and the button that leads to the content grows in.
class UnlockWindowStateController : public BaseWindowStateController {
public:
    engine::Ref<engine::Label> unlockedText;
    engine::Ref<engine::Label> headerText;
    engine::Ref<WindowActionButton> openUnlockedButton;
    engine::Ref<engine::RectTransform> buttonRect;
    engine::Ref<engine::CanvasGroup> openUnlockedButtonCg;
    engine::Ref<engine::Image> unlockedIcon;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::Image> lockBody;
    engine::Ref<engine::Image> lockHead;
    std::map<Code::Managers::UnlockMetaFeature, std::string> metaIcons;
    engine::Ref<engine::SceneObject> passiveAbilityPanelObject;
    engine::Ref<engine::Label> passiveAbilityHeader;
    engine::Ref<engine::Label> passiveAbilityDescription;

    void OnDestroyed() override;

    // Fills the view from the announcement and starts the unlock animation.
    void SetData(const UnlockDataUI& data);
    // Whether the open button has grown in and can be pressed.
    bool IsAnimationDone() const { return animationDone_; }

private:
    void PlayUnlockAnimation();
    void FadeOutLock();
    void RevealContent();

    engine::Sequence sequence_;
    bool animationDone_ = false;
};

}  // namespace Code::StateManagement
