/*
 * Runs the summoning panel through its timed sequence and counts the Summon actions it sends.
 * ExecuteSummon switches the button off, shows the six summoners one after another in game time
 * and sends the action after 1.2 s of real time. The tests change the time scale to pull the two
 * clocks apart, and start a second summon to show that steps left from an earlier one do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/FrameTime.h"
#include "engine/ui/Image.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/views/InventoryController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/InventoryItemUI.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::StateManagement::GameAction;

// The summoning panel with its summon button, six summoners and the summoned card.
class PanelTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Game().TutorialManager()->CompleteSummonTutorial();
        token = Code::StateManagement::GameStateManager::GameAction.Subscribe(
            [this](GameAction action, const Code::StateManagement::Payload&) {
                if (action == GameAction::Summon) ++summons;
            });
        engine::SceneObject* root = Element("Panel");
        // Kept inactive until every reference is assigned, so the panel does not become active
        // with missing parts.
        root->SetActive(false);
        panel = root->AddComponent<Code::UI::Panels::InventoryController>();
        auto* image = Add<engine::Image>("Summon", root);
        image->color = engine::Color{0.5f, 0.2f, 0.8f, 1.f};
        button = image->GetObject().AddComponent<Code::StateManagement::GameActionButton>();
        panel->summonButton = button;
        panel->summonButtonImage = image;
        panel->openPanelButton = Add<Code::StateManagement::GameActionButton>("Open", root);
        for (int i = 0; i < 6; ++i) panel->summonerAnimators.push_back(Add<engine::Animator>("Summoner", root));
        engine::SceneObject* card = Element("Card", root);
        auto* item = card->AddComponent<Code::UI::InventoryItemUI>();
        item->itemIcon = Add<engine::Image>("Icon", card);
        panel->summonedItem = item;
        root->SetActive(true);
        // Gives the panel its first frame, so each test begins after that work is done.
        engine_->RunFrame();
    }
    void TearDown() override {
        Code::StateManagement::GameStateManager::GameAction.Unsubscribe(token);
        WidgetTest::TearDown();
    }
    // Counts the summoners whose own object is active; they begin hidden and appear one by one.
    int ShownSummoners() const {
        int shown = 0;
        for (const auto& s : panel->summonerAnimators) shown += s->GetObject().IsActiveSelf() ? 1 : 0;
        return shown;
    }
    Code::UI::Panels::InventoryController* panel = nullptr;
    Code::StateManagement::GameActionButton* button = nullptr;
    uint64_t token = 0;
    int summons = 0;
};

TEST_F(PanelTest, TheCardIsRolledAfterOnePointTwoRealSecondsWhateverTheGameSpeed) {
    engine::FrameTime::SetTimeScale(2.f);
    panel->ExecuteSummon();
    EXPECT_FALSE(panel->IsSummonButtonOn());
    // Half a real second at speed 2 is 1.0 s of game time.
    Run(0.5f);
    EXPECT_EQ(ShownSummoners(), 5);
    Run(0.35f);
    EXPECT_EQ(ShownSummoners(), 6) << "the sixth is due at 1.6 s of game time, 0.8 s at speed 2";
    EXPECT_EQ(summons, 0);
    // The total is now 1.15 s of real time, just short of 1.2; the next 0.1 s crosses it. In game
    // time 2.3 s have passed, so that clock cannot be the one that triggers the action.
    Run(0.3f);
    EXPECT_EQ(summons, 0);
    Run(0.1f);
    EXPECT_EQ(summons, 1);
}

TEST_F(PanelTest, AnEarlierSummonsLateStepsNeitherShowNorRollIntoANewerOne) {
    engine::FrameTime::SetTimeScale(0.f);
    panel->ExecuteSummon();
    Run(0.6f);
    EXPECT_EQ(ShownSummoners(), 1) << "game time stands still; only the first summoner came at once";
    panel->ResetAnimations();
    engine::FrameTime::SetTimeScale(1.f);
    // Brings real time to 1.0 s since the first summon. The second starts here, so its action is
    // due at 2.2 s: at 1.5 s the count is still 0, and at 2.35 s it is 1.
    Run(0.4f);
    panel->ExecuteSummon();
    Run(0.5f);
    EXPECT_EQ(summons, 0) << "the first summon's show was due at 1.2 s";
    Run(0.85f);
    EXPECT_EQ(summons, 1);
    // A stale show-item end must not reset the newer summon's altar.
    panel->ShowItem(false, {}, false, {});
    panel->ExecuteSummon();
    // Still summoning after 1.1 s, so whatever ShowItem left running has not ended the newer
    // summon, whose action follows on time.
    Run(1.1f);
    EXPECT_TRUE(panel->IsSummoning());
    EXPECT_EQ(summons, 1);
    Run(0.2f);
    EXPECT_EQ(summons, 2);
}

TEST_F(PanelTest, TheSummonButtonLooksOffWhileOffAndComesBackInItsOwnColour) {
    const engine::Color own = button->GetObject().GetComponent<engine::Image>()->color;
    panel->ExecuteSummon();
    auto* image = panel->summonButtonImage.Get();
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(image->raycastTarget);
    // Compared with the colour read before the summon, so the test does not depend on the exact
    // disabled shade.
    EXPECT_NE(image->color, own);
    panel->DisableShowItem();
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(image->color, own);
}

}  // namespace
