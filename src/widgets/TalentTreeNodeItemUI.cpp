/*
 * Shows one talent node and plays its pop. SetData copies the record into the fields, writes the
 * level text and binds the button; colours are applied separately by SetVisuals, which compares
 * the stored levels and so belongs after SetData. Enabling the node clears its selection and
 * schedules AnimateNode after a short delay. The delay and the pop are kept as members so that
 * StopTweens can end both on reset or destruction.
 */
#include "src/widgets/TalentTreeNodeItemUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/Main.h"
#include "src/progression/ItemManager.h"

namespace Code::UI {

namespace {

constexpr float kPopDelay = 0.3f;
constexpr float kPopScale = 1.2f;
constexpr float kPopHalf = 0.1f;

// A colour list that is too short gives white for the missing entries instead of an access out of
// range.
engine::Color ColorAt(const std::vector<engine::Color>& colors, size_t index) {
    return index < colors.size() ? colors[index] : engine::Color::White();
}

}  // namespace

void TalentTreeNodeItemUI::OnCreated() { RegisterOperation("AnimateNode", [this] { AnimateNode(); }); }

void TalentTreeNodeItemUI::OnEnabled() {
    SetSelected(false);
    // A node enabled again within the delay drops the earlier call, so it pops once.
    popDelay_.Kill(false);
    engine::Ref<TalentTreeNodeItemUI> self(this);
    popDelay_ = engine::Tweens::DelayedCall(kPopDelay, [self] {
                    if (TalentTreeNodeItemUI* node = self.Get()) node->AnimateNode();
                }, true).SetTarget(*this);
}

void TalentTreeNodeItemUI::OnDestroyed() { StopTweens(); }

void TalentTreeNodeItemUI::StopTweens() {
    popDelay_.Kill(false);
    popSequence_.Kill(false);
}

void TalentTreeNodeItemUI::SetData(const TalentTreeNodeData& data) {
    // An empty icon name keeps the sprite already shown. Otherwise the name itself serves as the
    // sprite when there is no item manager or it has no icon for that name.
    if (!data.icon.empty()) {
        Code::Core::Main* main = Code::Core::Main::Instance.Get();
        const auto* items = main ? main->ItemManager() : nullptr;
        if (engine::Image* icon = talentIcon.Get())
            icon->sprite = items ? items->GetItemIcon(data.icon).value_or(data.icon) : data.icon;
    }
    TalentId = data.talentId;
    position = data.position;
    rowIndex = data.rowIndex;
    level = data.currentLevel;
    maxLevel = data.maxLevel;
    SetLevel(level, maxLevel);
    if (engine::Button* button = talentButton.Get(); button && bindButton) bindButton(*button, {TalentId, engine::Ref<TalentTreeNodeItemUI>(this)});
}

// Writes just the text; the level and maxLevel fields that SetVisuals compares stay as they were.
void TalentTreeNodeItemUI::SetLevel(int32_t currentLevel, int32_t maximum) {
    if (engine::Label* label = levelText.Get()) label->SetText(std::to_string(currentLevel) + "/" + std::to_string(maximum));
}

void TalentTreeNodeItemUI::SetSelected(bool selected) {
    selected_ = selected;
    // Bounded by the list as well, so a node with one outline or none is accepted.
    for (size_t i = 0; i < 2 && i < outlines.size(); ++i)
        if (engine::Image* outline = outlines[i].Get()) outline->GetObject().SetActive(selected);
}

void TalentTreeNodeItemUI::SetVisuals(bool active) {
    // At 5 of 5 a call with false still draws the active colours; at 4 of 5 it draws the inactive
    // ones.
    if (level == maxLevel) active = true;
    // Stored after the override, so IsDrawnActive tells what is on screen rather than what was
    // asked for.
    drawnActive_ = active;
    const std::vector<engine::Color>& colors = active ? activeColors : inactiveColors;
    for (auto& image : outlines)
        if (engine::Image* i = image.Get()) i->color = ColorAt(colors, 0);
    for (auto& image : innerOutlines)
        if (engine::Image* i = image.Get()) i->color = ColorAt(colors, 1);
    for (auto& image : bgs)
        if (engine::Image* i = image.Get()) i->color = ColorAt(colors, 2);
    if (engine::Image* i = decoration.Get()) i->color = ColorAt(colors, 3);
    // The sprite is tinted, so black turns an inactive icon into a silhouette.
    if (engine::Image* icon = talentIcon.Get()) icon->color = active ? engine::Color::White() : engine::Color{0.f, 0.f, 0.f, 1.f};
}

void TalentTreeNodeItemUI::AnimateNode() {
    // Two pops at once would both drive the scale. The new one starts from the current scale,
    // grows to 1.2 in 0.1 s and returns to 1 in another 0.1 s.
    popSequence_.Kill(false);
    engine::Transform& t = GetTransform();
    popSequence_ = engine::Tweens::NewSequence();
    popSequence_.Append(engine::Tweens::Scale(t, kPopScale, kPopHalf)).Append(engine::Tweens::Scale(t, 1.f, kPopHalf)).SetTarget(*this);
}

void TalentTreeNodeItemUI::ResetView() {
    // Stopped before the scale is restored, or a running pop could change it again.
    StopTweens();
    GetObject().SetActive(false);
    GetTransform().SetLocalScale(engine::Vector3::One());
    GetTransform().SetLocalRotation(0.f);
}

}  // namespace Code::UI
