/*
 * Builds the settings window and the debug overlay as trees of scene objects, then hands each
 * controller references to the parts it drives. RegisterTemplates stores builder functions under
 * template paths, and each of them later fills a root object passed to it. BuildDebugMenu works at
 * once instead, under the persistent canvas, and gives its menu two of those paths for the tab and
 * page buttons, so they need a registered template by the time the menu creates one. Most
 * positions are offsets from the parent's centre, unless an anchor is given.
 */
#include "src/screens/layout/ToolsLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/layout/BottomPanelLayout.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/layout/Palette.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/windows/SettingsWindowStateController.h"
#include "src/widgets/GUIFPSCounter.h"
#include "src/widgets/layout/SafeAreaUI.h"
#include "src/widgets/layout/ShowAnimation.h"
#include "src/widgets/layout/WidthLimiterHelper.h"

namespace Code::StateManagement {

using B = UiBuilder;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

const Color kPanel = B::Hex("#1E2230", 0.96f);  // the palette's panel, a little more opaque
const Color kGold = Palette::Gold;
const Color kGreen = Palette::Green;
const Color kRed = Palette::Red;
const Color kBlue = Palette::Blue;
const Color kGrey = Palette::Grey;
const Vector2 kTop{0.5f, 1.f};

// One switch row of the settings window: a caption, and a button showing an on or off icon.
WindowActionButton& SwitchRow(SceneObject* parent, const char* name, const char* caption, engine::Ref<SceneObject>& onIcon,
                              engine::Ref<SceneObject>& offIcon) {
    // The parts are placed around the centre of the 360 wide row: the caption covers -180 to 20
    // and the toggle 50 to 170, which leaves a gap of 30 between them.
    engine::RectTransform& row = B::Rect(name, parent, {360.f, 70.f}, {});
    // BuildSettingsWindow collects this group from each row for the show animation, so a new kind
    // of row needs one too.
    row.GetObject().AddComponent<engine::CanvasGroup>();
    B::Text("Caption", &row.GetObject(), {200.f, 60.f}, {-80.f, 0.f}, caption, 30.f, Color::White(), engine::Alignment::MiddleLeft);
    auto& toggle = B::Button<WindowActionButton>("Toggle", &row.GetObject(), {120.f, 60.f}, {110.f, 0.f}, kGrey, "");
    // Both labels fill the same rectangle and are left active here. Whoever holds the two icon
    // references has to hide one of them, or the words overlap.
    engine::Label& on = B::Text("On", &toggle.GetObject(), {120.f, 60.f}, {}, "ON", 28.f, kGreen);
    engine::Label& off = B::Text("Off", &toggle.GetObject(), {120.f, 60.f}, {}, "OFF", 28.f, kRed);
    // The references are written straight into the caller's fields, and only the button is
    // returned.
    onIcon = &on.GetObject();
    offIcon = &off.GetObject();
    return toggle;
}

// A column whose children take the width they prefer, top to bottom from the middle.
void Column(SceneObject& object, float spacing) {
    // The group sets the width but not the height, so a child keeps the height it was built with,
    // such as the 70 of a settings row.
    auto* column = object.AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childAlignment = engine::Alignment::UpperCenter;
    column->childControlWidth = true;
    column->childForceExpandWidth = false;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
}

// A canvas of the element's own that takes presses.
void TakePresses(SceneObject& object) {
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::GraphicRaycaster>();
}

// Fills the root of a settings window. The root and the dim image stretch over the whole parent,
// while the container keeps a fixed size of 440 by 420, 40 above the centre.
void BuildSettingsWindow(SceneObject& root) {
    engine::RectOf(root).Stretch();
    TakePresses(root);
    // Starts fully transparent, because the show animation below gets it as its dark background
    // with a target alpha of 0.6. It is created before the container so that it lies behind it.
    engine::Image& dim = B::Image("Dim", &root, {}, {}, Color{0.f, 0.f, 0.f, 0.f});
    dim.GetRectTransform().Stretch();
    engine::Image& panel = B::Image("Container", &root, {440.f, 420.f}, {0.f, 40.f}, kPanel);
    SceneObject* container = &panel.GetObject();
    // The controller goes last, so that its set-up finds every part of the view.
    B::Text("Header", container, {380.f, 50.f}, {0.f, 170.f}, "Settings", 36.f, kGold);

    engine::RectTransform& rows = B::Rect("Rows", container, {440.f, 260.f}, {0.f, -20.f});
    // Three rows of 70 with two gaps of 16 take 242 of the 260 available. A fourth row would need
    // 328 and a taller area.
    Column(rows.GetObject(), 16.f);
    auto* limiter = rows.GetObject().AddComponent<Code::UI::WidthLimiterHelper>();
    limiter->horizontalPadding = 80.f;

    // SwitchRow writes the icon references into the controller's own fields, so the controller has
    // to exist before the switch rows are made.
    auto* view = root.AddComponent<SettingsWindowStateController>();
    view->muteMusicBtn = &SwitchRow(&rows.GetObject(), "MusicRow", "Music", view->musicOnIcon, view->musicOffIcon);
    view->muteSfxBtn = &SwitchRow(&rows.GetObject(), "SoundRow", "Sound", view->soundOnIcon, view->soundOffIcon);
    // The button sits in a row of the same size as the switches, with its own canvas group, so
    // that the column and the animation treat it like them.
    engine::RectTransform& promoRow = B::Rect("PromoRow", &rows.GetObject(), {360.f, 70.f}, {});
    promoRow.GetObject().AddComponent<engine::CanvasGroup>();
    view->promoCodeBtn = &B::Button<WindowActionButton>("PromoCode", &promoRow.GetObject(), {260.f, 64.f}, {}, kBlue, "Promo Code", 28.f);
    // The container reaches 220 to the right and 210 up from its centre. The button ends at 218
    // and 208, just inside the top right corner.
    auto& close = B::Button<WindowActionButton>("Close", container, {56.f, 56.f}, {190.f, 180.f}, kRed, "X", 26.f);
    view->CloseButtons.push_back(engine::Ref<WindowActionButton>(&close));

    auto* show = root.AddComponent<Code::UI::ShowAnimation>();
    show->darkBg = &dim;
    show->darkBgTargetAlpha = 0.6f;
    show->showRoot = &panel.GetTransform();
    // Runs after the last row is added, since it takes the children present at this moment. Their
    // order in the list is the order of creation: music, sound, promo code.
    for (engine::Transform* row : rows.GetTransform().GetChildren())
        show->canvasGroups.push_back(row->GetObject().GetComponent<engine::CanvasGroup>());
}

// A debug button on a coloured image with its caption.
void BuildDebugButton(SceneObject& root, Vector2 size, Color color, float fontSize) {
    engine::RectTransform& rect = engine::RectOf(root);
    rect.SetSizeDelta(size);
    root.AddComponent<engine::Image>()->color = color;
    auto* button = root.AddComponent<engine::Button>();
    // The caption starts empty and is reached through buttonText. Stretching it afterwards makes
    // it follow the button's rectangle, in place of the fixed size given here.
    engine::Label& caption = B::Text("Caption", &root, size, {}, "", fontSize);
    caption.GetRectTransform().Stretch();
    auto* debug = root.AddComponent<Code::DebugTools::DebugButton>();
    debug->button = button;
    debug->buttonText = &caption;
}

// A debug button placed directly in the panel instead of being created from a template. The lookup
// at the end finds the component that BuildDebugButton has just added, so the dereference holds as
// long as that function adds it.
Code::DebugTools::DebugButton& FixedButton(const char* name, SceneObject* parent, Vector2 size, Vector2 position, Color color) {
    engine::RectTransform& rect = B::Rect(name, parent, size, position);
    BuildDebugButton(rect.GetObject(), size, color, 22.f);
    return *rect.GetObject().GetComponent<Code::DebugTools::DebugButton>();
}

}  // namespace

void ToolsLayout::RegisterTemplates() {
    // The check comes first, so calling RegisterTemplates again changes nothing and a template
    // registered earlier under the same path wins.
    auto add = [](const std::string& path, engine::Templates::Builder builder) {
        if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
    };
    add(kSettingsWindow, &BuildSettingsWindow);
    add(kDebugTab, [](SceneObject& root) { BuildDebugButton(root, {96.f, 48.f}, kBlue, 17.f); });
    add(kDebugButton, [](SceneObject& root) { BuildDebugButton(root, {300.f, 40.f}, kGrey, 20.f); });
}

void ToolsLayout::BuildDebugMenu(Code::Core::UIHelper& ui) {
    engine::Canvas* persistent = ui.PersistantCanvas.Get();
    // Without a persistent canvas nothing is built, and ui.debugMenu keeps the value it had.
    if (!persistent) return;
    engine::RectTransform& area = B::Stretch("DebugMenu", &persistent->GetObject());
    SceneObject* root = &area.GetObject();
    root->AddComponent<Code::UI::SafeAreaUI>();
    TakePresses(*root);
    auto* menu = root->AddComponent<Code::DebugTools::DebugMenu>();
    // This is the canvas added by TakePresses, which therefore has to run before this line.
    menu->overlayCanvas = root->GetComponent<engine::Canvas>();
    menu->buttonTabTemplate = kDebugTab;
    menu->buttonTemplate = kDebugButton;

    // Anchored to the top left corner: the button spans 6 to 70 from the left edge and 70 to 110
    // below the top.
    auto& open = B::Button<GameActionButton>("DebugButton", root, {64.f, 40.f}, {38.f, -90.f}, B::Hex("#8E44AD"), "DBG", 18.f,
                                             {0.f, 1.f});
    open.GetObject().SetActive(false);
    menu->debugButton = &open;

    // Shown whenever the menu is offered: the frame rate and the version, under the currency bar.
    engine::RectTransform& corner = B::Rect("DebugInfo", root, {90.f, 44.f}, {-48.f, -84.f}, {1.f, 1.f});
    // The corner and the two labels inside it are switched off separately. A label shows only when
    // both it and the corner are active, so the menu can offer them one by one.
    corner.GetObject().SetActive(false);
    menu->persistentDebugElements.push_back(&corner.GetObject());
    engine::Label& fps = B::Text("Fps", &corner.GetObject(), {90.f, 22.f}, {0.f, 10.f}, "", 16.f, kGreen);
    auto* counter = fps.GetObject().AddComponent<Code::DebugTools::GUIFPSCounter>();
    counter->textMesh = &fps;
    fps.GetObject().SetActive(false);
    menu->FpsCounter = counter;
    engine::Label& version = B::Text("AppVersion", &corner.GetObject(), {90.f, 20.f}, {0.f, -11.f}, "", 14.f, B::Hex("#AAAAAA"));
    version.GetObject().SetActive(false);
    menu->AppVersion = &version;

    // The panel: tabs along its top, the current page's buttons in a column, speed and clocks
    // along its bottom.
    // From 120 below the screen's top down to the tab bar, which stays clear of it.
    constexpr float kPanelTop = 120.f;
    constexpr float kPanelHeight = 960.f - kPanelTop - BottomPanelLayout::kHeight;
    engine::Image& back = B::Image("DebugPanel", root, {520.f, kPanelHeight}, {0.f, -kPanelTop}, kPanel, "", kTop);
    // The vertical position is measured to the pivot. With the pivot on the top edge the panel
    // hangs down from 120 below the top; with a centred one, half of it would rise above that
    // point.
    back.GetRectTransform().SetPivot({0.5f, 1.f});
    SceneObject* panel = &back.GetObject();
    menu->debugPanel = panel;

    engine::RectTransform& tabs = B::Rect("Tabs", panel, {500.f, 48.f}, {0.f, -34.f}, kTop);
    // The row spans 10 to 58 below the panel's top. Five tabs of 96 with four gaps of 4 take 496
    // of its 500, so a sixth would not fit.
    auto* tabRow = tabs.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    tabRow->spacing = 4.f;
    tabRow->childForceExpandWidth = false;
    tabRow->childForceExpandHeight = false;
    tabRow->childAlignment = engine::Alignment::MiddleCenter;
    menu->tabsParent = &tabs;

    // Spans 70 to 570 below the panel's top. Eleven buttons of 40 with ten gaps of 6 fill the 500
    // exactly.
    engine::RectTransform& pageArea = B::Rect("Page", panel, {500.f, 500.f}, {0.f, -320.f}, kTop);
    Column(pageArea.GetObject(), 6.f);
    auto* limiter = pageArea.GetObject().AddComponent<Code::UI::WidthLimiterHelper>();
    limiter->horizontalPadding = 40.f;
    menu->pageParent = &pageArea;

    // From the panel's centre: the speed row 600 below its top, the tier chances 690 below.
    const float speedY = kPanelHeight * 0.5f - 600.f;
    // The rows below use the default centre anchor, so a distance from the top is turned into an
    // offset by subtracting it from half the height. This keeps both rows in place when the tab
    // bar's height changes the panel's.
    const float tiersY = kPanelHeight * 0.5f - 690.f;
    menu->speedDecreaseButton = &FixedButton("SpeedDown", panel, {70.f, 56.f}, {-210.f, speedY}, kBlue);
    menu->speedIncreaseButton = &FixedButton("SpeedUp", panel, {70.f, 56.f}, {-130.f, speedY}, kBlue);
    menu->tiersButton = &FixedButton("Tiers", panel, {110.f, 56.f}, {-30.f, speedY}, kBlue);
    menu->gameTimeText = &B::Text("GameTime", panel, {200.f, 80.f}, {140.f, speedY}, "", 17.f, Color::White(),
                                  engine::Alignment::MiddleLeft);
    engine::Label& tiers = B::Text("TierChances", panel, {500.f, 90.f}, {0.f, tiersY}, "", 14.f, kGold,
                                   engine::Alignment::MiddleLeft);
    tiers.wordWrap = true;
    menu->tierChancesText = &tiers;

    auto* show = panel->AddComponent<Code::UI::ShowAnimation>();
    show->showRoot = &back.GetTransform();
    // The panel starts closed, and the menu reaches it through debugPanel.
    panel->SetActive(false);
    // Handed over last, when all the menu's references are set.
    ui.debugMenu = menu;
}

}  // namespace Code::StateManagement
