/*
 * Fills a unit card from one data record in one of three states, tested in order: locked, empty,
 * then unlocked. The first two return early, so only an unlocked card reaches the level, colours,
 * progress and click set-up. ShowUpgradeArrow runs the arrow's animation and keeps its resting
 * height between refreshes, so SetData can be called again on the same card. Widget references are
 * optional and are skipped when empty.
 */
#include "src/widgets/UnitCardItemUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/EnumNames.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/data/enums/SoundClipType.h"
#include "src/progression/UnitManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/RarityColors.h"
#include "src/widgets/UIHelper.h"

namespace Code::UI {

using Code::StateManagement::GameAction;
using Items::UnitCardItemData;

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void ShowOwner(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->GetObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void UnitCardItemUI::SetData(const UnitCardItemData& data) {
    // Deck slots show emptyObject in all three states; other cards show it only when empty.
    if (data.isDeckData) Show(emptyObject, true);

    // Tested before isEmpty, so a slot that is both locked and empty shows as locked.
    if (!data.isUnlocked) {
        Show(lockedObject, true);
        if (engine::Image* icon = lockedUnitIcon.Get()) icon->sprite = data.heroIcon.value_or("");
        SetText(lockedText, data.lockedText);
        Show(infoObject, false);
        Show(lockedShadow, false);
        Show(lockedShadow2, false);
        // A locked deck slot goes on to swap the unit icon for the separate locked-slot object
        // with its own text.
        if (!data.isDeckData) return;
        Show(unlockedObject, false);
        ShowOwner(lockedUnitIcon, false);
        Show(lockedEmptyObject, true);
        SetText(lockedEmptyText, data.lockedText);
        return;
    }

    if (data.isEmpty) {
        Show(lockedObject, false);
        Show(unlockedObject, false);
        Show(innerMaskObject, false);
        Show(infoObject, false);
        if (engine::Image* bg = unitBg.Get()) bg->color = engine::Color::White();
        Show(emptyObject, true);
        return;
    }

    Show(lockedObject, false);
    Show(unlockedObject, true);
    Show(innerMaskObject, true);
    Show(infoObject, true);
    if (engine::Image* icon = unitIcon.Get()) icon->sprite = data.heroIcon.value_or("");
    SetText(TxtLevel, "Level " + std::to_string(data.heroLevel));

    ShowUpgradeArrow(data.isUpgradeable);
    if (engine::Image* slider = sliderColorImage.Get()) slider->color = data.isUpgradeable ? upgradeableColor : defaultColor;

    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    // The rarity key is the whole hundreds as text: 350 gives "3". Without the interface root the
    // card takes neutral colours instead of failing.
    const Code::Data::GameplayData::ItemColorData colors =
        ui ? RarityColors::ByText(ui->ColorCollection, std::to_string(data.rarity / 100)) : RarityColors::Neutral();
    for (const auto& image : lightColoredObjects)
        if (engine::Image* i = image.Get()) i->color = colors.frameColor;
    for (const auto& image : darkColoredObjects)
        if (engine::Image* i = image.Get()) i->color = colors.shineColor;

    if (engine::Image* category = unitCategoryImage.Get()) {
        Code::Core::Main* main = Code::Core::Main::Instance.Get();
        const auto* units = main ? main->UnitManager() : nullptr;
        // The icon is looked up by the category's name followed by "Unit". Without a manager or a
        // matching icon the sprite stays as it was.
        if (units)
            if (auto icon = units->GetUnitCategoryIcon(std::string(engine::EnumToName(data.heroCategory)) + "Unit"))
                category->sprite = *icon;
    }
    if (engine::Image* categoryBg = unitCategoryImageBg.Get(); categoryBg && ui)
        categoryBg->color = ui->ColorCollection.GetUnitCategoryColor(data.heroCategory);

    // A level 1 card counts towards requiredAmount, a higher one towards the price of its next
    // upgrade, or 0 when there is no upgrade data. Level 3 with price 40 and 10 owned fills a
    // quarter of the bar; a goal of 0 leaves it empty and avoids dividing by zero.
    const int32_t goal = data.heroLevel == 1 ? data.requiredAmount : (data.upgradeData ? data.upgradeData->Price : 0);
    SetText(TxtCurrency, Code::Core::TextPrettifier::Prettify(static_cast<float>(data.totalOwned)) + "/" +
                             Code::Core::TextPrettifier::Prettify(static_cast<float>(goal)));
    if (engine::Slider* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(goal > 0 ? static_cast<float>(data.totalOwned) / static_cast<float>(goal) : 0.f);

    if (auto* button = unitInfoButton.Get())
        button->RegisterClick(GameAction::UnitInfo, data, Code::Data::GameplayData::SoundClipType::Btn_Click);
}

void UnitCardItemUI::ShowUpgradeArrow(bool upgradeable) {
    engine::SceneObject* arrow = upgradeObject.Get();
    if (!arrow) return;
    arrow->SetActive(upgradeable);
    engine::Transform& transform = arrow->GetTransform();
    engine::RectTransform& rect = engine::RectOf(*arrow);
    // Both animations below have this transform as their target, so one call stops the bob and the
    // pop of an earlier refresh. It must come before the position is reset, or a running bob would
    // overwrite it.
    engine::TweenManager::Main().Kill(transform);
    // The bob always starts from the arrow's resting place, so refreshes never walk it upward.
    if (!hasArrowRest) {
        // Recorded only once, on the first call that finds an arrow and before any bob has moved
        // it; a later reading could catch it in mid-bob.
        arrowRestY = rect.GetAnchoredPosition().y;
        hasArrowRest = true;
    }
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, arrowRestY});
    if (!upgradeable) return;
    engine::Ref<engine::RectTransform> ref(&rect);
    // The bob runs without end, 0.35 s each way, until the next call kills it. It writes only y,
    // keeping x as it is at that moment, and the reference lets it go quiet if the arrow is
    // destroyed.
    engine::Tweens::To([ref] { return ref ? ref->GetAnchoredPosition().y : 0.f; },
                       [ref](float y) {
                           if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition({r->GetAnchoredPosition().x, y});
                       },
                       arrowRestY + kArrowBob, 0.35f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(transform);
    // Each refresh of an upgradeable card replays the pop: from 0.3 up to 1.2 in 0.2 s, then back
    // to 1 in 0.1 s. Setting the scale here also clears whatever an interrupted pop left behind.
    transform.SetLocalScale({0.3f, 0.3f, 0.3f});
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(transform, 1.2f, 0.2f))
        .Append(engine::Tweens::Scale(transform, 1.f, 0.1f))
        .SetTarget(transform);
}

}  // namespace Code::UI
