/*
 * Checks how the effect system lends visual effects from a pool per kind, sets them up and takes
 * them back. A test asks SpawnVFX for a kind, with a bag of named values or a VFXPlacement, and
 * gets a pooled object that is placed, scaled and played. The object goes back when its lifetime
 * ends, when ReturnToPool is called, when the lend limit recycles it or when the battle ends. The
 * tests compare the object's own state with the pool's counts and the list of active effects,
 * which have to agree after each of these paths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SortingGroup.h"
#include "src/battle/effects/VFXSystem.h"
#include "tests/src/battle/BattleFixture.h"

namespace {

using Code::Data::GameplayData::VFXType;
using Code::Systems::VFXObject;
using Code::Systems::VFXSetupData;
using Code::Systems::VFXSystem;

// The placeholder effects' particles live 0.6 s.
constexpr float kStartLifetime = 0.6f;

class VFXSystemTest : public battletest::BattleTest {
protected:
    // The battle has to be started here because Effects() dereferences VFXSystem::Instance without
    // a check.
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    VFXSystem& Effects() { return *VFXSystem::Instance; }
    // Passes "EnemyPosition" because that is the position key the Heal row reads; other kinds here
    // read "UnitPosition" and would refuse this bag.
    VFXObject* Heal(engine::Vector3 at = {3.f, 4.f, 0.f}) { return Effects().SpawnVFX(VFXType::Heal, VFXSetupData{{"EnemyPosition", at}}); }
};

TEST_F(VFXSystemTest, EffectsArePlacedScaledAndPlayedByTheirRow) {
    VFXObject* heal = Heal();
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->GetTransform().GetPosition(), engine::Vector3(3.f, 4.f, 0.f));
    EXPECT_EQ(heal->GetTransform().GetLocalScale(), engine::Vector3(2.f, 2.f, 2.f));
    EXPECT_EQ(heal->sortingGroup->sortingOrder, 150);
    EXPECT_TRUE(heal->visualEffect->IsPlaying());
    EXPECT_TRUE(heal->GetTransform().IsChildOf(host_->parents.At("VFX")));

    // The scale of this kind comes from the bag: an area of 8 gives 2 on each axis.
    VFXObject* blast = Effects().SpawnVFX(VFXType::BomberExplosion,
                                          VFXSetupData{{"EnemyPosition", engine::Vector3()}, {"AreaOfEffect", 8.f}});
    EXPECT_EQ(blast->GetTransform().GetLocalScale(), engine::Vector3(2.f, 2.f, 2.f));

    VFXObject* landing = Effects().SpawnVFX(VFXType::ArrowRainLanding,
                                            VFXSetupData{{"UnitPosition", engine::Vector3()}, {"Lifetime", 3.f}});
    // The object stays out longer than the 3 s asked for: 0.6 + 3.5 = 4.1 s. The particle system
    // itself emits for the plain 3 s, so the last particles can fade before the object goes back.
    EXPECT_FLOAT_EQ(landing->Lifetime, kStartLifetime + 3.5f);
    EXPECT_FLOAT_EQ(landing->visualEffect->main.duration, 3.f);

    VFXObject* priest = Effects().SpawnVFX(VFXType::PriestHeal, VFXSetupData{{"UnitPosition", engine::Vector3()}});
    EXPECT_EQ(priest->sortingGroup->sortingOrder, 150);
    EXPECT_EQ(priest->GetTransform().GetLocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(VFXSystemTest, KindsWithoutARowAndBadBagsLeaveThePoolsAlone) {
    // A kind without a row gives nullptr instead of an exception, and its pool exists but has made
    // nothing.
    EXPECT_EQ(Effects().SpawnVFX(VFXType::Shield, VFXSetupData{{"UnitPosition", engine::Vector3()}}), nullptr);
    EXPECT_EQ(Effects().GetPool(VFXType::Shield)->CountAll(), 0);
    try {
        // The bag has a position, but under a key the Heal row does not read, so the spawn must
        // throw before an object is taken from the pool.
        Effects().SpawnVFX(VFXType::Heal, VFXSetupData{{"UnitPosition", engine::Vector3()}});
        FAIL() << "a bag without the row's position key is refused";
    } catch (const Code::Systems::KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Key EnemyPosition not found");
    }
    // The key is right but holds a float where a vector is expected, so the cast of the stored
    // value fails.
    EXPECT_THROW(Effects().SpawnVFX(VFXType::Heal, VFXSetupData{{"EnemyPosition", 3.f}}), std::bad_any_cast);
    EXPECT_EQ(Effects().GetPool(VFXType::Heal)->CountAll(), 0);
    // A bag with the position but without a value the row reads later lends nothing either.
    EXPECT_THROW(
        Effects().SpawnVFX(VFXType::ArrowRainLanding, VFXSetupData{{"UnitPosition", engine::Vector3()}}),
        Code::Systems::KeyNotFoundError);
    // UnitSize is the value that is left out here. FollowTarget is absent too, but a Freeze effect
    // spawns without it in the test of following effects.
    EXPECT_THROW(Effects().SpawnVFX(VFXType::Freeze,
                                    VFXSetupData{{"UnitPosition", engine::Vector3()}, {"Lifetime", 1.f}}),
                 Code::Systems::KeyNotFoundError);
    EXPECT_EQ(Effects().GetPool(VFXType::ArrowRainLanding)->CountAll(), 0);
    EXPECT_EQ(Effects().GetPool(VFXType::Freeze)->CountAll(), 0);
    // Zero pool counts alone would not show a stale entry in the active list, so the list is
    // checked as well.
    EXPECT_TRUE(Effects().ActiveObjects().empty());
    // A kind with a row but no settings entry cannot be shown.
    EXPECT_THROW(Effects().SpawnVFX(VFXType::Meteor, VFXSetupData{{"UnitPosition", engine::Vector3()}}),
                 std::runtime_error);
}

TEST_F(VFXSystemTest, ExpiredEffectsGoBackAtTheEndOfTheirFrame) {
    VFXObject* heal = Heal();
    // Turned and scaled on purpose, so that the checks after the return can tell a reset from
    // values that were never changed.
    heal->GetTransform().SetRotation(30.f);
    heal->GetTransform().SetLocalScale({5, 5, 5});
    // The 0.6 s lifetime has to run out after these 30 frames and within the 10 that follow, so
    // the two checks enclose the moment of the return.
    Frames(30);
    EXPECT_TRUE(heal->GetObject().IsActiveSelf());
    Frames(10);
    EXPECT_FALSE(heal->GetObject().IsActiveSelf());
    EXPECT_EQ(heal->GetTransform().GetLocalScale(), engine::Vector3::One());
    EXPECT_FLOAT_EQ(heal->GetTransform().GetRotation(), 0.f);
    EXPECT_EQ(heal->GetTransform().GetParent(), &host_->parents.At("VFX"));
    EXPECT_TRUE(Effects().ActiveObjects().empty());
    // The next request gets the very same object back, which shows that it went into the pool and
    // was not destroyed.
    EXPECT_EQ(Heal(), heal);
}

TEST_F(VFXSystemTest, AnEffectGoesBackOnceAndAKeptOneDoesNotExpire) {
    VFXObject* first = Heal();
    first->ReturnToPool();
    // The second call must do nothing. If the object were stored twice, the pool could lend it to
    // two requesters at once, which the check that a and b differ would catch.
    first->ReturnToPool();
    EXPECT_EQ(Effects().GetPool(VFXType::Heal)->CountInactive(), 1);
    VFXObject* a = Heal();
    VFXObject* b = Heal();
    EXPECT_NE(a, b);

    // Switches off expiry for b alone; a was spawned just before it and still ends within the 60
    // frames.
    b->Keep();
    Frames(60);
    EXPECT_FALSE(a->GetObject().IsActiveSelf());
    EXPECT_TRUE(b->GetObject().IsActiveSelf());
    // A kept effect can still be given back by hand, and that clears the mark, so the next
    // borrower gets one that expires as usual.
    b->ReturnToPool();
    EXPECT_FALSE(b->GetObject().IsActiveSelf());
    EXPECT_FALSE(b->IsKept());
}

// Effects given back in any order leave the others out and known as out.
TEST_F(VFXSystemTest, EffectsGoBackInAnyOrder) {
    std::vector<VFXObject*> out;
    for (int i = 0; i < 5; ++i) out.push_back(Heal());
    // Takes one from the middle, then the last, then the first, which leaves 2 and 3 out. Removal
    // that moves other entries around must not lose track of those two.
    for (int i : {1, 4, 0}) out[static_cast<size_t>(i)]->ReturnToPool();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Effects().IsActive(*out[static_cast<size_t>(i)]), i == 2 || i == 3) << i;
    ASSERT_EQ(Effects().ActiveObjects().size(), 2u);
    out[3]->ReturnToPool();
    // Repeating the return must not remove another effect's entry: number 2 is still out, and the
    // active count is 1, not 0.
    out[3]->ReturnToPool();
    EXPECT_TRUE(Effects().IsActive(*out[2]));
    EXPECT_EQ(Effects().GetPool(VFXType::Heal)->CountActive(), 1);
    // Number 2 was never given back by hand, so its expiry shows that it was still being updated
    // after the removals around it.
    Frames(40);
    EXPECT_FALSE(Effects().IsActive(*out[2]));
    EXPECT_EQ(Effects().GetPool(VFXType::Heal)->CountInactive(), 5);
}

// Plain values set an effect up as the bag with the same values does.
TEST_F(VFXSystemTest, PlainValuesSetUpAnEffectAsTheBagDoes) {
    engine::SceneObject* target = engine::CreateObject("Target");
    target->GetTransform().SetPosition({1.f, 1.f, 0.f});
    // The target stands at (1, 1) and the effects are placed at (1, 2), so both ways of spawning
    // must store the same follow offset of (0, 1).
    const engine::Ref<engine::Transform> follow(&target->GetTransform());
    // One kind with the same values written twice, once as a bag and once as plain values.
    struct Case {
        VFXType type;
        VFXSetupData bag;
        Code::Systems::VFXPlacement plain;
    };
    const engine::Vector3 at(1.f, 2.f, 0.f);
    using Code::Systems::VFXPlacement;
    const Case cases[] = {
        {VFXType::Freeze,
         VFXSetupData{{"UnitPosition", at}, {"Lifetime", 5.f}, {"UnitSize", 3.f}, {"FollowTarget", follow}},
         VFXPlacement::At(at).Lifetime(5.f).UnitSize(3.f).Following(follow)},
        {VFXType::ArrowRainLanding, VFXSetupData{{"UnitPosition", at}, {"Lifetime", 3.f}},
         VFXPlacement::At(at).Lifetime(3.f)},
        {VFXType::BomberExplosion, VFXSetupData{{"EnemyPosition", at}, {"AreaOfEffect", 8.f}},
         VFXPlacement::At(at).AreaOfEffect(8.f)},
        {VFXType::Haste, VFXSetupData{{"UnitPosition", at}, {"FollowTarget", follow}},
         VFXPlacement::At(at).Following(follow)},
    };
    for (const Case& c : cases) {
        VFXObject* fromBag = Effects().SpawnVFX(c.type, c.bag);
        VFXObject* fromValues = Effects().SpawnVFX(c.type, c.plain);
        ASSERT_TRUE(fromBag && fromValues) << static_cast<int>(c.type);
        // Both effects are out at the same time, so they must be two objects; otherwise the
        // comparisons below would compare one object with itself.
        EXPECT_NE(fromBag, fromValues);
        EXPECT_EQ(fromValues->GetTransform().GetPosition(), fromBag->GetTransform().GetPosition());
        EXPECT_EQ(fromValues->GetTransform().GetLocalScale(), fromBag->GetTransform().GetLocalScale());
        EXPECT_FLOAT_EQ(fromValues->Lifetime, fromBag->Lifetime);
        EXPECT_FLOAT_EQ(fromValues->visualEffect->main.duration, fromBag->visualEffect->main.duration);
        EXPECT_EQ(fromValues->sortingGroup->sortingOrder, fromBag->sortingGroup->sortingOrder);
        EXPECT_EQ(fromValues->followTargetTransform.Get(), fromBag->followTargetTransform.Get());
        EXPECT_EQ(fromValues->followOffset, fromBag->followOffset);
    }
    engine::Destroy(target);
}

TEST_F(VFXSystemTest, AFollowingEffectKeepsItsOffset) {
    engine::SceneObject* target = engine::CreateObject("Target");
    target->GetTransform().SetPosition({1.f, 1.f, 0.f});
    engine::Ref<engine::Transform> follow(&target->GetTransform());
    VFXObject* freeze = Effects().SpawnVFX(
        VFXType::Freeze, VFXSetupData{{"UnitPosition", engine::Vector3(1.f, 2.f, 0.f)}, {"Lifetime", 5.f}, {"UnitSize", 1.f},
                                      {"FollowTarget", follow}});
    // The same effect without a target, as a control: it must stay where it was placed when the
    // target moves.
    VFXObject* still = Effects().SpawnVFX(
        VFXType::Freeze, VFXSetupData{{"UnitPosition", engine::Vector3(1.f, 2.f, 0.f)}, {"Lifetime", 5.f}, {"UnitSize", 1.f}});
    target->GetTransform().SetPosition({4.f, 1.f, 0.f});
    Frames(1);
    // The offset at spawn was (1, 2) - (1, 1) = (0, 1), so the target's move to (4, 1) takes the
    // effect to (4, 2).
    EXPECT_EQ(freeze->GetTransform().GetPosition(), engine::Vector3(4.f, 2.f, 0.f));
    EXPECT_EQ(still->GetTransform().GetPosition(), engine::Vector3(1.f, 2.f, 0.f));
    engine::Destroy(target);
    // With its target destroyed the effect stays at the last place it followed to, and the frames
    // must run without reading the dead transform.
    Frames(2);
    EXPECT_EQ(freeze->GetTransform().GetPosition(), engine::Vector3(4.f, 2.f, 0.f));
}

// A flood of one kind keeps at most the limit out: the oldest effect is recycled first, an
// effect its requester keeps never is, and everything given back fits in the pool.
TEST_F(VFXSystemTest, AFloodOfEffectsRecyclesTheOldestFirst) {
    constexpr int kLimit = VFXSystem::kLendLimit;
    std::vector<engine::Ref<VFXObject>> out;
    out.emplace_back(Heal());
    out.front()->Keep();
    // Fills out to kLimit + 50 entries. No frame runs in between, so nothing expires and each
    // spawn past the limit has to recycle one.
    for (int i = 1; i < kLimit + 50; ++i) out.emplace_back(Heal());
    VFXSystem::Pool* pool = Effects().GetPool(VFXType::Heal);
    EXPECT_EQ(pool->CountActive(), kLimit);
    EXPECT_EQ(pool->CountAll(), kLimit);
    EXPECT_TRUE(Effects().IsActive(*out.front()));  // kept: never recycled
    // Entry 0 is kept, so entry kLimit, the first one past the limit, reuses entry 1, and the
    // 50th, kLimit + 49, reuses entry 50. Entry 51 is the oldest that was not touched.
    EXPECT_TRUE(out.front()->IsKept());
    // The 50 oldest after the kept one were taken back and lent again, in order.
    EXPECT_EQ(out[1].Get(), out[kLimit].Get());
    EXPECT_EQ(out[50].Get(), out[kLimit + 49].Get());
    EXPECT_TRUE(Effects().IsActive(*out[51]));
    for (auto& ref : Effects().ActiveObjects()) EXPECT_TRUE(ref);
    // A copy, because each ReturnToPool below changes the system's own list, which must not happen
    // while that list is being walked.
    const std::vector<engine::Ref<VFXObject>> active = Effects().ActiveObjects();
    for (const auto& ref : active) ref->ReturnToPool();
    EXPECT_EQ(pool->CountInactive(), kLimit);
    EXPECT_EQ(pool->CountActive(), 0);
}

TEST_F(VFXSystemTest, TheBattleEndTakesEveryEffect) {
    // Held as Refs and not as raw pointers, because a Ref tests false once its object is destroyed
    // and can still be asked after the battle. One effect is out and one is pooled, so both places
    // are covered.
    engine::Ref<VFXObject> active(Heal());
    engine::Ref<VFXObject> pooled(Heal());
    pooled->ReturnToPool();
    FinishBattle();
    EXPECT_EQ(VFXSystem::Instance, nullptr);
    Frames(1);
    EXPECT_FALSE(active);
    EXPECT_FALSE(pooled);
}

}  // namespace
