/*
 * Checks particle emission, lifetime and stopping, and the draw items that particle systems and
 * lines produce. The fixture owns a headless engine and one effect object, and RunFor turns
 * seconds into engine frames so that emission and ageing move on. Tests set the public main and
 * emission settings, call Play, run for a while and count particles. The drawing tests call
 * CollectDrawItems themselves and read positions, order, width and colour from the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SortingGroup.h"
#include "engine/render/DrawList.h"

namespace {

using namespace engine;

// A headless engine with one effect object.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random values repeat from run to run. The engine is a member of
        // the fixture and so exists before SetUp creates objects.
        ParticleSystem::SeedRandom(3);
        effect = CreateObject("effect");
        particles = effect->AddComponent<ParticleSystem>();
    }
    void RunFor(float seconds) {
        // The count assumes 60 frames to a second. Adding 0.5 rounds to the nearest frame, so 0.55
        // s gives 33 even if the float product falls just short of it.
        int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.RunFrame();
    }
    Engine engine{EngineMode::Headless};
    SceneObject* effect = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, BurstParticlesLiveTheirStartLifetimeThenTheSystemStops) {
    particles->main.duration = 0.5f;
    particles->main.looping = false;
    particles->main.startLifetime = 1.2f;
    particles->emission.rateOverTime = 0.f;
    // Ten particles start at 0 s and die at 1.2 s; five start at 0.25 s and die at 1.45 s. The
    // checks fall at 0.1, 0.4, 0.7, 1.25 and 1.55 s, on either side of these times.
    particles->emission.bursts = {{0.f, 10}, {0.25f, 5}};
    particles->Play();
    EXPECT_TRUE(particles->IsPlaying());
    RunFor(0.1f);
    EXPECT_EQ(particles->ParticleCount(), 10);
    RunFor(0.3f);
    EXPECT_EQ(particles->ParticleCount(), 15);
    RunFor(0.3f);  // the cycle has ended: no more emission, the particles live on
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsAlive());
    RunFor(0.55f);  // 1.25 s: the first burst has died, the second not yet
    EXPECT_EQ(particles->ParticleCount(), 5);
    RunFor(0.3f);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, RateEmissionReachesASteadyCountAndRespectsTheCap) {
    particles->main.startLifetime = 0.5f;
    particles->emission.rateOverTime = 40.f;
    particles->Play();
    RunFor(2.f);
    // 40 particles a second that live 0.5 s make 20 alive at once. The margin of 1 allows for
    // births and deaths that fall on a frame's edge.
    EXPECT_NEAR(particles->ParticleCount(), 20, 1);
    particles->main.maxParticles = 8;
    // Clear removes the live particles but does not stop emission, so the count climbs again
    // without another Play and halts at the cap of 8, below the steady 20.
    particles->Clear();
    RunFor(1.f);
    EXPECT_EQ(particles->ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsAndPlayReachesChildren) {
    SceneObject* child = CreateObject("sparks", effect);
    auto* sparks = child->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {particles, sparks}) {
        p->main.startLifetime = 1.f;
        p->emission.rateOverTime = 30.f;
    }
    particles->Play();
    EXPECT_TRUE(sparks->IsPlaying());
    RunFor(0.5f);
    int before = sparks->ParticleCount();
    EXPECT_GT(before, 10);
    particles->Stop();
    // After Stop the system no longer counts as playing although particles are still alive. A
    // cycle that runs out by itself keeps IsPlaying true until the last particle dies.
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsAlive());
    RunFor(0.2f);
    // The oldest particle is about 0.7 s old and lives 1 s, so none has died, and an equal count
    // shows that emission stopped in the child too.
    EXPECT_EQ(sparks->ParticleCount(), before);
    particles->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(particles->IsAlive());
    // Passing false leaves the children out, so sparks stays empty while the parent emits.
    particles->Play(false);
    RunFor(0.3f);
    EXPECT_GT(particles->ParticleCount(), 0);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    particles->Clear(false);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndWorldOnesStay) {
    SceneObject* other = CreateObject("trail");
    auto* trail = other->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {particles, trail}) {
        // Without a speed of their own the particles can move through their object alone.
        p->main.startSpeed = 0.f;
        p->main.startLifetime = 5.f;
        p->emission.rateOverTime = 0.f;
        p->emission.bursts = {{0.f, 1}};
    }
    trail->main.simulationSpace = ParticleSimulationSpace::World;
    particles->Play();
    trail->Play();
    RunFor(0.1f);
    // Both particles were born at the origin. The local one is drawn at its object's new place,
    // the world one where it was born.
    effect->GetTransform().SetPosition({3.f, 0.f, 0.f});
    other->GetTransform().SetPosition({3.f, 0.f, 0.f});
    DrawList list;
    particles->CollectDrawItems(list, nullptr);
    trail->CollectDrawItems(list, nullptr);
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Items()[0].position, Vector2(3.f, 0.f));
    EXPECT_EQ(list.Items()[1].position, Vector2(0.f, 0.f));
}

TEST_F(ParticleSystemTest, DrawOrderComesFromTheSortingGroupAndParticlesFade) {
    particles->sortingOrder = 4;
    particles->main.startLifetime = 1.f;
    particles->main.startColor = Color(1.f, 0.f, 0.f, 1.f);
    particles->emission.rateOverTime = 0.f;
    particles->emission.bursts = {{0.f, 3}};
    particles->Play();
    RunFor(0.5f);
    DrawList list;
    particles->CollectDrawItems(list, nullptr);
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.Items()[0].order, 4);
    // Halfway through a life of 1 s alpha is about 0.5. One frame changes it by about 0.017, so
    // the margin is a little under two frames.
    EXPECT_NEAR(list.Items()[0].color.a, 0.5f, 0.03f);
    effect->AddComponent<SortingGroup>()->sortingOrder = 150;
    DrawList grouped;
    particles->CollectDrawItems(grouped, nullptr);
    // The group's order replaces the system's own 4 and is not added to it, which would give 154.
    EXPECT_EQ(grouped.Items()[0].order, 150);
}

TEST_F(ParticleSystemTest, LineRendererDrawsSegmentsWithBlendedWidthAndColour) {
    auto* line = CreateObject("bolt")->AddComponent<LineRenderer>();
    line->SetPositions({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 2.f, 0.f}});
    line->startWidth = 0.2f;
    line->endWidth = 0.f;
    line->startColor = Color(1.f, 1.f, 1.f, 1.f);
    line->endColor = Color(1.f, 1.f, 1.f, 0.f);
    line->sortingOrder = 7;
    DrawList list;
    line->CollectDrawItems(list, nullptr);
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Items()[1].position, Vector2(1.f, 0.f));
    EXPECT_EQ(list.Items()[1].end, Vector2(1.f, 2.f));
    // Each segment takes the blend at its middle, counted by point index and not by length: 0.25
    // along gives a width of 0.15, and 0.75 along gives an alpha of 0.25, although the second
    // segment is twice as long.
    EXPECT_FLOAT_EQ(list.Items()[0].width, 0.15f);
    EXPECT_FLOAT_EQ(list.Items()[1].color.a, 0.25f);
    EXPECT_EQ(list.Items()[0].order, 7);
    line->widthCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f);
    // The curve multiplies the blended width: at 0.5 the blend is 0.1 and the curve from 0 to 2
    // gives 1.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
    line->SetPositionCount(1);
    DrawList none;
    line->CollectDrawItems(none, nullptr);
    EXPECT_EQ(none.Size(), 0u);
    // An index past the end gives a default vector and does not fail.
    EXPECT_EQ(line->GetPosition(5), Vector3());
}

}  // namespace
