/*
 * Builds the talents page in code: a header, a scrolled viewport for the tree and a panel for the
 * selected talent. The node and the connection line are registered as templates, and the
 * controller receives their paths together with the spacing and the containers it needs to lay out
 * the tree. The page itself contains no tree nodes yet, only one node in the selection panel, made
 * from the same template. Registration therefore has to come before the page is built, which
 * BuildTalentsScreen ensures by calling it first.
 */
#include "src/screens/layout/TalentsScreenLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "src/data/enums/SoundClipType.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/views/TalentsController.h"
#include "src/widgets/NodeConnectionLineUI.h"
#include "src/widgets/TalentTreeNodeItemUI.h"

namespace Code::StateManagement {

using B = UiBuilder;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Node sizes below derive from this value, except the icon's. It also has to stay under the row
// height: 92 in a row of 120 leaves 28 units between rows for the lines.
constexpr float kNodeSize = 92.f;
constexpr float kRowHeight = 120.f;
constexpr float kHorizontalOffset = 165.f;
// Anchor at the middle of the parent's top edge. Positions used with it count downwards from
// there, so y = -96 lies 96 units below the top whatever the screen's height.
const Vector2 kTop{0.5f, 1.f};
// These two repeat the values of Palette::Panel and Palette::Gold. A change to the palette doesn't
// reach this page.
const Color kPanel = B::Hex("#1E2230", 0.92f);
const Color kGold = B::Hex("#F5C542");

// A talent node: selection outlines, border, background, inner border, icon, decoration strip,
// level and the press area; the lower part is where lines from the parents end.
void BuildNode(SceneObject& root) {
    engine::RectTransform& rect = engine::RectOf(root);
    rect.SetSizeDelta({kNodeSize, kNodeSize});
    auto* node = root.AddComponent<Code::UI::TalentTreeNodeItemUI>();
    node->nodeRt = &rect;
    // The plates are stacked from the largest to the smallest, and each shows only as a rim around
    // the next: 110, 102, 92, 86, 78 and 74 units. The outer selection rim is thus 4 units wide
    // and the border 3. Creating them in another order would bury the smaller ones.
    engine::Image& selectA = B::Image("SelectionOuter", &root, {kNodeSize + 18.f, kNodeSize + 18.f}, {}, kGold);
    engine::Image& selectB = B::Image("SelectionInner", &root, {kNodeSize + 10.f, kNodeSize + 10.f}, {}, Color::White());
    engine::Image& border = B::Image("Border", &root, {kNodeSize, kNodeSize}, {}, Color::White());
    engine::Image& bg = B::Image("Background", &root, {kNodeSize - 6.f, kNodeSize - 6.f}, {}, Color::White());
    engine::Image& inner = B::Image("InnerBorder", &root, {kNodeSize - 14.f, kNodeSize - 14.f}, {}, Color::White());
    engine::Image& innerBg = B::Image("InnerBackground", &root, {kNodeSize - 18.f, kNodeSize - 18.f}, {}, Color::White());
    engine::Image& icon = B::Image("Icon", &root, {58.f, 58.f}, {0.f, 6.f}, Color::White(), "Icon_Talent_AllDamage");
    // Centred at -29 and 20 high, the strip ends at -39, level with the inner border's lower edge.
    // The level text has the same position and is created afterwards, so it stays readable on top.
    engine::Image& decoration = B::Image("Decoration", &root, {kNodeSize - 18.f, 20.f}, {0.f, -kNodeSize * 0.5f + 17.f}, Color::White());
    node->levelText = &B::Text("Level", &root, {kNodeSize, 20.f}, {0.f, -kNodeSize * 0.5f + 17.f}, "0/0", 16.f);
    // An empty rect that only marks a place: 8 units high, ending flush with the node's lower edge
    // at -46.
    node->lowerPartRt = &B::Rect("LowerPart", &root, {kNodeSize * 0.5f, 8.f}, {0.f, -kNodeSize * 0.5f + 4.f});
    for (engine::Image* image : {&selectA, &selectB, &border, &bg, &inner, &innerBg, &icon, &decoration}) image->raycastTarget = false;
    node->talentIcon = &icon;
    // Images are grouped by role, so that a state change can colour a whole group at once. The
    // selection rims count as outlines along with the border.
    node->outlines = {&selectA, &selectB, &border};
    node->innerOutlines = {&inner};
    node->bgs = {&bg, &innerBg};
    node->decoration = &decoration;
    // Both lists have four colours, matched by position: the first is gold when active and grey
    // when inactive. Reordering one list means reordering the other.
    node->activeColors = {kGold, B::Hex("#FFE7A0"), B::Hex("#3B6E47"), B::Hex("#1E3A26", 0.85f)};
    node->inactiveColors = {B::Hex("#6B6F80"), B::Hex("#8A8FA3"), B::Hex("#2A2E3D"), B::Hex("#15171F", 0.85f)};
    // Transparent and created last, so it covers the whole node and takes the press; the images
    // beneath have their raycasts off.
    auto& press = B::Button<GameActionButton>("Press", &root, {kNodeSize, kNodeSize}, {}, Color{1.f, 1.f, 1.f, 0.f}, "");
    node->talentButton = &press;
    // A node starts unselected. Both rims are already stored in the outlines, so they can be
    // switched on later.
    selectA.GetObject().SetActive(false);
    selectB.GetObject().SetActive(false);
}

// A line: its track in the inactive colour and a slider whose fill runs from the parent's end.
void BuildLine(SceneObject& root) {
    engine::RectTransform& rect = engine::RectOf(root);
    rect.SetSizeDelta({10.f, 6.f});
    // The track is an image on the root itself, so it is drawn under the fill, which is a child.
    engine::Image* track = root.AddComponent<engine::Image>();
    track->raycastTarget = false;
    auto* slider = root.AddComponent<engine::Slider>();
    // The slider serves as a progress display only and must not react to dragging.
    slider->interactable = false;
    engine::RectTransform& area = B::Stretch("FillArea", &root);
    engine::RectTransform& fill = B::Stretch("Fill", &area.GetObject());
    auto* fillImage = fill.GetObject().AddComponent<engine::Image>();
    fillImage->color = kGold;
    fillImage->raycastTarget = false;
    // The slider drives this rect, so its value decides how much of the gold fill covers the
    // track.
    slider->fillRect = &fill;
    auto* line = root.AddComponent<Code::UI::NodeConnectionLineUI>();
    line->lineImage = track;
    line->activeColor = kGold;
    line->inactiveColor = B::Hex("#4A4F63");
    line->activationSlider = slider;
}

}  // namespace

// An existing template under either path is kept, which also makes repeated calls harmless.
void TalentsScreenLayout::RegisterTemplates() {
    if (!engine::Templates::Has(kNodeTemplate)) engine::Templates::Register(kNodeTemplate, &BuildNode);
    if (!engine::Templates::Has(kLineTemplate)) engine::Templates::Register(kLineTemplate, &BuildLine);
}

TalentsController* TalentsScreenLayout::BuildTalentsScreen() {
    // Has to run before the selection panel below, which instantiates the node template straight
    // away.
    RegisterTemplates();
    SceneObject* canvasObject = &B::PageCanvas("TalentsCanvas").GetObject();

    SceneObject* viewObject = engine::CreateObject("TalentsView", canvasObject);
    engine::RectOf(*viewObject).Stretch();
    // The first child of the view, so everything else on the page is drawn above it.
    B::Image("Backdrop", viewObject, {}, {}, B::Hex("#141722")).GetRectTransform().Stretch();
    auto* view = viewObject->AddComponent<TalentsController>();
    view->talentNodeTemplate = kNodeTemplate;
    view->connectionLineTemplate = kLineTemplate;
    view->rowHeight = kRowHeight;
    view->horizontalOffset = kHorizontalOffset;
    view->connectionThickness = 6.f;

    // Header: the title and the talent tokens held.
    B::Text("Title", viewObject, {220.f, 48.f}, {0.f, -96.f}, "Talents", 34.f, kGold, engine::Alignment::MiddleCenter, kTop);
    B::Image("TokenIcon", viewObject, {34.f, 34.f}, {165.f, -96.f}, Color::White(), "Icon_Reward_TalentToken", kTop);
    view->talentTokenAmountText =
        &B::Text("TokenCount", viewObject, {80.f, 40.f}, {225.f, -96.f}, "0", 28.f, Color::White(), engine::Alignment::MiddleLeft, kTop);

    // The tree in a clipped, vertically scrolled viewport.
    engine::Image& viewport = B::Image("TreeViewport", viewObject, {540.f, 430.f}, {0.f, -350.f}, B::Hex("#0F1119"), "", kTop);
    // Cuts off whatever part of the content lies outside the viewport; without it, scrolled nodes
    // would be drawn over the header and the selection panel.
    viewport.GetObject().AddComponent<engine::RectClip>();
    auto* scroll = viewport.GetObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // As built, the content is 600 high in a viewport of 430, which leaves 170 units to scroll.
    // The view holds this rect and can resize it to suit the tree.
    engine::RectTransform& content = B::Rect("Content", &viewport.GetObject(), {540.f, 600.f}, {});
    engine::RectTransform& lines = B::Stretch("Lines", viewObject);
    scroll->content = &content;
    view->scrollRect = scroll;
    view->contentRectTransform = &content;
    view->connectionContainerRectTransform = &lines;

    // The selection panel: the selected talent, its texts, its price and the buy button, above
    // the tab bar.
    engine::Image& panel = B::Image("SelectionPanel", viewObject, {520.f, 290.f}, {0.f, -718.f}, kPanel, "", kTop);
    SceneObject* panelObject = &panel.GetObject();
    engine::SceneObject* shown = engine::Templates::Instantiate(kNodeTemplate, panelObject);
    engine::RectTransform& shownRect = engine::RectOf(*shown);
    shownRect.SetAnchoredPosition({-185.f, 70.f});
    // The node path may hold a template registered elsewhere, so the component is checked for.
    // Without it, selectedTalent stays unset.
    if (auto* node = shown->GetComponent<Code::UI::TalentTreeNodeItemUI>()) {
        // This node only displays the current choice, so its press area is turned off.
        if (auto* press = node->talentButton.Get()) press->interactable = false;
        view->selectedTalent = node;
    }
    // Covers exactly the area of the two labels below: y from 0 to 140, which they split at 70.
    // One description or a before-and-after pair can be shown, not both. At the start the pair is
    // empty, so only "Choose a talent" is visible.
    engine::RectTransform& single = B::Rect("SingleDescription", panelObject, {340.f, 140.f}, {75.f, 70.f});
    engine::Label& first = B::Text("Description", &single.GetObject(), {340.f, 140.f}, {}, "Choose a talent", 22.f,
                                   Color::White(), engine::Alignment::MiddleLeft);
    first.wordWrap = true;
    view->descriptionTextFirstUpgradePanel = &single.GetObject();
    view->descriptionTextFirstUpgrade = &first;
    engine::Label& before = B::Text("DescriptionNow", panelObject, {340.f, 70.f}, {75.f, 105.f}, "", 20.f, Color::White(),
                                    engine::Alignment::MiddleLeft);
    engine::Label& after = B::Text("DescriptionNext", panelObject, {340.f, 70.f}, {75.f, 35.f}, "", 20.f, B::Hex("#9BE59B"),
                                   engine::Alignment::MiddleLeft);
    before.wordWrap = after.wordWrap = true;
    view->descriptionTextSecondUpgradeBefore = &before;
    view->descriptionTextSecondUpgradeAfter = &after;

    // The button sits in a rect of its own size. The view receives this outer rect and the button
    // separately, so the whole block can be moved or scaled without touching the button's own
    // transform.
    engine::RectTransform& buyRoot = B::Rect("BuyButtonRoot", panelObject, {240.f, 84.f}, {0.f, -90.f});
    auto& buy = B::Button<GameActionButton>("BuyButton", &buyRoot.GetObject(), {240.f, 84.f}, {}, B::Hex("#3FA34D"), "");
    B::Text("Caption", &buy.GetObject(), {240.f, 40.f}, {0.f, 16.f}, "Upgrade", 30.f);
    // Lies over the button, so it must not catch the pointer. The caption sits above the centre,
    // and icon and price share the line below it.
    B::Image("TokenIcon", &buy.GetObject(), {28.f, 28.f}, {-24.f, -20.f}, Color::White(), "Icon_Reward_TalentToken").raycastTarget = false;
    view->talentTokenPriceText = &B::Text("Price", &buy.GetObject(), {80.f, 30.f}, {22.f, -20.f}, "", 24.f, kGold);
    view->buyTalentButton = &buy;
    view->upgradeButtonRect = &buyRoot;
    return view;
}

}  // namespace Code::StateManagement
