/*
 * Draws one hero slot from two inputs: SetData stores a record and lays out the whole slot, while
 * UpdateCooldown takes the current cooldown and turns its changes into animations. Two flags
 * remember where the slot is in that cycle, so one cooldown bounces once at its start. The death
 * mark's own active state doubles as the dead flag, and it holds back cooldown updates until
 * OnStageStarted or SetData hides it.
 */
#include "src/widgets/items/HeroSlotItemUI.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/RarityColors.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/UiPlacement.h"

namespace Code::UI::Items {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void HeroSlotItemUI::SetData(const HeroSlotItemData& data) {
    slotData = data;
    ApplyKind(data.slotType, data.heroUnlockText, data.heroRarity, true);
    Show(heroDiedObject, false);
    if (engine::Image* icon = heroIcon.Get()) icon->sprite = data.heroIcon.value_or("");
    if (engine::Label* level = heroLevelText.Get()) level->SetText("lv." + std::to_string(data.heroLevel));
}

// Kind and lock text come from the stored record and only the rarity from the argument; slotData
// is not replaced. A hero slot keeps its timer as UpdateCooldown left it.
void HeroSlotItemUI::SetRuntimeData(const HeroSlotItemData& data) {
    ApplyKind(slotData.slotType, slotData.heroUnlockText, data.heroRarity, slotData.slotType != HeroSlotType::Hero);
}

void HeroSlotItemUI::ApplyKind(HeroSlotType kind, const std::string& lockText, int32_t rarity, bool setTimer) {
    Show(heroObject, kind == HeroSlotType::Hero);
    Show(heroLockedObject, kind == HeroSlotType::Locked);
    Show(heroLevelObject, kind == HeroSlotType::Hero);
    if (setTimer) Show(heroTimerObject, kind != HeroSlotType::Locked);
    if (kind == HeroSlotType::Locked) {
        if (engine::Label* text = heroLockText.Get()) text->SetText(lockText);
    } else if (kind == HeroSlotType::Hero) {
        // The neutral colours stand when there is no UIHelper instance to look the rarity up in.
        Code::Data::GameplayData::ItemColorData colors = RarityColors::Neutral();
        if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
            colors = RarityColors::ByText(ui->ColorCollection, std::to_string(rarity));
        if (engine::Image* frame = heroFrame.Get()) frame->color = colors.frameColor;
        if (engine::Image* bg = heroBG.Get()) bg->color = colors.backgroundColor;
    }
}

bool HeroSlotItemUI::IsMarkedDead() const {
    const engine::SceneObject* mark = heroDiedObject.Get();
    return mark && mark->IsActiveSelf();
}

void HeroSlotItemUI::UpdateCooldown(const Code::Systems::UnitCooldownData& cd) {
    if (IsMarkedDead()) return;
    const bool running = cd.cooldown > 0.f;
    // Rounded up, so 2.3 reads "3s" and "0s" comes only when the cooldown is spent.
    if (engine::Label* text = heroCooldownText.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(cd.cooldown))) + "s");
    if (engine::Image* fill = heroTimerImage.Get()) fill->SetFillAmount(cd.percentageCooldown);
    Show(heroTimerObject, running);
    if (running) {
        // isHeroOnCooldown stays set during the ending wiggle, so a cooldown that starts then does
        // not cut it short; the first running update after the wiggle plays the bounce.
        if (!isHeroOnCooldown) PlayCooldownStart();
        isHeroOnCooldown = true;
    } else if (isHeroOnCooldown && !isCooldownEndAnimationPlaying) {
        PlayCooldownEnd();
    }
}

void HeroSlotItemUI::KillContainerTween() {
    if (slotContainerTween.IsActive()) slotContainerTween.Kill();
    slotContainerTween = {};
}

void HeroSlotItemUI::PlayCooldownStart() {
    // Both cooldown animations drive the same container, so the earlier one is stopped before the
    // scale is set.
    KillContainerTween();
    engine::Transform* container = SlotContainer.Get();
    if (!container) return;
    container->SetLocalScale({0.8f, 0.8f, 0.8f});
    slotContainerTween = engine::Tweens::NewSequence()
                             .Append(engine::Tweens::Scale(*container, 1.15f, 0.12f).SetEase(engine::Ease::OutQuad))
                             .Append(engine::Tweens::Scale(*container, 1.f, 0.08f).SetEase(engine::Ease::OutQuad))
                             .SetTarget(*container)
                             .AsTween();
}

void HeroSlotItemUI::PlayCooldownEnd() {
    KillContainerTween();
    engine::Transform* container = SlotContainer.Get();
    if (!container) return;
    isCooldownEndAnimationPlaying = true;
    engine::Ref<HeroSlotItemUI> self(this);
    slotContainerTween = engine::Tweens::NewSequence()
                             .Append(engine::Tweens::ShakeRotation(*container, 0.1f, 12.f, 20, 90.f, true))
                             .Append(engine::Tweens::ShakeRotation(*container, 0.2f, -12.f, 20, 90.f, true))
                             .OnComplete([self] {
                                 // The slot may be gone by the time the wiggle ends, so it is
                                 // reached through a Ref and tested.
                                 HeroSlotItemUI* slot = self.Get();
                                 if (!slot) return;
                                 if (engine::Transform* box = slot->SlotContainer.Get()) {
                                     // The wiggle may have cut a bounce short between scales 0.8
                                     // and 1.15, so full size and zero rotation are put back here.
                                     box->SetLocalScale({1.f, 1.f, 1.f});
                                     box->SetLocalRotation(0.f);
                                 }
                                 slot->isHeroOnCooldown = false;
                                 slot->isCooldownEndAnimationPlaying = false;
                             })
                             .SetTarget(*container)
                             .AsTween();
}

void HeroSlotItemUI::OnHeroDied() {
    if (engine::Transform* container = SlotContainer.Get())
        UiPlacement::ShakeAnchoredPosition(engine::RectOf(container->GetObject()), 0.5f, 10.f, 15).SetEase(engine::Ease::OutQuad);
    // Hidden here because UpdateCooldown returns early once the mark is up.
    Show(heroTimerObject, false);
    Show(heroDiedObject, true);
    if (engine::Image* mark = heroDiedImage.Get()) {
        // Start values for the mark: invisible and double size, from which the two tweens bring it
        // to full alpha and size 1 in 0.25 seconds.
        engine::Color color = mark->color;
        color.a = 0.f;
        mark->color = color;
        mark->GetTransform().SetLocalScale({2.f, 2.f, 2.f});
        engine::Tweens::Scale(mark->GetTransform(), 1.f, 0.25f).SetEase(engine::Ease::OutQuad);
        engine::Tweens::Fade(*mark, 1.f, 0.25f).SetEase(engine::Ease::OutQuad);
    }
}

void HeroSlotItemUI::OnStageStarted() { Show(heroDiedObject, false); }

}  // namespace Code::UI::Items
