#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/abilities/UnitCooldownData.h"
#include "src/widgets/items/HeroSlotItemData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace Code::UI::Items {

// One hero slot of the battle interface: locked with its condition, empty, or a deck hero with
// portrait, level and rarity colours. In battle it shows the hero's ability cooldown, bounces
// when a cooldown starts, wiggles when it ends, and shakes under a death mark when the hero
// dies until the next stage or a lost wave.
class HeroSlotItemUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> heroObject;
    engine::Ref<engine::SceneObject> heroLevelObject;
    engine::Ref<engine::SceneObject> heroLockedObject;
    engine::Ref<engine::SceneObject> heroDiedObject;
    engine::Ref<engine::SceneObject> heroTimerObject;
    engine::Ref<engine::Image> heroDiedImage;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Image> heroBG;
    engine::Ref<engine::Image> heroFrame;
    engine::Ref<engine::Image> heroTimerImage;
    engine::Ref<engine::Label> heroCooldownText;
    engine::Ref<engine::Label> heroLevelText;
    engine::Ref<engine::Label> heroLockText;
    engine::Ref<engine::Transform> SlotContainer;

    void SetData(const HeroSlotItemData& data);
    // The look of the slot's kind again, without portrait, level or death mark.
    void SetRuntimeData(const HeroSlotItemData& data);
    void UpdateCooldown(const Code::Systems::UnitCooldownData& cooldownData);
    void OnHeroDied();
    void OnStageStarted();

    const HeroSlotItemData& SlotData() const { return slotData; }
    bool IsHeroOnCooldown() const { return isHeroOnCooldown; }
    bool IsCooldownEndAnimationPlaying() const { return isCooldownEndAnimationPlaying; }
    bool IsMarkedDead() const;

private:
    // Shows and hides the parts of a kind and colours a hero slot; false leaves the timer alone.
    void ApplyKind(HeroSlotType kind, const std::string& lockText, int32_t rarity, bool setTimer);
    void PlayCooldownStart();
    void PlayCooldownEnd();
    void KillContainerTween();

    HeroSlotItemData slotData;
    bool isHeroOnCooldown = false;
    bool isCooldownEndAnimationPlaying = false;
    engine::Tween slotContainerTween;
};

}  // namespace Code::UI::Items
