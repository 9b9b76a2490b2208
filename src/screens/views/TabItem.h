#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Sequence.h"
#include "src/widgets/GameAction.h"
#include "src/widgets/Payload.h"
#include "src/screens/views/TabData.h"

namespace engine {
class Image;
class Label;
class LayoutElement;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
}

namespace Code::UI {

// One tab of the bottom bar: its button, the locked or open look, the red dot, and the widening
// and highlighting of the current tab as the neighbours make room.
class TabItem : public engine::Component {
public:
    engine::Ref<Code::StateManagement::GameActionButton> gameActionButton;
    engine::Ref<engine::Image> tabBgImage;
    engine::Ref<engine::SceneObject> lockImageObject;
    engine::Ref<engine::SceneObject> glossImageObject;
    engine::Ref<engine::SceneObject> tabTextObject;
    engine::Ref<engine::SceneObject> lockedTextObject;
    engine::Ref<engine::Label> lockedText;
    engine::Ref<engine::SceneObject> notification;
    engine::Ref<engine::Image> tabIcon;
    engine::Color unlockedIconColor = engine::Color::White();
    engine::Color lockedIconColor{0.45f, 0.45f, 0.45f, 1.f};
    engine::Color lockedTabColor{0.2f, 0.2f, 0.24f, 1.f};
    engine::Color unlockedTabColor{0.25f, 0.3f, 0.42f, 1.f};
    engine::Color selectedTabColor{0.42f, 0.5f, 0.72f, 1.f};
    engine::Vector2 selectedTabIconSize{56.f, 56.f};
    engine::Vector2 unselectedTabIconSize{44.f, 44.f};
    engine::Vector2 selectedTabIconPosition{0.f, 12.f};
    engine::Vector2 unselectedTabIconPosition{0.f, 4.f};
    engine::Ref<engine::RectTransform> rightArrowRectTransform;
    engine::Ref<engine::RectTransform> leftArrowRectTransform;
    float transitionDuration = 0.22f;
    engine::Ease transitionEase = engine::Ease::OutCubic;
    int selectedMinWidth = 340;
    int normalMinWidth = 100;

    void OnCreated() override;
    void OnDestroyed() override;

    // Binds the tab's button to the action with the payload and the click sound.
    void Init(Code::StateManagement::GameAction action, const Code::StateManagement::Payload& stateStatus);
    void SetData(const TabData& data);
    // "Pressed" widens and highlights the tab, "Normal" returns it to the row; a locked tab
    // ignores both.
    void SetTrigger(const std::string& state);
    void SetInteractable(bool interactable);
    void SetNotification(bool shown);
    bool HasNotification() const;
    bool IsUnlockedTab() const { return isUnlockedTab; }
    engine::RectTransform* GetRightArrowRectTransform() const { return rightArrowRectTransform.Get(); }
    engine::RectTransform* GetLeftArrowRectTransform() const { return leftArrowRectTransform.Get(); }
    float GetLayoutWidth() const { return layoutWidthValue; }
    // Keeps the width and gives the layout the width rounded to a whole number, halves to even.
    void SetLayoutWidth(float width);
    void ForceLayoutRebuild();
    void OnNormalTransitionComplete();

private:
    void FindLayout();

    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::RectTransform> layoutRootRectTransform;
    engine::Sequence transitionSequence;
    float layoutWidthValue = 0.f;
    bool isUnlockedTab = false;
};

}  // namespace Code::UI
