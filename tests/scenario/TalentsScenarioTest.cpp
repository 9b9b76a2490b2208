// The talents on the shipped data, headless and driven by pointer presses: the player, past
// the talents gate in a saved game, earns talent tokens from stage rewards, opens the talents
// page from the bottom tab bar, buys a branch of talents, and finds the army's numbers
// raised by exactly their bonuses on the return, the levels after a restart, and the numbers as
// before once the levels are cleared. A fresh game shows the unlock condition instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/abilities/InventorySystem.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/Main.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/stats/UnitStatsState.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/StageManager.h"
#include "src/progression/StageSaveData.h"
#include "src/progression/TalentManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/TutorialSaveState.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/states/TalentsState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/TalentsController.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/UIHelper.h"
#include "tests/scenario/PlayerInput.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/UnlocksTaken.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::TalentTreeNodeType;
using Code::Data::GameplayData::UnitCategory;
using Code::StateManagement::GameStateType;
using Code::StateManagement::TalentsController;

// One fielded unit's numbers.
struct Numbers {
    float damage = 0.f;
    float health = 0.f;
    friend bool operator==(const Numbers&, const Numbers&) = default;
};

class TalentsScenario : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "scenario_talents", .appVersion = "1.0.0"});
        // Screenshots of the page go to this folder when it is given.
        if (const char* shots = std::getenv("SOULMARCH_SCENARIO_SHOTS")) shots_ = shots;
    }
    void TearDown() override {
        Quit();
        Code::Systems::BattleFlow::SetServices(nullptr);
        env_.reset();
    }

    // A saved game that has beaten "Ember Mines" (past the talents gate), with every unlock
    // already announced and every tutorial but the talents one done.
    void SaveGamePastTheTalentsGate() {
        Code::Managers::StageSaveData stage;
        stage.lastCompletedStageID = 204;
        stage.lastCompletedWaveID = 2045;
        Code::Managers::SavedRecord::Write("StageSaveData", stage, true);
        scenario::TakeEveryUnlock(engine::Prefs::Current());
        Code::Managers::TutorialSaveState tutorial;
        tutorial.isSummonCompleted = tutorial.isEquipCompleted = tutorial.isSellCompleted = true;
        tutorial.isAltarUpgradeCompleted = tutorial.isMeleeBuffSummon = tutorial.isDungeonCompleted = true;
        tutorial.isHeroCompleted = tutorial.isDungeonHeroCompletedFirstStep = tutorial.isDungeonHeroCompletedSecondStep = true;
        Code::Managers::SavedRecord::Write("TutorialSaveState", tutorial, true);
    }

    void Boot() {
        engine::Random::InitState(11);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        // The off-screen frame is drawn only when screenshots are asked for.
        if (!shots_.empty() && !engine::Graphics::Get().IsOpen()) engine::Graphics::Get().Open({.headless = true});
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        ASSERT_TRUE(RunUntil([] { return MainView() != nullptr; }, 600));
        ASSERT_TRUE(RunUntil([] { return !Fielded().empty(); }, 120)) << "the army takes the field";
    }
    void Quit() {
        if (!engine_) return;
        engine_->NotifyQuit();
        if (engine::Graphics::Get().IsOpen()) engine::Graphics::Get().Close();
        engine_.reset();
    }
    // Quits, changes the saved game when asked while the game is closed, and starts again.
    void Restart(const std::function<void()>& whileClosed = {}) {
        Quit();
        env_->ReopenStore();
        if (whileClosed) whileClosed();
        engine::DataAssets::UnloadAll();
        Boot();
    }

    static Main& Game() { return *Main::Instance.Get(); }
    template <class State>
    static State* Entered() {
        Main* main = Main::Instance.Get();
        if (!main || !main->GameStateManager || !main->GameStateManager->CurrentState) return nullptr;
        auto* page = main->GameStateManager->CurrentState;
        return page->IsEntered() ? dynamic_cast<State*>(page) : nullptr;
    }
    static Code::StateManagement::GameplayController* MainView() {
        auto* page = Entered<Code::StateManagement::GameplayState>();
        return page ? page->Controller.Get() : nullptr;
    }
    static TalentsController* TalentsView() {
        auto* page = Entered<Code::StateManagement::TalentsState>();
        return page ? page->Controller.Get() : nullptr;
    }
    // The living allied units on the field, of every category.
    static std::vector<engine::Ref<Code::Gameplay::Units::UnitController>> Fielded() {
        std::vector<engine::Ref<Code::Gameplay::Units::UnitController>> units;
        auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
        auto* inventory = host ? Code::Systems::InventorySystem::Of(*host) : nullptr;
        if (!inventory) return units;
        for (const auto& [category, list] : inventory->GetSpawnedUnits())
            for (const auto& unit : list)
                if (unit && unit->IsAlive()) units.push_back(unit);
        return units;
    }
    static Numbers NumbersOf(const Code::Gameplay::Units::UnitController& unit) {
        return {unit.statsState->Attack(), unit.statsState->Health()};
    }
    static std::vector<Numbers> ArmyNumbers() {
        std::vector<Numbers> numbers;
        for (const auto& unit : Fielded()) numbers.push_back(NumbersOf(*unit));
        return numbers;
    }

    bool RunUntil(const std::function<bool()>& pred, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            engine_->RunFrame();
        }
        return pred();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine_->RunFrame();
    }
    static engine::Vector2 ScreenPointOf(engine::Component& element) { return scenario::ScreenPointOf(element); }
    void Press(engine::Component& element) { scenario::Press(*engine_, element); }
    // A drag of the pointer from one screen point by an offset, over a few frames.
    void Drag(engine::Vector2 from, engine::Vector2 by) {
        engine::Input::FeedPointerDown(from);
        engine_->RunFrame();
        for (int i = 1; i <= 6; ++i) {
            engine::Input::FeedPointerMove(from + by * (static_cast<float>(i) / 6.f));
            engine_->RunFrame();
        }
        engine::Input::FeedPointerUp(from + by);
        engine_->RunFrame();
    }
    void Shot(const std::string& name) {
        if (shots_.empty()) return;
        std::filesystem::create_directories(shots_);
        engine::Graphics::Get().RequestScreenshot(std::filesystem::path(shots_) / (name + ".png"));
        RunFrames(2);
    }
    bool Logged(const std::string& line) const { return env_->Logged(line); }

    std::string Stored() { return engine::Prefs::Current().GetString(Code::Managers::TalentManager::SaveKey, ""); }
    int32_t Tokens() { return Game().CurrencyManager()->GetCurrencyCount(CurrencyType::TalentToken); }
    Code::Managers::TalentManager& Talents() { return *Game().TalentManager(); }
    int32_t Level(int32_t id) { return Talents().GetTalent(id)->CurrentLevel; }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> engine_;
    std::string shots_;
};

TEST_F(TalentsScenario, TokensBuyABranchThatRaisesTheArmyAndSurvivesARestart) {
    SaveGamePastTheTalentsGate();
    Boot();
    const std::vector<Numbers> before = ArmyNumbers();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Talents().GetTalentValue(TalentTreeNodeType::AllDamage), 0.f);

    // The talents tab ends the bottom bar on the right.
    Code::StateManagement::GameActionButton* open = scenario::TabButton(GameStateType::Talents);
    ASSERT_NE(open, nullptr);
    const engine::Vector2 at = ScreenPointOf(*open);
    EXPECT_GT(at.x, 420.f);
    EXPECT_LT(at.y, 96.f);

    // Tokens earned the way won stages pay them: the current stage's reward pack.
    auto stage = Game().StageManager()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    const int32_t start = Tokens();
    for (int i = 0; i < 20 && Tokens() < start + 8; ++i)
        Game().RewardManager()->ApplyRewards(Game().RewardManager()->GetRewardByID(stage->rewardID, stage->rewardModifier));
    ASSERT_GE(Tokens(), 8) << "stage rewards pay talent tokens";
    const int32_t earned = Tokens();

    Press(*open);
    ASSERT_TRUE(RunUntil([] { return TalentsView() != nullptr; }, 120)) << "the talents page opens";
    TalentsController* view = TalentsView();
    EXPECT_EQ(view->talentTokenAmountText->GetText(), std::to_string(earned));
    EXPECT_EQ(view->selectedTalentId, 1) << "the one talent that can be raised at first";
    RunFrames(10);
    EXPECT_TRUE(view->TutorialShown());
    EXPECT_EQ(Code::Core::UIHelper::Instance->TutorialText->GetText(), "Strengthen your army on\nthe Talent page!");
    Shot("talents_first_visit");

    // Five presses of the buy button fill the root talent; its lines to the next row fill.
    for (int i = 0; i < 5; ++i) Press(*view->buyTalentButton.Get());
    EXPECT_TRUE(Game().TutorialManager()->IsTalentsCompleted());
    EXPECT_FALSE(view->TutorialShown());
    EXPECT_EQ(Level(1), 5);
    EXPECT_EQ(Tokens(), earned - 5);
    EXPECT_EQ(view->talentTokenAmountText->GetText(), std::to_string(earned - 5));
    RunFrames(40);
    for (const auto& connection : Talents().connections) {
        if (connection.fromRowIndex != 0) continue;
        auto* line = view->LineOf(connection);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->IsCurrentlyActive());
    }
    EXPECT_EQ(view->descriptionTextFirstUpgrade->GetText().find("Raise the damage of every unit by"), 0u);

    // A pressed node of the next row is selected, and bought twice.
    auto* health = view->TryFindNodeByTalentId(3);
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->IsDrawnActive()) << "its parent is full";
    Press(*health->talentButton.Get());
    EXPECT_EQ(view->selectedTalentId, 3);
    EXPECT_TRUE(health->IsSelected());
    Press(*view->buyTalentButton.Get());
    Press(*view->buyTalentButton.Get());
    EXPECT_EQ(Level(3), 2);
    EXPECT_EQ(Stored(), "1:5|3:2");

    // A talent whose parent is not full: the buy button shows the reason and buys nothing.
    RunFrames(10);
    auto* locked = view->TryFindNodeByTalentId(6);
    ASSERT_NE(locked, nullptr);
    Press(*locked->talentButton.Get());
    const int32_t left = Tokens();
    Press(*view->buyTalentButton.Get());
    EXPECT_EQ(Level(6), 0);
    EXPECT_EQ(Tokens(), left);
    EXPECT_EQ(Code::UI::InfoTextPopup::Instance->infoText->GetText(), "Required parent talent is not fully upgraded.");
    Press(*health->talentButton.Get());
    RunFrames(30);
    Shot("talents_bought_branch");

    // The tree scrolls under the pointer; rows far above come into view, rows below leave.
    engine::ScrollRect* scroll = view->scrollRect.Get();
    const float scrolledFrom = scroll->GetVerticalNormalizedPosition();
    Drag(ScreenPointOf(*scroll) + engine::Vector2{0.f, 150.f}, {0.f, -300.f});
    EXPECT_GT(scroll->GetVerticalNormalizedPosition(), scrolledFrom);
    view->ScrollToRow(Talents().maxRowIndex);
    RunFrames(30);
    EXPECT_NE(view->TryFindNodeByTalentId(22), nullptr) << "the top row is live";
    EXPECT_EQ(view->TryFindNodeByTalentId(1), nullptr) << "the bottom row went back to the pool";
    Shot("talents_scrolled");

    // Back on the main page, by its tab, the army is raised by exactly the talents' bonuses.
    const float damageBonus = Talents().GetTalentValue(TalentTreeNodeType::AllDamage);
    const float healthBonus = Talents().GetTalentValue(TalentTreeNodeType::AllHealth);
    EXPECT_FLOAT_EQ(damageBonus, 0.15f);
    EXPECT_FLOAT_EQ(healthBonus, 0.06f);
    Code::StateManagement::GameActionButton* mainTab = scenario::TabButton(GameStateType::MainGameplay);
    ASSERT_NE(mainTab, nullptr) << "no tab back to the main page";
    Press(*mainTab);
    ASSERT_TRUE(RunUntil([] { return MainView() != nullptr && !Fielded().empty(); }, 240));
    const std::vector<Numbers> raised = ArmyNumbers();
    ASSERT_EQ(raised.size(), before.size());
    for (size_t i = 0; i < raised.size(); ++i) {
        EXPECT_FLOAT_EQ(raised[i].damage, before[i].damage * (1.f + damageBonus) / 1.f) << "unit " << i;
        EXPECT_FLOAT_EQ(raised[i].health, before[i].health * (1.f + healthBonus)) << "unit " << i;
    }

    // A restart finds the levels and the raised army.
    Restart();
    EXPECT_EQ(Level(1), 5);
    EXPECT_EQ(Level(3), 2);
    EXPECT_EQ(ArmyNumbers(), raised);

    // With the levels cleared the army's numbers are those of before, exactly.
    Restart([] { engine::Prefs::Current().SetString(Code::Managers::TalentManager::SaveKey, ""); });
    EXPECT_EQ(Level(1), 0);
    EXPECT_EQ(ArmyNumbers(), before);
}

TEST_F(TalentsScenario, WhileLockedTheTalentsTabTellsTheUnlockCondition) {
    Boot();
    Press(*scenario::TabButton(GameStateType::Talents));
    RunFrames(5);
    EXPECT_NE(MainView(), nullptr) << "the main page stays";
    EXPECT_TRUE(Logged("GameplayState: Beat Charred Grove"));
}

}  // namespace
