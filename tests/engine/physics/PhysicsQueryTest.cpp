/*
 * Checks the physics world's circle and box overlap queries, first against plain geometry over a
 * random field, then in small scenes about layers, disabled colliders, movement and scale. Build
 * places the colliders and records the same shapes as numbers; a query then fills the shared
 * result vector, and Compare holds that against a signed gap worked out from the numbers. Each
 * scene runs one frame before its first query, so the world has taken up the new objects and
 * transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vector2;

// One shape of the random field as plain geometry, for the naive answer.
struct Shape {
    engine::Collider2D* collider;
    bool circle;
    Vector2 center;
    float radius;    // circles
    Vector2 half;    // boxes
    float angleRad;  // boxes
    int layer;
};

// Turns v anticlockwise about the origin by a radians: (1, 0) turned by a quarter circle becomes
// (0, 1).
Vector2 Rotate(Vector2 v, float a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }

// Distance from a point to a turned box (negative inside counts as 0).
float PointBoxDistance(Vector2 p, Vector2 center, Vector2 half, float angle) {
    // Turning the offset back by the box's angle leaves the box axis-aligned at the origin, so
    // each axis can be measured alone. With half (1, 0.5), a local point (4, 4.5) lies 3 and 4
    // outside, which gives 5.
    Vector2 local = Rotate(p - center, -angle);
    float dx = std::max(std::fabs(local.x) - half.x, 0.f);
    float dy = std::max(std::fabs(local.y) - half.y, 0.f);
    return std::sqrt(dx * dx + dy * dy);
}

// Largest gap between two turned boxes along their four edge normals (below 0 when they overlap).
float BoxBoxSeparation(Vector2 ca, Vector2 ha, float aa, Vector2 cb, Vector2 hb, float ab) {
    float best = -1e9f;
    // Two rectangles are apart exactly when one of their edge normals separates them, and opposite
    // edges share an axis, so two axes per box are enough. Between two corners the result is
    // smaller than the true distance, but its sign still holds.
    for (float axisAngle : {aa, aa + engine::Mathf::PI / 2, ab, ab + engine::Mathf::PI / 2}) {
        Vector2 axis{std::cos(axisAngle), std::sin(axisAngle)};
        // Half the length the box covers when projected on the axis. A box with half (0.5, 0.5)
        // turned by 45 degrees covers 0.35 + 0.35, about 0.71, to each side.
        auto extent = [&](Vector2 h, float a) {
            Vector2 ux = Rotate({h.x, 0.f}, a), uy = Rotate({0.f, h.y}, a);
            return std::fabs(Vector2::Dot(ux, axis)) + std::fabs(Vector2::Dot(uy, axis));
        };
        float gap = std::fabs(Vector2::Dot(cb - ca, axis)) - extent(ha, aa) - extent(hb, ab);
        best = std::max(best, gap);
    }
    return best;
}

// A field of random circles and turned boxes on the two battle layers.
struct QueryField : ::testing::Test {
    engine::Engine engine{engine::EngineMode::Headless};
    std::vector<Shape> shapes;
    // Reused by one query after another; the tests expect a query to replace what the last one
    // left here.
    std::vector<engine::Collider2D*> found;
    const int ally = engine::PhysicsLayers::NameToLayer("Ally");
    const int enemy = engine::PhysicsLayers::NameToLayer("Enemy");

    // The fixed seed repeats the same field on each run, and braced initialisers draw from rng
    // left to right, so the order of the draws is fixed too.
    void Build(int count, unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> pos(-10.f, 10.f), size(0.2f, 1.2f), angle(-3.1f, 3.1f);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* o = engine::CreateObject("shape");
            Shape s{};
            s.center = {pos(rng), pos(rng)};
            // Layer, shape, body and trigger follow different remainders of i, so the properties
            // mix. Boxes fall on i = 3, 7, 11 and so on, all odd, so the triggers are circles.
            s.layer = (i % 3 == 0) ? enemy : ally;
            s.circle = i % 4 != 3;
            if (s.circle) {
                auto* c = o->AddComponent<engine::CircleCollider2D>();
                s.radius = size(rng) * 0.6f;
                c->SetRadius(s.radius);
                s.collider = c;
            } else {
                auto* b = o->AddComponent<engine::BoxCollider2D>();
                s.half = {size(rng), size(rng) * 0.5f};
                s.angleRad = angle(rng);
                // The collider takes full widths while Shape keeps half widths; likewise the
                // transform takes degrees and Shape keeps radians.
                b->SetSize(s.half * 2.f);
                o->GetTransform().SetRotation(s.angleRad * engine::Mathf::Rad2Deg);
                s.collider = b;
            }
            // Contacts do not push a kinematic body, so it stays at the recorded centre when the
            // frame runs, even where shapes overlap.
            if (i % 5 == 0) o->AddComponent<engine::Rigidbody2D>()->SetKinematic(true);
            s.collider->SetTrigger(i % 2 == 0);
            s.collider->SetLayer(s.layer);
            o->GetTransform().SetPosition({s.center.x, s.center.y, 0.f});
            shapes.push_back(s);
        }
        engine.RunFrame();
    }

    // Checks one query against the naive answer, ignoring shapes within the skin band of the edge.
    template <class Separation>
    void Compare(int mask, Separation separation) {
        // The set drops repeats, so a size different from the vector's means a collider was listed
        // twice.
        std::set<engine::Collider2D*> got(found.begin(), found.end());
        EXPECT_EQ(got.size(), found.size()) << "a collider was returned twice";
        int checked = 0;
        for (const Shape& s : shapes) {
            float gap = separation(s);
            // This close to the edge, rounding or the engine's contact tolerance could decide
            // either way, so neither answer is held against it.
            if (std::fabs(gap) < 0.03f) continue;
            bool expected = gap < 0.f && (mask & (1 << s.layer));
            EXPECT_EQ(got.count(s.collider) == 1, expected) << "gap " << gap;
            ++checked;
        }
        // Fails if the skin band skipped every shape, since the loop would then have proved
        // nothing.
        EXPECT_GT(checked, 0);
    }
};

TEST_F(QueryField, CircleAndTurnedBoxQueriesMatchTheNaiveAnswer) {
    Build(300, 7);
    // Each case drives a circle query and a box query at the same centre and with the same mask;
    // boxSize holds full widths.
    struct Case {
        Vector2 center;
        float radius;
        Vector2 boxSize;
        float boxDegrees;
        int mask;
    };
    const int both = engine::PhysicsLayers::GetMask({"Ally", "Enemy"});
    const int allyOnly = engine::PhysicsLayers::GetMask({"Ally"});
    const std::vector<Case> cases = {
        {{0.f, 0.f}, 0.5f, {1.f, 3.f}, 0.f, both},      {{3.f, -2.f}, 2.f, {4.f, 1.f}, 30.f, both},
        {{-5.f, 4.f}, 4.f, {6.f, 2.f}, 90.f, allyOnly},  {{7.f, 7.f}, 1.f, {0.5f, 8.f}, -45.f, both},
        {{-8.f, -8.f}, 6.f, {10.f, 3.f}, 137.f, allyOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.center.x << "," << c.center.y << " r " << c.radius << " angle "
                                        << c.boxDegrees);
        engine::PhysicsWorld::Get().OverlapCircle(c.center, c.radius, c.mask, found);
        Compare(c.mask, [&](const Shape& s) {
            if (s.circle) return Vector2::Distance(s.center, c.center) - s.radius - c.radius;
            float d = PointBoxDistance(c.center, s.center, s.half, s.angleRad);
            // A distance of 0 means the centre lies inside the box, a sure overlap; -1 puts it
            // well clear of the skin band.
            return d > 0.f ? d - c.radius : -1.f;
        });

        engine::PhysicsWorld::Get().OverlapBox(c.center, c.boxSize, c.boxDegrees, c.mask, found);
        const float a = c.boxDegrees * engine::Mathf::Deg2Rad;
        const Vector2 half = c.boxSize * 0.5f;
        Compare(c.mask, [&](const Shape& s) {
            if (!s.circle) return BoxBoxSeparation(c.center, half, a, s.center, s.half, s.angleRad);
            // Same test with the roles swapped: here the query is the box and the field's shape is
            // the circle.
            float d = PointBoxDistance(s.center, c.center, half, a);
            return d > 0.f ? d - s.radius : -1.f;
        });
    }
}

TEST_F(QueryField, LayerMasksFilterAndALayerChangeIsSeenAtOnce) {
    engine::SceneObject* o = engine::CreateObject("unit");
    auto* c = o->AddComponent<engine::CircleCollider2D>();
    engine::PhysicsLayers::SetObjectLayer(*o, ally);
    engine.RunFrame();

    auto& world = engine::PhysicsWorld::Get();
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f, engine::PhysicsLayers::GetMask({"Ally"}), found), 1);
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f, engine::PhysicsLayers::GetMask({"Enemy"}), found), 0);
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f, 0, found), 0);

    // No frame runs between this change and the next query, so the new layer has to count
    // immediately.
    engine::PhysicsLayers::SetObjectLayer(*o, enemy);
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f, engine::PhysicsLayers::GetMask({"Enemy"}), found), 1);
    EXPECT_EQ(found.front(), c);

    EXPECT_EQ(engine::PhysicsLayers::NameToLayer("Scenery"), -1);
    // An unknown name adds no bit to the mask; its index of -1 could not be used as a shift.
    EXPECT_EQ(engine::PhysicsLayers::GetMask({"Scenery"}), 0);
}

TEST_F(QueryField, ObjectQueriesListAnObjectOnceAndDisabledCollidersNever) {
    engine::SceneObject* unit = engine::CreateObject("unit");
    unit->AddComponent<engine::CircleCollider2D>();
    auto* second = unit->AddComponent<engine::BoxCollider2D>();
    engine::SceneObject* other = engine::CreateObject("other");
    auto* otherCollider = other->AddComponent<engine::CircleCollider2D>();
    engine.RunFrame();

    std::vector<engine::SceneObject*> objects;
    auto& world = engine::PhysicsWorld::Get();
    // Three colliders overlap the box but two of them belong to unit, so the object list holds two
    // entries.
    EXPECT_EQ(world.OverlapBox({0.f, 0.f}, {2.f, 2.f}, 0.f, engine::PhysicsLayers::kAllLayers, objects), 2);

    // Disabling also takes effect without a frame. The unit is still found through its circle,
    // which stays enabled.
    otherCollider->SetEnabled(false);
    second->SetEnabled(false);
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f, engine::PhysicsLayers::kAllLayers, objects), 1);
    EXPECT_EQ(objects.front(), unit);
}

TEST_F(QueryField, MovedAndScaledObjectsAreFoundWhereTheyNowAre) {
    engine::SceneObject* o = engine::CreateObject("unit");
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    engine.RunFrame();
    o->GetTransform().SetPosition({20.f, 0.f, 0.f});
    engine.RunFrame();

    auto& world = engine::PhysicsWorld::Get();
    const int all = engine::PhysicsLayers::kAllLayers;
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f, all, found), 0);
    EXPECT_EQ(world.OverlapCircle({20.f, 0.f}, 0.1f, all, found), 1);

    o->GetTransform().SetLocalScale({4.f, 4.f, 1.f});  // radius 2
    engine.RunFrame();
    // The centres are 2.5 apart and the radii add up to 2 + 0.6 = 2.6, so they overlap; in the
    // next query 3 exceeds 2 + 0.5.
    EXPECT_EQ(world.OverlapCircle({22.5f, 0.f}, 0.6f, all, found), 1);
    EXPECT_EQ(world.OverlapCircle({23.f, 0.f}, 0.5f, all, found), 0);
}

}  // namespace
