#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/ItemType.h"
#include "src/widgets/Payload.h"
#include "src/widgets/items/InventoryItemData.h"
#include "src/widgets/panels/InventoryData.h"

namespace engine {
class Animator;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
}

namespace Code::UI {
class InventoryItemUI;
class InventorySlotItemUI;
}  // namespace Code::UI

namespace Code::UI::Panels {

// The summoning panel of the main screen: the altar with its summon button and soul count, the
// summon animation, the summoned card waiting on the altar, the auto-summon sign, the thirteen
// equipment slots and the combat power. It animates and switches its buttons; the main screen
// state owns the summon rules and is told when to roll the card.
//
// Each summon has a number. Steps that run later on their own clock (summoners appearing, the
// casting effect, the card show, the end of a shown card) carry the number of the summon that
// started them and do nothing once a newer summon has begun or the altar was reset.
class InventoryController : public engine::Component, public Code::Core::IBaseEventReceiver {
public:
    InventoryController();

    engine::Ref<Code::StateManagement::GameActionButton> summonButton;
    engine::Ref<Code::StateManagement::GameActionButton> summonPanelButton;
    engine::Ref<engine::Image> summonButtonImage;
    engine::Ref<engine::SceneObject> summonButtonObject;
    engine::Ref<engine::Label> soulCountText;
    std::map<Code::Data::GameplayData::ItemType, engine::Ref<Code::UI::InventorySlotItemUI>> inventoryItemSlots;
    engine::Ref<engine::SceneObject> altarObject;
    engine::Ref<Code::StateManagement::GameActionButton> openPanelButton;
    engine::Ref<engine::Image> autoSummonSign;
    engine::Color autoSummonsignColor = engine::Color::White();
    engine::Ref<engine::SceneObject> itemBgVfx;
    std::vector<engine::Ref<engine::Animator>> summonerAnimators;
    engine::Ref<engine::SceneObject> summonCastingVfx;
    engine::Ref<Code::UI::InventoryItemUI> summonedItem;
    engine::Ref<engine::Image> circularLight;
    engine::Ref<engine::Image> altarPattern;
    engine::Ref<engine::Image> patternShine;
    engine::Ref<engine::Label> combatPowerText;
    engine::Ref<engine::SceneObject> altarButton;

    float colorInDuration = 0.7f;
    float patternColorInDuration = 0.8f;
    float alphaInDuration = 0.25f;
    engine::AnimationCurve circularLightAlphaCurve = engine::AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 0.f);
    std::vector<float> summonerIndexPreDelays{0.f, 0.1f, 0.2f, 0.4f, 0.8f, 1.6f};

    void SetData(const Code::UI::Panels::InventoryData& data);
    void ToggleSummonState(bool isActive, int32_t soulsCount);
    void ExecuteSummon();
    void StartSummonAnimation();
    void ShowItem(bool rarityMatched, const Code::UI::Items::InventoryItemData& newInventoryItemData,
                  bool anyWindowActive, const Code::StateManagement::Payload& data);
    void EnableAutoSummon();
    void DisableAutoSummon();
    void SetSummonedItemImage(const Code::UI::Items::InventoryItemData& itemData);
    void SetSummonedItemColor(engine::Color color);
    void DisableShowItem();
    void MoveItemToSlot(engine::Transform* targetTransform, float size, const std::function<void()>& callback);
    void ResetAnimations();

    void OnEvent(Code::Core::IEvent& event) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // What the altar is doing, for the screen and its tests.
    bool IsAutoSummonActivated() const { return autoSummonActivated; }
    bool IsItemWaiting() const;
    bool IsItemShowPending() const { return summonDelayTween.IsPlaying(); }
    uint32_t SummonNumber() const { return summonNumber; }
    // From a summon's start until the altar is reset.
    bool IsSummoning() const { return summoning; }
    bool IsSummonButtonOn() const { return summonButtonOn; }
    // The waiting card's cue plays: its ring pulses behind it.
    bool IsWaitingCueShown() const { return waitingCueTween.IsActive(); }

private:
    // The one switch of the summon button: its interactable look and its hit test together.
    void SetSummonButtonOn(bool on);
    void SetOpenPanelInteractable(bool interactable);
    // A card waits on the altar: the summon button is lit and bound to open its window.
    void SetCardWaits(bool waits);
    // Binds the summon button to what it does now: open the waiting card, summon, or tell that
    // souls are short.
    void BindSummonButton();
    void ApplySummonedItemColor();
    void ParkWaitingItem();
    void StartWaitingCue();
    void StopWaitingCue();
    void RunSummonerAppearance(uint32_t summon);
    void RunCircularLight();
    void RunAltarPattern();
    void ItemShow(uint32_t summon);
    void DestroyShowItem();
    void SummonTutorial();
    // Ends the current summon's later steps.
    void NewSummonNumber() { ++summonNumber; }
    bool IsCurrent(uint32_t summon) const { return summon == summonNumber; }

    bool autoSummonActivated = false;
    // The soul count was handed to the top bar's panel, which counts it up with its own counter.
    bool soulCountHanded = false;
    bool summoning = false;
    bool summonButtonOn = true;
    bool cardWaits = false;
    // The wallet held the summon's price at the last ToggleSummonState.
    bool summonAffordable = false;
    engine::Color summonedItemColor = engine::Color::White();
    engine::Ref<engine::Transform> summonedItemStartParent;
    engine::Vector2 summonedItemStartLocalPos;
    int summonerStartIndex = 0;
    uint32_t summonNumber = 0;
    engine::Sequence itemShowSeq;
    engine::Tween summonDelayTween;
    engine::Sequence circularLightSeq;
    engine::Sequence altarPatternFadeTween;
    engine::Tween altarPatternRotateTween;
    engine::Sequence summonerScaleSequence;
    engine::Sequence _autoSummonSignTween;
    engine::Sequence waitingCueTween;
};

}  // namespace Code::UI::Panels
