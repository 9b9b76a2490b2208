// Windows that stay closed and presses that stay where they are made, played on the real first
// scene by presses at screen positions and the back key: an announcement that Escape leaves
// open, a window that Escape closes as its X does, the second click of a double click on a
// button that closed its window, and the wave bar during a lost wave.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/core/EventBus.h"
#include "src/core/events/StageEvents.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/StageManager.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/debug/DebugMenuPage.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/views/HeroController.h"
#include "src/screens/views/InventoryController.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/widgets/WaveProgressBarUI.h"
#include "tests/scenario/DeveloperMenuGame.h"
#include "tests/scenario/PlayedGame.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/UnlocksTaken.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::DebugTools::DebugMenuPageType;
using namespace Code::StateManagement;

class WindowsStayClosed : public scenario::DeveloperMenuGame {
protected:
    // A saved game as far as a stage with every lesson learnt; the unlock announcements of the
    // stages won are taken or still to come.
    void SeedProgress(int32_t stage, bool unlocksTaken) {
        engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        engine::Prefs& store = engine::Prefs::Current();
        store.SetString("StageSaveData", "{\"lastCompletedStageID\":" + std::to_string(stage) +
                                             ",\"lastCompletedWaveID\":" + std::to_string(stage * 10 + 5) + "}");
        store.SetString("TutorialSaveState",
                        "{\"isSummonCompleted\":true,\"isEquipCompleted\":true,\"isSellCompleted\":true,"
                        "\"isAltarUpgradeCompleted\":true,\"isMeleeBuffSummon\":true,\"isDungeonCompleted\":true,"
                        "\"isHeroCompleted\":true,\"isTalentsCompleted\":true,"
                        "\"isDungeonHeroCompletedFirstStep\":true,\"isDungeonHeroCompletedSecondStep\":true}");
        if (unlocksTaken) scenario::TakeEveryUnlock(store);
        store.Flush();
        engine::Prefs::SetCurrent(nullptr);
    }
    static Code::UI::Panels::InventoryController& Panel() { return *View()->inventoryController.Get(); }
    bool ItemWindowOpen() const {
        return OpenWindow() == WindowStateType::ItemInfo || OpenWindow() == WindowStateType::ItemInfoCompare;
    }
    // The equipment slot drawn under a screen point, beneath whatever covers it.
    static Code::UI::InventorySlotItemUI* SlotUnder(engine::Vector2 at) {
        for (engine::Graphic* graphic : engine::CanvasSystem::Get().Events().RaycastAll(at))
            for (engine::Transform* t = &graphic->GetTransform(); t; t = t->GetParent())
                if (auto* slot = t->GetObject().GetComponent<Code::UI::InventorySlotItemUI>()) return slot;
        return nullptr;
    }
    static bool HoldsACard(Code::UI::InventorySlotItemUI* slot) {
        engine::SceneObject* card = slot ? slot->inventoryObject.Get() : nullptr;
        return card && card->IsActiveInHierarchy();
    }
    // Summons, keeping new cards and selling the others, until a card's window offers Sell over
    // a slot that holds a card.
    void BringUpSellOverAHeldSlot() {
        for (int summon = 0; summon < 60; ++summon) {
            Game().CurrencyManager()->AddCurrency(5, CurrencyType::Souls);
            ASSERT_TRUE(RunUntil([] { return Panel().IsSummonButtonOn(); }, 240));
            Press(Panel().summonButton.Get());
            ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 240)) << "no card window after a summon";
            RunSeconds(0.7f);
            if (auto* compare = Window<ItemInfoCompareWindowState>()) {
                WindowActionButton* sell = compare->WindowController->sellButton.Get();
                if (HoldsACard(SlotUnder(ScreenPoint(*sell)))) return;
                Press(sell);
            } else {
                Press(Window<ItemInfoWindowState>()->WindowController->equipButton.Get());
            }
            ASSERT_FALSE(ItemWindowOpen());
            RunSeconds(0.6f);
        }
        FAIL() << "Sell never came over a slot that holds a card";
    }
};

TEST_F(WindowsStayClosed, EscapeLeavesAnAnnouncementOpenAndClosesAWindowAsItsXDoes) {
    // Stages won whose announcements were never taken: the first opens at the start.
    SeedProgress(110, false);
    Boot();
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 300)) << "no announcement";
    auto* unlock = Window<UnlockWindowState>();
    engine::Ref<UnlockWindowStateController> view = unlock->WindowController;
    ASSERT_TRUE(RunUntil([view] { return view && view->IsAnimationDone(); }, 300));
    const auto announced = unlock->PendingUnlockData();
    ASSERT_TRUE(announced.has_value());

    // Escape in a burst: the same announcement stays up, never closed and brought back.
    for (int i = 0; i < 8; ++i) {
        PressKey(engine::Key::Escape);
        RunSeconds(0.25f);
        ASSERT_EQ(OpenWindow(), WindowStateType::Unlock) << "Escape " << i << " closed the announcement";
        EXPECT_TRUE(view) << "Escape " << i << " closed the announcement and it came back";
    }
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsAnimationDone());

    // Its own button leads on; the next announcements are taken the same way.
    Press(view->openUnlockedButton.Get());
    EXPECT_FALSE(view) << "Open did not take the announcement";
    for (int i = 0; i < 15; ++i) {
        RunSeconds(2.f);
        // An announcement's button may lead to its page; the tab bar leads back.
        const WindowStateType open = OpenWindow();
        if (open == WindowStateType::Unlock) {
            TakeAnnouncements();
        } else if (open != WindowStateType::None) {
            // A window the announcement led to, with an X: Escape closes it as the X does.
            PressKey(engine::Key::Escape);
            EXPECT_EQ(OpenWindow(), WindowStateType::None) << "Escape did not close window " << static_cast<int>(open);
        } else if (View() == nullptr) {
            Press(scenario::TabButton(GameStateType::MainGameplay));
        } else {
            break;
        }
    }
    ASSERT_TRUE(View() != nullptr && OpenWindow() == WindowStateType::None)
        << "page " << static_cast<int>(Game().GameStateManager->CurrentState->Type) << " window " << static_cast<int>(OpenWindow());

    // A window with an X: Escape closes it, as the X does.
    RunSeconds(0.5f);
    Press(View()->summonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade);
    RunSeconds(0.5f);
    PressKey(engine::Key::Escape);
    EXPECT_EQ(OpenWindow(), WindowStateType::None) << "Escape did not close the altar window";
}

TEST_F(WindowsStayClosed, TheSecondClickOfADoubleClickOnSellIsNotTakenByWhatTheWindowCovered) {
    // Far enough for every equipment slot.
    SeedProgress(300, true);
    Boot();
    RunSeconds(1.f);
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    BringUpSellOverAHeldSlot();
    if (HasFatalFailure()) return;
    auto* compare = Window<ItemInfoCompareWindowState>();
    const engine::Vector2 sell = ScreenPoint(*compare->WindowController->sellButton.Get());

    // Two clicks on Sell with no wait: the first sells and closes, the second lands nowhere.
    const int32_t coins = Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins);
    PressAt(sell);
    PressAt(sell);
    RunFrames(10);
    EXPECT_GT(Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins), coins) << "Sell did not sell";
    EXPECT_EQ(OpenWindow(), WindowStateType::None) << "the second click opened what lay under Sell";

    // A press there a moment later is the player's next press, and is taken as usual.
    RunSeconds(0.5f);
    PressAt(sell);
    RunFrames(10);
    EXPECT_EQ(OpenWindow(), WindowStateType::InventoryItemInfo) << "a later press on the slot was not taken";
}

TEST_F(WindowsStayClosed, CardWindowsCloseWithTheClickAndOtherWindowsWithTheBackSound) {
    using Code::Data::GameplayData::SoundClipType;
    SeedProgress(300, true);
    Boot();
    RunSeconds(1.f);
    const auto closeSounds = [](BaseWindowStateController* view) {
        std::vector<SoundClipType> sounds;
        for (const auto& close : view->CloseButtons)
            if (WindowActionButton* button = close.Get()) sounds.push_back(button->ClickSound());
        return sounds;
    };
    // A summoned card's window, whichever of the two it is, from the souls a new game holds.
    ASSERT_TRUE(RunUntil([] { return Panel().IsSummonButtonOn(); }, 240));
    Press(Panel().summonButton.Get());
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 240));
    RunSeconds(0.7f);
    BaseWindowStateController* card = Game().WindowStateManager->CurrentState->View();
    ASSERT_FALSE(closeSounds(card).empty());
    for (SoundClipType sound : closeSounds(card)) EXPECT_EQ(sound, SoundClipType::Btn_Click);
    if (auto* compare = Window<ItemInfoCompareWindowState>()) Press(compare->WindowController->sellButton.Get());
    else Press(Window<ItemInfoWindowState>()->WindowController->equipButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    RunSeconds(0.6f);

    // The altar's window closes with the back sound.
    Press(View()->summonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade);
    BaseWindowStateController* altar = Game().WindowStateManager->CurrentState->View();
    ASSERT_FALSE(closeSounds(altar).empty());
    for (SoundClipType sound : closeSounds(altar)) EXPECT_EQ(sound, SoundClipType::Btn_Back);
}

TEST_F(WindowsStayClosed, TheWaveBarShowsTheWaveReachedWhileAWaveIsLost) {
    // Far past the army's strength, with nothing equipped: the first wave is lost.
    SeedProgress(300, true);
    Boot();
    RunSeconds(0.5f);
    WaveProgressBarUI* bar = View()->waveProgressBar.Get();
    ASSERT_NE(bar, nullptr);
    auto lit = [bar] {
        int count = 0;
        for (const auto& dot : bar->allDotObjects) {
            engine::SceneObject* object = dot.Get();
            if (object && object->GetTransform().GetChildCount() > 0 &&
                object->GetTransform().GetChild(0).GetObject().IsActiveSelf())
                ++count;
        }
        return count;
    };
    // The loss, as the bus tells it, and the wave it came in.
    struct LossWatch : Code::Core::IBaseEventReceiver {
        int lostIn = 0;
        void OnEvent(Code::Core::IEvent& event) override {
            if (auto* finished = event.As<Code::Events::OnWaveFinished>(); finished && !finished->isWin && lostIn == 0)
                lostIn = Game().StageManager()->CurrentWaveIndex();
        }
    } watch;
    Game().EventBus->Register<Code::Events::OnWaveFinished>(&watch, 0);
    const bool lost = RunUntil([&watch] { return watch.lostIn > 0; }, 60 * 120);
    if (!lost) {
        Game().EventBus->Unregister<Code::Events::OnWaveFinished>(&watch);
        FAIL() << "no wave was lost";
    }
    // From the loss until the stage starts again the bar shows only the waves reached, and the
    // slider stays within the lost wave.
    const int n = static_cast<int>(Game().StageManager()->CurrentStage->waves.size());
    const float end = n < 2 ? 1.f : static_cast<float>(watch.lostIn) / static_cast<float>(n - 1);
    int most = 0;
    float furthest = 0.f;
    for (int frame = 0; frame < 20; ++frame) {
        most = std::max(most, lit());
        furthest = std::max(furthest, bar->progressSlider->GetValue());
        RunFrames(1);
    }
    Game().EventBus->Unregister<Code::Events::OnWaveFinished>(&watch);
    EXPECT_LE(most, watch.lostIn) << "the bar lit a wave past the one lost";
    EXPECT_LE(furthest, end + 0.0001f) << "the slider moved on past the lost wave";
}

TEST_F(WindowsStayClosed, TheAltarWindowAtTheTopLevelShowsMaxInTheMiddle) {
    SeedProgress(103, true);
    Boot();
    const int32_t top = Game().AltarManager()->GetMaxAltarLevel();
    Quit();
    engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    engine::Prefs::Current().SetString("AltarSaveData", "{\"altarLevel\":" + std::to_string(top) +
                                                        ",\"isUpgrading\":false,\"upgradeEndUtcTicks\":0,"
                                                        "\"upgradeStartUtcTicks\":0,\"upgradeTotalSeconds\":0,"
                                                        "\"isAutoSummoning\":[true,true,true,true,true,true,true,true]}");
    engine::Prefs::Current().Flush();
    engine::Prefs::SetCurrent(nullptr);
    Boot();
    RunSeconds(1.f);
    ASSERT_TRUE(Game().AltarManager()->IsMaxLevel());
    Press(View()->summonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade);
    RunSeconds(1.f);
    auto* view = Window<SummonUpgradeWindowState>()->WindowController.Get();
    engine::Label* level = view->currentLevelText.Get();
    ASSERT_EQ(level->GetText(), "MAX");
    const float middle = ScreenPoint(*view->upgradeButton.Get()).x;
    EXPECT_NEAR(ScreenPoint(*level).x, middle, 2.f) << "MAX stands off the window's middle";
}

TEST_F(WindowsStayClosed, TheOpenDeveloperMenuStaysAboveAnAnnouncementThatOpensUnderIt) {
    SeedProgress(0, false);
    OfferDeveloperMenu();
    Boot();
    RunSeconds(1.f);
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    Code::DebugTools::DebugMenu& menu = *Code::Core::UIHelper::Instance->debugMenu.Get();
    auto pressTab = [&](const std::string& label) { Press(menu.createdButtons.at(label).Get()); };
    auto pressRow = [&](DebugMenuPageType page, const std::string& label) {
        RunFrames(1);
        Press(menu.Page(page)->Button(label));
    };

    Press(menu.debugButton.Get());
    ASSERT_TRUE(menu.IsOpen());
    pressTab("Unlock");
    pressRow(DebugMenuPageType::Unlock, "Unlock all");
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 120)) << "no announcement";
    RunSeconds(1.f);

    // The announcement waits under the menu, whose tabs, rows and button still answer.
    pressTab("Currencies");
    EXPECT_EQ(menu.currentTab, DebugMenuPageType::Currencies) << "the announcement took the press on a tab";
    const int32_t coins = Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins);
    pressRow(DebugMenuPageType::Currencies, "Add gold 1k");
    EXPECT_EQ(Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(OpenWindow(), WindowStateType::Unlock);
    Press(menu.debugButton.Get());
    EXPECT_FALSE(menu.IsOpen()) << "the announcement took the press on the menu's button";

    // Once the menu is closed the announcement is there, and its button leads on.
    auto* view = Window<UnlockWindowState>()->WindowController.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunUntil([view] { return view->IsAnimationDone(); }, 240));
    Press(view->openUnlockedButton.Get());
    EXPECT_NE(OpenWindow(), WindowStateType::Unlock) << "the button did not lead on";
}

// Where an element is drawn on the screen: its lower left and upper right corners.
std::pair<engine::Vector2, engine::Vector2> ScreenBox(engine::SceneObject& element) {
    engine::Vector3 corners[4];
    engine::RectOf(element).GetWorldCorners(corners);
    engine::Canvas* canvas = engine::Canvas::Owning(element);
    engine::Camera* camera = canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr;
    engine::Vector2 low = engine::CanvasPoints::WorldToScreenPoint(camera, corners[0]);
    engine::Vector2 high = low;
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 p = engine::CanvasPoints::WorldToScreenPoint(camera, corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, high};
}
bool Overlap(engine::SceneObject& a, engine::SceneObject& b) {
    const auto [aLow, aHigh] = ScreenBox(a);
    const auto [bLow, bHigh] = ScreenBox(b);
    return aLow.x < bHigh.x - 0.5f && bLow.x < aHigh.x - 0.5f && aLow.y < bHigh.y - 0.5f && bLow.y < aHigh.y - 0.5f;
}

TEST_F(WindowsStayClosed, TheHeroesPageLineForNoHeroKeepsClearOfTheTitleAndTheDeveloperButton) {
    // Past the stage of the heroes tab with no hero yet; the developer menu is offered.
    SeedProgress(110, true);
    OfferDeveloperMenu();
    Boot();
    RunSeconds(1.f);
    Code::DebugTools::DebugMenu& menu = *Code::Core::UIHelper::Instance->debugMenu.Get();
    Press(menu.debugButton.Get());
    Press(menu.createdButtons.at("Unlock").Get());
    RunFrames(1);
    Press(menu.Page(DebugMenuPageType::Unlock)->Button("Unlock all"));
    Press(menu.debugButton.Get());
    ASSERT_FALSE(menu.IsOpen());
    for (int i = 0; i < 10 && OpenWindow() != WindowStateType::None; ++i) {
        TakeAnnouncements();
        RunSeconds(1.f);
    }
    if (View() == nullptr) Press(scenario::TabButton(GameStateType::MainGameplay));
    RunSeconds(1.f);
    Press(scenario::TabButton(GameStateType::Hero));
    auto heroPage = [] {
        auto* page = Game().GameStateManager->CurrentState;
        auto* heroes = page && page->IsEntered() ? dynamic_cast<HeroState*>(page) : nullptr;
        return heroes ? heroes->Controller.Get() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return heroPage() != nullptr; }, 300)) << "the heroes tab did not answer";
    RunSeconds(1.5f);
    HeroController* page = heroPage();
    Press(page->equipBestButton.Get());
    RunSeconds(0.4f);
    Code::UI::InfoTextPopup* popup = Code::UI::InfoTextPopup::Instance.Get();
    ASSERT_TRUE(popup && popup->IsActive());
    ASSERT_EQ(popup->infoText->GetText(), "No hero is unlocked yet.");

    engine::SceneObject* title = nullptr;
    for (engine::Transform* child : page->GetTransform().GetChildren())
        if (child->GetObject().GetName() == "Title") title = &child->GetObject();
    ASSERT_NE(title, nullptr);
    engine::SceneObject& line = popup->GetObject();
    EXPECT_FALSE(Overlap(line, *title)) << "the line covers the page's title";
    EXPECT_FALSE(Overlap(line, menu.debugButton->GetObject())) << "the line covers the developer button";
    EXPECT_FALSE(Overlap(line, page->equipBestButton->GetObject())) << "the line covers Equip Best";
    EXPECT_FALSE(Overlap(line, page->upgradeAllButton->GetObject())) << "the line covers Upgrade All";
    EXPECT_FALSE(Overlap(line, page->combatPower->GetObject())) << "the line covers the combat power";
}

}  // namespace
