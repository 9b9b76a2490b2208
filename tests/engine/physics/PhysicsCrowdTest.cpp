// Two crowds of unit bodies walked into each other by their transforms every frame, as the
// battle walks its units: the physics keeps pushing them apart, so however long they push no
// two bodies sink far into each other, and crowds that stop walking settle to touching.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float kRadius = 1.f;
constexpr int kRows = 8;
constexpr int kColumns = 6;

struct Crowds : ::testing::Test {
    engine::Engine engine{engine::EngineMode::Headless};
    std::vector<engine::SceneObject*> left;
    std::vector<engine::SceneObject*> right;

    Crowds() {
        // Two blocks two units apart, in loose rows, facing each other across x = 0.
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                const float y = static_cast<float>(row) * 2.2f * kRadius;
                const float x = (2.f + static_cast<float>(column) * 2.2f) * kRadius;
                left.push_back(Body({-x, y}));
                right.push_back(Body({x, y + 0.5f * kRadius}));
            }
    }
    engine::SceneObject* Body(engine::Vector2 at) {
        engine::SceneObject* o = engine::CreateObject("body");
        o->GetTransform().SetPosition({at.x, at.y, 0.f});
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(kRadius);
        return o;
    }
    // One frame of each crowd walking towards the other at `speed`, then the frame itself.
    void Walk(float speed) {
        const float step = speed * engine::FrameTime::FixedDeltaTime();
        for (auto [crowd, direction] : {std::pair{&left, 1.f}, std::pair{&right, -1.f}})
            for (engine::SceneObject* o : *crowd) {
                engine::Transform& t = o->GetTransform();
                const engine::Vector3 p = t.GetPosition();
                t.SetPosition({p.x + direction * step, p.y, p.z});
            }
        engine.RunFrame();
    }
    // The deepest overlap of any two bodies, as a share of a body's width.
    float DeepestOverlap() const {
        std::vector<engine::Vector2> all;
        for (const auto* crowd : {&left, &right})
            for (engine::SceneObject* o : *crowd) all.push_back(o->GetTransform().GetPosition().XY());
        float deepest = 0.f;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                deepest = std::max(deepest, 2.f * kRadius - engine::Vector2::Distance(all[i], all[j]));
        return deepest / (2.f * kRadius);
    }
};

TEST_F(Crowds, PushingCrowdsKeepTheirBodiesApart) {
    float deepest = 0.f;
    // Long enough for the fronts to meet and the rear ranks to press into them.
    for (int frame = 0; frame < 600; ++frame) {
        Walk(2.f);
        if (frame >= 120) deepest = std::max(deepest, DeepestOverlap());
    }
    // Pressed from behind every frame the fronts give a little, never more than a third of a
    // body (bodies walking through each other would overlap three quarters and more).
    EXPECT_LT(deepest, 0.35f);
    // The crowds were pressed together, not kept apart by never meeting.
    float closest = 1e9f;
    for (engine::SceneObject* a : left)
        for (engine::SceneObject* b : right)
            closest = std::min(closest, engine::Vector2::Distance(a->GetTransform().GetPosition().XY(),
                                                                  b->GetTransform().GetPosition().XY()));
    EXPECT_LT(closest, 2.1f * kRadius);

    // Left standing, the bodies settle to touching at most.
    for (int frame = 0; frame < 120; ++frame) engine.RunFrame();
    EXPECT_LT(DeepestOverlap(), 0.02f);
}

}  // namespace
