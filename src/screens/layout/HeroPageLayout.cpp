/*
 * Builds the hero page, the hero info window, the hero card they share and the row of four hero
 * slots. The deck, the window's large card and the list's card template all pass through
 * BuildCard, so a change there shows in all three. Cards and slots are made with each look already
 * present but hidden, and their view components hold the pointers for switching them. The card and
 * window paths need a registered template before anything can be made from them. Later children
 * are drawn over earlier ones, so the order of creation is part of the layout.
 */
#include "src/screens/layout/HeroPageLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/layout/UiPalette.h"
#include "src/screens/views/HeroController.h"
#include "src/screens/windows/HeroInfoWindowStateController.h"
#include "src/widgets/HeroSlotController.h"
#include "src/widgets/UnitCardItemUI.h"
#include "src/widgets/items/HeroSlotItemUI.h"

namespace Code::StateManagement {

using B = UiBuilder;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

using namespace UiPalette;

namespace {

const Color kClear{1.f, 1.f, 1.f, 0.f};

// An image that lets presses through to whatever lies under it; with B::Image alone, raycastTarget
// would have to be cleared at each decorative part.
engine::Image& Plain(const std::string& name, SceneObject* parent, Vector2 size, Vector2 position, Color color,
                     const std::string& sprite = {}) {
    engine::Image& image = B::Image(name, parent, size, position, color, sprite);
    image.raycastTarget = false;
    return image;
}

// Returns its argument so that an object can be made, hidden and stored in one expression.
// Children may still be added to it afterwards and stay unseen until it is switched on.
SceneObject* Hidden(SceneObject* object) {
    object->SetActive(false);
    return object;
}

// The parts of a hero card on the card's own object.
Code::UI::UnitCardItemUI& BuildCard(SceneObject* card, Vector2 size);

}  // namespace

// BuildCard lays its parts out by the size it is given and never reads the object's rect, so both
// get the same value here.
Code::UI::UnitCardItemUI& HeroPageLayout::HeroCard(SceneObject* parent, Vector2 size, Vector2 position) {
    return BuildCard(&B::Rect("HeroCard", parent, size, position).GetObject(), size);
}

namespace {

// Puts the view on the card object and the drawn parts under its Container. The empty, unlocked,
// locked and locked-empty looks all begin hidden, so until one is turned on, a card shows just its
// rim and dark face.
Code::UI::UnitCardItemUI& BuildCard(SceneObject* card, Vector2 size) {
    auto* view = card->AddComponent<Code::UI::UnitCardItemUI>();
    engine::RectTransform& container = B::Stretch("Container", card);
    SceneObject* box = &container.GetObject();
    view->Container = &container.GetTransform();
    const float w = size.x;
    const float h = size.y;
    // List cards, 96 wide, get the 13 text; deck cards at 110 and the window's card at 150 get 15.
    const float small = w < 100.f ? 13.f : 15.f;

    // A white rim (the empty look tints it) around the dark card face.
    view->unitBg = &Plain("UnitBg", box, size, {}, B::Hex("#555B70"));
    // Four smaller in both directions, which leaves a rim 2 wide on each side.
    Plain("Face", box, size - Vector2{4.f, 4.f}, {}, kCard);

    SceneObject* empty = Hidden(&B::Rect("Empty", box, size, {}).GetObject());
    B::Text("Plus", empty, {w, 40.f}, {0.f, 8.f}, "+", 40.f, B::Hex("#6B7390"));
    B::Text("EmptyText", empty, {w, 20.f}, {0.f, -26.f}, "Empty", small, B::Hex("#8A90A8"));
    view->emptyObject = empty;

    SceneObject* unlocked = Hidden(&B::Rect("Unlocked", box, size, {}).GetObject());
    view->unlockedObject = unlocked;
    engine::Image& frame = Plain("Frame", unlocked, size, {}, Color::White());
    view->bGImage = &Plain("Background", unlocked, size - Vector2{8.f, 8.f}, {}, B::Hex("#1B1F2C"));
    engine::Image& shine = Plain("Shine", unlocked, {w - 8.f, 20.f}, {0.f, h * 0.5f - 14.f}, Color::White());
    view->lightColoredObjects.emplace_back(&frame);
    view->darkColoredObjects.emplace_back(&shine);
    view->TxtLevel = &B::Text("Level", unlocked, {w, 20.f}, {0.f, h * 0.5f - 14.f}, "Level 1", small, B::Hex("#111111"));
    // Fits between the shine and the progress bar. On a card 124 high it spans 36 down to -32,
    // with the shine ending at 38 and the bar starting at -41.
    SceneObject* mask = &B::Rect("InnerMask", unlocked, {w - 12.f, h - 56.f}, {0.f, 2.f}).GetObject();
    view->innerMaskObject = mask;
    view->unitIcon = &Plain("Icon", mask, {w - 20.f, h - 60.f}, {}, Color::White());
    view->unitIcon->preserveAspect = true;
    engine::Image& categoryBg = Plain("CategoryBg", unlocked, {22.f, 22.f}, {-w * 0.5f + 15.f, h * 0.5f - 36.f}, Color::White());
    view->unitCategoryImageBg = &categoryBg;
    view->unitCategoryImage = &Plain("Category", &categoryBg.GetObject(), {18.f, 18.f}, {}, Color::White());
    engine::Slider& progress = B::Slider("Progress", unlocked, {w - 12.f, 14.f}, {0.f, -h * 0.5f + 14.f},
                                         Color{0.f, 0.f, 0.f, 0.6f}, kGold, false);
    progress.GetObject().GetComponent<engine::Image>()->raycastTarget = false;
    view->progressSlider = &progress;
    // A slider without a fill rect is accepted: sliderColorImage is then left unset, and the rest
    // of the card is still built.
    if (engine::RectTransform* fill = progress.fillRect.Get()) {
        engine::Image* fillImage = fill->GetObject().GetComponent<engine::Image>();
        fillImage->raycastTarget = false;
        view->sliderColorImage = fillImage;
    }
    view->TxtCurrency = &B::Text("Cards", &progress.GetObject(), {w - 12.f, 16.f}, {}, "0/0", 12.f);

    SceneObject* locked = Hidden(&Plain("Locked", box, size - Vector2{4.f, 4.f}, {}, B::Hex("#15171F", 0.92f)).GetObject());
    view->lockedObject = locked;
    view->lockedUnitIcon = &Plain("LockedIcon", locked, {w - 30.f, w - 30.f}, {0.f, 14.f}, B::Hex("#3A3F52"));
    view->lockedUnitIcon->preserveAspect = true;
    engine::Label& lockText = B::Text("LockedText", locked, {w - 8.f, 40.f}, {0.f, -h * 0.5f + 26.f}, "", 11.f,
                                      B::Hex("#DDDDDD"));
    lockText.wordWrap = true;
    view->lockedText = &lockText;
    B::Text("LockMark", locked, {w, 18.f}, {0.f, h * 0.5f - 14.f}, "LOCKED", 12.f, B::Hex("#9A9A9A"));

    // A second locked look, with no icon. It has its own text label, so a lock message must go to
    // the label of the look being shown.
    SceneObject* lockedEmpty = Hidden(&Plain("LockedEmpty", box, size - Vector2{4.f, 4.f}, {}, B::Hex("#15171F")).GetObject());
    view->lockedEmptyObject = lockedEmpty;
    B::Text("LockMark", lockedEmpty, {w, 20.f}, {0.f, 18.f}, "LOCKED", 14.f, B::Hex("#9A9A9A"));
    engine::Label& lockedEmptyText = B::Text("LockedEmptyText", lockedEmpty, {w - 8.f, 44.f}, {0.f, -18.f}, "", 11.f,
                                             B::Hex("#DDDDDD"));
    lockedEmptyText.wordWrap = true;
    view->lockedEmptyText = &lockedEmptyText;

    // The two shadow strips lie outside the card, reaching 6 past the bottom and right edges. The
    // hero list's gaps of 10 and 8 have room for them.
    view->lockedShadow = Hidden(&Plain("LockedShadow", box, {w, 6.f}, {0.f, -h * 0.5f - 3.f}, Color{0.f, 0.f, 0.f, 0.4f}).GetObject());
    view->lockedShadow2 = Hidden(&Plain("LockedShadow2", box, {6.f, h}, {w * 0.5f + 3.f, 0.f}, Color{0.f, 0.f, 0.f, 0.4f}).GetObject());
    // The info mark and the upgrade arrow hang on the box and not on the unlocked look, so each is
    // switched on its own.
    view->infoObject = Hidden(&B::Text("Info", box, {20.f, 20.f}, {w * 0.5f - 14.f, h * 0.5f - 36.f}, "i", 15.f, Color::White()).GetObject());
    view->upgradeObject = Hidden(&B::Text("UpgradeArrow", box, {26.f, 26.f}, {w * 0.5f - 12.f, h * 0.5f - 14.f}, "▲", 22.f,
                                          B::Hex("#62E368")).GetObject());

    // Made last and on the card itself, so one button covers all looks and takes the press
    // whichever is on; kClear keeps it invisible.
    auto& button = B::Button<GameActionButton>("InfoButton", card, size, {}, kClear, "");
    view->unitInfoButton = &button;
    return *view;
}

}  // namespace

// A path that already has a template keeps it, so one registered earlier wins and repeated calls
// add nothing.
void HeroPageLayout::RegisterTemplates() {
    if (!engine::Templates::Has(kHeroCardTemplate))
        engine::Templates::Register(kHeroCardTemplate, [](SceneObject& root) {
            // The same 96 by 124 stands in the rect, in BuildCard and in the grid's cell size in
            // BuildHeroPage. Change them together, since the parts inside do not follow the rect.
            engine::RectOf(root).SetSizeDelta({96.f, 124.f});
            BuildCard(&root, {96.f, 124.f});
        });
    if (!engine::Templates::Has(kHeroInfoWindow))
        engine::Templates::Register(kHeroInfoWindow, [](SceneObject& root) {
            engine::RectOf(root).Stretch();
            auto* view = root.AddComponent<HeroInfoWindowStateController>();
            B::Image("Dim", &root, {}, {}, Color{0.f, 0.f, 0.f, 0.6f}).GetRectTransform().Stretch();
            engine::Image& panel = B::Image("Container", &root, {490.f, 740.f}, {0.f, 10.f}, kPanel);
            SceneObject* c = &panel.GetObject();
            auto& close = B::Button<WindowActionButton>("Close", c, {56.f, 56.f}, {210.f, 335.f}, kRed, "X", 26.f);
            view->CloseButtons.emplace_back(&close);

            view->unitCardItem_UI = &HeroCard(c, {150.f, 190.f}, {-145.f, 205.f});
            const auto left = engine::Alignment::MiddleLeft;
            view->unitName_Text = &B::Text("Name", c, {260.f, 44.f}, {95.f, 280.f}, "", 34.f, kGold, left);
            view->tier_Text = &B::Text("Tier", c, {260.f, 30.f}, {95.f, 240.f}, "", 24.f, Color::White(), left);
            view->unitRarity_Image = &Plain("RarityBar", c, {120.f, 30.f}, {30.f, 200.f}, Color::White());
            view->unitRarity_Text = &B::Text("Rarity", &view->unitRarity_Image->GetObject(), {120.f, 30.f}, {}, "", 20.f,
                                             B::Hex("#111111"));
            // Makes one line of the figures and returns the label for the value; the caption is
            // not kept. The caption box runs from -40 to 60 and the value box starts at 77.
            auto stat = [&](const char* name, const char* caption, float y) -> engine::Label* {
                B::Text(std::string(name) + "Caption", c, {100.f, 30.f}, {10.f, y}, caption, 20.f, B::Hex("#AAB0C8"), left);
                // A gap after the caption, so "Cooldown" and its figure never run together.
                return &B::Text(name, c, {170.f, 30.f}, {162.f, y}, "", 22.f, Color::White(), left);
            };
            view->damageText = stat("Damage", "Damage", 160.f);
            view->hpText = stat("Health", "Health", 128.f);
            view->cooldownText = stat("Cooldown", "Cooldown", 96.f);

            view->unitSkillRarity_Image = &Plain("AbilityFrame", c, {76.f, 76.f}, {-180.f, -5.f}, Color::White());
            view->specialAbilityIcon = &Plain("AbilityIcon", &view->unitSkillRarity_Image->GetObject(), {64.f, 64.f}, {},
                                              Color::White());
            view->specialAbilityName = &B::Text("AbilityName", c, {320.f, 32.f}, {45.f, 20.f}, "", 24.f, kGold, left);
            engine::Label& ability = B::Text("AbilityText", c, {320.f, 70.f}, {45.f, -30.f}, "", 18.f, Color::White(),
                                             engine::Alignment::UpperLeft);
            ability.wordWrap = true;
            view->specialAbilityDescription = &ability;
            engine::Label& description = B::Text("Description", c, {430.f, 80.f}, {0.f, -130.f}, "", 18.f,
                                                 B::Hex("#C8CCDA"));
            description.wordWrap = true;
            view->unitDescription_Text = &description;

            // Built without a caption of its own, because it carries three parts: the word in the
            // upper half, and the card icon and price in the lower half.
            auto& upgrade = B::Button<WindowActionButton>("Upgrade", c, {200.f, 90.f}, {-110.f, -285.f}, kGreen, "");
            view->upgradeButton = &upgrade;
            view->upgradeButtonText = &B::Text("Caption", &upgrade.GetObject(), {200.f, 40.f}, {0.f, 18.f}, "Upgrade", 28.f);
            view->upgradeButtonImage = &Plain("CardIcon", &upgrade.GetObject(), {30.f, 30.f}, {-30.f, -22.f}, Color::White());
            view->priceText = &B::Text("Price", &upgrade.GetObject(), {80.f, 30.f}, {20.f, -22.f}, "", 22.f, kGold);
            auto& equip = B::Button<WindowActionButton>("Equip", c, {200.f, 90.f}, {110.f, -285.f}, kBlue, "");
            view->equipButton = &equip;
            view->equipButtonText = &B::Text("Caption", &equip.GetObject(), {200.f, 40.f}, {}, "Equip", 30.f);
            view->equipButtonRect = &equip.GetRectTransform();
        });
}

void HeroPageLayout::BuildHeroPage() {
    SceneObject* canvasObject = &B::PageCanvas("HeroesCanvas").GetObject();

    SceneObject* viewObject = engine::CreateObject("HeroView", canvasObject);
    engine::RectOf(*viewObject).Stretch();
    B::Image("Backdrop", viewObject, {}, {}, B::Hex("#141722")).GetRectTransform().Stretch();
    auto* view = viewObject->AddComponent<HeroController>();

    B::Text("Title", viewObject, {300.f, 50.f}, {0.f, -95.f}, "Heroes", 38.f, kGold, engine::Alignment::MiddleCenter, kTop);
    B::Text("DeckCaption", viewObject, {300.f, 26.f}, {0.f, -138.f}, "Deck", 22.f, B::Hex("#AAB0C8"),
            engine::Alignment::MiddleCenter, kTop);
    engine::RectTransform& deckRow = B::Rect("Deck", viewObject, {500.f, 140.f}, {0.f, -225.f}, kTop);
    // Cards are 110 wide with centres at -180, -60, 60 and 180, which leaves gaps of 10 and takes
    // 470 of the row's 500. They enter deckCards from left to right.
    for (int i = 0; i < 4; ++i)
        view->deckCards.emplace_back(&HeroCard(&deckRow.GetObject(), {110.f, 140.f}, {-180.f + 120.f * static_cast<float>(i), 0.f}));

    B::Text("PowerCaption", viewObject, {200.f, 34.f}, {-70.f, -322.f}, "Combat Power", 22.f, B::Hex("#AAB0C8"),
            engine::Alignment::MiddleRight, kTop);
    view->combatPower = &B::Text("CombatPower", viewObject, {160.f, 34.f}, {120.f, -322.f}, "0", 28.f, kGold,
                                 engine::Alignment::MiddleLeft, kTop);

    view->equipBestButton = &B::Button<GameActionButton>("EquipBest", viewObject, {210.f, 56.f}, {-115.f, -380.f}, kBlue,
                                                         "Equip Best", 24.f, kTop);
    auto& upgradeAll = B::Button<GameActionButton>("UpgradeAll", viewObject, {210.f, 56.f}, {115.f, -380.f}, kGreen,
                                                   "Upgrade All", 24.f, kTop);
    view->upgradeAllButton = &upgradeAll;
    view->upgradeAllButtonObject = &upgradeAll.GetObject();
    // The page's floating lines come just under the two buttons that send them, over the top
    // edge of the hero list: clear of the title, the developer button in the corner, the deck,
    // the combat power and the buttons themselves (the toast, 60 high on the 960-high screen,
    // centred 450 below the top).
    view->infoLinePosition = Vector2{0.f, 480.f - 450.f};

    // Spans 425 to 825 below the top: under the two buttons, which end at 408, and above the
    // bottom bar, which begins at 864 on a screen 960 high.
    engine::RectTransform& list = B::Rect("HeroList", viewObject, {520.f, 400.f}, {0.f, -625.f}, kTop);
    auto* grid = list.GetObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {96.f, 124.f};
    grid->spacing = {8.f, 10.f};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five columns take 5 * 96 + 4 * 8 = 512 of the 520; a sixth would need 616. Three rows take 3
    // * 124 + 2 * 10 = 392 of the 400.
    grid->constraintCount = 5;
    grid->childAlignment = engine::Alignment::UpperCenter;
    // No list cards are made here. The view gets the parent and the template path needed to make
    // them.
    view->heroCardParent = &list.GetTransform();
    view->heroCardTemplate = kHeroCardTemplate;
}

// Builds four slots under parent and stores each in the controller's matching field. A further
// call adds four more objects and points the fields at those.
void HeroPageLayout::BuildHeroSlots(SceneObject& parent, Code::UI::Panels::HeroSlotController& controller) {
    // Pointers to the fields themselves, so the loop can assign them by index; the first is the
    // leftmost slot.
    engine::Ref<Code::UI::Items::HeroSlotItemUI>* slots[4] = {&controller.firstSlotItemUI, &controller.secondSlotItemUI,
                                                              &controller.thirdSlotItemUI, &controller.fourthSlotItemUI};
    const Vector2 size{64.f, 64.f};
    for (int i = 0; i < 4; ++i) {
        // Centres at -123, -41, 41 and 123: a step of 82 for slots 64 wide leaves 18 between them.
        engine::RectTransform& root = B::Rect("HeroSlot" + std::to_string(i + 1), &parent, size,
                                              {-123.f + 82.f * static_cast<float>(i), 0.f});
        auto* slot = root.GetObject().AddComponent<Code::UI::Items::HeroSlotItemUI>();
        *slots[i] = slot;
        engine::RectTransform& container = B::Rect("SlotContainer", &root.GetObject(), size, {});
        SceneObject* box = &container.GetObject();
        slot->SlotContainer = &container.GetTransform();
        slot->heroFrame = &Plain("Frame", box, size, {}, B::Hex("#555B70"));
        slot->heroBG = &Plain("Background", box, size - Vector2{6.f, 6.f}, {}, kCard);
        SceneObject* hero = Hidden(&B::Rect("Hero", box, size, {}).GetObject());
        slot->heroObject = hero;
        slot->heroIcon = &Plain("Portrait", hero, size - Vector2{12.f, 12.f}, {0.f, 4.f}, Color::White());
        slot->heroIcon->preserveAspect = true;
        // Centred at -30 and 16 high, so it hangs 6 below the slot's lower edge at -32.
        SceneObject* level = Hidden(&Plain("LevelBack", box, {44.f, 16.f}, {0.f, -size.y * 0.5f + 2.f}, Color{0.f, 0.f, 0.f, 0.7f})
                                         .GetObject());
        slot->heroLevelObject = level;
        slot->heroLevelText = &B::Text("Level", level, {44.f, 16.f}, {}, "lv.1", 12.f);
        SceneObject* timer = Hidden(&B::Rect("Timer", box, size, {}).GetObject());
        slot->heroTimerObject = timer;
        engine::Image& fill = Plain("Fill", timer, size - Vector2{6.f, 6.f}, {}, Color{0.f, 0.f, 0.f, 0.6f});
        fill.type = engine::Image::Type::Filled;
        fill.fillMethod = engine::Image::FillMethod::Vertical;
        // Starts at 0, with nothing of the slot covered; as the amount rises towards 1, the dark
        // fill covers more of the portrait.
        fill.SetFillAmount(0.f);
        slot->heroTimerImage = &fill;
        slot->heroCooldownText = &B::Text("Seconds", timer, size, {0.f, 4.f}, "", 20.f, Color::White());
        SceneObject* locked = Hidden(&Plain("Locked", box, size, {}, B::Hex("#15171F", 0.92f)).GetObject());
        slot->heroLockedObject = locked;
        B::Text("LockMark", locked, {size.x, 14.f}, {0.f, 20.f}, "LOCK", 11.f, B::Hex("#9A9A9A"));
        engine::Label& lockText = B::Text("LockText", locked, {size.x - 2.f, 36.f}, {0.f, -8.f}, "", 9.f, B::Hex("#DDDDDD"));
        lockText.wordWrap = true;
        slot->heroLockText = &lockText;
        // Made last, so its mark lies over the portrait, the timer and the lock cover alike.
        SceneObject* died = Hidden(&B::Rect("Died", box, size, {}).GetObject());
        slot->heroDiedObject = died;
        engine::Image& mark = Plain("Mark", died, {40.f, 40.f}, {}, B::Hex("#8E1B1B"));
        slot->heroDiedImage = &mark;
        B::Text("Cross", &mark.GetObject(), {40.f, 40.f}, {}, "✖", 28.f, Color::White());
    }
}

}  // namespace Code::StateManagement
