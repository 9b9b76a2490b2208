/*
 * Tests the widgets that arrange or animate other elements: the window's show animation, the width
 * limiter, the canvas scaler rule, the safe area panel, the two frame rate counters, the tutorial
 * lift and the mesh effect that writes normalized positions. Most follow one pattern, a table of
 * named cases run through the same steps, with the name in the failure message. Components that
 * read their settings on enable are configured on an inactive object and then activated. Time
 * scale and safe area are set through static calls, so a test that depends on them sets them
 * itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasSystem.h"
#include "src/widgets/BuildConfig.h"
#include "src/widgets/layout/NormalizedPositionAsUV0ZW.h"
#include "engine/ui/UiMesh.h"
#include "src/widgets/GUIFPSCounter.h"
#include "src/widgets/UtilitiesFPSCounter.h"
#include "src/widgets/TutorialLayer.h"
#include "src/widgets/layout/SafeAreaUI.h"
#include "src/widgets/layout/ShowAnimation.h"
#include "src/widgets/layout/UIDynamicScaler.h"
#include "src/widgets/layout/WidthLimiterHelper.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::UI::ShowAnimation;

// A window with a backdrop, a content root, three popping groups and a skip button.
class ShowAnimationTest : public widgettest::WidgetTest {
protected:
    // The base set-up comes first, since Element and Add build on it. The window is inactive
    // before the animation is added, so each test chooses the moment of the enable and can still
    // change the groups before it.
    void SetUp() override {
        WidgetTest::SetUp();
        window = Element("Window");
        window->SetActive(false);
        backdrop = Add<engine::Image>("Backdrop", window);
        backdrop->color.a = 0.f;
        content = Element("Content", window);
        for (int i = 0; i < 3; ++i) groups.push_back(Add<engine::CanvasGroup>("Group" + std::to_string(i), content));
        skip = Add<engine::Button>("Skip", window);
        show = window->AddComponent<ShowAnimation>();
        show->darkBg = backdrop;
        show->showRoot = &content->GetTransform();
        show->skipButton = skip;
        for (auto* g : groups) show->canvasGroups.push_back(g);
        // Counts calls instead of setting a flag, so that a second, unwanted completion shows up
        // as 2.
        show->OnShowComplete = [this] { ++completions; };
    }
    float Scale(engine::Component& c) const { return c.GetTransform().GetLocalScale().x; }
    float ContentScale() const { return content->GetTransform().GetLocalScale().x; }
    // Returned in group order, so one comparison covers all the groups at once.
    std::vector<float> Alphas() const {
        std::vector<float> a;
        for (auto* g : groups) a.push_back(g->alpha);
        return a;
    }

    engine::SceneObject* window = nullptr;
    engine::SceneObject* content = nullptr;
    engine::Image* backdrop = nullptr;
    engine::Button* skip = nullptr;
    std::vector<engine::CanvasGroup*> groups;
    ShowAnimation* show = nullptr;
    int completions = 0;
};

TEST_F(ShowAnimationTest, GroupsPopInOneAfterAnotherAndCompletionComesAnIntervalAfterTheLast) {
    window->SetActive(true);
    // The first group starts during the enable; the others wait their turn.
    EXPECT_EQ(Alphas(), (std::vector<float>{0.f, 0.f, 0.f}));
    // Scale tells a started group from a waiting one while both are still at alpha 0: the started
    // group is at 0, a waiting one is still at 1.
    EXPECT_FLOAT_EQ(Scale(*groups[0]), 0.f);
    EXPECT_FLOAT_EQ(Scale(*groups[1]), 1.f);
    EXPECT_FLOAT_EQ(ContentScale(), 0.8f);
    Run(0.03f);
    EXPECT_GT(groups[0]->alpha, 0.f);
    EXPECT_FLOAT_EQ(Scale(*groups[1]), 1.f) << "the second group waits one interval";
    EXPECT_FLOAT_EQ(groups[1]->alpha, 0.f);
    Run(0.04f);
    EXPECT_GT(groups[1]->alpha, 0.f);
    EXPECT_FLOAT_EQ(Scale(*groups[2]), 1.f);
    EXPECT_FLOAT_EQ(groups[2]->alpha, 0.f);
    EXPECT_EQ(completions, 0);
    Run(0.11f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(skip->GetObject().IsActiveSelf());
    // Completion does not wait for the pops, the growth and the backdrop to end, so their final
    // values are read only after more time.
    Run(0.3f);
    EXPECT_EQ(Alphas(), (std::vector<float>{1.f, 1.f, 1.f}));
    EXPECT_FLOAT_EQ(ContentScale(), 1.f);
    EXPECT_NEAR(backdrop->color.a, 0.9f, 1e-4f);
    EXPECT_EQ(completions, 1) << "the completion is one-shot";
}

TEST_F(ShowAnimationTest, SkipShowsEveryGroupAtOnceAndCompletesOnlyWhenACompletionWasSetAgain) {
    window->SetActive(true);
    // No frame runs between the enable and the skip, so the full alphas and scales below are set
    // by Skip itself.
    show->Skip();
    EXPECT_EQ(Alphas(), (std::vector<float>{1.f, 1.f, 1.f}));
    for (auto* g : groups) EXPECT_FLOAT_EQ(Scale(*g), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(skip->GetObject().IsActiveSelf());
    // Longer than the 0.18 s within which the unskipped animation completes, so a routine still
    // running would raise the count here.
    Run(0.3f);
    EXPECT_EQ(completions, 1) << "the stopped routine completes nothing later";
    EXPECT_EQ(Alphas(), (std::vector<float>{1.f, 1.f, 1.f}));
    show->Skip();
    EXPECT_EQ(completions, 1);
    // Adds 10 instead of 1 so that the sum tells which callback ran: 1 + 10 = 11, while the old
    // one would give 2.
    show->OnShowComplete = [this] { completions += 10; };
    show->Skip();
    EXPECT_EQ(completions, 11);
}

TEST_F(ShowAnimationTest, AtSpeedZeroOnlyTheContentGrowsAndAReEnableStartsOver) {
    engine::FrameTime::SetTimeScale(0.f);
    window->SetActive(true);
    // Far longer than the whole animation takes at normal speed. Only the content root moves on;
    // the backdrop, the pops and the waits between groups count game time.
    Run(0.5f);
    EXPECT_FLOAT_EQ(ContentScale(), 1.f) << "the growth runs on real time";
    EXPECT_FLOAT_EQ(backdrop->color.a, 0.f);
    EXPECT_FLOAT_EQ(Scale(*groups[0]), 0.f);
    EXPECT_FLOAT_EQ(Scale(*groups[1]), 1.f) << "the wait after the first group does not advance";
    EXPECT_EQ(completions, 0);
    engine::FrameTime::SetTimeScale(1.f);
    Run(0.5f);
    EXPECT_EQ(completions, 1);
    // A disable and enable must put the content and the groups back to their starting values,
    // although the first showing has completed.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_FLOAT_EQ(ContentScale(), 0.8f);
    EXPECT_EQ(Alphas(), (std::vector<float>{0.f, 0.f, 0.f}));
}

TEST_F(ShowAnimationTest, WithoutGroupsItCompletesDuringTheEnable) {
    // Has to happen before the enable, which is when the animation starts. With nothing to wait
    // for, completion arrives inside SetActive, before any frame, so a callback must be set by
    // then.
    show->canvasGroups.clear();
    window->SetActive(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(skip->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(ContentScale(), 0.8f) << "the growth has not begun";
}

class LayoutUtilitiesTest : public widgettest::WidgetTest {};

TEST_F(LayoutUtilitiesTest, WidthLimiterHoldsTheChildrensWidthBetweenItsBounds) {
    struct Case {
        const char* name;
        float container, padding, min, max, expected;
    };
    // The first row is 500 - 40 = 460. In the crossed rows the minimum of 700 lies above the
    // maximum of 600, and just one bound applies: 1000 is cut to 600 and not raised again, 200 is
    // raised to 700 and not cut again. Nested min and max calls would fail one of the two rows,
    // and std::clamp is undefined for crossed bounds.
    const std::vector<Case> cases = {
        {"inside the bounds, less the padding", 500.f, 40.f, 300.f, 600.f, 460.f},
        {"narrow container", 200.f, 0.f, 300.f, 600.f, 300.f},
        {"wide container", 1000.f, 0.f, 300.f, 600.f, 600.f},
        {"crossed bounds, wide", 1000.f, 0.f, 700.f, 600.f, 600.f},
        {"crossed bounds, narrow", 200.f, 0.f, 700.f, 600.f, 700.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* holder = Element("Holder");
        holder->SetActive(false);
        engine::RectOf(*holder).SetSizeDelta({c.container, 100.f});
        // Three kinds of children: one that already has a LayoutElement, one that must be given
        // one, and one without a rect that must be left alone. The checks below rely on this
        // order.
        Element("WithElement", holder)->AddComponent<engine::LayoutElement>();
        Element("Plain", holder);
        engine::CreateObject("NotARect", holder);
        auto* limiter = holder->AddComponent<Code::UI::WidthLimiterHelper>();
        limiter->horizontalPadding = c.padding;
        limiter->minimumWidth = c.min;
        limiter->maximumWidth = c.max;
        holder->SetActive(true);
        const auto& children = holder->GetTransform().GetChildren();
        ASSERT_EQ(children.size(), 3u);
        for (int i = 0; i < 2; ++i) {
            auto* element = children[i]->GetObject().GetComponent<engine::LayoutElement>();
            ASSERT_NE(element, nullptr);
            EXPECT_FLOAT_EQ(element->preferredWidth, c.expected);
        }
        EXPECT_EQ(children[2]->GetObject().GetComponent<engine::LayoutElement>(), nullptr);
        engine::Destroy(holder);
    }
}

TEST_F(LayoutUtilitiesTest, DynamicScalerMatchesWidthWhenTallHeightWhenWideAndBlendsBetween) {
    Code::UI::UIDynamicScaler& rule = *Add<Code::UI::UIDynamicScaler>("Rule");
    struct Case {
        const char* name;
        float width, height, expected;
    };
    // The match runs linearly from 0 at 9/22, about 0.409, to 1 at 3/4, and is held at those ends
    // outside. For 9:16 that is (0.5625 - 0.409) / (0.75 - 0.409) = 0.45.
    const std::vector<Case> cases = {
        {"9:16 phone", 9.f, 16.f, 0.45f},   {"9:22 is the narrowest", 9.f, 22.f, 0.f},
        {"narrower still", 9.f, 30.f, 0.f}, {"3:4 is the widest", 3.f, 4.f, 1.f},
        {"landscape", 16.f, 9.f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(rule.MatchFor(c.width / c.height), c.expected, 1e-4f) << c.name;
    // With equal bounds the range is zero and cannot be divided by. The rule becomes a step: 0 at
    // the bound, 1 above it.
    rule.MaxAspect = rule.MinAspect;
    EXPECT_EQ(rule.MatchFor(9.f / 22.f), 0.f);
    EXPECT_EQ(rule.MatchFor(0.5f), 1.f);

    // On the game's own 540 x 960 screen the canvas gets the in-between match.
    engine::SceneObject* object = Element("Scaled");
    object->SetActive(false);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    auto* dynamic = object->AddComponent<Code::UI::UIDynamicScaler>();
    dynamic->scaler = scaler;
    object->SetActive(true);
    const engine::Vector2 screen = engine::Display::Size();
    EXPECT_NEAR(scaler->matchWidthOrHeight, dynamic->MatchFor(screen.x / screen.y), 1e-6f);
    EXPECT_FLOAT_EQ(dynamic->currentScale, scaler->matchWidthOrHeight);
}

TEST_F(LayoutUtilitiesTest, SafeAreaAnchorsThePanelToTheFreePartOfTheScreen) {
    const engine::Vector2 screen = engine::Display::Size();
    struct Case {
        const char* name;
        engine::Rect area;
        engine::Vector2 min, max;
    };
    // The area is given as x, y, width and height with y counted from the bottom. In the second
    // row the lower anchor is 0.05 and the upper one 0.05 + 0.85 = 0.9, which leaves a tenth of
    // the height for the notch.
    const std::vector<Case> cases = {
        {"whole screen", {0.f, 0.f, screen.x, screen.y}, {0.f, 0.f}, {1.f, 1.f}},
        {"notch on top, bar below", {0.f, screen.y * 0.05f, screen.x, screen.y * 0.85f}, {0.f, 0.05f}, {1.f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the panel is activated, because the anchors are read right after activation
        // with no frame in between.
        engine::Display::SetSafeArea(c.area);
        engine::SceneObject* object = Element("Panel");
        object->SetActive(false);
        // A size other than zero, so that the check for a zero size delta proves the panel was
        // stretched to its anchors.
        engine::RectOf(*object).SetSizeDelta({10.f, 10.f});
        object->AddComponent<Code::UI::SafeAreaUI>();
        object->SetActive(true);
        engine::RectTransform& rect = engine::RectOf(*object);
        EXPECT_NEAR(rect.GetAnchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(rect.GetAnchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(rect.GetAnchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(rect.GetAnchorMax().y, c.max.y, 1e-5f);
        EXPECT_EQ(rect.GetSizeDelta(), (engine::Vector2{0.f, 0.f}));
        engine::Destroy(object);
    }
    // The area would otherwise stay in force for tests that run after this one.
    engine::Display::SetSafeArea(std::nullopt);
}

class FrameRateCounterTest : public widgettest::WidgetTest, public ::testing::WithParamInterface<float> {};

// The virtual clock draws 60 frames a second whatever the game speed, and so does the label.
TEST_P(FrameRateCounterTest, ShowsTheRealFrameRateAtEveryGameSpeed) {
    engine::FrameTime::SetTimeScale(GetParam());
    auto* label = Add<engine::Label>("Fps");
    label->SetText("template");
    auto* counter = label->GetObject().AddComponent<Code::DebugTools::GUIFPSCounter>();
    counter->textMesh = label;
    // Too short for the first window to close, so the label must still hold its old text. By 0.3 s
    // the window has closed and the text is replaced.
    Run(0.1f);
    EXPECT_EQ(label->GetText(), "template");
    Run(0.2f);
    EXPECT_EQ(label->GetText(), "60 | 0");
    Run(5.f);
    // The short value never changed, so the long one shown is still the one of the first window.
    EXPECT_EQ(label->GetText(), "60 | 0");
}

// GoogleTest allows only letters, digits and underscores in these names, so the speed is cast to
// int: std::to_string of a float would add a decimal point. Two speeds with the same whole part
// would get the same name and clash.
INSTANTIATE_TEST_SUITE_P(GameSpeeds, FrameRateCounterTest, ::testing::Values(0.f, 1.f, 2.f),
                         [](const auto& info) { return "Speed" + std::to_string(static_cast<int>(info.param)); });

// The utilities' copy shows the same as the debug tools' one, frame for frame.
TEST_F(FrameRateCounterTest, TheUtilitiesCopyCountsAsTheDebugOneDoes) {
    engine::FrameTime::SetTimeScale(1.f);
    auto* debugLabel = Add<engine::Label>("DebugFps");
    auto* utilityLabel = Add<engine::Label>("UtilityFps");
    debugLabel->GetObject().AddComponent<Code::DebugTools::GUIFPSCounter>()->textMesh = debugLabel;
    utilityLabel->GetObject().AddComponent<Code::Utilities::GUIFPSCounter>()->textMesh = utilityLabel;
    // Six seconds at 60 frames a second. Both counters are added before the first of these frames,
    // so their windows open together and the texts must agree on each frame.
    for (int i = 0; i < 6 * 60; ++i) {
        engine_->RunFrame();
        ASSERT_EQ(utilityLabel->GetText(), debugLabel->GetText()) << "frame " << i;
    }
    EXPECT_EQ(utilityLabel->GetText(), "60 | 0");
}

TEST(BuildConfigTest, ReportsAReleaseBuildThatIsNotTheStoreBuild) {
    EXPECT_EQ(Code::DebugTools::BuildConfig::BuildType, "Release");
    EXPECT_TRUE(Code::DebugTools::BuildConfig::IsRelease);
    EXPECT_FALSE(Code::DebugTools::BuildConfig::IsProd);
}

// The result is the mean of the single frame rates, not frames divided by time: frames of 1 s and
// 0.5 s have rates 1 and 2, mean 1.5, shown as 2, while 2 frames in 1.5 s would give 1.33. The
// mean of 2.5 is the row that shows the rounding, since rounding halves up would give 3. The
// frames of each row add up exactly to its window, so the last one closes it.
TEST(FrameRateWindow, AveragesTheFrameRatesOfAWindowRoundingHalvesToEven) {
    using FpsData = Code::DebugTools::GUIFPSCounter::FpsData;
    struct Case {
        const char* name;
        float window;
        std::vector<float> frames;
        int expected;
    };
    // Frame times of powers of two keep the rates exact.
    const std::vector<Case> cases = {
        {"1 and 2 average 1.5", 1.5f, {1.f, 0.5f}, 2},
        {"1 and 4 average 2.5", 1.25f, {1.f, 0.25f}, 2},
        {"steady 64", 0.25f, std::vector<float>(16, 1.f / 64.f), 64},
    };
    for (const Case& c : cases) {
        FpsData data(c.window);
        for (float dt : c.frames) data.Update(dt);
        EXPECT_EQ(data.Fps, c.expected) << c.name;
    }
    FpsData paused(0.2f);
    for (int i = 0; i < 100; ++i) paused.Update(0.f);
    EXPECT_EQ(paused.Fps, 0) << "a frame of no time neither ends a window nor divides by zero";
}

}  // namespace

// A control lifted over the tutorial's darkening gets one canvas of its own, a hit receiver only
// when it takes presses, and loses them again when dropped; the canvases forget a dropped one.
TEST_F(LayoutUtilitiesTest, ATutorialLiftRaisesAControlAndADropTakesItBack) {
    struct Case {
        const char* name;
        bool takesPresses;
        bool keepCanvas;
    };
    const Case cases[] = {{"PressableDropped", true, false},
                          {"ShownOnlyDropped", false, false},
                          {"PressableKeepsItsCanvas", true, true}};
    using Code::UI::TutorialLayer;
    // Compares addresses only and does not read through the pointer, so it can also be asked about
    // a canvas that Drop has removed.
    auto listed = [](engine::Canvas* canvas) {
        for (engine::Canvas* c : engine::CanvasSystem::Get().Canvases())
            if (c == canvas) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* control = Element(c.name);
        TutorialLayer::Lift(control, c.takesPresses);
        // The second lift of the same control must find the first one's canvas and receiver
        // instead of adding more.
        TutorialLayer::Lift(control, c.takesPresses);
        ASSERT_EQ(control->GetComponents<engine::Canvas>().size(), 1u);
        auto* canvas = control->GetComponent<engine::Canvas>();
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, 300);
        EXPECT_EQ(canvas->sortingLayerName, "TutorialHand");
        EXPECT_EQ(control->GetComponents<engine::GraphicRaycaster>().size(), c.takesPresses ? 1u : 0u);
        EXPECT_TRUE(listed(canvas));

        // The receiver goes in either case; keepCanvas spares the canvas alone.
        TutorialLayer::Drop(control, c.keepCanvas);
        EXPECT_EQ(control->GetComponent<engine::GraphicRaycaster>(), nullptr);
        EXPECT_EQ(control->GetComponent<engine::Canvas>() != nullptr, c.keepCanvas);
        if (!c.keepCanvas) {
            EXPECT_FALSE(listed(canvas));
        }
        // Without the second argument the canvas goes too, which clears the kept one of the last
        // case. For the other two this is a drop of something already dropped and must do no harm.
        TutorialLayer::Drop(control);
        EXPECT_EQ(control->GetComponent<engine::Canvas>(), nullptr);
    }
    // Both calls accept a null control and do nothing, so the test passes if it gets through them.
    TutorialLayer::Lift(nullptr, true);
    TutorialLayer::Drop(nullptr);
}

namespace {

class NormalizedPositionTest : public widgettest::WidgetTest {};

TEST_F(NormalizedPositionTest, WritesThePlaceInTheBoxThatHoldsTheOriginIntoZW) {
    auto* effect = Add<Code::UI::NormalizedPositionAsUV0ZW>("Mesh");
    struct Case {
        const char* what;
        std::vector<engine::Vector2> points;
        std::vector<std::array<float, 2>> zw;
    };
    // Each axis is measured over a box stretched to include 0. Points at x = 5 therefore lie in a
    // box from 0 to 5 and get 1, and x = 10 in a box from 0 to 40 gets 0.25. An axis on which all
    // points are 0 has no extent, and the result is 0 instead of a division by zero.
    const std::vector<Case> cases = {
        {"a box round the origin", {{-50.f, -20.f}, {-50.f, 20.f}, {50.f, 20.f}, {50.f, -20.f}},
         {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}}},
        {"every vertex at x = 0: u is 0", {{0.f, 0.f}, {0.f, 10.f}}, {{0.f, 0.f}, {0.f, 1.f}}},
        {"every vertex at x = 5: the box reaches back to 0, so u is 1", {{5.f, 2.f}, {5.f, 4.f}}, {{1.f, 0.5f}, {1.f, 1.f}}},
        {"a quarter of the way", {{0.f, 0.f}, {10.f, 0.f}, {40.f, 0.f}}, {{0.f, 0.f}, {0.25f, 0.f}, {1.f, 0.f}}},
    };
    for (const Case& c : cases) {
        // The vertices start with 9 in both target places, a value outside 0 to 1, so a place the
        // effect failed to write would show.
        engine::UiMesh mesh;
        for (engine::Vector2 p : c.points)
            mesh.vertices.push_back(engine::UiVertex{engine::Vector3(p.x, p.y, 0.f), engine::Color::White(), {0.3f, 0.7f, 9.f, 9.f}});
        effect->ModifyMesh(mesh);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            EXPECT_FLOAT_EQ(mesh.vertices[i].uv0[2], c.zw[i][0]) << c.what << ", vertex " << i;
            EXPECT_FLOAT_EQ(mesh.vertices[i].uv0[3], c.zw[i][1]) << c.what << ", vertex " << i;
            EXPECT_FLOAT_EQ(mesh.vertices[i].uv0[0], 0.3f) << "the texture shares stay";
            EXPECT_FLOAT_EQ(mesh.vertices[i].uv0[1], 0.7f) << "the texture shares stay";
        }
    }
}

}  // namespace
