/*
 * Drives transform and component tweens through real engine frames instead of calling the tween
 * manager directly. The fixture owns a headless engine and one scene object; a test starts tweens
 * on that object, runs a number of frames and reads the object's state back. Expected values treat
 * 60 frames as one second, so 30 frames are half of a one-second tween. The time scale and the
 * main TweenManager are reached through static calls and therefore outlive a single test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/HasAlpha.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"

namespace {

using namespace engine;

// A headless engine whose frame hook drives the tweens.
class TransformTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random part of the shakes the same in each run.
        TweenManager::Main().SeedRandom(7);
        object = CreateObject("mover");
        // Other tests rely on this start: the x of 1 and the y of 2 appear in their expected
        // values.
        object->GetTransform().SetLocalPosition({1.f, 2.f, 0.f});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }
    // As a member, the engine is constructed before SetUp runs, so it already exists when the
    // object is created.
    Engine engine{EngineMode::Headless};
    // The fixture never deletes this pointer, and it dangles once a test has destroyed the object.
    SceneObject* object = nullptr;
};

enum class Kind { PunchPosition, PunchScale, PunchRotation, ShakePosition, ShakeScale, ShakeRotation };

// The names also become test name suffixes, so they must be unique and contain only letters,
// digits or underscores. The final return serves values outside the enum.
const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::PunchPosition: return "PunchPosition";
        case Kind::PunchScale: return "PunchScale";
        case Kind::PunchRotation: return "PunchRotation";
        case Kind::ShakePosition: return "ShakePosition";
        case Kind::ShakeScale: return "ShakeScale";
        case Kind::ShakeRotation: return "ShakeRotation";
    }
    return "?";
}
// GoogleTest finds this through argument-dependent lookup, which is why it sits in the same
// namespace as Kind.
void PrintTo(Kind kind, std::ostream* out) { *out << NameOf(kind); }

class RestValue : public TransformTweenTest, public ::testing::WithParamInterface<Kind> {};

// Punches and shakes move away from rest and finish exactly on it.
TEST_P(RestValue, PunchAndShakeEndExactlyAtRest) {
    Transform& t = object->GetTransform();
    t.SetLocalScale({1.5f, 0.7f, 1.f});
    t.SetLocalRotation(33.f);
    // Rest is read back after the setters, so the exact comparisons at the end use the values the
    // transform really reports.
    const Vector3 restPos = t.GetLocalPosition();
    const Vector3 restScale = t.GetLocalScale();
    const float restRot = t.GetLocalRotation();
    switch (GetParam()) {
        case Kind::PunchPosition: Tweens::PunchPosition(t, {0.5f, 1.f, 0.f}, 0.5f, 10, 0.5f); break;
        case Kind::PunchScale: Tweens::PunchScale(t, {0.2f, 0.2f, 0.f}, 0.5f); break;
        case Kind::PunchRotation: Tweens::PunchRotation(t, 20.f, 0.5f, 6, 1.f); break;
        case Kind::ShakePosition: Tweens::ShakePosition(t, 0.5f, {1.f, 1.f, 0.f}, 20, 90.f, true); break;
        case Kind::ShakeScale: Tweens::ShakeScale(t, 0.5f, {0.3f, 0.3f, 0.f}, 10, 45.f, false); break;
        case Kind::ShakeRotation: Tweens::ShakeRotation(t, 0.5f, 15.f, 10, 90.f, true); break;
    }
    // Adding up the position, scale and rotation offsets lets one loop serve all six kinds, since
    // whichever property moves raises the sum.
    float moved = 0.f;
    // 40 frames are about 0.67 s, enough to get past the 0.5 s tweens.
    for (int i = 0; i < 40; ++i) {
        engine.RunFrame();
        moved = std::fmax(moved, Vector3::Distance(t.GetLocalPosition(), restPos) +
                                     Vector3::Distance(t.GetLocalScale(), restScale) +
                                     std::fabs(t.GetLocalRotation() - restRot));
    }
    // Without this check a tween that never moved anything would pass the three equalities below.
    EXPECT_GT(moved, 0.01f);
    EXPECT_EQ(t.GetLocalPosition(), restPos);
    EXPECT_EQ(t.GetLocalScale(), restScale);
    EXPECT_EQ(t.GetLocalRotation(), restRot);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RestValue,
                         ::testing::Values(Kind::PunchPosition, Kind::PunchScale, Kind::PunchRotation,
                                           Kind::ShakePosition, Kind::ShakeScale, Kind::ShakeRotation),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(NameOf(info.param)); });

TEST_F(TransformTweenTest, FrameHookHonoursTimeScaleAndUnscaledTweens) {
    Transform& t = object->GetTransform();
    float unscaled = 0.f;
    Tweens::LocalMove(t, {11.f, 2.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Tweens::Value(0.f, 1.f, 1.f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // At scale 0 the move must stand still at x = 1, while the unscaled tween covers 30 / 60 = 0.5
    // of its second.
    FrameTime::SetTimeScale(0.f);
    Frames(30);
    EXPECT_EQ(t.GetLocalPosition().x, 1.f);
    EXPECT_NEAR(unscaled, 0.5f, 0.02f);
    // 15 frames are 0.25 real seconds, or 0.5 scaled ones at scale 2. The move reaches 1 + 10 *
    // 0.5 = 6, and the unscaled value only goes from 0.5 to 0.75.
    FrameTime::SetTimeScale(2.f);
    Frames(15);
    EXPECT_NEAR(t.GetLocalPosition().x, 6.f, 0.2f);
    EXPECT_NEAR(unscaled, 0.75f, 0.02f);
    // The scale is static state, so it is put back for later tests. The EXPECT checks above do not
    // leave the test early, so this line is reached even when they fail.
    FrameTime::SetTimeScale(1.f);
}

TEST_F(TransformTweenTest, JumpHopsAndLandsOnTheEnd) {
    Transform& t = object->GetTransform();
    float highest = 0.f;
    // Start and end are both at y = 2, so with a jump height of 3 the peaks lie at 5, and the
    // object is back near 2 between the two hops.
    Tweens::Jump(t, {5.f, 2.f, 0.f}, 3.f, 2, 1.f).SetEase(Ease::Linear);
    // The one frame beyond 60 makes sure the one-second jump has ended before the exact landing
    // check.
    for (int i = 0; i < 61; ++i) {
        engine.RunFrame();
        highest = std::fmax(highest, t.GetPosition().y);
        if (i == 29) {
            EXPECT_NEAR(t.GetPosition().y, 2.f, 0.25f);  // between the two hops
        }
    }
    EXPECT_NEAR(highest, 5.f, 0.1f);
    EXPECT_EQ(t.GetPosition(), Vector3(5.f, 2.f, 0.f));
}

TEST_F(TransformTweenTest, KillByTransformStopsItsTweensAndRotationTurnsPast360) {
    Transform& t = object->GetTransform();
    Tween spin = Tweens::Rotate(t, 720.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Half of 720 is 360, so the angle must be reported as it accumulates and not folded back to
    // 0.
    EXPECT_NEAR(t.GetRotation(), 360.f, 15.f);
    // Kill returns how many tweens it ended, here just the spin.
    EXPECT_EQ(TweenManager::Main().Kill(t), 1);
    float held = t.GetRotation();
    Frames(10);
    EXPECT_EQ(t.GetRotation(), held);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TransformTweenTest, DestroyedObjectEndsItsTweensUntouched) {
    Transform& t = object->GetTransform();
    int completes = 0;
    Tween move = Tweens::Move(t, {9.f, 9.f, 0.f}, 1.f).OnComplete([&] { ++completes; });
    Sequence seq = Tweens::NewSequence();
    // These nested tweens act on the same transform as the solo move, so both a top-level tween
    // and a sequence's children are running or waiting when the object goes away.
    seq.Append(Tweens::Scale(t, 2.f, 0.5f)).Append(Tweens::PunchPosition(t, {1.f, 0.f, 0.f}, 0.5f));
    Frames(10);
    // The reference t must not be used from here on. The 60 frames that follow outlast every tween
    // above, so a late write or a completion would have time to happen.
    DestroyImmediate(object);
    Frames(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completes, 0);
}

// A label-like component fading through the alpha interface.
struct Label : Component, HasAlpha {
    float alpha = 1.f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// A sprite-like component whose colour is a public field.
struct Tinted : Component {
    // There is no alpha interface on this type, so Fade has to work on the alpha part of this
    // field.
    Color color = Color::White();
};

TEST_F(TransformTweenTest, FadeAndColourReachAlphaInterfaceAndColourField) {
    auto* label = object->AddComponent<Label>();
    auto* tinted = object->AddComponent<Tinted>();
    Tweens::Fade(*label, 0.2f, 0.5f);
    Tweens::Fade(*tinted, 0.f, 0.5f).SetEase(Ease::Linear);
    // 15 frames are half of the 0.5 s fade, so the linear one stands at 0.5. The 20 frames after
    // that carry both fades past their end.
    Frames(15);
    EXPECT_NEAR(tinted->color.a, 0.5f, 0.02f);
    Frames(20);
    EXPECT_FLOAT_EQ(label->alpha, 0.2f);
    // Fading must change only alpha and leave red, green and blue at 1.
    EXPECT_EQ(tinted->color, Color(1.f, 1.f, 1.f, 0.f));
    Tweens::ColorTo(*tinted, Color(1.f, 0.f, 0.f, 1.f), 0.2f);
    Frames(15);
    EXPECT_EQ(tinted->color, Color(1.f, 0.f, 0.f, 1.f));
    // Destroying the component ends its fade untouched.
    Tween fade = Tweens::Fade(*label, 1.f, 1.f);
    Frames(5);
    DestroyImmediate(label);
    Frames(5);
    // Only the component was destroyed and its object is still alive, so the fade must depend on
    // the component itself.
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
