/*
 * Creates the dungeon pages, their two windows and the reward cell as object trees, and fills the
 * pointer fields of the views that run them. The two page functions build at once, each on a new
 * canvas, and return the view. Windows and the cell are only registered: a builder function is
 * stored under a path and fills the root object it is given. The windows keep the cell's path as a
 * plain string, so the cell has to be registered under that same constant. Within one parent the
 * order of creation matters, since later children are drawn over earlier ones.
 */
#include "src/screens/layout/DungeonLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/data/enums/DungeonType.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/layout/Palette.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/views/DungeonController.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/views/DungeonsSelectionController.h"
#include "src/screens/windows/DungeonEndWindowController.h"
#include "src/screens/windows/DungeonInfoWindowController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/items/RewardItemUI.h"

namespace Code::StateManagement {

using B = UiBuilder;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

const Color kPanel = B::Hex("#1E2230", 0.95f);  // the palette's panel, a little more opaque
const Color kCard = Palette::Card;
const Color kGold = Palette::Gold;
const Color kGreen = Palette::Green;
const Color kRed = Palette::Red;
const Color kBlue = Palette::Blue;
const Color kGrey = Palette::Grey;
// Anchor points, top centre and bottom centre. Offsets are counted from there with y upwards, so
// {0, -100} with kTop is 100 below the top edge.
const Vector2 kTop{0.5f, 1.f};
const Vector2 kBottom{0.5f, 0.f};

// A page canvas drawn by the interface camera, under the interface root's canvases.
SceneObject* PageCanvas(const char* name) {
    SceneObject* canvasObject = engine::CreateObject(name);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    // On the interface's layer, so that nothing of the battle world (health bars, pickups,
    // floating numbers) draws over the page or its windows.
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = 10;
    // If no object carries the camera tag, the page is still built, with no camera set on its
    // canvas.
    if (SceneObject* camera = SceneObject::FindWithTag(Code::Core::UIHelper::kUICameraTag))
        canvas->SetScreenSpaceCamera(camera->GetComponent<engine::Camera>());
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    return canvasObject;
}

// A row that centres the reward cells made under it.
SceneObject* RewardRow(SceneObject* parent, Vector2 size, Vector2 position, const char* name = "Rewards") {
    // At the reward cell's width of 90 and the spacing of 10, four cells take 390 of a 440-wide
    // row; a fifth would need 490.
    engine::RectTransform& row = B::Rect(name, parent, size, position);
    auto* layout = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10.f;
    layout->childAlignment = engine::Alignment::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return &row.GetObject();
}

// The tint of a dungeon card's picture. Talents has no case of its own and takes the default, as
// would a type added later.
Color LineColor(Code::Data::GameplayData::DungeonType type) {
    switch (type) {
        case Code::Data::GameplayData::DungeonType::Resources: return B::Hex("#8A6D1F");
        case Code::Data::GameplayData::DungeonType::Heroes: return B::Hex("#7A2E2E");
        default: return B::Hex("#2E4F7A");
    }
}

// Follows the same split as LineColor, with the default again serving Talents; a type with its own
// look needs a case in both.
const char* KeyIcon(Code::Data::GameplayData::DungeonType type) {
    switch (type) {
        case Code::Data::GameplayData::DungeonType::Resources: return "Icon_Reward_KeyGolden";
        case Code::Data::GameplayData::DungeonType::Heroes: return "Icon_Reward_KeyRed";
        default: return "Icon_Reward_KeyBlue";
    }
}

// One dungeon card inside its frame: picture, name and progress, keys, badge and lock.
Code::UI::DungeonItemUI& DungeonCard(SceneObject* frame, Code::Data::GameplayData::DungeonType type, const char* name) {
    // Must equal the size of the frame made in BuildSelectionPage, also 460 by 180: the layers
    // below are centred on the frame and do not stretch with it.
    const Vector2 size{460.f, 180.f};
    auto* card = frame->AddComponent<Code::UI::DungeonItemUI>();
    card->container = &engine::RectOf(*frame);
    // The name serves twice, as the shown title and as the end of the sprite name: "Heroes" gives
    // "DungeonWin_Heroes". Rewording a title therefore also changes which picture is looked up.
    engine::Image& bg = B::Image("DungeonBG", frame, size, {}, LineColor(type), std::string("DungeonWin_") + name);
    bg.preserveAspect = false;
    bg.raycastTarget = false;
    card->dungeonBG = &bg;
    auto& button = B::Button<GameActionButton>("Button", frame, size, {}, Color{1.f, 1.f, 1.f, 0.f}, "");
    card->gameActionButton = &button;

    // Progress and keys are children of the header, so one switch hides both. The name is put on
    // the frame and stays visible then.
    engine::RectTransform& header = B::Rect("Header", frame, size, {});
    SceneObject* headerObject = &header.GetObject();
    card->headerObject = headerObject;
    card->dungeonName = &B::Text("Name", frame, {300.f, 50.f}, {-70.f, 50.f}, name, 38.f, Color::White(),
                                 engine::Alignment::MiddleLeft);
    card->progressText = &B::Text("Progress", headerObject, {300.f, 36.f}, {-70.f, 0.f}, "", 24.f, kGold,
                                  engine::Alignment::MiddleLeft);
    engine::Image& keys = B::Image("Keys", headerObject, {130.f, 56.f}, {150.f, -50.f}, Color{0.f, 0.f, 0.f, 0.5f});
    keys.raycastTarget = false;
    B::Image("KeyIcon", &keys.GetObject(), {34.f, 34.f}, {-36.f, 0.f}, Color::White(), KeyIcon(type)).raycastTarget = false;
    card->dungeonCostText = &B::Text("Cost", &keys.GetObject(), {80.f, 50.f}, {22.f, 0.f}, "0/2", 28.f);
    engine::Image& badge = B::Image("Badge", frame, {26.f, 26.f}, {215.f, 75.f}, kRed);
    badge.raycastTarget = false;
    card->notificationBadge = &badge.GetObject();

    // Made last so that its shade covers the other parts of the card. Both lock labels are its
    // children and are hidden along with it below.
    engine::Image& lock = B::Image("Locked", frame, size, {}, Color{0.f, 0.f, 0.f, 0.65f});
    lock.raycastTarget = false;
    card->lockedState = &lock.GetObject();
    B::Text("LockMark", &lock.GetObject(), {200.f, 40.f}, {0.f, 10.f}, "LOCKED", 30.f, B::Hex("#AAAAAA"));
    card->unlockConditionText = &B::Text("UnlockCondition", &lock.GetObject(), {420.f, 40.f}, {0.f, -40.f}, "", 24.f);
    lock.GetObject().SetActive(false);
    return *card;
}


// The common frame of both windows: stretches the root, gives it a canvas of its own, dims what
// lies behind and returns the panel on which the caller puts the content. The dim image is made
// before the panel, or it would cover it; at 2000 by 2000 it reaches well past the 540 by 960
// screen.
SceneObject* WindowPanel(SceneObject& root, Vector2 size, Vector2 position) {
    engine::RectOf(root).Stretch();
    // The window takes its presses on a layer of its own, above the page under it.
    auto* layer = root.AddComponent<engine::Canvas>();
    // Without this a nested canvas keeps its parent's sorting. With it the window draws at order
    // 100, over the pages' 10.
    layer->overrideSorting = true;
    layer->sortingLayerName = "UI";
    layer->sortingOrder = 100;
    // A canvas needs a raycaster of its own for its graphics to receive presses; the page's does
    // not cover this one.
    root.AddComponent<engine::GraphicRaycaster>();
    B::Image("Dim", &root, {2000.f, 2000.f}, {}, Color{0.f, 0.f, 0.f, 0.6f});
    return &B::Image("Container", &root, size, position, kPanel).GetObject();
}

void BuildInfoWindow(SceneObject& root) {
    auto* view = root.AddComponent<DungeonInfoWindowController>();
    SceneObject* panel = WindowPanel(root, {480.f, 760.f}, {0.f, 20.f});
    view->dungeonName = &B::Text("Name", panel, {400.f, 50.f}, {0.f, 330.f}, "", 32.f, kGold);
    engine::Image& bg = B::Image("DungeonBG", panel, {420.f, 170.f}, {0.f, 200.f}, kCard);
    bg.raycastTarget = false;
    view->dungeonBG = &bg;
    engine::Image& keyImage = B::Image("KeyImage", panel, {40.f, 40.f}, {-50.f, 85.f}, Color::White(), "Icon_Reward_KeyGolden");
    keyImage.raycastTarget = false;
    view->dungeonKeyImage = &keyImage;
    view->dungeonRequirements = &B::Text("Requirement", panel, {140.f, 40.f}, {30.f, 85.f}, "", 28.f);
    // What each button pays, above the buttons: a win of the next dungeon, a sweep of the last cleared one.
    B::Text("RewardCaption", panel, {400.f, 30.f}, {0.f, 35.f}, "Enter and win", 24.f, B::Hex("#C8C8D0"));
    view->rewardItemParent = RewardRow(panel, {440.f, 100.f}, {0.f, -25.f});
    view->sweepRewardCaption =
        &B::Text("SweepRewardCaption", panel, {400.f, 30.f}, {0.f, -95.f}, "Sweep", 24.f, B::Hex("#C8C8D0")).GetObject();
    view->sweepRewardItemParent = RewardRow(panel, {440.f, 100.f}, {0.f, -155.f}, "SweepRewards");
    view->rewardItemTemplate = DungeonLayout::kRewardItem;
    // The two buttons are 190 wide and centred 110 either side of the middle, which leaves 30
    // between them.
    auto& sweep = B::Button<WindowActionButton>("Sweep", panel, {190.f, 76.f}, {-110.f, -295.f}, kBlue, "Sweep", 30.f);
    view->sweepButton = &sweep;
    auto& open = B::Button<WindowActionButton>("Enter", panel, {190.f, 76.f}, {110.f, -295.f}, kGreen, "Enter", 30.f);
    view->openButton = &open;
    view->enterButtonRect = &open.GetRectTransform();
    // The panel reaches 240 and 380 from its centre, so the button's centre lies 25 in from the
    // top right corner on both axes.
    B::CloseButton(*view, panel, {215.f, 355.f});
}

// The win and lose panels have the same size and lie on top of each other, and both are left
// active here: showing only one of them is up to the controller. The three buttons sit beside them
// on the outer panel, so hiding either result does not hide the buttons.
void BuildEndWindow(SceneObject& root) {
    auto* view = root.AddComponent<DungeonEndWindowController>();
    SceneObject* panel = WindowPanel(root, {480.f, 620.f}, {0.f, 20.f});

    engine::RectTransform& win = B::Rect("PanelWin", panel, {480.f, 620.f}, {});
    view->PanelWin = &win.GetObject();
    engine::Image& winBg = B::Image("WinBg", &win.GetObject(), {440.f, 220.f}, {0.f, 165.f}, B::Hex("#3B4A2E"));
    winBg.raycastTarget = false;
    view->WinBg = &winBg;
    // The title's text sets its own large size; the label is drawn smaller to fit the picture.
    engine::Label& title = B::Text("DungeonText", &win.GetObject(), {730.f, 280.f}, {0.f, 165.f}, "", 30.f, kGold);
    // The scale brings the 730 by 280 box down to 438 by 168, inside the 440 by 220 picture.
    title.GetObject().GetTransform().SetLocalScale({0.6f, 0.6f, 1.f});
    view->dungeonText = &title;
    B::Text("RewardCaption", &win.GetObject(), {300.f, 30.f}, {0.f, 25.f}, "You got", 24.f, B::Hex("#C8C8D0"));
    view->rewardItemParent = RewardRow(&win.GetObject(), {440.f, 100.f}, {0.f, -45.f});
    view->rewardItemTemplate = DungeonLayout::kRewardItem;

    engine::RectTransform& lose = B::Rect("PanelLose", panel, {480.f, 620.f}, {});
    view->PanelLose = &lose.GetObject();
    engine::Image& loseBg = B::Image("LoseBg", &lose.GetObject(), {440.f, 220.f}, {0.f, 165.f}, B::Hex("#4A2E2E"));
    loseBg.raycastTarget = false;
    view->LoseBg = &loseBg;
    B::Text("Defeat", &lose.GetObject(), {440.f, 80.f}, {0.f, 165.f}, "Defeat", 60.f, kRed);
    view->TxtUpgrade = &B::Text("TxtUpgrade", &lose.GetObject(), {440.f, 40.f}, {0.f, 0.f}, "Upgrade your units to win", 26.f);

    auto& next = B::Button<WindowActionButton>("Continue", panel, {300.f, 70.f}, {0.f, -140.f}, kGreen, "Continue", 30.f);
    view->ContinueButtons.push_back(engine::Ref<WindowActionButton>(&next));
    auto& again = B::Button<WindowActionButton>("TryAgain", panel, {200.f, 70.f}, {-110.f, -235.f}, kBlue, "Try again", 26.f);
    view->BtnTryAgain = &again;
    auto& upgrade = B::Button<WindowActionButton>("Upgrade", panel, {200.f, 70.f}, {110.f, -235.f}, B::Hex("#7D3CCB"), "Upgrade", 26.f);
    view->BtnUpgrade = &upgrade;
}

// One cell with two looks, an icon look and a hero look, each under an object of its own. It
// starts with the icon look on and the hero look off, so switching means setting both objects.
void BuildRewardItem(SceneObject& root) {
    engine::RectTransform& rect = engine::RectOf(root);
    rect.SetSizeDelta({90.f, 90.f});
    auto* cell = root.AddComponent<Code::UI::RewardItemUI>();
    engine::Image& bg = B::Image("Bg", &root, {90.f, 90.f}, {}, Color::White());
    bg.raycastTarget = false;
    cell->ImgBg = &bg;
    engine::RectTransform& iconObject = B::Rect("RewardIconObject", &root, {90.f, 90.f}, {});
    cell->rewardIconObject = &iconObject.GetObject();
    engine::Image& icon = B::Image("Icon", &iconObject.GetObject(), {56.f, 56.f}, {0.f, 8.f}, Color::White(), "Icon_Coin");
    icon.raycastTarget = false;
    cell->rewardIcon = &icon;
    engine::RectTransform& heroObject = B::Rect("HeroIconObject", &root, {90.f, 90.f}, {});
    cell->heroIconObject = &heroObject.GetObject();
    cell->heroCardImage = &B::Image("HeroCard", &heroObject.GetObject(), {70.f, 84.f}, {}, kBlue);
    cell->heroIcon = &B::Image("HeroIcon", &heroObject.GetObject(), {56.f, 56.f}, {}, Color::White());
    heroObject.GetObject().SetActive(false);
    // A child of the root and made last: the count shows over whichever look is on.
    cell->rewardCount = &B::Text("Count", &root, {90.f, 28.f}, {0.f, -30.f}, "0", 22.f);
}

}  // namespace

// Only stores the builders; no window or cell is created here. A second call finds all three paths
// taken and changes nothing.
void DungeonLayout::RegisterTemplates() {
    auto add = [](const std::string& path, engine::Templates::Builder builder) {
        if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
    };
    add("UI/Windows/win_DungeonInfo", &BuildInfoWindow);
    add("UI/Windows/win_DungeonEnd", &BuildEndWindow);
    add(kRewardItem, &BuildRewardItem);
}

DungeonsSelectionController* DungeonLayout::BuildSelectionPage() {
    SceneObject* canvas = PageCanvas("DungeonsSelectionCanvas");
    SceneObject* viewObject = engine::CreateObject("DungeonsSelectionView", canvas);
    engine::RectOf(*viewObject).Stretch();
    B::Image("Backdrop", viewObject, {}, {}, B::Hex("#141722")).GetRectTransform().Stretch();
    auto* view = viewObject->AddComponent<DungeonsSelectionController>();
    B::Text("Title", viewObject, {400.f, 50.f}, {0.f, -100.f}, "Dungeons", 40.f, kGold, engine::Alignment::MiddleCenter, kTop);
    engine::Label& timer = B::Text("Timer", viewObject, {500.f, 36.f}, {0.f, -145.f}, "", 22.f, Color::White(),
                                   engine::Alignment::MiddleCenter, kTop);
    view->timerText = &timer;

    using Code::Data::GameplayData::DungeonType;
    // The offsets are the frame centres below the top edge. Steps of 200 leave 20 between cards
    // 180 high, and the last card ends at 680 + 90 = 770, above the bottom bar, which begins at
    // 960 - 96 = 864.
    const struct {
        DungeonType type;
        const char* name;
        float y;
    } lines[3] = {{DungeonType::Resources, "Resources", -280.f}, {DungeonType::Heroes, "Heroes", -480.f},
                  {DungeonType::Talents, "Talents", -680.f}};
    for (const auto& line : lines) {
        engine::RectTransform& frame = B::Rect(std::string("Frame_") + line.name, viewObject, {460.f, 180.f}, {0.f, line.y}, kTop);
        // Filled in the order of the array: Resources, Heroes, Talents. Reordering the array
        // changes the indexes as well as the screen.
        view->framesRts.push_back(engine::Ref<engine::RectTransform>(&frame));
        Code::UI::DungeonItemUI& card = DungeonCard(&frame.GetObject(), line.type, line.name);
        if (line.type == DungeonType::Resources) {
            view->resourceDungeonItem = &card;
            view->resourcesRect = &frame;
        } else if (line.type == DungeonType::Heroes) {
            view->heroDungeonItem = &card;
            view->heroesRect = &frame;
        } else {
            // No separate rect is stored for Talents; its frame is in framesRts and in the card's
            // container.
            view->talentDungeonItem = &card;
        }
    }
    return view;
}

// Has no backdrop, unlike the selection page, so the battlefield behind the canvas stays in view.
DungeonController* DungeonLayout::BuildDungeonPage() {
    SceneObject* canvas = PageCanvas("DungeonCanvas");
    SceneObject* viewObject = engine::CreateObject("DungeonView", canvas);
    engine::RectOf(*viewObject).Stretch();
    auto* view = viewObject->AddComponent<DungeonController>();
    view->stageName = &B::Text("StageName", viewObject, {460.f, 44.f}, {0.f, -95.f}, "", 30.f, Color::White(),
                               engine::Alignment::MiddleCenter, kTop);
    view->combatPowerText = &B::Text("CombatPower", viewObject, {300.f, 36.f}, {0.f, -135.f}, "", 26.f, kGold,
                                     engine::Alignment::MiddleCenter, kTop);
    auto& leave = B::Button<GameActionButton>("Leave", viewObject, {200.f, 70.f}, {0.f, 80.f}, kRed, "Leave", 30.f, kBottom);
    // The leave button starts out of use in two ways: alpha 0 hides it, and interactable false
    // makes it ignore presses. Whoever shows it must undo both.
    auto* group = leave.GetObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    leave.interactable = false;
    view->leaveButton = &leave;
    view->leaveButtonCg = group;
    return view;
}

}  // namespace Code::StateManagement
