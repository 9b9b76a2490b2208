/*
 * Checks the number tweens from two sides. One test reads the step table and step index directly,
 * with no engine. The others start a tween on a label, run frames and look at the text, the scale
 * and the callback between runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/ui/Label.h"
#include "src/widgets/TweenHelper.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

class NumberTweensTest : public widgettest::WidgetTest {};

TEST(TweenHelperSteps, CountsInTwentyStepsCutTowardZeroAndEndOnTheTarget) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // Steps grow by a twentieth of the distance: 0 to 7 adds 0.35 each, so entry 18 is 6.3 and
    // shows 6. Entry 19 would be 6.65 but holds the target, 7.
    const std::vector<Case> cases = {
        {0, 7, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 7}},
        {7, 0, {7, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0}},
        {5, 5, std::vector<int>(20, 5)},
    };
    for (const Case& c : cases) {
        const auto steps = TweenHelper::StepTable(c.from, c.to);
        std::vector<int> shown;
        for (float s : steps) shown.push_back(static_cast<int>(std::trunc(s)));
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(TweenHelper::StepIndex(20.f), 19);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(TweenHelper::StepIndex(2.5f), 2);
    EXPECT_EQ(TweenHelper::StepIndex(3.5f), 4);
}

TEST_F(NumberTweensTest, CountRunsOnUnscaledTimeWaitsATenthAndCallsBackAtTheEnd) {
    auto* label = Add<engine::Label>("Count");
    // A text the count would not start with, so any write by the tween shows.
    label->SetText("12");
    engine::FrameTime::SetTimeScale(0.f);
    bool done = false;
    TweenHelper::CountValueTween(0, 1500, *label, [&] { done = true; });
    Run(0.05f);
    EXPECT_EQ(label->GetText(), "12");
    Run(0.2f);
    EXPECT_NE(label->GetText(), "12");
    EXPECT_FALSE(done);
    Run(0.15f);
    EXPECT_EQ(label->GetText(), "1.5K");
    EXPECT_TRUE(done);
}

TEST_F(NumberTweensTest, CombatPowerCountEndsWithAPunchAndCallsBackAfterIt) {
    auto* label = Add<engine::Label>("Power");
    float peak = 0.f;
    bool done = false;
    TweenHelper::CombatPowerTween(100, 140, *label, [&] { done = true; });
    for (int i = 0; i < 36; ++i) {
        engine_->RunFrame();
        // Sampled every frame because the punch rises and falls between the checks.
        peak = std::max(peak, label->GetTransform().GetLocalScale().x);
        if (i == 25) { EXPECT_EQ(label->GetText(), "140"); }
    }
    EXPECT_NEAR(peak, 1.5f, 0.05f);
    EXPECT_FALSE(done);
    Run(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(label->GetTransform().GetLocalScale().x, 1.f);
}

}  // namespace
