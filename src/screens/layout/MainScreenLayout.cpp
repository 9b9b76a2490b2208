/*
 * Builds the main screen, the widgets shared by all pages and the item windows out of rectangles,
 * images, labels and buttons placed by number, and stores pointers to them in the controllers that
 * drive them. Three entry points divide the work: RegisterTemplates ties paths to builder
 * functions, BuildInterfaceWidgets fills the canvases that UIHelper already holds, and
 * BuildMainScreen creates a page canvas of its own and returns its GameplayController. The two
 * item windows and the main screen share the small ItemCard, and both windows share InfoCard.
 * Controllers receive templates as path strings, so those paths have to be registered before
 * anything is created from them. Positions are offsets within the parent, so moving a panel
 * carries its children along, while resizing it means rechecking their numbers.
 */
#include "src/screens/layout/MainScreenLayout.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/battle/battlefield/BattleCameraController.h"
#include "src/data/enums/ItemType.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/layout/MainScreenWindows.h"
#include "src/screens/layout/Palette.h"
#include "src/screens/layout/BottomPanelLayout.h"
#include "src/screens/layout/HeroPageLayout.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/layout/UiPalette.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"
#include "src/widgets/AltarLevelButtonVisualController.h"
#include "src/widgets/AltarVisualsController.h"
#include "src/widgets/CombatPowerFloatingInfoLine.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/widgets/GameSpeedController.h"
#include "src/widgets/HeroSlotController.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/FittedText.h"
#include "src/widgets/TutorialTextPlacement.h"
#include "src/widgets/InventoryItemUI.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WaveProgressBarUI.h"
#include "src/widgets/layout/UIDynamicScaler.h"
#include "src/screens/views/InventoryController.h"

namespace Code::StateManagement {

using B = UiBuilder;
using Code::Data::GameplayData::ItemType;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

using namespace UiPalette;

namespace {

// The battle caption's box, from the screen's middle: over the battlefield strip between the
// hero slots and the top of the altar panel.
const Vector2 kBattleCaptionSize{500.f, 90.f};
constexpr float kBattleCaptionY = 170.f;

// The small item card: frame, rarity background, icon and level.
Code::UI::InventoryItemUI& ItemCard(SceneObject* parent, Vector2 size, Vector2 position) {
    // All parts are sized from the one size passed in, so the same card serves at 150, 110 and 56
    // units. At 150 the background is 142, which leaves a 4 unit rim of the frame showing on each
    // side, and the icon is 117.
    engine::RectTransform& root = B::Rect("ItemCard", parent, size, position);
    auto* card = root.GetObject().AddComponent<Code::UI::InventoryItemUI>();
    engine::Image& frame = B::Image("Frame", &root.GetObject(), size, {}, Color::White());
    engine::Image& bg = B::Image("Background", &root.GetObject(), size - Vector2{8.f, 8.f}, {}, Color::White());
    engine::Image& icon = B::Image("Icon", &root.GetObject(), size * 0.78f, {0.f, 4.f}, Color::White(), "Icon_Coin");
    // The text box is 24 high with its centre 12 above the card's lower edge, so it rests exactly
    // on that edge: at 150 it runs from -75 to -51. Cards wider than 100 get the 22 point level,
    // and the 56 unit cards of the equipment slots get 15.
    engine::Label& level = B::Text("Level", &root.GetObject(), {size.x, 24.f}, {0.f, -size.y * 0.5f + 12.f}, "lv.1",
                                   size.x > 100.f ? 22.f : 15.f);
    // The pictures take no presses, because the cards are used together with separate buttons that
    // must receive them.
    frame.raycastTarget = bg.raycastTarget = icon.raycastTarget = false;
    card->frameColor = &frame;
    card->bgColor = &bg;
    card->itemIcon = &icon;
    card->levelText = &level;
    return *card;
}

}  // namespace

// Builds one detail card of 420 by 230 and returns its component, with every text and marker
// already connected. The name, rarity and power texts start empty and nothing is hidden here, so
// the card shows no meaningful state until its fields are filled and its markers are switched.
Code::UI::ItemInfoUI& MainScreenLayout::InfoCard(SceneObject* parent, Vector2 position) {
    engine::Image& back = B::Image("InfoCard", parent, {420.f, 230.f}, position, kCard);
    SceneObject* root = &back.GetObject();
    auto* info = root->AddComponent<Code::UI::ItemInfoUI>();
    info->inventoryItemUI = &ItemCard(root, {150.f, 150.f}, {-120.f, 10.f});
    // The name keeps clear of the better/worse arrow at the card's right edge: long names wrap
    // onto a second line and step down in size until they fit.
    engine::Label& name = B::Text("Name", root, {180.f, 62.f}, {55.f, 81.f}, "", 28.f, Color::White(),
                                  engine::Alignment::MiddleLeft);
    // The name box runs from -35 to 145 across, and the arrow's box starts at 150, so a wider name
    // box would run into the arrow.
    name.wordWrap = true;
    Code::UI::FittedText::Attach(name, 16.f);
    info->itemNameText = &name;
    info->itemRarityText = &B::Text("Rarity", root, {230.f, 30.f}, {80.f, 35.f}, "", 22.f, Color::White(),
                                    engine::Alignment::MiddleLeft);
    engine::Label& cp = B::Text("CombatPower", root, {230.f, 70.f}, {80.f, -25.f}, "", 20.f, Color::White(),
                                engine::Alignment::MiddleLeft);
    cp.wordWrap = true;
    info->itemCPText = &cp;
    // The same label is stored twice, once as the text to write and once as the object to show or
    // hide. Replacing the label means updating both fields.
    info->itemCPObject = &cp.GetObject();
    info->equippedObject = &B::Text("Equipped", root, {120.f, 28.f}, {-120.f, -95.f}, "EQUIPPED", 18.f, kGold).GetObject();
    info->newObject = &B::Text("New", root, {80.f, 28.f}, {-170.f, 95.f}, "NEW!", 20.f, kGold).GetObject();
    // Better and Worse occupy the same spot, so they are readable only when at most one of them is
    // active.
    info->upperArrowObject = &B::Text("Better", root, {60.f, 40.f}, {180.f, 70.f}, "^", 36.f, kGreen).GetObject();
    info->lowerArrowObject = &B::Text("Worse", root, {60.f, 40.f}, {180.f, 70.f}, "v", 32.f, kRed).GetObject();
    return *info;
}


namespace {

// Fills a root object that it is given rather than creating one, which is the form a template
// builder needs. The root is stretched over its parent, the dimming covers all of it, and the
// fixed size container carries the visible window.
void BuildItemInfoWindow(SceneObject& root) {
    engine::RectOf(root).Stretch();
    auto* view = root.AddComponent<Code::UI::ItemInfoWindowStateController>();
    B::Image("Dim", &root, {}, {}, Color{0.f, 0.f, 0.f, 0.6f}).GetRectTransform().Stretch();
    engine::Image& panel = B::Image("Container", &root, {470.f, 520.f}, {0.f, 40.f}, kPanel);
    SceneObject* container = &panel.GetObject();
    view->Container = &panel.GetRectTransform();
    view->windowHeader = &B::Text("Header", container, {400.f, 50.f}, {0.f, 220.f}, "", 34.f, kGold);
    // The card covers -75 to 155 in height, between the header, which starts at 195, and the Equip
    // button, which ends at -132. A taller card has to keep within that gap.
    Code::UI::ItemInfoUI& card = MainScreenLayout::InfoCard(container, {0.f, 40.f});
    view->itemInfoUI = &card;
    // The window shows a single card, so the object to switch and the component to fill both
    // belong to it.
    view->newItemObject = &card.GetObject();
    auto& equip = B::Button<WindowActionButton>("Equip", container, {220.f, 76.f}, {0.f, -170.f}, kGreen, "Equip", 30.f);
    view->equipButton = &equip;
    view->equipButtonObject = &equip.GetObject();
    // The button's centre lies 30 units in from the container's right and top edges: 235 - 30 =
    // 205 and 260 - 30 = 230. The compare window keeps the same inset with 210 and 370, so a
    // resized container needs this position worked out again.
    B::CloseButton(*view, container, {205.f, 230.f});
}

// Follows the single item window in its structure but stacks two cards, with the swap sign between
// them and Sell beside Equip. The upper card is connected as the item in the inventory and the
// lower one as the new item, so exchanging their positions alone would turn the comparison upside
// down for the player.
void BuildCompareWindow(SceneObject& root) {
    engine::RectOf(root).Stretch();
    auto* view = root.AddComponent<Code::UI::ItemInfoCompareWindowStateController>();
    B::Image("Dim", &root, {}, {}, Color{0.f, 0.f, 0.f, 0.6f}).GetRectTransform().Stretch();
    engine::Image& panel = B::Image("Container", &root, {480.f, 800.f}, {0.f, 20.f}, kPanel);
    SceneObject* container = &panel.GetObject();
    view->Container = &panel.GetRectTransform();
    view->windowHeader = &B::Text("Header", container, {400.f, 50.f}, {0.f, 360.f}, "", 34.f, kGold);
    Code::UI::ItemInfoUI& upper = MainScreenLayout::InfoCard(container, {0.f, 200.f});
    Code::UI::ItemInfoUI& lower = MainScreenLayout::InfoCard(container, {0.f, -110.f});
    view->inventoryItemInfoUI = &upper;
    view->newItemInfoUI = &lower;
    view->upperObject = &upper.GetObject();
    view->lowerObject = &lower.GetObject();
    // The upper card ends at 85 and the lower one begins at 5, so the gap's middle is 45. The sign
    // is 60 high and fills 15 to 75, which leaves 10 units free on either side.
    view->swapIcon = &B::Text("SwapIcon", container, {60.f, 60.f}, {0.f, 45.f}, "⇅", 40.f, kGold).GetObject();
    auto& equip = B::Button<WindowActionButton>("Equip", container, {200.f, 76.f}, {-110.f, -320.f}, kGreen, "Equip", 30.f);
    // The button's own caption stays empty because its face has two lines: the word Sell at 14
    // above the middle, and the coin with the price at 18 below it. These are children of the
    // button and move with it.
    auto& sell = B::Button<WindowActionButton>("Sell", container, {200.f, 76.f}, {110.f, -320.f}, kBlue, "", 30.f);
    B::Text("Caption", &sell.GetObject(), {200.f, 36.f}, {0.f, 14.f}, "Sell", 28.f);
    B::Image("Coin", &sell.GetObject(), {26.f, 26.f}, {-30.f, -18.f}, Color::White(), "Icon_Coin").raycastTarget = false;
    view->sellValueText = &B::Text("SellValue", &sell.GetObject(), {100.f, 30.f}, {20.f, -18.f}, "0", 22.f, kGold);
    view->equipButton = &equip;
    view->sellButton = &sell;
    view->sellButtonRt = &sell.GetRectTransform();
    view->equipButtonObject = &equip.GetObject();
    view->sellButtonObject = &sell.GetObject();
    B::CloseButton(*view, container, {210.f, 370.f});
}

// The icon is only one unit square as built, so any larger size on screen has to come from the
// code that uses the template. It takes no presses and so cannot block a control it passes over.
void Icon(SceneObject& root, const char* sprite) {
    engine::RectTransform& rect = engine::RectOf(root);
    rect.SetSizeDelta({1.f, 1.f});
    root.AddComponent<engine::Image>(sprite)->raycastTarget = false;
}

}  // namespace

// Repeating the call is harmless for the paths added through the lambda, since a path that is
// already known is skipped. It also means that the first registration wins: a different builder
// for one of these paths has to be registered before this runs.
void MainScreenLayout::RegisterTemplates() {
    auto add = [](const std::string& path, engine::Templates::Builder builder) {
        // The check comes before the move, so a builder for a path that is already taken is simply
        // dropped.
        if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
    };
    add("UI/Windows/win_ItemInfo", &BuildItemInfoWindow);
    add("UI/Windows/win_ItemInfo_Compare", &BuildCompareWindow);
    MainScreenWindows::RegisterTemplates();
    add(kCoinIcon, [](SceneObject& root) { Icon(root, "Icon_Coin"); });
    // The red dot a button carries while something waits behind it: in its upper right corner.
    add(kRedDot, [](SceneObject& root) {
        // Anchored to the parent's upper right corner, so it finds the corner of a button of any
        // size. Its 20 units are centred 10 in and 10 down, which makes it touch both edges from
        // the inside.
        engine::RectTransform& rect = engine::RectOf(root);
        rect.SetAnchors({1.f, 1.f}, {1.f, 1.f});
        rect.SetSizeDelta({20.f, 20.f});
        rect.SetAnchoredPosition({-10.f, -10.f});
        auto* dot = root.AddComponent<engine::Image>();
        dot->color = kRed;
        dot->raycastTarget = false;
    });
    add(kSoulIcon, [](SceneObject& root) { Icon(root, "Icon_Soul"); });
    add(kTalentTokenIcon, [](SceneObject& root) { Icon(root, "Icon_Reward_TalentToken"); });
    add(kWorldCoin, [](SceneObject& root) {
        // A sprite in the world, unlike the other coin template, which is an interface image. Its
        // size of 3 is therefore in world units, and its place among the panels is decided by
        // sorting layer and order instead of by a canvas parent.
        auto* sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "Icon_Coin";
        sprite->size = {3.f, 3.f};
        // Flying coins cross the main screen's panels but stay under the windows.
        sprite->sortingLayerName = "UI";
        sprite->sortingOrder = 50;
    });
}

// Adds the shared widgets to objects the UIHelper already refers to, and writes the new ones back
// into it. Call it once for a given helper, after its canvases are set: each call creates a new
// set of widgets. Without the persistent canvas it returns with only the red dot path filled in.
void MainScreenLayout::BuildInterfaceWidgets(Code::Core::UIHelper& ui) {
    // A path that was set beforehand is kept; only an empty one gets the default.
    if (ui.redDot.empty()) ui.redDot = kRedDot;
    engine::Canvas* persistent = ui.PersistantCanvas.Get();
    if (!persistent) return;
    SceneObject* root = &persistent->GetObject();

    engine::RectTransform& bar = B::Rect("CurrencyPanel", root, {540.f, 56.f}, {0.f, -30.f}, kTop);
    SceneObject* barObject = &bar.GetObject();
    auto* panel = barObject->AddComponent<Code::UI::CurrencyPanelController>();
    B::Image("Back", barObject, {540.f, 56.f}, {}, Color{0.f, 0.f, 0.f, 0.45f}).raycastTarget = false;
    engine::RectTransform& coins = B::Rect("Coins", barObject, {200.f, 50.f}, {-150.f, 0.f});
    engine::Image& coinIcon = B::Image("CoinIcon", &coins.GetObject(), {40.f, 40.f}, {-70.f, 0.f}, Color::White(), "Icon_Coin");
    panel->coinsCurrencyText = &B::Text("CoinText", &coins.GetObject(), {140.f, 44.f}, {20.f, 0.f}, "0", 28.f, kGold,
                                        engine::Alignment::MiddleLeft);
    engine::RectTransform& souls = B::Rect("Souls", barObject, {200.f, 50.f}, {150.f, 0.f});
    engine::Image& soulIcon = B::Image("SoulIcon", &souls.GetObject(), {40.f, 40.f}, {-70.f, 0.f}, Color::White(), "Icon_Soul");
    panel->soulsCurrencyText = &B::Text("SoulText", &souls.GetObject(), {140.f, 44.f}, {20.f, 0.f}, "0", 28.f,
                                        B::Hex("#B28DFF"), engine::Alignment::MiddleLeft);
    // The talent tokens held, between the two; shown once the talents are open.
    engine::RectTransform& tokens = B::Rect("TalentTokens", barObject, {100.f, 50.f}, {0.f, 0.f});
    engine::Image& tokenIcon = B::Image("TalentTokenIcon", &tokens.GetObject(), {32.f, 32.f}, {-30.f, 0.f}, Color::White(),
                                        "Icon_Reward_TalentToken");
    panel->talentTokensCurrencyText = &B::Text("TalentTokenText", &tokens.GetObject(), {64.f, 44.f}, {20.f, 0.f}, "0", 24.f,
                                               B::Hex("#26A69A"), engine::Alignment::MiddleLeft);
    panel->talentTokensCurrencyObject = &tokens.GetObject();
    // Inactive from the start, and the panel holds the object so that it can be switched on. The
    // group is 100 wide and fills exactly the gap between the coins, which end at -50, and the
    // souls, which begin at 50, so showing it moves nothing else.
    tokens.GetObject().SetActive(false);
    panel->coinsCurrencyObject = &coins.GetObject();
    panel->inGameCurrencyCanvas = persistent;
    panel->coinTemplateUI = kCoinIcon;
    // The panel's two diamond fields carry the talent token here: this one its template and
    // diamondUIIcon its icon in the bar. Keep them as a pair, so that what flies and where it
    // lands belong to the same currency.
    panel->diamondTemplateUI = kTalentTokenIcon;
    panel->coinUIIcon = &coinIcon.GetRectTransform();
    panel->diamondUIIcon = &tokenIcon.GetRectTransform();
    panel->soulUIIcon = &soulIcon.GetRectTransform();
    // The helper refers to the same panel through two fields, and both have to be changed together
    // if the panel is ever replaced.
    ui.currencyPanel = panel;
    ui.CurrencyPanelComponent = panel;

    engine::RectTransform& toast = B::Rect("InfoTextPopup", root, {500.f, 60.f}, {0.f, 120.f});
    auto* toastGroup = toast.GetObject().AddComponent<engine::CanvasGroup>();
    // Hidden through its alpha and not by deactivation, so the object and its popup component stay
    // active while nothing is shown. Raycasts are off as well, since an invisible box in the
    // middle of the screen would otherwise swallow presses.
    toastGroup->alpha = 0.f;
    toastGroup->blocksRaycasts = false;
    B::Image("Back", &toast.GetObject(), {500.f, 60.f}, {}, Color{0.f, 0.f, 0.f, 0.75f}).raycastTarget = false;
    // Drawn above the windows, whose buttons answer with it too.
    auto* toastLayer = toast.GetObject().AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so without this flag
    // the layer and order below would have no effect.
    toastLayer->overrideSorting = true;
    // On the interface's layer: on the default layer it fell under every page and window and
    // showed only where the main screen lets the battle through.
    toastLayer->sortingLayerName = "UI";
    // On the same layer the flying world coins use 50, so the message also stays above them.
    toastLayer->sortingOrder = 150;
    auto* popup = toast.GetObject().AddComponent<Code::UI::InfoTextPopup>();
    popup->canvasGroup = toastGroup;
    popup->infoText = &B::Text("Text", &toast.GetObject(), {480.f, 56.f}, {}, "", 26.f);

    // Has to run before the tutorial part further down, which reads ui.BottomPanelComponent to
    // tell the text placement where the tab bar is.
    BottomPanelLayout::Build(ui);
    // The battle's caption ("Stage ...", "Returning at ...") sits on the strip of battlefield
    // between the wave bar and the altar panel, on every page that shows a battle; presses go
    // through it.
    if (engine::Label* caption = ui.BattleText.Get()) {
        // The label already exists and is only restyled here, so its text and its parent stay as
        // they were. If the helper has no such label, the rest of the widgets are still built.
        engine::RectTransform& rect = engine::RectOf(caption->GetObject());
        rect.SetSizeDelta(kBattleCaptionSize);
        rect.SetAnchoredPosition({0.f, kBattleCaptionY});
        caption->fontSize = 34.f;
        caption->bold = true;
        caption->wordWrap = true;
        caption->raycastTarget = false;
    }

    engine::RectTransform& cpLine = B::Rect("CombatPowerLine", root, {300.f, 50.f}, {0.f, -140.f});
    // The whole line shares one group, so a single alpha value fades the number and the arrows
    // together.
    auto* cpGroup = cpLine.GetObject().AddComponent<engine::CanvasGroup>();
    cpGroup->blocksRaycasts = false;
    auto* line = cpLine.GetObject().AddComponent<Code::UI::CombatPowerFloatingInfoLine>();
    line->canvasGroup = cpGroup;
    line->text = &B::Text("Power", &cpLine.GetObject(), {200.f, 46.f}, {10.f, 0.f}, "", 32.f, kGold);
    // Both arrow texts stand at -110 and take turns there. Their box ends at -90, exactly where
    // the number's box begins, so a wider number box would overlap them.
    line->upArrows = &B::Text("Up", &cpLine.GetObject(), {40.f, 46.f}, {-110.f, 0.f}, "^^", 30.f, kGreen).GetObject();
    line->downArrows = &B::Text("Down", &cpLine.GetObject(), {40.f, 46.f}, {-110.f, 0.f}, "vv", 30.f, kRed).GetObject();

    // Everything for the tutorial depends on this canvas. Without it the hand and the text
    // placement are not created, and ui.TutorialHand keeps whatever it held.
    if (engine::Canvas* tutorial = ui.TutorialCanvas.Get()) {
        if (SceneObject* darken = ui.TutorialDarken.Get()) {
            engine::RectOf(*darken).Stretch();
            // The colour is set only on an image added here. A darkening object that already has
            // an image keeps that image and its colour, and either way it is stretched over its
            // parent.
            if (!darken->GetComponent<engine::Image>()) darken->AddComponent<engine::Image>()->color = Color{0.f, 0.f, 0.f, 0.55f};
        }
        // The step texts: the upper one above the item windows' cards, the lower one above the
        // altar window's button, the plain one in the middle; none of them takes a press.
        const std::pair<engine::Ref<engine::Label>*, float> texts[3] = {
            {&ui.TutorialText, 0.f}, {&ui.UpperTutorialText, 410.f}, {&ui.LowerTutorialText, -215.f}};
        for (const auto& [label, y] : texts) {
            engine::Label* text = label->Get();
            if (!text) continue;
            engine::RectTransform& rect = engine::RectOf(text->GetObject());
            rect.SetSizeDelta({500.f, 90.f});
            rect.SetAnchoredPosition({0.f, y});
            text->fontSize = 30.f;
            text->wordWrap = true;
            text->raycastTarget = false;
        }
        // The controller sits on a small object of its own, beside the picture and not above it in
        // the tree. Deactivating the picture therefore hides the hand without switching off the
        // component that has to bring it back.
        engine::RectTransform& handRoot = B::Rect("TutorialHand", &tutorial->GetObject(), {10.f, 10.f}, {});
        auto* hand = handRoot.GetObject().AddComponent<Code::UI::TutorialHandController>();
        engine::Image& handImage = B::Image("Hand", &tutorial->GetObject(), {70.f, 70.f}, {}, kGold, "Fx_Ring");
        handImage.raycastTarget = false;
        // The hand draws above the control a step lifts over the darkening, which would hide
        // it, and takes no press from it.
        auto* handLayer = handImage.GetObject().AddComponent<engine::Canvas>();
        handLayer->overrideSorting = true;
        handLayer->sortingLayerName = "TutorialHand";
        handLayer->sortingOrder = 301;
        handImage.GetObject().SetActive(false);
        hand->Hand = &handImage.GetRectTransform();
        hand->HandObject = &handImage.GetObject();
        // The helper gets the transform of the visible picture, not that of the controller's
        // object, so reading it gives the place where the hand is drawn.
        ui.TutorialHand = &handImage.GetTransform();
        // The three tutorial text slots: wrapped lines across the screen, the plain one just
        // above the tab bar. Each keeps clear of what its step lifts, of the tab bar and of the
        // open windows' texts, moving off its home place when it would cover them.
        const std::pair<engine::Label*, float> slots[] = {
            {ui.TutorialText.Get(), -322.f}, {ui.UpperTutorialText.Get(), 260.f}, {ui.LowerTutorialText.Get(), -300.f}};
        auto* placement = tutorial->GetObject().AddComponent<Code::UI::TutorialTextPlacement>();
        // The placement needs both obstacles, the windows' parent and the tab bar, to know what to
        // keep clear of. The tab bar is passed only if its component exists.
        placement->windows = ui.windowParent;
        if (engine::Component* bar = ui.BottomPanelComponent.Get()) placement->tabBar = &bar->GetTransform();
        // The index ties a label to its entries in lines and homes. A missing label is skipped
        // without closing the gap: if there is no upper text, entry 1 stays unset and the lower
        // text is still entry 2.
        for (size_t i = 0; i < 3; ++i) {
            const auto& [label, y] = slots[i];
            if (!label) continue;
            engine::RectTransform& rect = label->GetRectTransform();
            rect.SetSizeDelta({520.f, 110.f});
            rect.SetAnchoredPosition({0.f, y});
            label->fontSize = 26.f;
            // The steps break their own lines; a line too long for the screen steps down in
            // size rather than leaving one word on a line of its own.
            label->wordWrap = false;
            label->raycastTarget = false;
            Code::UI::FittedText::Attach(*label, 16.f);
            placement->lines[i] = label;
            // The same offset that was just given to the rectangle, so each text starts out at its
            // home place. Change both through the y in the slots table and they cannot drift
            // apart.
            placement->homes[i] = {0.f, y};
        }
    }
}

// Builds the whole page in one pass and returns its view; the view is a component of an object
// under the new canvas, so the scene holds it and the caller does not delete it. Parts are created
// before the fields that refer to them are set, and several later steps read fields filled
// earlier, so blocks cannot be reordered freely.
GameplayController* MainScreenLayout::BuildMainScreen() {
    engine::Canvas* canvas = &B::PageCanvas("MainScreenCanvas");
    SceneObject* canvasObject = &canvas->GetObject();
    // The scaler to adjust is looked up on the same object, so the page canvas has to come with a
    // CanvasScaler.
    canvasObject->AddComponent<Code::UI::UIDynamicScaler>()->scaler = canvasObject->GetComponent<engine::CanvasScaler>();

    SceneObject* viewObject = engine::CreateObject("GameplayView", canvasObject);
    // The view fills the canvas, so children anchored to its top or bottom follow the edges of the
    // canvas on any screen shape.
    engine::RectOf(*viewObject).Stretch();
    auto* view = viewObject->AddComponent<GameplayController>();
    view->summonCanvas = canvas;
    view->coinTemplate = kWorldCoin;
    view->coinIconTemplate = kCoinIcon;
    view->soulIconTemplate = kSoulIcon;
    // The camera is searched for once, during the build. It has to exist and carry the main tag by
    // then, otherwise the view's camera controller is left unset.
    if (SceneObject* camera = SceneObject::FindWithTag(engine::Camera::kMainTag))
        view->battleCameraController = camera->GetComponent<Code::Gameplay::BattleCameraController>();

    // Stage title and wave bar at the top.
    view->stageName = &B::Text("StageName", viewObject, {400.f, 40.f}, {0.f, -90.f}, "", 30.f, Color::White(),
                               engine::Alignment::MiddleCenter, kTop);
    engine::RectTransform& barRect = B::Rect("WaveProgressBar", viewObject, {420.f, 30.f}, {0.f, -130.f}, kTop);
    auto* bar = barRect.GetObject().AddComponent<WaveProgressBarUI>();
    // The track is 400 long and the dots stand 100 apart from -200 to 200, so the outer two sit on
    // its ends and the others divide it into quarters. A new track length needs new dot positions.
    bar->progressSlider = &B::Slider("Slider", &barRect.GetObject(), {400.f, 10.f}, {}, Color{0.f, 0.f, 0.f, 0.5f}, kGold, false);
    const float dotX[5] = {-200.f, -100.f, 0.f, 100.f, 200.f};
    const char* dotNames[5] = {"First", "LeftCenter", "Center", "RightCenter", "Last"};
    // Dots are pushed from left to right, and the lines after the loop pick the middle three by
    // index 1, 2 and 3. Adding or reordering dots shifts those picks. Each dot carries its gold
    // mark as an inactive child, so the bar starts with none lit.
    for (int i = 0; i < 5; ++i) {
        engine::Image& dot = B::Image(dotNames[i], &barRect.GetObject(), {26.f, 26.f}, {dotX[i], 0.f}, B::Hex("#555B70"));
        engine::Image& mark = B::Image("Lit", &dot.GetObject(), {18.f, 18.f}, {}, kGold);
        mark.GetObject().SetActive(false);
        bar->allDotObjects.push_back(&dot.GetObject());
    }
    bar->leftCenterObject = bar->allDotObjects[1];
    bar->centerObject = bar->allDotObjects[2];
    bar->rightCenterObject = bar->allDotObjects[3];
    // The two spacers have a rectangle but no graphic, so they occupy a place in the bar without
    // drawing anything.
    bar->null1Object = &B::Rect("Spacer1", &barRect.GetObject(), {1.f, 1.f}, {}).GetObject();
    bar->null2Object = &B::Rect("Spacer2", &barRect.GetObject(), {1.f, 1.f}, {}).GetObject();
    view->waveProgressBar = bar;

    // The battle speed toggle at the battle's upper right: 1x, 2x, 3x, one caption shown at a time.
    auto& speedButton = B::Button<engine::Button>("GameSpeed", viewObject, {64.f, 44.f}, {225.f, -195.f}, kCard, "", 22.f, kTop);
    auto* speed = speedButton.GetObject().AddComponent<GameSpeedController>();
    // Builds one caption over the full button face and returns a reference to its object. The
    // caption takes no presses, so they reach the button beneath it.
    const auto caption = [&](const char* name, const char* text) {
        engine::Label& label = B::Text(name, &speedButton.GetObject(), {64.f, 44.f}, {}, text, 22.f, kGold);
        label.raycastTarget = false;
        return label.GetObject().GetRef();
    };
    speed->normalIcon = caption("Normal", "1x");
    speed->fasterIcon = caption("Faster", "2x");
    speed->fastestIcon = caption("Fastest", "3x");
    // All three captions share one spot, so two are switched off to let only 1x show at the start.
    speed->fasterIcon->SetActive(false);
    speed->fastestIcon->SetActive(false);
    engine::Ref<GameSpeedController> speedRef(speed);
    // The listener holds a Ref and asks it for the controller at each press, so a press does
    // nothing once the Ref no longer yields one. A raw pointer captured here could not be checked
    // that way.
    speedButton.onClick.AddListener([speedRef] {
        if (GameSpeedController* toggle = speedRef.Get()) toggle->ToggleGameSpeed();
    });

    // The altar panel in the lower half, standing on the tab bar.
    engine::Image& panelBack =
        B::Image("AltarPanel", viewObject, {540.f, 470.f}, {0.f, 235.f + BottomPanelLayout::kHeight}, kPanel, "", kBottom);
    // The panel is 470 high and its centre lies 235 above the top of the tab bar, so its lower
    // edge rests on the bar. Its children count from that centre: the top is 235 and the bottom
    // -235, the figure the slot rows further down start from.
    SceneObject* panelObject = &panelBack.GetObject();
    auto* panel = panelObject->AddComponent<Code::UI::Panels::InventoryController>();
    view->inventoryController = panel;
    view->coinCurrencyText = &B::Text("CoinCount", panelObject, {160.f, 30.f}, {-180.f, 210.f}, "0", 22.f, kGold);
    view->soulCurrencyText = &B::Text("SoulCount", panelObject, {160.f, 30.f}, {180.f, 210.f}, "0", 22.f, B::Hex("#B28DFF"));
    // Invisible landing places for the flying coins and souls, set at the same positions as the
    // two icons below. Moving an icon means moving its target as well, or the two will no longer
    // coincide.
    engine::RectTransform& coinTarget = B::Rect("CoinTarget", panelObject, {30.f, 30.f}, {-240.f, 210.f});
    engine::RectTransform& soulTarget = B::Rect("SoulTarget", panelObject, {30.f, 30.f}, {120.f, 210.f});
    view->coinTemplateRect = &coinTarget;
    view->soulTemplateRect = &soulTarget;
    view->coinUIIcon = &B::Image("CoinIcon", panelObject, {28.f, 28.f}, {-240.f, 210.f}, Color::White(), "Icon_Coin").GetRectTransform();
    view->soulUIIcon = &B::Image("SoulIcon", panelObject, {28.f, 28.f}, {120.f, 210.f}, Color::White(), "Icon_Soul").GetRectTransform();
    panel->combatPowerText = &B::Text("CombatPower", panelObject, {200.f, 30.f}, {0.f, 210.f}, "0", 24.f, Color::White());

    // The altar: art, light ring, pattern, summoners, the summoned card and the summon button.
    engine::RectTransform& altarRoot = B::Rect("Altar", panelObject, {200.f, 200.f}, {0.f, 92.f});
    SceneObject* altar = &altarRoot.GetObject();
    auto* visuals = altar->AddComponent<AltarVisualsController>();
    engine::Image& base = B::Image("AltarBase", altar, {180.f, 70.f}, {0.f, -60.f}, Color::White(), "AltarBase_Stone");
    visuals->altarBaseImg = &base;
    visuals->altarBaseTransform = &base.GetRectTransform();
    // The light, the pattern and the shine are active but have an alpha of 0, so they are brought
    // out by raising their colour's alpha and not by activating them.
    panel->circularLight = &B::Image("CircularLight", altar, {120.f, 60.f}, {0.f, -50.f}, Color{1.f, 1.f, 1.f, 0.f}, "Fx_Ring");
    panel->altarPattern = &B::Image("AltarPattern", altar, {150.f, 150.f}, {0.f, -10.f}, Color{1.f, 1.f, 1.f, 0.f}, "Fx_Ring");
    panel->patternShine = &B::Image("PatternShine", altar, {110.f, 110.f}, {0.f, -10.f}, Color{1.f, 1.f, 1.f, 0.f}, "Fx_Ring");
    visuals->altarImg = &B::Image("AltarImage", altar, {130.f, 130.f}, {0.f, 0.f}, Color::White(), "Altar_Stone");
    view->altarVisualsController = visuals;
    // Sets the six summoners on a flattened ring around the altar, 60 degrees apart, 120 wide and
    // 55 high from a centre 10 below the middle. Number 0 stands at (120, -10), number 1 at about
    // (60, 38) and number 3 at (-120, -10). The animators are stored in this same order.
    for (int i = 0; i < 6; ++i) {
        const float angle = 3.14159265f * 2.f * static_cast<float>(i) / 6.f;
        engine::Image& summoner = B::Image("Summoner" + std::to_string(i), altar, {36.f, 36.f},
                                           {std::cos(angle) * 120.f, std::sin(angle) * 55.f - 10.f}, B::Hex("#9B59B6"));
        panel->summonerAnimators.push_back(summoner.GetObject().AddComponent<engine::Animator>());
    }
    panel->summonCastingVfx = &B::Image("CastingVfx", altar, {170.f, 170.f}, {0.f, 10.f}, B::Hex("#B28DFF", 0.35f), "Fx_Ring").GetObject();
    panel->summonCastingVfx->SetActive(false);
    panel->itemBgVfx = &B::Image("ItemBgVfx", altar, {130.f, 130.f}, {0.f, 100.f}, B::Hex("#FFE082", 0.5f), "Fx_Ring").GetObject();
    panel->itemBgVfx->SetActive(false);
    Code::UI::InventoryItemUI& summoned = ItemCard(altar, {110.f, 110.f}, {0.f, 0.f});
    // The card is hidden until there is an item to show, and the transparent button below is its
    // child, so it disappears with it.
    summoned.GetObject().SetActive(false);
    panel->summonedItem = &summoned;
    auto& openPanel = B::Button<GameActionButton>("OpenPanel", &summoned.GetObject(), {110.f, 110.f}, {}, Color{1.f, 1.f, 1.f, 0.f}, "");
    // A second condition besides the card being active: showing the card does not make it
    // pressable until the button is also made interactable.
    openPanel.interactable = false;
    panel->openPanelButton = &openPanel;
    panel->altarObject = altar;

    engine::RectTransform& summonRoot = B::Rect("SummonButtonRoot", panelObject, {210.f, 80.f}, {0.f, -52.f});
    auto& summon = B::Button<GameActionButton>("SummonButton", &summonRoot.GetObject(), {210.f, 80.f}, {}, B::Hex("#7D3CCB"), "");
    B::Text("Caption", &summon.GetObject(), {210.f, 40.f}, {0.f, 14.f}, "Summon", 30.f);
    B::Image("SoulIcon", &summon.GetObject(), {26.f, 26.f}, {-26.f, -20.f}, Color::White(), "Icon_Soul").raycastTarget = false;
    panel->soulCountText = &B::Text("SoulCount", &summon.GetObject(), {80.f, 28.f}, {18.f, -20.f}, "", 22.f);
    panel->summonButton = &summon;
    panel->summonButtonImage = summon.GetObject().GetComponent<engine::Image>();
    // Both object fields point at the root around the button, while summonButton is the button
    // inside it. Hiding the root through either field removes the button with its caption, icon
    // and price, and the two fields never refer to different objects.
    panel->summonButtonObject = &summonRoot.GetObject();
    panel->altarButton = &summonRoot.GetObject();
    panel->autoSummonSign = &B::Image("AutoSummonSign", panelObject, {230.f, 100.f}, {0.f, -52.f}, kGold, "Fx_Ring");
    // The ring shares the button's centre and reaches 10 units past it on every side, so it lies
    // over the whole button and would catch its presses if it took any.
    panel->autoSummonSign->raycastTarget = false;
    panel->autoSummonSign->GetObject().SetActive(false);
    panel->autoSummonsignColor = kGold;

    // The side buttons: altar level, auto-summon, idle reward, extra summon.
    engine::RectTransform& altarButtonRoot = B::Rect("AltarLevelRoot", panelObject, {130.f, 90.f}, {-190.f, 90.f});
    auto& altarButton = B::Button<GameActionButton>("AltarLevelButton", &altarButtonRoot.GetObject(), {130.f, 90.f}, {}, kBlue, "");
    view->summonPanelButton = &altarButton;
    // The view and the altar panel hold the same button, so a change made by one, such as locking
    // it, is seen by the other.
    panel->summonPanelButton = &altarButton;
    view->summonButtonText = &B::Text("Text", &altarButton.GetObject(), {130.f, 60.f}, {0.f, 8.f}, "", 20.f);
    view->summonButtonSlider = &B::Slider("UpgradeSlider", &altarButton.GetObject(), {110.f, 10.f}, {0.f, -32.f},
                                          Color{0.f, 0.f, 0.f, 0.5f}, kGreen, false);
    view->summonButtonSlider->GetObject().SetActive(false);
    view->upgradeAltarObject = &altarButtonRoot.GetObject();
    auto* look = altarButton.GetObject().AddComponent<Code::UI::AltarLevelButtonVisualController>();
    engine::Image& arrow = B::Image("Arrow", &altarButton.GetObject(), {26.f, 26.f}, {50.f, 40.f}, kGreen);
    arrow.raycastTarget = false;
    look->arrowImg = &arrow;
    // The hint that replaces the level text while the next level is affordable; it comes and
    // goes with the arrow.
    engine::Label& hint = B::Text("UpgradeText", &arrow.GetObject(), {130.f, 40.f}, {-50.f, -32.f}, "Upgrade!", 24.f, kGold);
    // As a child of the arrow the hint is placed relative to it: (50, 40) plus (-50, -32) gives
    // (0, 8), exactly where the level text stands in the button. Moving the arrow therefore needs
    // the opposite change in the hint's offset.
    hint.raycastTarget = false;
    look->slider = &view->summonButtonSlider->GetObject();
    look->notificationBadge = &B::Image("Badge", &altarButton.GetObject(), {18.f, 18.f}, {58.f, 38.f}, kRed).GetObject();
    look->notificationBadge->SetActive(false);
    // Reads the field the view was given above, so the level text has to be created before this
    // point. The slider handed over three lines earlier depends on the view in the same way.
    look->summonButtonText = view->summonButtonText;
    look->upgradeText = &hint;
    look->upgradeTextColor = kGold;
    view->altarLevelButtonVisualController = look;

    // While a button is locked its label keeps the upper half and the unlock condition sits under it.
    auto lockableButton = [&](const char* name, Vector2 position, Color color, const char* caption) -> GameActionButton& {
        auto& button = B::Button<GameActionButton>(name, panelObject, {130.f, 60.f}, position, color, "");
        B::Text("Caption", &button.GetObject(), {130.f, 28.f}, {0.f, 15.f}, caption, 24.f);
        return button;
    };
    auto lockCaption = [](SceneObject* lock) -> engine::Label& {
        // The text fills -29 to 1 in height and the button's caption 1 to 29, so they meet without
        // overlapping inside the 60 unit button. It belongs to the lock, so hiding the lock
        // removes the condition too.
        engine::Label& text = B::Text("LockText", lock, {126.f, 30.f}, {0.f, -14.f}, "", 12.f);
        text.wordWrap = true;
        return text;
    };
    auto& autoButton = lockableButton("AutoSummonButton", {190.f, 110.f}, kGreen, "Auto");
    view->autoSummonPanelButton = &autoButton;
    // The dark cover is as large as the button and starts out active, so the button looks locked
    // until the lock object is switched off. The idle reward button below follows the same
    // pattern.
    view->autoButtonLockObject = &B::Image("Lock", &autoButton.GetObject(), {130.f, 60.f}, {}, Color{0.f, 0.f, 0.f, 0.6f}).GetObject();
    view->autoButtonLockText = &lockCaption(view->autoButtonLockObject.Get());
    auto& idleButton = lockableButton("IdleRewardButton", {190.f, 40.f}, kGold, "Idle");
    view->idleRewardPanelButton = &idleButton;
    view->idleRewardLockObject = &B::Image("Lock", &idleButton.GetObject(), {130.f, 60.f}, {}, Color{0.f, 0.f, 0.f, 0.6f}).GetObject();
    view->idleRewardLockText = &lockCaption(view->idleRewardLockObject.Get());

    engine::RectTransform& extra = B::Rect("ExtraSummonPanel", panelObject, {130.f, 50.f}, {-190.f, 15.f});
    view->ExtraSummonPanel = &extra.GetObject();
    engine::Slider& extraSlider = B::Slider("ExtraSummonSlider", &extra.GetObject(), {80.f, 20.f}, {-20.f, 0.f}, B::Hex("#333A4D"),
                                            Color{0.f, 0.f, 0.f, 0.f}, true);
    view->ExtraSummonSlider = &extraSlider;
    // The handle's image is taken only if the slider was built with a handle; otherwise the view's
    // field stays unset.
    if (engine::RectTransform* handle = extraSlider.handleRect.Get()) view->ImgBtnHandle = handle->GetObject().GetComponent<engine::Image>();
    // A transparent button over the whole 130 by 50 panel, so the slider and the x3 label together
    // act as one control.
    view->BtnExtraSummon = &B::Button<GameActionButton>("BtnExtraSummon", &extra.GetObject(), {130.f, 50.f}, {}, Color{1.f, 1.f, 1.f, 0.f}, "");
    B::Text("Label", &extra.GetObject(), {50.f, 30.f}, {45.f, 0.f}, "x3", 20.f);
    // Deactivated last, after all parts are connected; the view can show the complete control by
    // activating this one object.
    extra.GetObject().SetActive(false);

    view->stageEndRewardRect = &B::Rect("StageEndReward", viewObject, {40.f, 40.f}, {0.f, 620.f}, kBottom);
    // The hero slots sit under the wave bar, clear of the ground the armies fight on.
    view->heroSlotsParent = &B::Rect("HeroSlots", viewObject, {400.f, 70.f}, {0.f, -190.f}, kTop).GetObject();
    // The controller is placed on the slots' parent first, because BuildHeroSlots takes both the
    // parent and the controller by reference and fills them together.
    view->heroSlotController = view->heroSlotsParent->AddComponent<Code::UI::Panels::HeroSlotController>();
    HeroPageLayout::BuildHeroSlots(*view->heroSlotsParent, *view->heroSlotController);

    // The thirteen equipment slots in two rows along the bottom edge of the panel.
    const ItemType order[13] = {ItemType::MeleeUnit,  ItemType::RangedUnit, ItemType::SupportUnit, ItemType::MagicUnit,
                                ItemType::MeleeGem,   ItemType::RangedGem,  ItemType::SupportGem,  ItemType::MagicGem,
                                ItemType::MeleeBuff,  ItemType::RangedBuff, ItemType::SupportBuff, ItemType::MagicBuff,
                                ItemType::Blessing};
    const float slotSize = 60.f;
    const float slotPitch = 66.f;
    // The -235 is the lower edge of the 470 unit panel, so the two numbers must change together.
    // With a margin of 6 and half a slot, the lower row is centred at -199 and the upper one at
    // -133. The upper row then ends at -103, just below the auto-summon ring at -102.
    const float lowerRowY = -235.f + 6.f + slotSize * 0.5f;
    for (int i = 0; i < 13; ++i) {
        // The first seven entries of the order form the upper row and the remaining six the lower
        // one, each centred by its own count. The upper row runs from -198 to 198 and the lower
        // from -165 to 165, so the lower slots stand under the gaps of the upper ones. The pitch
        // of 66 leaves 6 units between tiles.
        const int row = i < 7 ? 0 : 1;
        const int col = row == 0 ? i : i - 7;
        const int count = row == 0 ? 7 : 6;
        const float x = (static_cast<float>(col) - (count - 1) * 0.5f) * slotPitch;
        const float y = row == 0 ? lowerRowY + slotPitch : lowerRowY;
        const Vector2 size{slotSize, slotSize};
        // The object is named after the number of its item type and not after its place in the
        // row, so rearranging the order keeps each slot's name.
        engine::Image& bg = B::Image("Slot_" + std::to_string(static_cast<int>(order[i])), panelObject, size, {x, y},
                                     B::Hex("#3A4058"));
        SceneObject* slotObject = &bg.GetObject();
        auto* slot = slotObject->AddComponent<Code::UI::InventorySlotItemUI>();
        slot->bgImage = &bg;
        slot->bgIconImage = &B::Image("BgIcon", slotObject, {36.f, 36.f}, {}, B::Hex("#3A4058"), "Icon_Category_All");
        slot->bgIconImage->raycastTarget = false;
        engine::RectTransform& inventory = B::Rect("Inventory", slotObject, size, {});
        Code::UI::InventoryItemUI& card = ItemCard(&inventory.GetObject(), size - Vector2{4.f, 4.f}, {});
        slot->inventoryItemUI = &card;
        slot->inventoryItemInfoButton =
            &B::Button<GameActionButton>("InfoButton", &inventory.GetObject(), size, {}, Color{1.f, 1.f, 1.f, 0.f}, "");
        // The card and its button sit under one object that starts inactive. An empty slot thus
        // shows only its tile and cannot open item information, and filling it takes a single
        // switch.
        inventory.GetObject().SetActive(false);
        slot->inventoryObject = &inventory.GetObject();
        // A slot about to unlock: the mark along its top edge, the condition along its bottom edge.
        slot->lockedObject =
            &B::Text("Lock", slotObject, {slotSize, 16.f}, {0.f, slotSize * 0.5f - 9.f}, "LOCK", 13.f, B::Hex("#AAAAAA")).GetObject();
        slot->lockedIconObject = &B::Rect("LockedIcon", slotObject, {1.f, 1.f}, {}).GetObject();
        // The condition ("Beat " and a stage name) keeps to the tile's lower half: it wraps and
        // steps down in size rather than running out under the tile.
        engine::Label& unlock = B::Text("UnlockText", slotObject, {slotSize - 2.f, 34.f}, {0.f, -slotSize * 0.5f + 18.f}, "",
                                        10.f, B::Hex("#DDDDDD"));
        // The box spans -29 to 5 inside the tile, whose edges are at 30 and -30, while the lock
        // mark above it begins at 13. That leaves room for wrapped lines without touching the
        // mark.
        unlock.wordWrap = true;
        Code::UI::FittedText::Attach(unlock, 7.f);
        slot->unlockTextObject = &unlock.GetObject();
        slot->lockedText = &unlock;
        // Slots are stored by item type, so code that looks one up does not depend on where it is
        // drawn. Each type occurs once in the order; a repeated one would replace the slot stored
        // before it.
        panel->inventoryItemSlots[order[i]] = slot;
    }
    return view;
}

}  // namespace Code::StateManagement
