/*
 * Drives the wave progress bar with made-up stages and hand-raised events, with no battle running.
 * UseStage puts a stage into the stage manager, Bar builds the widget, and SetData lays it out for
 * that stage, so the stage has to be in place first. Deaths and wave ends then reach the bar over
 * the event bus, and frames let the slider move. The last test uses the same fixture for the game
 * speed toggle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/ui/Slider.h"
#include "src/core/EventBus.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/StageManager.h"
#include "src/widgets/GameSpeedController.h"
#include "src/widgets/WaveProgressBarUI.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::Data::GameplayData::StageInstance;
using Code::Data::GameplayData::WaveInstance;

class WaveBarTest : public widgettest::WidgetTest {
protected:
    // A stage of n waves with `enemies` enemies each, current at wave k (1-based).
    void UseStage(int n, int enemies, int k) {
        auto* stages = Game().StageManager();
        // Works on a copy, so clearing the waves leaves the list of the stage it came from as it
        // was.
        auto stage = std::make_shared<StageInstance>(*stages->CurrentStage);
        stage->waves.clear();
        for (int i = 0; i < n; ++i) {
            auto wave = std::make_shared<WaveInstance>(*stages->CurrentWave);
            // With a single couple left, its quantity is the whole wave's enemy count.
            wave->enemyCouples.resize(1);
            wave->enemyCouples[0].enemyQuantity = enemies;
            stage->waves.push_back(wave);
        }
        stages->CurrentStage = stage;
        // Set after the loop, which still copies the old current wave. k must lie in 1 to n.
        stages->CurrentWave = stage->waves[k - 1];
    }
    // Call it once per test: a second call would add five more marks behind the first five, and
    // marks[i] would no longer match dot i of the newest bar.
    WaveProgressBarUI& Bar() {
        engine::SceneObject* root = Element("Bar");
        bar = root->AddComponent<WaveProgressBarUI>();
        bar->progressSlider = Add<engine::Slider>("Slider", root);
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject* dot = Element("Dot" + std::to_string(i), root);
            // The bar is handed only the dot; the mark hangs below it as its child, and the test
            // keeps its own pointer.
            marks.push_back(Element("Mark", dot));
            bar->allDotObjects.push_back(dot);
        }
        bar->leftCenterObject = bar->allDotObjects[1];
        bar->centerObject = bar->allDotObjects[2];
        bar->rightCenterObject = bar->allDotObjects[3];
        bar->null1Object = Element("Null1", root);
        bar->null2Object = Element("Null2", root);
        bar->Init();
        return *bar;
    }
    // Raises the event alone, with no unit behind it, so a test can report more deaths than the
    // wave has enemies.
    void KillEnemy() {
        Game().EventBus->Raise(Code::Events::OnUnitDeath({}, true, nullptr, false, false));
    }
    void EndWave() {
        Game().EventBus->Raise(Code::Events::OnWaveFinished(nullptr, nullptr, true));
    }
    float Value() const { return bar->progressSlider->GetValue(); }
    // Null until Bar() has run, so Value() needs that call first.
    WaveProgressBarUI* bar = nullptr;
    std::vector<engine::SceneObject*> marks;
};

TEST_F(WaveBarTest, DotsInUseFollowTheStagesWaveCount) {
    struct Case {
        int waves;
        std::vector<int> dots;
    };
    for (const Case& c : std::vector<Case>{{1, {0, 4}}, {2, {0, 4}}, {3, {0, 2, 4}}, {4, {0, 1, 2, 4}}, {5, {0, 1, 2, 3, 4}}}) {
        UseStage(c.waves, 4, 1);
        // Later cases lay out the same bar again, which also shows that dots of the stage before
        // do not linger.
        WaveProgressBarUI& b = bar ? *bar : Bar();
        b.SetData(true);
        std::vector<int> used;
        for (const auto& dot : b.AvailableDots())
            for (int i = 0; i < 5; ++i)
                if (dot.Get() == b.allDotObjects[i].Get()) used.push_back(i);
        EXPECT_EQ(used, c.dots) << c.waves << " waves";
        EXPECT_EQ(b.null1Object->IsActiveSelf(), c.waves < 4);
        EXPECT_TRUE(marks[0]->IsActiveSelf());
    }
}

TEST_F(WaveBarTest, KillsCreepTowardsTheNextDotAndStopAtIt) {
    UseStage(5, 10, 2);
    Bar().SetData(true);
    // Five waves leave four gaps of 0.25, and wave 2 starts at the second dot. One of ten kills is
    // then worth 0.25 / 10 = 0.025.
    EXPECT_FLOAT_EQ(Value(), 0.25f);
    KillEnemy();
    Run(0.3f);
    EXPECT_NEAR(Value(), 0.25f + 0.025f, 1e-4f);
    // Makes fifteen deaths in a wave of ten; uncapped, the bar would reach 0.625 instead of 0.5.
    for (int i = 0; i < 14; ++i) KillEnemy();
    Run(0.3f);
    EXPECT_NEAR(Value(), 0.5f, 1e-4f);
    EndWave();
    EXPECT_EQ(bar->CurrentWaveIndex(), 3);
    Run(0.1f);
    EXPECT_TRUE(marks[2]->IsActiveSelf());
}

TEST_F(WaveBarTest, TheLastWaveAddsNoProgressAndItsEndFillsTheBar) {
    UseStage(3, 4, 3);
    Bar().SetData(true);
    EXPECT_FLOAT_EQ(Value(), 1.f);
    // The bar is already full here, so it is pulled back by hand; otherwise neither the ignored
    // kill nor the refill could be seen.
    bar->progressSlider->SetValue(0.9f);
    KillEnemy();
    Run(0.3f);
    EXPECT_FLOAT_EQ(Value(), 0.9f);
    EndWave();
    EXPECT_FLOAT_EQ(Value(), 1.f);
}

TEST_F(WaveBarTest, AStageWithMoreWavesThanDotsNeverLightsAMarkPastTheLast) {
    UseStage(7, 2, 1);
    Bar().SetData(true);
    for (int wave = 1; wave <= 7; ++wave) {
        EndWave();
        Run(0.3f);
    }
    // The seventh end does not move the index on to 8.
    EXPECT_EQ(bar->CurrentWaveIndex(), 7);
    for (auto* mark : marks) EXPECT_TRUE(mark->IsActiveSelf());
    EXPECT_FLOAT_EQ(Value(), 1.f);
}

TEST_F(WaveBarTest, SpeedToggleCyclesThroughThreeSpeeds) {
    auto* toggle = Element("Speed")->AddComponent<GameSpeedController>();
    toggle->normalIcon = Element("N");
    toggle->fasterIcon = Element("F");
    toggle->fastestIcon = Element("FF");
    const std::vector<std::pair<float, GameSpeed>> expected = {
        {2.f, GameSpeed::Faster}, {3.f, GameSpeed::Fastest}, {1.f, GameSpeed::Normal}};
    // The fixture leaves the time scale at 1, so the third press is the one that wraps round.
    for (const auto& [scale, speed] : expected) {
        toggle->ToggleGameSpeed();
        EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), scale);
        EXPECT_EQ(toggle->CurrentGameSpeed(), speed);
    }
    EXPECT_TRUE(toggle->normalIcon->IsActiveSelf());
    EXPECT_FALSE(toggle->fastestIcon->IsActiveSelf());
}

}  // namespace
