/*
 * Drives one tab's look from two inputs: SetData paints the locked or open state, and SetTrigger
 * animates an open tab between its wide and narrow forms. FindLayout has to run before a
 * transition, as it supplies the layout element and the row that the animation works on. One
 * sequence moves width, colour, icon size and icon position together; each width step goes through
 * SetLayoutWidth into the layout element, and each update then rebuilds the row so the neighbours
 * shift too. SetData also decides whether SetTrigger does anything, so it has to come first.
 */
#include "src/screens/views/TabItem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/data/enums/SoundClipType.h"
#include "src/widgets/GameActionButton.h"

namespace Code::UI {

using Code::Data::GameplayData::SoundClipType;

namespace {

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void TabItem::OnCreated() { FindLayout(); }

void TabItem::OnDestroyed() { transitionSequence.Kill(); }

void TabItem::FindLayout() {
    engine::LayoutElement* element = GetObject().GetComponent<engine::LayoutElement>();
    if (!element) element = GetObject().AddComponent<engine::LayoutElement>();
    layoutElement = element;
    // The element's own minimum width becomes the start of the first transition, so the tab widens
    // from its placed size.
    layoutWidthValue = element->minWidth;
    // The climb starts at the tab itself and stops at the nearest horizontal group; with none, the
    // Ref stays empty and ForceLayoutRebuild does nothing.
    for (engine::Transform* t = &GetTransform(); t; t = t->GetParent()) {
        if (t->GetObject().GetComponent<engine::HorizontalLayoutGroup>()) {
            layoutRootRectTransform = &engine::RectOf(t->GetObject());
            break;
        }
    }
}

void TabItem::Init(Code::StateManagement::GameAction action, const Code::StateManagement::Payload& stateStatus) {
    if (auto* button = gameActionButton.Get()) button->RegisterClick(action, stateStatus, SoundClipType::Btn_Click);
}

void TabItem::SetData(const TabData& data) {
    isUnlockedTab = data.isUnlocked;
    ShowObject(lockedTextObject, !data.isUnlocked);
    ShowObject(lockImageObject, !data.isUnlocked);
    if (!data.isUnlocked)
        if (engine::Label* text = lockedText.Get()) text->SetText(data.unlockText);
    if (engine::Image* icon = tabIcon.Get()) icon->color = data.isUnlocked ? unlockedIconColor : lockedIconColor;
    if (engine::Image* bg = tabBgImage.Get()) bg->color = data.isUnlocked ? unlockedTabColor : lockedTabColor;
}

void TabItem::SetTrigger(const std::string& state) {
    if (!isUnlockedTab) return;
    // Ends a running transition first, so that two sequences don't write the same width, colours
    // and icon rect.
    transitionSequence.Kill();
    transitionSequence = engine::Tweens::NewSequence();
    transitionSequence.SetTarget(GetObject());
    const bool pressed = state == "Pressed";
    if (!pressed && state != "Normal") return;
    // The title appears at once on a press, but on the way back it stays until
    // OnNormalTransitionComplete hides it at the end of the narrowing.
    if (pressed) {
        ShowObject(glossImageObject, false);
        ShowObject(tabTextObject, true);
    } else {
        ShowObject(glossImageObject, true);
    }
    const float width = static_cast<float>(pressed ? selectedMinWidth : normalMinWidth);
    const engine::Color colour = pressed ? selectedTabColor : unlockedTabColor;
    const engine::Vector2 size = pressed ? selectedTabIconSize : unselectedTabIconSize;
    const engine::Vector2 position = pressed ? selectedTabIconPosition : unselectedTabIconPosition;
    engine::Ref<TabItem> self(this);
    // Starts from the current width, not from a fixed end: with the default widths, a tab turned
    // back at 220 on its way to 340 narrows from 220 to 100.
    transitionSequence.Append(engine::Tweens::Value(layoutWidthValue, width, transitionDuration, [self](float w) {
        if (TabItem* tab = self.Get()) tab->SetLayoutWidth(w);
    }).SetEase(transitionEase));
    if (engine::Image* bg = tabBgImage.Get())
        transitionSequence.Join(engine::Tweens::ColorTo(*bg, colour, transitionDuration).SetEase(transitionEase));
    if (engine::Image* icon = tabIcon.Get()) {
        engine::Ref<engine::RectTransform> rect(&icon->GetRectTransform());
        const engine::Vector2 fromSize = rect->GetSizeDelta();
        const engine::Vector2 fromPosition = rect->GetAnchoredPosition();
        transitionSequence.Join(engine::Tweens::Value(fromSize, size, transitionDuration, [rect](engine::Vector2 v) {
            if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta(v);
        }).SetEase(transitionEase));
        transitionSequence.Join(engine::Tweens::Value(fromPosition, position, transitionDuration, [rect](engine::Vector2 v) {
            if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(v);
        }).SetEase(transitionEase));
    }
    transitionSequence.OnUpdate([self] {
        if (TabItem* tab = self.Get()) tab->ForceLayoutRebuild();
    });
    if (!pressed)
        transitionSequence.OnComplete([self] {
            if (TabItem* tab = self.Get()) tab->OnNormalTransitionComplete();
        });
}

void TabItem::SetInteractable(bool interactable) {
    if (auto* button = gameActionButton.Get()) button->interactable = interactable;
}

void TabItem::SetNotification(bool shown) { ShowObject(notification, shown); }

bool TabItem::HasNotification() const {
    // An unset dot counts as no notification.
    const engine::SceneObject* dot = notification.Get();
    return dot && dot->IsActiveSelf();
}

void TabItem::SetLayoutWidth(float width) {
    // The unrounded value is kept as the next transition's start: 219.6 gives the element 220
    // while the field holds 219.6.
    layoutWidthValue = width;
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->minWidth = std::nearbyint(width);
        element->preferredWidth = element->minWidth;
    }
}

void TabItem::ForceLayoutRebuild() {
    if (engine::RectTransform* row = layoutRootRectTransform.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

void TabItem::OnNormalTransitionComplete() { ShowObject(tabTextObject, false); }

}  // namespace Code::UI
