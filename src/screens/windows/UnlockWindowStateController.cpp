/*
 * Fills the announcement and plays it as a chain of tweens. SetData sets texts, icon and button,
 * then starts PlayUnlockAnimation, which leads through a delayed call to FadeOutLock and from
 * there to RevealContent. A missing lock part shortens the chain but does not break it, so the
 * button still appears. The callbacks hold an engine::Ref and test it before use, because the view
 * can be destroyed between two steps.
 */
#include "src/screens/windows/UnlockWindowStateController.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/EnumNames.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/core/TextHelper.h"
#include "src/data/enums/PassiveAbility.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/SoundManager.h"
#include "src/progression/UnitManager.h"
#include "src/widgets/WindowActionButton.h"

namespace Code::StateManagement {

using Code::Core::TextHelper;
using Code::Data::GameplayData::SoundClipType;

namespace {

// The colour's hue and saturation at full brightness and full opacity.
engine::Color FullBrightness(engine::Color c) {
    // Dividing by the strongest channel keeps the ratios between them: (0.2, 0.1, 0.05) at half
    // opacity becomes (1, 0.5, 0.25) at full opacity.
    const float top = std::max({c.r, c.g, c.b});
    // Black has no hue to keep and would divide by zero, so it becomes white.
    if (top <= 0.f) return {1.f, 1.f, 1.f, 1.f};
    return {c.r / top, c.g / top, c.b / top, 1.f};
}

}  // namespace

// Stops the tweens before the base class tears down. The delayed call, the fades and the icon's
// colour tween carry this object as their target so that the kill by target reaches them.
void UnlockWindowStateController::OnDestroyed() {
    sequence_.Kill();
    engine::TweenManager::Main().Kill(GetObject());
    if (engine::Image* icon = unlockedIcon.Get()) engine::TweenManager::Main().Kill(icon->GetObject());
    BaseWindowStateController::OnDestroyed();
}

void UnlockWindowStateController::SetData(const UnlockDataUI& data) {
    animationDone_ = false;
    if (WindowActionButton* button = openUnlockedButton.Get()) {
        // The button starts small; RevealContent grows it to full size at the end of the chain.
        button->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
        // The announcement travels with the click and returns to UnlockWindowState::OnAction as
        // its payload, so the type passed here must stay the one that is cast to there.
        button->RegisterClick(WindowAction::ShowUnlocked, data, SoundClipType::Btn_Click);
    }
    // Only the Magic branch below turns the panel on, so it is hidden first for the other kinds.
    if (engine::SceneObject* panel = passiveAbilityPanelObject.Get()) panel->SetActive(false);
    engine::Image* icon = unlockedIcon.Get();
    switch (data.contentType) {
        case ContentType::Content:
        case ContentType::Dungeon: {
            if (icon) {
                icon->GetObject().SetActive(true);
                // A state without an entry keeps the sprite the icon already has; find, unlike
                // operator[], adds no empty entry to the map.
                auto sprite = metaIcons.find(data.unlockedMetaState);
                if (sprite != metaIcons.end()) icon->sprite = sprite->second;
            }
            if (engine::Label* text = unlockedText.Get()) text->SetText(data.contentDescription);
            if (engine::Label* header = headerText.Get()) header->SetText("NEW CONTENT");
            break;
        }
        case ContentType::Unit: {
            Code::Core::Main* main = Code::Core::Main::Instance.Get();
            const auto* units = main ? main->UnitManager() : nullptr;
            // The value is a hero's name when it comes from CanOpen, and it is looked up here as a
            // UnitType. If it names none, or there is no unit manager, the icon's sprite and the
            // ability panel are left alone, but the texts are still set.
            const auto type = engine::EnumFromName<Code::Data::GameplayData::UnitType>(data.contentValue);
            if (icon) {
                icon->GetObject().SetActive(true);
                if (units && type)
                    if (std::optional<std::string> name = units->GetUnitIconByTypeId(*type, 1)) icon->sprite = *name;
            }
            if (engine::Label* text = unlockedText.Get()) text->SetText(TextHelper::SplitCamelCase(data.contentValue));
            if (engine::Label* header = headerText.Get())
                header->SetText(data.unlockedMetaState == Code::Managers::UnlockMetaFeature::Heroes ? "NEW HERO" : "NEW UNIT");
            auto unit = units && type ? units->GetUnitData(*type, 1) : nullptr;
            if (unit && unit->category == Code::Data::GameplayData::UnitCategory::Magic) {
                if (engine::SceneObject* panel = passiveAbilityPanelObject.Get()) panel->SetActive(true);
                if (engine::Label* header = passiveAbilityHeader.Get())
                    header->SetText(TextHelper::SplitCamelCase(engine::EnumToName(unit->ability)));
                if (engine::Label* description = passiveAbilityDescription.Get()) description->SetText("");
                if (engine::RectTransform* rect = buttonRect.Get())
                    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -300.f});
            }
            break;
        }
        // Texts and icon stay as they are, and the animation still plays.
        case ContentType::Item: break;
    }
    PlayUnlockAnimation();
}

void UnlockWindowStateController::PlayUnlockAnimation() {
    engine::SceneObject* lock = lockIcon.Get();
    // With no padlock to open, the content is shown at once.
    if (!lock) {
        RevealContent();
        return;
    }
    engine::Transform& padlock = lock->GetTransform();
    // Ends an earlier run, so that two sequences do not turn the same padlock.
    sequence_.Kill();
    // An announcement is part of the interface, not of the battle: it plays on unscaled time, so
    // that its button comes while the game speed stands at 0 (a tutorial hold, the developer menu).
    sequence_ = engine::Tweens::NewSequence();
    sequence_.SetTarget(GetObject()).SetDelay(0.5f).SetIgnoreTimeScale();
    // One round takes 0.02 + 0.02 + 0.01 = 0.05 s, so the shake lasts 0.25 s after the 0.5 s
    // delay. Each round ends at 0 degrees, so the next begins upright.
    for (int i = 0; i < 5; ++i) {
        sequence_.Append(engine::Tweens::LocalRotate(padlock, 10.f, 0.02f).SetEase(engine::Ease::InOutSine));
        sequence_.Append(engine::Tweens::LocalRotate(padlock, -10.f, 0.02f).SetEase(engine::Ease::InOutSine));
        sequence_.Append(engine::Tweens::LocalRotate(padlock, 0.f, 0.01f));
    }
    // The scale joined below runs beside the step appended last. Without a head the empty interval
    // takes that place; otherwise the scale would start during the last turn of the shake.
    if (engine::Image* head = lockHead.Get())
        sequence_.Append(engine::Tweens::LocalRotate(head->GetTransform(), -90.f, 0.1f).SetEase(engine::Ease::OutBounce));
    else
        sequence_.AppendInterval(0.f);
    sequence_.Join(engine::Tweens::Scale(padlock, 1.5f, 0.2f).SetEase(engine::Ease::OutBack));
    engine::Ref<UnlockWindowStateController> self(this);
    // Runs about 0.95 s after the start: 0.5 delay, 0.25 shake and 0.2 for the scale, which
    // outlasts the head's 0.1. The further 0.2 s pause puts FadeOutLock at about 1.15 s.
    sequence_.OnComplete([self] {
        UnlockWindowStateController* view = self.Get();
        if (!view) return;
        engine::Tweens::DelayedCall(0.2f, [self] {
            if (UnlockWindowStateController* v = self.Get()) v->FadeOutLock();
        }, true).SetTarget(view->GetObject());
    });
}

void UnlockWindowStateController::FadeOutLock() {
    Code::Managers::SoundManager::OnPlaySound.Publish(SoundClipType::NewSkillCard, std::nullopt);
    engine::Ref<UnlockWindowStateController> self(this);
    // Stays inactive if neither lock image exists, and then the content is revealed directly. With
    // both images it ends up holding the body's fade, with one image that image's fade.
    engine::Tween last;
    if (engine::Image* head = lockHead.Get())
        last = engine::Tweens::Fade(*head, 0.f, 0.1f).SetTarget(GetObject()).SetIgnoreTimeScale();
    if (engine::Image* body = lockBody.Get())
        last = engine::Tweens::Fade(*body, 0.f, 0.2f).SetTarget(GetObject()).SetIgnoreTimeScale();
    // The body's fade is the longer one: both are done when it is.
    if (last.IsActive())
        last.OnComplete([self] {
            if (UnlockWindowStateController* v = self.Get()) v->RevealContent();
        });
    else
        RevealContent();
}

// The three tweens run side by side. With all parts present the button is ready about 0.3 s after
// this call, some 1.65 s after SetData.
void UnlockWindowStateController::RevealContent() {
    if (engine::Image* icon = unlockedIcon.Get())
        engine::Tweens::ColorTo(*icon, FullBrightness(icon->color), 0.25f).SetTarget(GetObject()).SetIgnoreTimeScale();
    if (engine::CanvasGroup* group = openUnlockedButtonCg.Get())
        engine::Tweens::Fade(*group, 1.f, 0.3f).SetTarget(GetObject()).SetIgnoreTimeScale();
    // The button's tween is given no target here, so its callback relies on the ref to notice that
    // the view is gone.
    engine::Ref<UnlockWindowStateController> self(this);
    if (WindowActionButton* button = openUnlockedButton.Get())
        engine::Tweens::Scale(button->GetTransform(), 1.f, 0.3f).SetIgnoreTimeScale().OnComplete([self] {
            if (UnlockWindowStateController* v = self.Get()) v->animationDone_ = true;
        });
    else
        animationDone_ = true;
}

}  // namespace Code::StateManagement
