/*
 * Builds the main screen's pop-up windows and their list rows as scene objects in code, and
 * registers a builder for each under a template path. A builder fills the root object it is given:
 * it adds the controller or row component, creates images, labels, buttons and sliders beneath it,
 * and stores pointers to them in the component's fields. Labels created with empty text are
 * placeholders for values that arrive at run time. Windows with lists also receive the path of a
 * row template and the transform that will hold the rows, so both templates have to be registered
 * before such a window fills its list.
 */
#include "src/screens/layout/MainScreenWindows.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/layout/MainScreenLayout.h"
#include "src/screens/layout/Palette.h"
#include "src/screens/layout/UiBuilder.h"
#include "src/screens/windows/AutoSummonItemUI.h"
#include "src/widgets/FittedText.h"
#include "src/screens/windows/AutoSummonWindowStateController.h"
#include "src/screens/windows/IdleRewardWindowStateController.h"
#include "src/screens/windows/InventoryItemInfoWindowStateController.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"
#include "src/screens/windows/UnlockWindowStateController.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/items/IdleRewardDisplay.h"
#include "src/widgets/items/IdleRuleDisplay.h"
#include "src/widgets/items/SummonProbabilityItemUI.h"

namespace Code::StateManagement {

using B = UiBuilder;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

// A window's dimmed backdrop, its panel with a title and the X button; returns the panel.
engine::Image& Frame(SceneObject& root, BaseWindowStateController& view, Vector2 size, const char* title) {
    // The root covers its whole parent, which lets the dim stretch over the full area while the
    // panel keeps its fixed size at the centre.
    engine::RectOf(root).Stretch();
    // Created before the panel, so it lies beneath it. Siblings are drawn in creation order, and
    // the layouts below rely on this wherever elements overlap.
    B::Image("Dim", &root, {}, {}, Color{0.f, 0.f, 0.f, 0.6f}).GetRectTransform().Stretch();
    engine::Image& panel = B::Image("Container", &root, size, {0.f, 0.f}, Palette::Panel);
    // Title and close button share one line, 40 units below the panel's top edge. For a 500 x 820
    // panel that is y = 370, with a title 360 wide and the button at x = 210. A null title leaves
    // the line free for the caller's own label.
    if (title) B::Text("Title", &panel.GetObject(), {size.x - 140.f, 50.f}, {0.f, size.y * 0.5f - 40.f}, title, 32.f, Palette::Gold);
    UiBuilder::CloseButton(view, &panel.GetObject(), {size.x * 0.5f - 40.f, size.y * 0.5f - 40.f});
    return panel;
}

// A parent whose children stack from the top down.
engine::Transform& RowList(SceneObject* parent, Vector2 size, Vector2 position, float spacing) {
    // Rows keep the size their own template gives them, because neither direction is
    // force-expanded. The list neither scrolls nor clips here, so the caller has to choose a
    // height that holds all rows plus the gaps between them.
    engine::RectTransform& list = B::Rect("Rows", parent, size, position);
    auto* layout = list.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::Alignment::UpperCenter;
    return list.GetTransform();
}

// Passes no title to the frame, since the item's name takes that line. The name spans x from -175
// to 145 at y = 160, and the close button is centred at x = 195 on the same height.
void BuildEquippedItemWindow(SceneObject& root) {
    auto* view = root.AddComponent<InventoryItemInfoWindowStateController>();
    engine::Image& panel = Frame(root, *view, {470.f, 400.f}, nullptr);
    view->Container = &panel.GetRectTransform();
    // Between the window's left edge and its close button, whatever the card's name: a long
    // one wraps onto a second line and steps down in size.
    engine::Label& name = B::Text("ItemName", &panel.GetObject(), {320.f, 60.f}, {-15.f, 160.f}, "", 32.f, Palette::Gold);
    name.wordWrap = true;
    Code::UI::FittedText::Attach(name, 18.f);
    view->itemName = &name;
    view->itemInfoUI = &MainScreenLayout::InfoCard(&panel.GetObject(), {0.f, -30.f});
}

// One rarity's line in the altar window: the current chance, an arrow and the chance at the next
// level. The root itself is the row, and its fixed 440 x 50 size is what the list's layout group
// stacks.
void BuildSummonProbabilityRow(SceneObject& root) {
    engine::RectTransform& rect = engine::RectOf(root);
    rect.SetSizeDelta({440.f, 50.f});
    auto* row = root.AddComponent<Code::UI::SummonProbabilityItemUI>();
    // The frame is a full rectangle, not an outline. The background on top is 6 units smaller in
    // both directions, so 3 units of the frame's colour remain visible on each side.
    row->ImgFrame = &B::Image("Frame", &root, {440.f, 50.f}, {}, Color::White());
    row->ImgBg = &B::Image("Background", &root, {434.f, 44.f}, {}, Palette::Card);
    // The full-level wash lies under the texts, so a row at the top level still reads.
    row->ImgCompleteFill = &B::Image("CompleteFill", &root, {434.f, 44.f}, {}, Color{1.f, 1.f, 1.f, 0.15f});
    // Centred at -214 and 6 wide, the strip starts at -217, exactly the background's left edge.
    // Changing the background's width means moving the strip with it.
    row->ImgDecoration = &B::Image("Decoration", &root, {6.f, 44.f}, {-214.f, 0.f}, Color::White());
    row->ImgAltarIcon = &B::Image("AltarIcon", &root, {36.f, 36.f}, {-185.f, 0.f}, Color::White());
    row->probabilityNameText = &B::Text("Rarity", &root, {150.f, 40.f}, {-80.f, 0.f}, "", 22.f, Color::White(),
                                        engine::Alignment::MiddleLeft);
    row->currentProbabilityText = &B::Text("Current", &root, {90.f, 40.f}, {60.f, 0.f}, "", 22.f);
    // A small arrow: a shaft with its head.
    row->ImgArrowBg = &B::Image("ArrowShaft", &root, {22.f, 4.f}, {118.f, 0.f}, Color::White());
    // A child of the shaft, so it moves and hides together with it. The offset of 11 is half the
    // shaft's 22 units and puts the head on the shaft's right end.
    row->ImgArrow = &B::Image("ArrowHead", &row->ImgArrowBg->GetObject(), {9.f, 9.f}, {11.f, 0.f}, Color::White());
    engine::Label& next = B::Text("Next", &root, {90.f, 40.f}, {175.f, 0.f}, "", 22.f, Palette::Green);
    row->nextProbabilityText = &next;
    // The same label is kept twice: the component for its text, and its object so that it can be
    // switched off as a whole.
    row->nextProbabilityTextObject = &next.GetObject();
    // A thin bar along the row's bottom edge, unlike the full-level wash, which covers the whole
    // background.
    row->ImgPartialFill = &B::Image("PartialFill", &root, {434.f, 3.f}, {0.f, -21.f}, Color::White());
    // These images are decoration only. With raycasts off they don't catch the pointer ahead of
    // whatever should receive it.
    for (engine::Image* image : {row->ImgFrame.Get(), row->ImgBg.Get(), row->ImgDecoration.Get(), row->ImgAltarIcon.Get(),
                                 row->ImgArrowBg.Get(), row->ImgArrow.Get(), row->ImgPartialFill.Get(), row->ImgCompleteFill.Get()})
        image->raycastTarget = false;
}

// The altar's upgrade window: level line, list of chances, description, and at the bottom either
// the upgrade button or the running timer. The controller gets a reference to each part that
// changes with the state.
void BuildAltarUpgradeWindow(SceneObject& root) {
    auto* view = root.AddComponent<SummonUpgradeWindowStateController>();
    engine::Image& panel = Frame(root, *view, {500.f, 820.f}, "Altar");
    SceneObject* box = &panel.GetObject();
    B::Text("Level", box, {200.f, 30.f}, {0.f, 330.f}, "Level", 20.f, Palette::Muted);
    // The current level, the arrow and the next level in a row that stays centred: at the top
    // level the arrow and the next level are hidden and "MAX" stands in the middle alone.
    engine::RectTransform& levels = B::Rect("Levels", box, {300.f, 50.f}, {0.f, 290.f});
    // The group places the children, which is why they are created with empty positions. Their
    // widths stay as built: 120 + 60 + 120 fills the 300-unit row exactly, and a label left alone
    // is centred in it.
    auto* levelRow = levels.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    levelRow->childAlignment = engine::Alignment::MiddleCenter;
    levelRow->childControlWidth = false;
    levelRow->childControlHeight = false;
    levelRow->childForceExpandWidth = false;
    levelRow->childForceExpandHeight = false;
    SceneObject* row = &levels.GetObject();
    view->currentLevelText = &B::Text("CurrentLevel", row, {120.f, 50.f}, {}, "", 40.f);
    view->arrowObject = &B::Text("Arrow", row, {60.f, 50.f}, {}, ">>", 32.f, Palette::Green).GetObject();
    engine::Label& next = B::Text("NextLevel", row, {120.f, 50.f}, {}, "", 40.f, Palette::Green);
    view->nextLevelText = &next;
    view->nextLevelTextObject = &next.GetObject();
    view->summonItemTemplate = MainScreenWindows::kSummonProbabilityRow;
    // Eight rows of 50 with seven gaps of 5 take 435 of the 440 units. A taller row or a wider gap
    // needs a taller list, or the last row runs into the description.
    view->summonItemParent = &RowList(box, {440.f, 440.f}, {0.f, 20.f}, 5.f);
    engine::Label& description = B::Text("Description", box, {440.f, 60.f}, {0.f, -240.f}, "", 20.f, Palette::Muted);
    description.wordWrap = true;
    view->descriptionText = &description;

    // Built with an empty caption because the button carries its own labels: "Upgrade" with a cost
    // line, or "Max level". They overlap in the middle of the button, so the view holds an object
    // for each and can show one set at a time.
    auto& upgrade = B::Button<WindowActionButton>("UpgradeButton", box, {260.f, 80.f}, {0.f, -330.f}, Palette::Green, "");
    view->upgradeButton = &upgrade;
    view->upgradeButtonObject = &upgrade.GetObject();
    view->upgradeButtonTextObject = &B::Text("Caption", &upgrade.GetObject(), {240.f, 36.f}, {0.f, 16.f}, "Upgrade", 28.f).GetObject();
    // Groups the coin and the price, so that one object switches the whole cost line on or off.
    engine::RectTransform& cost = B::Rect("Cost", &upgrade.GetObject(), {240.f, 30.f}, {0.f, -18.f});
    view->upgradeCostObject = &cost.GetObject();
    // The coin lies on top of the button; with raycasts off it doesn't take the press away from
    // it.
    B::Image("Coin", &cost.GetObject(), {24.f, 24.f}, {-40.f, 0.f}, Color::White(), "Icon_Coin").raycastTarget = false;
    view->upgradeValueText = &B::Text("Price", &cost.GetObject(), {120.f, 30.f}, {20.f, 0.f}, "", 22.f);
    view->maxLevelButtonTextObject = &B::Text("MaxCaption", &upgrade.GetObject(), {240.f, 40.f}, {}, "Max level", 28.f).GetObject();

    // Sits at the same centre as the upgrade button, so the two are alternatives. The remaining
    // time is a child of the slider and appears and disappears with it.
    engine::Slider& timer = B::Slider("UpgradeTimer", box, {300.f, 26.f}, {0.f, -330.f}, B::Hex("#333A4D"), Palette::Green, false);
    view->upgradeTimerSlider = &timer;
    view->timeRemainingText = &B::Text("TimeRemaining", &timer.GetObject(), {300.f, 30.f}, {0.f, 34.f}, "", 22.f);
    // The window starts in its idle state, with the button visible. The references stored above
    // stay valid while the object is inactive.
    timer.GetObject().SetActive(false);
}

void BuildAutoSummonRow(SceneObject& root) {
    // Eight rarities' rows and their gaps fit the window's list (8 x 50 + 7 x 6 of 460), so the
    // status line under the list stays clear of the last row.
    engine::RectOf(root).SetSizeDelta({440.f, 50.f});
    // Columns from left to right: colour strip, altar, rarity, chance and keep switch. The
    // component holds the references through which a row is later filled with its rarity.
    auto* row = root.AddComponent<Code::UI::AutoSummonItemUI>();
    row->ImgFrame = &B::Image("Frame", &root, {440.f, 50.f}, {}, Color::White());
    row->ImgBg = &B::Image("Background", &root, {434.f, 44.f}, {}, Palette::Card);
    row->ImgDecoration = &B::Image("Decoration", &root, {6.f, 44.f}, {-214.f, 0.f}, Color::White());
    row->ImgAltar = &B::Image("Altar", &root, {34.f, 34.f}, {-185.f, 0.f}, Color::White());
    row->TxtRarity = &B::Text("Rarity", &root, {150.f, 40.f}, {-80.f, 0.f}, "", 22.f, Color::White(), engine::Alignment::MiddleLeft);
    row->TxtProbability = &B::Text("Chance", &root, {90.f, 40.f}, {55.f, 0.f}, "", 22.f, Palette::Muted);
    // The slider only draws the switch. The transparent button below has the same centre, is
    // larger and is created later, so it covers the slider and receives the press.
    engine::Slider& keep = B::Slider("Keep", &root, {70.f, 22.f}, {160.f, 0.f}, B::Hex("#333A4D"), Color::White(), true);
    row->SelectedSlider = &keep;
    // The slider may come without a fill or a handle rect. In that case the matching image
    // reference stays unset, and code that colours the switch has to allow for it.
    if (engine::RectTransform* fill = keep.fillRect.Get()) row->ImgFill = fill->GetObject().GetComponent<engine::Image>();
    if (engine::RectTransform* handle = keep.handleRect.Get()) row->ImgBtnHandle = handle->GetObject().GetComponent<engine::Image>();
    // The press lands on the whole switch area.
    row->toggleButton = &B::Button<WindowActionButton>("Toggle", &root, {120.f, 50.f}, {160.f, 0.f}, Color{1.f, 1.f, 1.f, 0.f}, "");
    for (engine::Image* image : {row->ImgFrame.Get(), row->ImgBg.Get(), row->ImgDecoration.Get(), row->ImgAltar.Get()})
        image->raycastTarget = false;
}

// The window where the player picks the rarities to keep and starts or stops automatic summoning.
void BuildAutoSummonWindow(SceneObject& root) {
    auto* view = root.AddComponent<AutoSummonWindowStateController>();
    engine::Image& panel = Frame(root, *view, {500.f, 720.f}, "Auto Summon");
    SceneObject* box = &panel.GetObject();
    B::Text("Keep", box, {440.f, 30.f}, {0.f, 270.f}, "Keep cards of these rarities; the rest are sold", 16.f, Palette::Muted);
    view->autoSummonItemTemplate = MainScreenWindows::kAutoSummonRow;
    // The list reaches from y = 250 down to -210, and the status line starts at -212. Height,
    // position and the 6-unit gap therefore have to be changed together.
    view->parent = &RowList(box, {440.f, 460.f}, {0.f, 20.f}, 6.f);
    view->TxtAutoSummonState = &B::Text("State", box, {440.f, 36.f}, {0.f, -230.f}, "", 22.f, Palette::Gold);
    // Start and Stop occupy the same place, with Stop on top because it is created second. Both
    // are active as built; the view holds both so that it can show the one that fits the state.
    view->startButton = &B::Button<WindowActionButton>("Start", box, {240.f, 80.f}, {0.f, -300.f}, Palette::Green, "Start", 30.f);
    view->stopButton = &B::Button<WindowActionButton>("Stop", box, {240.f, 80.f}, {0.f, -300.f}, Palette::Red, "Stop", 30.f);
}

// One income kind of the idle reward window: its rate and its pending amount.
void IdleKind(SceneObject* box, float y, const char* name, const char* sprite, engine::Ref<Code::UI::IdleRuleDisplay>& rule,
              engine::Ref<SceneObject>& ruleObject, engine::Ref<Code::UI::IdleRewardDisplay>& amount,
              engine::Ref<SceneObject>& amountObject, engine::Ref<engine::RectTransform>* icon) {
    // The references are the view's own fields, passed in so that this function fills them
    // directly. The name keeps the objects of the four kinds apart: "Coin" gives "CoinRule" and
    // "CoinAmount".
    engine::Image& rowBack = B::Image(std::string(name) + "Rule", box, {440.f, 60.f}, {0.f, y}, Palette::Card);
    rowBack.raycastTarget = false;
    auto* ruleView = rowBack.GetObject().AddComponent<Code::UI::IdleRuleDisplay>();
    engine::Image& image = B::Image("Icon", &rowBack.GetObject(), {40.f, 40.f}, {-185.f, 0.f}, Color::White(), sprite);
    image.raycastTarget = false;
    ruleView->Icon = &image;
    ruleView->RuleText = &B::Text("Rule", &rowBack.GetObject(), {160.f, 40.f}, {-60.f, 0.f}, "", 22.f, Palette::Muted,
                                  engine::Alignment::MiddleLeft);
    rule = ruleView;
    ruleObject = &rowBack.GetObject();
    // A sibling of the rule's row, not its child, although it lies over the row's right part. Rate
    // and amount can thus be hidden independently, and the amount has to be created after the row
    // to be drawn above it.
    engine::RectTransform& amountRect = B::Rect(std::string(name) + "Amount", box, {180.f, 60.f}, {120.f, y});
    auto* amountView = amountRect.GetObject().AddComponent<Code::UI::IdleRewardDisplay>();
    amountView->AmountText = &B::Text("Amount", &amountRect.GetObject(), {150.f, 44.f}, {10.f, 0.f}, "0", 30.f, Palette::Gold,
                                      engine::Alignment::MiddleRight);
    amount = amountView;
    amountObject = &amountRect.GetObject();
    // Null is allowed and means that the caller has no use for the icon's position.
    if (icon) *icon = &image.GetRectTransform();
}

// The unlock announcement: a header, the padlock over the content's icon, its name and the
// button that leads to it. No X: the content is taken through the button.
void BuildUnlockWindow(SceneObject& root) {
    using Code::Managers::UnlockMetaFeature;
    // Stretches the root and adds its own backdrop, because the shared frame would also add a
    // close button.
    engine::RectOf(root).Stretch();
    auto* view = root.AddComponent<UnlockWindowStateController>();
    B::Image("Dim", &root, {}, {}, Color{0.f, 0.f, 0.f, 0.7f}).GetRectTransform().Stretch();
    engine::Image& panel = B::Image("Container", &root, {460.f, 560.f}, {0.f, 40.f}, Palette::Panel);
    SceneObject* box = &panel.GetObject();
    view->headerText = &B::Text("Header", box, {400.f, 56.f}, {0.f, 225.f}, "NEW CONTENT", 38.f, Palette::Gold);
    engine::Image& icon = B::Image("UnlockedIcon", box, {150.f, 150.f}, {0.f, 40.f}, Color{0.45f, 0.45f, 0.5f, 0.6f},
                                   "Icon_Category_All");
    icon.raycastTarget = false;
    view->unlockedIcon = &icon;
    // Shares its centre with the content's icon and is created later, so the padlock covers it.
    // Body and head sit under one object, which lets the lock be hidden as a whole while each part
    // can still be moved alone.
    engine::RectTransform& lock = B::Rect("Lock", box, {90.f, 110.f}, {0.f, 40.f});
    view->lockIcon = &lock.GetObject();
    engine::Image& body = B::Image("LockBody", &lock.GetObject(), {84.f, 64.f}, {0.f, -20.f}, B::Hex("#C9A227"));
    // The body's top edge is at 12 and the head's lower edge at 7, so the two overlap by 5 units
    // and leave no gap.
    engine::Image& head = B::Image("LockHead", &lock.GetObject(), {56.f, 46.f}, {0.f, 30.f}, B::Hex("#8C8C8C"), "Fx_Ring");
    body.raycastTarget = head.raycastTarget = false;
    view->lockBody = &body;
    view->lockHead = &head;
    view->unlockedText = &B::Text("UnlockedText", box, {400.f, 50.f}, {0.f, -90.f}, "", 32.f);
    engine::RectTransform& passive = B::Rect("PassiveAbility", box, {400.f, 80.f}, {0.f, -150.f});
    view->passiveAbilityPanelObject = &passive.GetObject();
    view->passiveAbilityHeader = &B::Text("Header", &passive.GetObject(), {400.f, 36.f}, {0.f, 18.f}, "", 24.f, Palette::Gold);
    view->passiveAbilityDescription = &B::Text("Description", &passive.GetObject(), {400.f, 36.f}, {0.f, -18.f}, "", 20.f);
    // Hidden from the start, so content without a passive ability needs no extra step.
    passive.GetObject().SetActive(false);
    auto& open = B::Button<WindowActionButton>("OpenUnlocked", box, {240.f, 80.f}, {0.f, -200.f}, Palette::Green, "Open", 30.f);
    view->openUnlockedButton = &open;
    view->buttonRect = &open.GetRectTransform();
    // At alpha 0 the button starts out invisible while its object stays active. The view gets both
    // the group and the button's rect, to fade and to move it.
    auto* group = open.GetObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    view->openUnlockedButtonCg = group;
    const char* itemIcon = "Icon_Category_All";
    // The item slots and the blessing share one general icon. The features after this loop get an
    // icon of their own; a feature named in neither place gets no entry here.
    for (UnlockMetaFeature slot : {UnlockMetaFeature::MeleeBuff, UnlockMetaFeature::MeleeGem, UnlockMetaFeature::RangedUnit,
                                   UnlockMetaFeature::RangedBuff, UnlockMetaFeature::RangedGem, UnlockMetaFeature::MagicUnit,
                                   UnlockMetaFeature::MagicBuff, UnlockMetaFeature::MagicGem, UnlockMetaFeature::SupportUnit,
                                   UnlockMetaFeature::SupportBuff, UnlockMetaFeature::SupportGem, UnlockMetaFeature::Blessing})
        view->metaIcons[slot] = itemIcon;
    view->metaIcons[UnlockMetaFeature::AutoSummon] = "Altar_Gold";
    view->metaIcons[UnlockMetaFeature::IdleRewards] = "Icon_Coin";
    view->metaIcons[UnlockMetaFeature::Dungeons] = "Icon_Reward_KeyGolden";
    // A page's feature shows its tab's icon.
    view->metaIcons[UnlockMetaFeature::Heroes] = "Icon_Hunter";
    view->metaIcons[UnlockMetaFeature::Talents] = "Icon_Reward_TalentToken";
}

// The idle reward window: the collected time as text and bar, four income kinds and the claim
// button.
void BuildIdleRewardWindow(SceneObject& root) {
    auto* view = root.AddComponent<IdleRewardWindowStateController>();
    engine::Image& panel = Frame(root, *view, {500.f, 700.f}, "Idle Rewards");
    SceneObject* box = &panel.GetObject();
    B::Text("Collected", box, {440.f, 30.f}, {0.f, 250.f}, "Collected while playing and away", 18.f, Palette::Muted);
    view->collectionTimeText = &B::Text("Time", box, {440.f, 40.f}, {0.f, 210.f}, "", 28.f);
    view->collectionTimeSlider = &B::Slider("TimeBar", box, {400.f, 16.f}, {0.f, 175.f}, B::Hex("#333A4D"), Palette::Gold, false);
    // The four kinds are 60 high and placed 70 apart (100, 30, -40, -110), which leaves gaps of
    // 10. A fifth at -180 would end at -210, still above the claim button's top edge at -220.
    IdleKind(box, 100.f, "Coin", "Icon_Coin", view->coinRule, view->coinRuleObject, view->claimedCoin, view->claimedCoinObject,
             &view->coinUIIcon);
    IdleKind(box, 30.f, "Soul", "Icon_Soul", view->soulRule, view->soulRuleObject, view->claimedSoul, view->claimedSoulObject,
             &view->soulsUIIcon);
    // Talents and cards pass no icon reference: the view keeps icon positions only for coins and
    // souls, the two kinds that also get a flying icon's template below.
    IdleKind(box, -40.f, "Talent", "Icon_Reward_TalentToken", view->talentRule, view->talentRuleObject, view->claimedTalent,
             view->claimedTalentObject, nullptr);
    IdleKind(box, -110.f, "Card", "Icon_Reward_Hero", view->cardRule, view->cardRuleObject, view->claimedCard,
             view->claimedCardObject, nullptr);
    auto& claim = B::Button<WindowActionButton>("Claim", box, {260.f, 80.f}, {0.f, -260.f}, Palette::Green, "Claim", 32.f);
    view->claimButton = &claim;
    view->claimButtonRt = &claim.GetRectTransform();
    // Only the paths are stored. The templates behind them belong to MainScreenLayout and have to
    // be registered before the icons are created from them.
    view->coinIconTemplate = MainScreenLayout::kCoinIcon;
    view->soulIconTemplate = MainScreenLayout::kSoulIcon;
}

}  // namespace

// Can be called repeatedly: a path that is already taken is skipped, so a template registered
// earlier under the same path wins over the placeholder from here.
void MainScreenWindows::RegisterTemplates() {
    auto add = [](const std::string& path, engine::Templates::Builder builder) {
        if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
    };
    add("UI/Windows/win_InventoryItemInfo", &BuildEquippedItemWindow);
    add("UI/Windows/win_SummonUpgrade", &BuildAltarUpgradeWindow);
    add("UI/Windows/win_AutoSummon", &BuildAutoSummonWindow);
    add("UI/Windows/win_IdleReward", &BuildIdleRewardWindow);
    add("UI/Windows/win_FeatureUnlock", &BuildUnlockWindow);
    // The row paths are the same constants the windows store as their item templates. Using them
    // in both places keeps the registered path and the requested path equal.
    add(kSummonProbabilityRow, &BuildSummonProbabilityRow);
    add(kAutoSummonRow, &BuildAutoSummonRow);
}

}  // namespace Code::StateManagement
