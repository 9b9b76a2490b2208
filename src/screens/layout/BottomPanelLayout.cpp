/*
 * Builds the bottom tab bar as a tree of objects and hands it to the interface root. Build makes
 * the background, adds the bar's controller and a row under it, then has Tab fill the row and
 * Arrow make the two markers beside it. Tab creates all the looks of a tab at once, hides the
 * caption, lock and notification parts, and stores them in the TabItem for later switching. The
 * finished bar goes into the UIHelper as the last step.
 */
#include "src/screens/layout/BottomPanelLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/layout/UiPalette.h"
#include "src/screens/views/BottomPanelUIController.h"
#include "src/screens/views/TabItem.h"

namespace Code::StateManagement {

using B = UiBuilder;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using namespace UiPalette;

namespace {

// One tab at the selected width and three at the normal one fill the row exactly: 180 + 3 * 120 =
// 540.
constexpr int kSelectedWidth = 180;
constexpr int kNormalWidth = 120;

Code::UI::TabItem& Tab(SceneObject* row, const std::string& name, const char* caption, const char* sprite) {
    const float h = BottomPanelLayout::kHeight;
    auto& button = B::Button<GameActionButton>(name, row, {static_cast<float>(kNormalWidth), h}, {}, Color::White(), "");
    SceneObject* object = &button.GetObject();
    // The row's layout group controls widths and reads them from this element; the width given to
    // the button alone would not hold.
    auto* element = object->AddComponent<engine::LayoutElement>();
    element->minWidth = element->preferredWidth = static_cast<float>(kNormalWidth);
    element->minHeight = element->preferredHeight = h;
    auto* tab = object->AddComponent<Code::UI::TabItem>();
    tab->selectedMinWidth = kSelectedWidth;
    tab->normalMinWidth = kNormalWidth;
    tab->gameActionButton = &button;
    // B::Button must have put an Image on the same object: the next line writes to it directly.
    tab->tabBgImage = object->GetComponent<engine::Image>();
    tab->tabBgImage->color = tab->unlockedTabColor;
    // A thin light edge along the top of a tab that is not current.
    engine::Image& gloss = B::Image("Gloss", object, {static_cast<float>(kNormalWidth) - 8.f, 4.f}, {0.f, -4.f},
                                    Color{1.f, 1.f, 1.f, 0.25f}, "", kTop);
    gloss.raycastTarget = false;
    tab->glossImageObject = &gloss.GetObject();
    engine::Image& icon = B::Image("Icon", object, tab->unselectedTabIconSize, tab->unselectedTabIconPosition, Color::White(), sprite);
    icon.raycastTarget = false;
    tab->tabIcon = &icon;
    // The caption is laid out for the selected width of 180 and starts hidden, as its box would
    // overhang a tab of 120 by 30 on each side.
    engine::Label& text = B::Text("TabText", object, {static_cast<float>(kSelectedWidth), 26.f}, {0.f, 16.f}, caption, 20.f,
                                  kGold, engine::Alignment::MiddleCenter, kBottom);
    text.raycastTarget = false;
    text.GetObject().SetActive(false);
    tab->tabTextObject = &text.GetObject();
    // Made after the icon and caption so that its shade lies over them; LockMark is its child and
    // is switched together with it.
    engine::Image& lock = B::Image("Lock", object, {static_cast<float>(kNormalWidth), h}, {}, Color{0.f, 0.f, 0.f, 0.45f});
    lock.raycastTarget = false;
    B::Text("LockMark", &lock.GetObject(), {80.f, 22.f}, {0.f, 28.f}, "LOCK", 16.f, B::Hex("#BBBBBB")).raycastTarget = false;
    lock.GetObject().SetActive(false);
    tab->lockImageObject = &lock.GetObject();
    engine::Label& locked = B::Text("LockedText", object, {static_cast<float>(kNormalWidth) - 6.f, 40.f}, {0.f, -22.f}, "",
                                    14.f, B::Hex("#DDDDDD"));
    locked.wordWrap = true;
    locked.raycastTarget = false;
    locked.GetObject().SetActive(false);
    tab->lockedTextObject = &locked.GetObject();
    tab->lockedText = &locked;
    engine::Image& dot = B::Image("Notification", object, {20.f, 20.f}, {-14.f, -14.f}, kRed, "", {1.f, 1.f});
    dot.raycastTarget = false;
    dot.GetObject().SetActive(false);
    tab->notification = &dot.GetObject();
    // Anchor points 10 inside the tab's left and right edges. Being tied to the edges, they move
    // with them when the tab grows from 120 to 180.
    tab->leftArrowRectTransform = &B::Rect("LeftArrowAnchor", object, {1.f, 1.f}, {10.f, 0.f}, {0.f, 0.5f});
    tab->rightArrowRectTransform = &B::Rect("RightArrowAnchor", object, {1.f, 1.f}, {-10.f, 0.f}, {1.f, 0.5f});
    return *tab;
}

engine::Image& Arrow(SceneObject* parent, const char* name, const char* glyph) {
    engine::Image& arrow = B::Image(name, parent, {18.f, 34.f}, {}, Color{0.f, 0.f, 0.f, 0.f});
    arrow.raycastTarget = false;
    B::Text("Glyph", &arrow.GetObject(), {24.f, 40.f}, {}, glyph, 30.f, kGold).raycastTarget = false;
    return arrow;
}

}  // namespace

void BottomPanelLayout::Build(Code::Core::UIHelper& ui) {
    engine::Canvas* persistent = ui.PersistantCanvas.Get();
    // Without a persistent canvas nothing is built and the UIHelper's panel fields stay as they
    // were.
    if (!persistent) return;
    // Anchored at the bottom edge with its centre half a height up, at 48, so the bar ends flush
    // with the screen.
    engine::Image& back = B::Image("BottomPanel", &persistent->GetObject(), {540.f, kHeight}, {0.f, kHeight * 0.5f},
                                   B::Hex("#161A26"), "", kBottom);
    SceneObject* barObject = &back.GetObject();
    auto* bar = barObject->AddComponent<Code::UI::BottomPanelUIController>();

    engine::RectTransform& rowRect = B::Rect("Tabs", barObject, {540.f, kHeight}, {});
    SceneObject* row = &rowRect.GetObject();
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::Alignment::MiddleCenter;
    // From the left end to the right end; the arrows never point past either.
    bar->dungeonTab = &Tab(row, "DungeonTab", "Dungeons", "Icon_Reward_KeyGolden");
    bar->heroTab = &Tab(row, "HeroTab", "Heroes", "Icon_Hunter");
    bar->battleTab = &Tab(row, "BattleTab", "Battle", "Icon_Category_All");
    bar->talentsTab = &Tab(row, "TalentsTab", "Talents", "Icon_Reward_TalentToken");
    // The arrows belong to the bar and not to the row, where the layout group would line them up
    // as two more tabs.
    bar->leftArrow = &Arrow(barObject, "LeftArrow", "<");
    bar->rightArrow = &Arrow(barObject, "RightArrow", ">");

    ui.BottomPanelObject = barObject;
    ui.BottomPanelComponent = engine::Ref<engine::Component>(bar);
}

}  // namespace Code::StateManagement
