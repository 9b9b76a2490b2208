// Texts and layers over the controls, seen as a player sees them on the real first scene: the
// battle caption over the battlefield rather than the summoning panel, the dungeon page and its
// result window drawn above everything of the battle world, long card names inside their cards
// and clear of the better/worse arrow, slot unlock conditions inside their tiles, and the
// auto-summon window's status line clear of its eighth row, the tutorial's lines clear of what
// their steps lift and broken only where the steps break them. Every window here is opened by
// presses at screen positions; the checks read the drawn rectangles afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/abilities/InventorySaveData.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/instances/ItemInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/AltarSaveData.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/StageSaveData.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/TutorialSaveState.h"
#include "src/progression/CurrencyManager.h"
#include "src/screens/states/DungeonState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/InventoryController.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/screens/windows/InventoryItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WindowActionButton.h"
#include "tests/scenario/DungeonGame.h"
#include "tests/scenario/TabBar.h"

namespace {

using namespace Code::StateManagement;
using Code::Data::GameplayData::ItemType;
using dungeonscenario::DungeonGame;

// A rectangle on the screen (pixels, y up) of an interface element.
engine::Rect ScreenRect(const engine::Component& element) {
    engine::RectTransform& rect = engine::RectOf(element.GetObject());
    engine::Canvas* canvas = engine::Canvas::Owning(element.GetObject());
    return engine::CanvasPoints::ScreenRectOf(rect, canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr);
}
engine::Rect ScreenRect(const engine::SceneObject& object) { return ScreenRect(engine::RectOf(const_cast<engine::SceneObject&>(object))); }

// Where a label's text is drawn: its laid-out extent, placed in its rectangle by its alignment
// (a text wider than its rectangle runs out of it on the sides its alignment leaves open).
engine::Rect DrawnText(engine::Label& label) {
    const engine::Rect box = ScreenRect(label);
    const engine::Rect local = label.GetRectTransform().GetRect();
    const float scale = local.width > 0.f ? box.width / local.width : 1.f;
    const engine::Vector2 text = label.GetRenderedValues() * scale;
    const engine::Vector2 share = engine::AlignmentShares(label.alignment);
    return {box.x + (box.width - text.x) * share.x, box.y + (box.height - text.y) * share.y, text.x, text.y};
}

// A pixel of slack either way, for rounding of the laid-out sizes.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + 1.f < b.x + b.width && b.x + 1.f < a.x + a.width && a.y + 1.f < b.y + b.height && b.y + 1.f < a.y + a.height;
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1.f && inner.y >= outer.y - 1.f && inner.x + inner.width <= outer.x + outer.width + 1.f &&
           inner.y + inner.height <= outer.y + outer.height + 1.f;
}
std::string Show(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

// The nearest ancestor of an object with the given name.
engine::SceneObject* AncestorNamed(engine::SceneObject& object, const std::string& name) {
    for (engine::Transform* t = object.GetTransform().GetParent(); t; t = t->GetParent())
        if (t->GetObject().GetName() == name) return &t->GetObject();
    return nullptr;
}

class TextAndLayers : public ::testing::Test {
protected:
    void TearDown() override { game_.reset(); }

    // A player past the first chapter, with any records of the test's own added to the store.
    void Boot(const std::function<void(engine::Prefs&)>& seedMore = {}) {
        game_ = std::make_unique<DungeonGame>();
        ASSERT_TRUE(game_->Boot(11, true, dungeonscenario::StartMoment(), seedMore));
    }
    GameplayController* MainView() {
        auto* page = game_->PageAs<GameplayState>();
        return page ? page->Controller.Get() : nullptr;
    }

    std::unique_ptr<DungeonGame> game_;
};

TEST_F(TextAndLayers, TheBattleCaptionIsWrittenOverTheBattlefieldClearOfTheSummoningPanel) {
    Boot();
    GameplayController* view = MainView();
    ASSERT_NE(view, nullptr);
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    engine::Label* caption = ui->BattleText.Get();
    ASSERT_NE(caption, nullptr);
    // The next stage's caption, or the return after a lost wave, whichever the battle brings.
    ASSERT_TRUE(game_->RunUntil([&] { return caption->GetObject().IsActiveInHierarchy(); }, 60 * 60 * 4))
        << "no caption in four minutes of battle";
    game_->RunFrames(2);
    ASSERT_TRUE(caption->GetObject().IsActiveInHierarchy());
    SCOPED_TRACE(caption->GetText());
    game_->Shot("caption");
    const engine::Rect text = DrawnText(*caption);
    auto* altarButton = view->summonPanelButton.Get();
    ASSERT_NE(altarButton, nullptr);
    engine::SceneObject* altarPanel = AncestorNamed(altarButton->GetObject(), "AltarPanel");
    ASSERT_NE(altarPanel, nullptr);
    const engine::Rect panel = ScreenRect(*altarPanel);
    EXPECT_GE(text.y, panel.y + panel.height - 1.f)
        << "the caption " << Show(text) << " reaches into the summoning panel " << Show(panel);
    const std::pair<const char*, engine::Component*> controls[] = {
        {"altar button", altarButton},
        {"auto button", view->autoSummonPanelButton.Get()},
        {"summon button", view->inventoryController->summonButton.Get()},
        {"stage title", view->stageName.Get()},
    };
    for (const auto& [name, control] : controls) {
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(Overlap(text, ScreenRect(*control))) << "the caption " << Show(text) << " covers the " << name << " "
                                                          << Show(ScreenRect(*control));
    }
    EXPECT_TRUE(Inside(text, ScreenRect(*caption))) << "the caption runs out of its box";
}

TEST_F(TextAndLayers, NothingOfTheBattleWorldDrawsOverTheDungeonResultWindow) {
    Boot();
    DungeonGame& game = *game_;
    engine::Graphics& graphics = engine::Graphics::Get();
    if (!graphics.IsOpen()) graphics.Open(engine::RendererOptions{.headless = true});
    graphics.SetDrawEveryFrame(true);

    game.Press(*scenario::TabButton(GameStateType::DungeonsSelection));
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::DungeonsSelection); }, 120));
    game.RunFrames(60);
    auto* selection = game.PageAs<DungeonsSelectionState>()->Controller.Get();
    game.Press(*selection->resourceDungeonItem->gameActionButton.Get());
    ASSERT_EQ(game.OpenWindow(), WindowStateType::DungeonInfo);
    game.RunFrames(30);
    game.Press(*game.WindowAs<DungeonInfoWindowState>()->WindowController->openButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::Dungeons); }, 120));

    // Every frame of the result window: a world item (a health bar, a floating number, a pickup,
    // an effect) of the fight going on behind it sorts under the window.
    auto drawnAbove = [](const engine::DrawItem& world, engine::Canvas& canvas) {
        const int layer = canvas.SortingLayerIndex();
        return world.layer > layer || (world.layer == layer && world.order >= canvas.SortingOrderValue());
    };
    auto canvasOf = [](engine::Component& view) -> engine::Canvas* {
        engine::Canvas* canvas = engine::Canvas::Owning(view.GetObject());
        return canvas ? canvas->GetSortingCanvas() : nullptr;
    };
    int checkedFrames = 0;
    int worldItems = 0;
    bool sawEndWindow = false;
    for (int frame = 0; frame < 60 * 240 && checkedFrames < 60 * 4; ++frame) {
        game.RunFrame();
        std::vector<std::pair<const char*, engine::Canvas*>> covers;
        if (auto* end = game.WindowAs<DungeonEndWindowState>(); end && end->WindowController.Get()) {
            sawEndWindow = true;
            covers.push_back({"result window", canvasOf(*end->WindowController.Get())});
        }
        for (const engine::DrawItem& item : graphics.LastFrame().Items()) {
            if (item.space != engine::DrawSpace::World) continue;
            ++worldItems;
            for (const auto& [name, canvas] : covers) {
                ASSERT_NE(canvas, nullptr) << name;
                ASSERT_FALSE(drawnAbove(item, *canvas))
                    << "a world item (kind " << static_cast<int>(item.kind) << ", layer " << item.layer << ", order "
                    << item.order << ") draws over the " << name;
            }
        }
        if (sawEndWindow) ++checkedFrames;
    }
    EXPECT_GT(worldItems, 0) << "nothing of the battle was drawn";
    EXPECT_TRUE(sawEndWindow) << "the dungeon did not end";
    graphics.SetDrawEveryFrame(false);
}

// The equipped card's window of every slot, each holding the longest-named card of its kind: the
// name in the title stays inside the panel and off the X, and the card's own name inside the
// card and off the better/worse arrow.
TEST_F(TextAndLayers, LongCardNamesStayInsideTheirCardsAndOffTheArrow) {
    std::map<ItemType, std::string> longest;
    Boot([&longest](engine::Prefs& store) {
        using Code::Data::GameplayData::ItemData;
        std::map<ItemType, ItemData> pick;
        for (const auto& row : Code::Data::GameplayData::ItemCollection::Load().itemsSourceData) {
            if (row.type == ItemType::MagicUnit || row.type == ItemType::MagicGem || row.type == ItemType::MagicBuff) continue;
            auto it = pick.find(row.type);
            if (it == pick.end() || row.name.size() > it->second.name.size()) pick[row.type] = row;
        }
        Code::Systems::InventorySaveData inventory;
        for (const auto& [type, row] : pick) {
            Code::Data::GameplayData::ItemInstance card(row);
            card.SetRuntimeData(10, 10);
            inventory.inventory.Set(type, card);
            longest[type] = row.name;
        }
        store.SetString(Code::Systems::InventorySaveData::SaveKey, inventory.ToJson());
    });
    GameplayController* view = MainView();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(longest.empty());
    for (const auto& [type, name] : longest) {
        SCOPED_TRACE(name);
        Code::UI::InventorySlotItemUI* slot = view->inventoryController->inventoryItemSlots.at(type).Get();
        ASSERT_NE(slot, nullptr);
        game_->Press(*slot->inventoryItemInfoButton.Get());
        ASSERT_EQ(game_->OpenWindow(), WindowStateType::InventoryItemInfo);
        game_->RunFrames(45);
        auto* window = game_->WindowAs<InventoryItemInfoWindowState>()->WindowController.Get();
        ASSERT_NE(window, nullptr);

        game_->Shot("card-" + std::to_string(static_cast<int>(type)));
        engine::Label& title = *window->itemName.Get();
        ASSERT_EQ(title.GetText(), name);
        const engine::Rect titleText = DrawnText(title);
        EXPECT_TRUE(Inside(titleText, ScreenRect(*window->Container.Get())))
            << "the title " << Show(titleText) << " runs out of the panel " << Show(ScreenRect(*window->Container.Get()));
        EXPECT_FALSE(Overlap(titleText, ScreenRect(*window->CloseButtons.at(0).Get()))) << "the title runs under the X";

        Code::UI::ItemInfoUI& card = *window->itemInfoUI.Get();
        engine::Label& cardName = *card.itemNameText.Get();
        ASSERT_EQ(cardName.GetText(), name);
        const engine::Rect nameText = DrawnText(cardName);
        EXPECT_TRUE(Inside(nameText, ScreenRect(card))) << "the name " << Show(nameText) << " runs out of the card "
                                                        << Show(ScreenRect(card));
        for (engine::SceneObject* arrow : {card.upperArrowObject.Get(), card.lowerArrowObject.Get()}) {
            ASSERT_NE(arrow, nullptr);
            EXPECT_FALSE(Overlap(nameText, ScreenRect(*arrow)))
                << "the name " << Show(nameText) << " runs over the arrow's place " << Show(ScreenRect(*arrow));
        }
        EXPECT_FALSE(Overlap(nameText, DrawnText(*card.itemRarityText.Get()))) << "the name runs into the rarity";

        game_->Press(*window->CloseButtons.at(0).Get());
        ASSERT_TRUE(game_->RunUntil([&] { return game_->OpenWindow() == WindowStateType::None; }, 60));
    }
}

// The condition of a slot about to unlock ("Beat " and a stage name) stays inside its tile, at
// points of the road where different stages are named.
TEST_F(TextAndLayers, SlotUnlockConditionsStayInsideTheirTiles) {
    int seen = 0;
    for (const int32_t stage : {104, 110, 202, 206, 209}) {
        SCOPED_TRACE("after stage " + std::to_string(stage));
        Boot([stage](engine::Prefs& store) {
            Code::Managers::StageSaveData record;
            record.lastCompletedStageID = stage;
            record.lastCompletedWaveID = stage * 10 + 5;
            store.SetString(Code::Managers::StageManager::SaveKey, engine::WriteJson(record));
        });
        GameplayController* view = MainView();
        ASSERT_NE(view, nullptr);
        game_->RunFrames(10);
        for (const auto& [type, ref] : view->inventoryController->inventoryItemSlots) {
            Code::UI::InventorySlotItemUI* slot = ref.Get();
            ASSERT_NE(slot, nullptr);
            engine::SceneObject* condition = slot->unlockTextObject.Get();
            if (!condition || !condition->IsActiveInHierarchy()) continue;
            engine::Label& text = *slot->lockedText.Get();
            SCOPED_TRACE(text.GetText());
            ++seen;
            const engine::Rect drawn = DrawnText(text);
            const engine::Rect tile = ScreenRect(*slot->bgImage.Get());
            EXPECT_TRUE(Inside(drawn, tile)) << "the condition " << Show(drawn) << " runs out of its tile " << Show(tile);
        }
        game_.reset();
    }
    EXPECT_GT(seen, 0) << "no slot showed a condition";
}

// With the altar at its top level all eight rarities are listed; the status line under the list
// stays clear of the last row and every row stays inside the panel.
TEST_F(TextAndLayers, TheAutoSummonStatusLineStaysClearOfTheEighthRarity) {
    Boot([](engine::Prefs& store) {
        Code::Managers::AltarSaveData altar;
        altar.altarLevel = 12;
        store.SetString(Code::Managers::AltarManager::AltarSaveKey, engine::WriteJson(altar));
    });
    GameplayController* view = MainView();
    ASSERT_NE(view, nullptr);
    game_->Press(*view->autoSummonPanelButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::AutoSummon);
    game_->RunFrames(45);
    auto* window = game_->WindowAs<AutoSummonWindowState>()->WindowController.Get();
    ASSERT_NE(window, nullptr);
    engine::Transform* list = window->parent.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetChildCount(), 8u) << "not every rarity is listed";
    game_->Shot("auto-summon");
    engine::Label& status = *window->TxtAutoSummonState.Get();
    ASSERT_FALSE(status.GetText().empty());
    const engine::Rect line = DrawnText(status);
    const engine::Rect panel = ScreenRect(*AncestorNamed(list->GetObject(), "Container"));
    for (size_t i = 0; i < list->GetChildCount(); ++i) {
        const engine::Rect row = ScreenRect(list->GetChild(i).GetObject());
        EXPECT_FALSE(Overlap(line, row)) << "the status line " << Show(line) << " lies on row " << i << " " << Show(row);
        EXPECT_TRUE(Inside(row, panel)) << "row " << i << " runs out of the panel";
    }
}

// A tutorial step's line, read once it shows: it covers neither the controls named nor any text
// of an open window, and stays on the screen.
void ExpectLineClear(engine::Label& line, const std::vector<std::pair<std::string, engine::Rect>>& controls) {
    SCOPED_TRACE(line.GetText());
    const engine::Rect text = DrawnText(line);
    for (const auto& [name, rect] : controls)
        EXPECT_FALSE(Overlap(text, rect)) << "the line " << Show(text) << " covers the " << name << " " << Show(rect);
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    for (engine::Label* other : ui->windowParent->GetObject().GetComponentsInChildren<engine::Label>()) {
        if (other->GetText().empty() || other->color.a <= 0.f) continue;
        EXPECT_FALSE(Overlap(text, DrawnText(*other)))
            << "the line " << Show(text) << " covers the window's text \"" << other->GetText() << "\"";
    }
    EXPECT_GE(text.y, 0.f);
    EXPECT_LE(text.y + text.height, 960.f);
    // The step's own line breaks, and no more: no word is left on a line of its own.
    const size_t breaks = static_cast<size_t>(std::count(line.GetText().begin(), line.GetText().end(), '\n'));
    EXPECT_EQ(line.GetLines().size(), breaks + 1) << "the line wraps where its step does not break it";
}

Code::Managers::TutorialSaveState EveryStepDone() {
    Code::Managers::TutorialSaveState tutorial;
    tutorial.isSummonCompleted = tutorial.isEquipCompleted = tutorial.isSellCompleted = true;
    tutorial.isAltarUpgradeCompleted = tutorial.isMeleeBuffSummon = tutorial.isDungeonCompleted = true;
    tutorial.isHeroCompleted = tutorial.isTalentsCompleted = true;
    tutorial.isDungeonHeroCompletedFirstStep = tutorial.isDungeonHeroCompletedSecondStep = true;
    return tutorial;
}

// The altar step: the line in the altar window keeps off the lifted Upgrade button and off the
// window's own texts.
TEST_F(TextAndLayers, TheAltarStepsLineKeepsClearOfTheUpgradeButtonAndTheWindowsTexts) {
    Boot([](engine::Prefs& store) {
        Code::Managers::TutorialSaveState tutorial = EveryStepDone();
        tutorial.isAltarUpgradeCompleted = false;
        store.SetString(Code::Managers::TutorialManager::SaveKey, engine::WriteJson(tutorial));
    });
    GameplayController* view = MainView();
    ASSERT_NE(view, nullptr);
    Code::Managers::AltarManager* altar = game_->TheMain().AltarManager();
    const auto* next = altar->GetNextData();
    ASSERT_NE(next, nullptr);
    // The battle's coins come in until the upgrade is affordable and the step lifts the altar button.
    game_->TheMain().CurrencyManager()->AddCurrency(next->upgradePrice, Code::Data::GameplayData::CurrencyType::Coins);
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    ASSERT_TRUE(game_->RunUntil([&] { return ui->TutorialDarken->IsActiveSelf(); }, 60 * 30)) << "the altar step did not start";
    game_->Press(*view->summonPanelButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::SummonUpgrade);
    engine::Label& line = *ui->LowerTutorialText.Get();
    ASSERT_TRUE(game_->RunUntil([&] { return line.GetObject().IsActiveInHierarchy(); }, 120)) << "no line in the altar window";
    game_->RunFrames(60);
    auto* window = game_->WindowAs<SummonUpgradeWindowState>()->WindowController.Get();
    game_->Shot("altar-step");
    ExpectLineClear(line, {{"Upgrade button", ScreenRect(*window->upgradeButton.Get())}});
}

// The hero upgrade step on the main page: the line keeps off the tab bar with its lifted heroes tab.
TEST_F(TextAndLayers, TheHeroStepsLineKeepsClearOfTheTabBar) {
    Boot([](engine::Prefs& store) {
        Code::Managers::TutorialSaveState tutorial = EveryStepDone();
        tutorial.isDungeonHeroCompletedSecondStep = false;
        store.SetString(Code::Managers::TutorialManager::SaveKey, engine::WriteJson(tutorial));
    });
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    engine::Label& line = *ui->TutorialText.Get();
    ASSERT_TRUE(game_->RunUntil([&] { return line.GetObject().IsActiveInHierarchy(); }, 120)) << "the hero step did not start";
    game_->RunFrames(10);
    game_->Shot("hero-step");
    ExpectLineClear(line, {{"tab bar", ScreenRect(*ui->BottomPanelComponent.Get())},
                           {"heroes tab", ScreenRect(*scenario::TabOf(GameStateType::Hero))}});
}

// The dungeon step on the selection page: its line keeps off the tab bar and the lifted first
// card, and keeps its two lines.
TEST_F(TextAndLayers, TheDungeonStepsLineKeepsClearOfTheTabBarAndTheCard) {
    Boot([](engine::Prefs& store) {
        Code::Managers::TutorialSaveState tutorial = EveryStepDone();
        tutorial.isDungeonCompleted = false;
        store.SetString(Code::Managers::TutorialManager::SaveKey, engine::WriteJson(tutorial));
    });
    game_->Press(*scenario::TabButton(GameStateType::DungeonsSelection));
    ASSERT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::DungeonsSelection); }, 120));
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    engine::Label& line = *ui->TutorialText.Get();
    ASSERT_TRUE(game_->RunUntil([&] { return line.GetObject().IsActiveInHierarchy(); }, 120)) << "the dungeon step did not start";
    game_->RunFrames(60);
    game_->Shot("dungeon-step");
    auto* selection = game_->PageAs<DungeonsSelectionState>()->Controller.Get();
    ExpectLineClear(line, {{"tab bar", ScreenRect(*ui->BottomPanelComponent.Get())},
                           {"first card", ScreenRect(*selection->resourcesRect.Get())}});
}

}  // namespace
