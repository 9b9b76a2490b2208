/*
 * Declares the widgets, the animation settings and the running state of the compare view. The
 * settings are read when an animation starts, so a change takes effect with the next one. The
 * private angles work together: a fixed base, a centre that moves with each swap, and the current
 * angle that the tweens drive.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/ItemInfoCompareStateData.h"
#include "src/screens/windows/WindowSlideIn.h"

namespace engine {
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {
class WindowActionButton;
}

namespace Code::UI {

class ItemInfoUI;

// The view of the compare window: the equipped card above, the new card below, a swap icon
// between them, Equip and Sell with the sell value. Each swap turns the icon a further half
// turn and bounces both card icons.
class ItemInfoCompareWindowStateController : public Code::StateManagement::BaseWindowStateController {
public:
    // The upper card, filled from upperItemData; after a swap it shows the card that was just
    // equipped.
    engine::Ref<ItemInfoUI> inventoryItemInfoUI;
    // The lower card, filled from lowerItemData, which is the one Sell gives away.
    engine::Ref<ItemInfoUI> newItemInfoUI;
    engine::Ref<Code::StateManagement::WindowActionButton> equipButton;
    engine::Ref<Code::StateManagement::WindowActionButton> sellButton;
    engine::Ref<engine::RectTransform> sellButtonRt;
    engine::Ref<engine::Label> sellValueText;
    engine::Ref<engine::Label> windowHeader;
    engine::Ref<engine::RectTransform> Container;
    engine::Ref<engine::SceneObject> swapIcon;
    engine::Ref<engine::SceneObject> equipButtonObject;
    engine::Ref<engine::SceneObject> sellButtonObject;
    engine::Ref<engine::SceneObject> upperObject;
    engine::Ref<engine::SceneObject> lowerObject;

    float swapRotateDuration = 0.22f;
    engine::Ease swapRotateEase = engine::Ease::OutCubic;
    // A fraction added to the resting scale, not a full factor: 0.12 means a peak target of 1.12
    // times the base.
    float iconBounceUpMultiplier = 0.12f;
    float iconBounceUpDuration = 0.1f;
    float iconBounceDownDuration = 0.14f;
    engine::Ease iconBounceUpEase = engine::Ease::OutBack;
    engine::Ease iconBounceDownEase = engine::Ease::OutCubic;
    // Degrees to either side of the centre angle.
    float idleWiggleAngle = 15.f;
    float idleWiggleDuration = 0.35f;
    engine::Ease idleWiggleEase = engine::Ease::InOutSine;

    void OnInitialized() override;
    void SetData(const std::shared_ptr<Code::StateManagement::ItemInfoCompareStateData>& data);
    virtual void SlideInWindow();
    void CheckTutorial();
    void PlaySwapFeedback();
    void StartSwapIconIdle();
    void PlaySwapIconRotate();
    // isNewIcon only selects which of the two sequences runs the bounce; a null icon is ignored.
    void PlayIconPunch(engine::RectTransform* icon, bool isNewIcon);

    float SwapIconAngle() const { return swapIconAngleZ; }
    // Null when no rect is set. The window state uses it as the starting point of the sold card's
    // coins.
    engine::RectTransform* SellButtonRect() const { return sellButtonRt.Get(); }

private:
    void CheckEquipTutorials();
    void SetSwapAngle(float angle);

    std::shared_ptr<Code::StateManagement::ItemInfoCompareStateData> stateData;
    WindowSlideIn slide;
    // Resting scales keyed by the icon's rect pointer, filled on the first bounce of each icon and
    // not changed afterwards.
    std::map<const void*, engine::Vector3> iconBaseScaleByRectTransform;
    engine::Sequence newIconScaleSequence;
    engine::Sequence oldIconScaleSequence;
    engine::Ref<engine::RectTransform> swapIconRectTransform;
    // Set once in OnInitialized; each turn target is this plus a multiple of 180.
    float swapIconInitialBaseZ = 0.f;
    float swapIconAngleZ = 0.f;
    // The angle the wiggle is built around, moved to the turn's target when the turn settles.
    float swapIconCenterZ = 0.f;
    // Goes down by one with each swap, so the icon keeps turning in the same direction.
    int swapStepCount = 0;
    engine::Tween swapIconRotateTweener;
    engine::Tween swapIconIdleTweener;
};

}  // namespace Code::UI
