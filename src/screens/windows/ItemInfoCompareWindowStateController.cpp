/*
 * Shows the two cards and animates the swap between them. SetData fills the widgets, binds the
 * buttons and starts the idle wiggle of the swap icon; PlaySwapFeedback bounces both card icons
 * and turns the swap icon by half a turn, after which the wiggle resumes around the new angle.
 * Both icon motions write the same angle through SetSwapAngle, so each start kills the motion it
 * replaces. OnInitialized must come first, as it records the icon's starting rotation and
 * registers the tutorial check.
 */
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/EnumNames.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextHelper.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/InventoryItemUI.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::UI {

using Code::Data::GameplayData::SoundClipType;
using Code::StateManagement::WindowAction;

namespace {

// The signed difference from one angle to another, within -180..180.
float DeltaAngle(float from, float to) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 the difference is -340, which becomes 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

// Returns null as soon as one link from card to icon is absent; PlayIconPunch accepts that and
// does nothing.
engine::RectTransform* CardIcon(const engine::Ref<ItemInfoUI>& card) {
    ItemInfoUI* view = card.Get();
    InventoryItemUI* item = view ? view->GetInventoryItemUI() : nullptr;
    engine::Image* icon = item ? item->GetItemIcon() : nullptr;
    return icon ? &icon->GetRectTransform() : nullptr;
}

}  // namespace

void ItemInfoCompareWindowStateController::OnInitialized() {
    RegisterOperation("CheckEquipTutorials", [this] { CheckEquipTutorials(); });
    engine::SceneObject* icon = swapIcon.Get();
    // Without a swap icon the rect stays unset, and both the wiggle and the turn return early on
    // that.
    if (!icon || !icon->GetComponent<engine::RectTransform>()) return;
    swapIconRectTransform = icon->GetComponent<engine::RectTransform>();
    swapStepCount = 0;
    // The rotation set in the scene becomes the base for all later angles, so the icon need not
    // start at zero.
    swapIconInitialBaseZ = swapIconAngleZ = swapIconCenterZ = icon->GetTransform().GetLocalRotation();
    SetSwapAngle(swapIconAngleZ);
}

// The angle is kept in a field as well as on the transform, because the tweens read their start
// value from it and successive turns carry it beyond a full circle.
void ItemInfoCompareWindowStateController::SetSwapAngle(float angle) {
    swapIconAngleZ = angle;
    if (engine::RectTransform* rect = swapIconRectTransform.Get()) rect->GetTransform().SetLocalRotation(angle);
}

// Runs on opening and again after each Equip. A null record is stored, but the widgets keep what
// they showed before.
void ItemInfoCompareWindowStateController::SetData(
    const std::shared_ptr<Code::StateManagement::ItemInfoCompareStateData>& data) {
    stateData = data;
    if (!stateData) return;
    if (ItemInfoUI* upper = inventoryItemInfoUI.Get()) upper->SetData(stateData->upperItemData);
    if (ItemInfoUI* lower = newItemInfoUI.Get()) lower->SetData(stateData->lowerItemData);
    const auto& item = stateData->lowerItemData.itemInstance;
    if (engine::Label* header = windowHeader.Get())
        header->SetText(item ? Code::Core::TextHelper::SplitCamelCase(engine::EnumToName(item->type)) : std::string());
    if (engine::Label* value = sellValueText.Get()) value->SetText(item ? std::to_string(item->sellValue) : std::string());
    // Registered anew for each record, so the click carries the card that is now the lower one.
    if (auto* button = sellButton.Get()) button->RegisterClick(WindowAction::Sell, stateData->lowerItemData, SoundClipType::Btn_Click);
    if (auto* button = equipButton.Get())
        button->RegisterClick(WindowAction::Equip, stateData->lowerItemData, SoundClipType::Btn_Click);
    // The card windows close with the plain click, not the back sound of other windows.
    for (const auto& close : CloseButtons)
        if (auto* button = close.Get()) button->RegisterClick(WindowAction::Exit, {}, SoundClipType::Btn_Click);
    slide.CachePositionsIfNeeded(Container.Get());
    StartSwapIconIdle();
}

void ItemInfoCompareWindowStateController::SlideInWindow() { slide.SlideInWindow(Container.Get()); }

// The name must match the operation registered in OnInitialized.
void ItemInfoCompareWindowStateController::CheckTutorial() { Invoke("CheckEquipTutorials", 0.5f); }

void ItemInfoCompareWindowStateController::StartSwapIconIdle() {
    if (!swapIconRectTransform) return;
    swapIconIdleTweener.Kill();
    const float up = swapIconCenterZ + idleWiggleAngle;
    const float down = swapIconCenterZ - idleWiggleAngle;
    // Heads for the nearer end of the wiggle, to avoid a jump across the centre. With centre 0 and
    // an angle of 10, the ends 15 and -15 are 5 and 25 away, so 15 is chosen; a tie also goes up.
    // The yoyo then runs between the starting angle and that end.
    const float target = std::abs(DeltaAngle(swapIconAngleZ, up)) <= std::abs(DeltaAngle(swapIconAngleZ, down)) ? up : down;
    // The callbacks hold a Ref instead of this, so a tween that outlasts the view finds it empty
    // and does nothing.
    engine::Ref<ItemInfoCompareWindowStateController> self(this);
    swapIconIdleTweener = engine::Tweens::To([self] { return self ? self->swapIconAngleZ : 0.f; },
                                             [self](float a) { if (auto* v = self.Get()) v->SetSwapAngle(a); }, target,
                                             idleWiggleDuration)
                              .SetEase(idleWiggleEase)
                              .SetLoops(-1, engine::LoopType::Yoyo)
                              .SetTarget(*this);
}

void ItemInfoCompareWindowStateController::PlaySwapIconRotate() {
    if (!swapIconRectTransform) return;
    // The order matters: killing an unfinished turn runs its settle, which jumps to that turn's
    // end and starts the wiggle again. The wiggle is therefore killed second.
    swapIconRotateTweener.Kill();
    swapIconIdleTweener.Kill();
    const int s = swapStepCount;
    swapStepCount = s - 1;
    // The count runs 0, -1, -2, so from base 0 the first swap turns from 0 to -180 and the second
    // from -180 to -360. Working from the base and the count keeps quick repeated swaps from
    // adding up partial turns.
    swapIconCenterZ = swapIconInitialBaseZ + static_cast<float>(s) * 180.f;
    const float target = swapIconInitialBaseZ + static_cast<float>(s - 1) * 180.f;
    engine::Ref<ItemInfoCompareWindowStateController> self(this);
    // Serves both completion and kill. Running it twice is harmless, since it sets the same angle
    // and StartSwapIconIdle kills the earlier wiggle.
    auto settle = [self, target] {
        ItemInfoCompareWindowStateController* view = self.Get();
        if (!view) return;
        view->swapIconCenterZ = target;
        view->SetSwapAngle(target);
        view->StartSwapIconIdle();
    };
    swapIconRotateTweener = engine::Tweens::To([self] { return self ? self->swapIconAngleZ : 0.f; },
                                               [self](float a) { if (auto* v = self.Get()) v->SetSwapAngle(a); }, target,
                                               swapRotateDuration)
                                .SetEase(swapRotateEase)
                                .SetTarget(*this)
                                .OnComplete(settle)
                                .OnKill(settle);
}

void ItemInfoCompareWindowStateController::PlayIconPunch(engine::RectTransform* icon, bool isNewIcon) {
    if (!icon) return;
    // The resting scale is recorded only the first time an icon is seen. Reading it on each call
    // could take a half-bounced scale as normal, and the icon would grow with repeated swaps.
    auto found = iconBaseScaleByRectTransform.find(icon);
    if (found == iconBaseScaleByRectTransform.end())
        found = iconBaseScaleByRectTransform.emplace(icon, icon->GetTransform().GetLocalScale()).first;
    const engine::Vector3 base = found->second;
    // Each card icon has its own sequence, so bouncing one does not stop the other.
    engine::Sequence& running = isNewIcon ? newIconScaleSequence : oldIconScaleSequence;
    running.Kill();
    engine::Transform& transform = icon->GetTransform();
    transform.SetLocalScale(base);
    engine::Ref<engine::Transform> ref(&transform);
    auto restore = [ref, base] {
        if (engine::Transform* t = ref.Get()) t->SetLocalScale(base);
    };
    running = engine::Tweens::NewSequence();
    // With the default multiplier of 0.12, a base scale of 1 is sent to 1.12 and back to 1, taking
    // 0.1 up and 0.14 down.
    running.Append(engine::Tweens::Scale(transform, base * (1.f + iconBounceUpMultiplier), iconBounceUpDuration).SetEase(iconBounceUpEase))
        .Append(engine::Tweens::Scale(transform, base, iconBounceDownDuration).SetEase(iconBounceDownEase))
        .SetTarget(*this)
        .OnComplete(restore)
        .OnKill(restore);
}

void ItemInfoCompareWindowStateController::PlaySwapFeedback() {
    PlayIconPunch(CardIcon(newItemInfoUI), true);
    PlayIconPunch(CardIcon(inventoryItemInfoUI), false);
    PlaySwapIconRotate();
}

// Offers one step at a time: the sell hint waits until the equip step is complete. That second
// step drops the equip button and upper card, but leaves the lower card, the one to be sold, as it
// was.
void ItemInfoCompareWindowStateController::CheckEquipTutorials() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    if (!tutorial) return;
    if (!tutorial->IsEquipCompleted()) {
        TutorialLayer::Lift(equipButtonObject.Get(), true);
        TutorialLayer::Lift(upperObject.Get(), false);
        TutorialLayer::Lift(lowerObject.Get(), false);
        ItemWindowTutorial::Point(equipButtonObject.Get(), "Use a stronger soldier!", true);
    } else if (!tutorial->IsSellCompleted()) {
        TutorialLayer::Drop(equipButtonObject.Get());
        TutorialLayer::Drop(upperObject.Get());
        TutorialLayer::Lift(sellButtonObject.Get(), true);
        ItemWindowTutorial::Point(sellButtonObject.Get(), "Let's sell the old unit", true);
    }
}

}  // namespace Code::UI
