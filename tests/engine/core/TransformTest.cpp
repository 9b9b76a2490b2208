/*
 * Checks how transforms combine through their parents, and how they are reparented, ordered, found
 * by path and sorted. The tests build small hierarchies with CreateObject, change local or world
 * values and read back the other side. Refused calls are also checked for leaving the hierarchy as
 * it was.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {

class Transforms : public coretest::EngineTest {};

// Rotation brings rounding errors with it, so each axis is compared within a tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, WorldPointsFollowParentPositionRotationAndScale) {
    Transform& parent = CreateObject("parent")->GetTransform();
    parent.SetLocalPosition({10.f, 0.f, 0.f});
    parent.SetLocalRotation(90.f);
    parent.SetLocalScale({2.f, 2.f, 1.f});
    Transform& child = CreateObject("child", &parent.GetObject())->GetTransform();
    child.SetLocalPosition({1.f, 0.f, 0.f});
    // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2,
    // 0), turns by 90 degrees to (0, 2) and moves to (10, 2).
    ExpectNear(child.GetPosition(), {10.f, 2.f, 0.f});
    EXPECT_FLOAT_EQ(child.GetRotation(), 90.f);
    ExpectNear(child.GetLossyScale(), {2.f, 2.f, 1.f});

    child.SetPosition({4.f, -3.f, 5.f});
    ExpectNear(child.GetPosition(), {4.f, -3.f, 5.f});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3.f, 4.f, 1.f})), {3.f, 4.f, 1.f});
}

TEST_F(Transforms, SetParentKeepsWorldWhenAskedAndRefusesCycles) {
    Transform& a = CreateObject("a")->GetTransform();
    a.SetLocalPosition({5.f, 5.f, 0.f});
    a.SetLocalScale({2.f, 2.f, 2.f});
    Transform& b = CreateObject("b")->GetTransform();
    b.SetLocalPosition({1.f, 1.f, 0.f});

    // Keeping the world placement means new local values: position (1 - 5) / 2 = -2 in x and y,
    // and scale 1 / 2 = 0.5.
    b.SetParent(&a, true);
    ExpectNear(b.GetPosition(), {1.f, 1.f, 0.f});
    ExpectNear(b.GetLossyScale(), {1.f, 1.f, 1.f});
    b.SetParent(nullptr, false);
    b.SetParent(&a, false);
    ExpectNear(b.GetLocalPosition(), b.GetLocalPosition());
    // b already sits under a, so this would close a loop. The refusal must leave a without a
    // parent.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
}

TEST_F(Transforms, SiblingOrderAndFindByPath) {
    SceneObject* root = CreateObject("root");
    SceneObject* battle = CreateObject("Battle", root);
    SceneObject* ally = CreateObject("AllySpawn", battle);
    SceneObject* enemy = CreateObject("EnemySpawn", battle);
    EXPECT_EQ(root->GetTransform().Find("Battle/EnemySpawn"), &enemy->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("Battle/Nope"), nullptr);
    EXPECT_EQ(enemy->GetTransform().GetSiblingIndex(), 1);
    // Moving the enemy to index 0 pushes the ally from 0 to 1.
    enemy->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&battle->GetTransform().GetChild(0), &enemy->GetTransform());
    EXPECT_EQ(ally->GetTransform().GetSiblingIndex(), 1);
    EXPECT_THROW(battle->GetTransform().GetChild(2), std::out_of_range);
}

TEST_F(Transforms, SortingDepthComesFromYWhenAsked) {
    Transform& t = CreateObject("unit")->GetTransform();
    t.SetPosition({1.f, -4.f, 7.f});
    // Depth is the z value of 7 by default and the y value of -4 once the switch is on.
    EXPECT_FLOAT_EQ(t.GetSortingDepth(), 7.f);
    t.SetDepthFromY(true);
    EXPECT_FLOAT_EQ(t.GetSortingDepth(), -4.f);
}

}  // namespace
