/*
 * Checks which contact callbacks reach components when colliders meet, part, are switched off or
 * are destroyed, even in the middle of a delivery. Objects are placed through their transforms and
 * engine frames are run; each object's ContactLog then holds the callbacks as strings, in order of
 * arrival. The rule behind the tests is that a pair of objects gets one enter and one exit per
 * contact, however that contact ends. A unit has radius 0.5 and a shot 0.25, so they touch when
 * their centres are closer than 0.75.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Writes every contact it receives as "enter:trigger:other" and the like; may react to an enter.
struct ContactLog : engine::Component {
    std::vector<std::string> lines;
    // Runs after the line has been logged, so the enter is on record even if the reaction destroys
    // an object. It may be empty, and calling an empty std::function throws, hence the check
    // before each call.
    std::function<void(engine::Collider2D&)> onEnter;

    // The name is copied into the line at once, so the log stays readable after the other object
    // is gone.
    void Add(const char* what, engine::Collider2D& other) { lines.push_back(std::string(what) + ":" + other.GetObject().GetName()); }
    void OnTriggerEnter(engine::Collider2D& other) override {
        Add("enter:trigger", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(engine::Collider2D& other) override { Add("exit:trigger", other); }
    void OnCollisionEnter(engine::Collider2D& other) override {
        Add("enter:collision", other);
        if (onEnter) onEnter(other);
    }
    void OnCollisionExit(engine::Collider2D& other) override { Add("exit:collision", other); }
};

using Lines = std::vector<std::string>;

struct Contacts : ::testing::Test {
    engine::Engine engine{engine::EngineMode::Headless};

    // A unit body: dynamic, no gravity, with a solid circle.
    engine::SceneObject* Unit(const std::string& name, engine::Vector2 at) {
        engine::SceneObject* o = engine::CreateObject(name);
        o->GetTransform().SetPosition({at.x, at.y, 0.f});
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        o->AddComponent<ContactLog>();
        return o;
    }
    // A shot: a trigger circle without a body, moved by its transform.
    engine::SceneObject* Shot(const std::string& name, engine::Vector2 at) {
        engine::SceneObject* o = engine::CreateObject(name);
        o->GetTransform().SetPosition({at.x, at.y, 0.f});
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.25f);
        c->SetTrigger(true);
        o->AddComponent<ContactLog>();
        return o;
    }
    // The pointer is dereferenced unchecked, so the object must be alive and carry a ContactLog,
    // as those made by Unit and Shot do.
    static ContactLog& LogOf(engine::SceneObject* o) { return *o->GetComponent<ContactLog>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
};

TEST_F(Contacts, TriggerReportsOneEnterAndOneExitToEveryComponentOfBothObjects) {
    engine::SceneObject* unit = Unit("unit", {0.f, 0.f});
    // A second log on the same object shows that callbacks go to each of its components and not
    // just the first.
    auto* second = unit->AddComponent<ContactLog>();
    engine::SceneObject* shot = Shot("shot", {5.f, 0.f});
    Frames(2);

    // At 0.3 the circles overlap; the later move to 0.1 keeps them overlapping and must add no
    // lines.
    shot->GetTransform().SetPosition({0.3f, 0.f, 0.f});
    Frames(5);
    shot->GetTransform().SetPosition({0.1f, 0.f, 0.f});  // still inside
    Frames(5);
    shot->GetTransform().SetPosition({5.f, 0.f, 0.f});
    Frames(5);

    EXPECT_EQ(LogOf(unit).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot"}));
    EXPECT_EQ(second->lines, LogOf(unit).lines);
    EXPECT_EQ(LogOf(shot).lines, (Lines{"enter:trigger:unit", "exit:trigger:unit"}));
}

TEST_F(Contacts, SolidBodiesReportCollisionsAndTheDynamicOneIsPushedIntoItsTransform) {
    engine::SceneObject* a = Unit("a", {0.f, 0.f});
    engine::SceneObject* b = Unit("b", {5.f, 0.f});
    // A kinematic body is not pushed by contacts, so all of the separation has to show up on a.
    b->GetComponent<engine::Rigidbody2D>()->SetKinematic(true);
    Frames(2);

    // Two units touch below a distance of 1, so 0.6 makes them overlap by 0.4.
    b->GetTransform().SetPosition({0.6f, 0.f, 0.f});
    Frames(3);
    EXPECT_EQ(LogOf(a).lines, (Lines{"enter:collision:b"}));
    EXPECT_EQ(LogOf(b).lines, (Lines{"enter:collision:a"}));
    EXPECT_LT(a->GetTransform().GetPosition().x, 0.f);  // pushed away from b

    b->GetTransform().SetPosition({10.f, 0.f, 0.f});
    Frames(3);
    EXPECT_EQ(LogOf(a).lines, (Lines{"enter:collision:b", "exit:collision:b"}));
}

TEST_F(Contacts, DestroyedMidContactEndsOnceForTheSurvivorAndNeverAgain) {
    engine::SceneObject* unit = Unit("unit", {0.f, 0.f});
    engine::SceneObject* shot = Shot("shot", {0.2f, 0.f});
    Frames(3);
    // An ASSERT, because the exit checked below means nothing unless the contact really began.
    ASSERT_EQ(LogOf(unit).lines, (Lines{"enter:trigger:shot"}));

    engine::Destroy(shot);
    // Several frames run so that a repeated exit would also show up. Only the unit's log is read,
    // since the shot's log went away with it.
    Frames(5);
    EXPECT_EQ(LogOf(unit).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot"}));
}

TEST_F(Contacts, DestroyingTheOtherDuringDeliveryEndsEachContactOnce) {
    engine::SceneObject* unit = Unit("unit", {0.f, 0.f});
    Frames(1);
    // Each shot that touches the unit is destroyed at once from inside the delivery.
    LogOf(unit).onEnter = [](engine::Collider2D& other) { engine::DestroyImmediate(&other.GetObject()); };
    // All three shots lie 0.2 from the unit's centre, so they touch it together and the first
    // destruction happens while other contacts may still be waiting for delivery.
    Shot("s1", {0.2f, 0.f});
    Shot("s2", {-0.2f, 0.f});
    Shot("s3", {0.f, 0.2f});
    Frames(3);

    const Lines& lines = LogOf(unit).lines;
    // Three enters and three exits make six lines. They are counted by name because the order
    // among the shots is not part of the check.
    ASSERT_EQ(lines.size(), 6u);
    for (const char* name : {"s1", "s2", "s3"}) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("enter:trigger:") + name), 1) << name;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("exit:trigger:") + name), 1) << name;
    }
    // Only the unit's body may remain; a higher count would mean that a destroyed shot left its
    // body in the world.
    EXPECT_EQ(engine::PhysicsWorld::Get().BodyCount(), 1u);
}

TEST_F(Contacts, DestroyingItselfOnEnterLeavesThePartnerOneExit) {
    engine::SceneObject* unit = Unit("unit", {0.f, 0.f});
    engine::SceneObject* shot = Shot("shot", {5.f, 0.f});
    Frames(1);
    // The shot destroys itself while its own enter is being delivered. The unit must still get its
    // full pair, whichever of the two is told first.
    LogOf(shot).onEnter = [shot](engine::Collider2D&) { engine::Destroy(shot); };
    shot->GetTransform().SetPosition({0.f, 0.f, 0.f});
    Frames(4);
    EXPECT_EQ(LogOf(unit).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot"}));
}

TEST_F(Contacts, DisablingAColliderEndsTheContactForBothAndEnablingStartsItAgain) {
    engine::SceneObject* unit = Unit("unit", {0.f, 0.f});
    engine::SceneObject* shot = Shot("shot", {0.2f, 0.f});
    Frames(2);
    // Nothing moves in this test, so the exit and the later enter come only from switching the
    // collider.
    shot->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(LogOf(unit).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot"}));
    EXPECT_EQ(LogOf(shot).lines, (Lines{"enter:trigger:unit", "exit:trigger:unit"}));

    shot->GetComponent<engine::CircleCollider2D>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(LogOf(unit).lines.size(), 3u);
    EXPECT_EQ(LogOf(unit).lines.back(), "enter:trigger:shot");
}

// A shot inside three units at once: taking one unit away ends that pair alone; the shot's
// other pairs still end once each when it leaves, and coming back starts them again.
TEST_F(Contacts, RemovingOneOfManyPartnersEndsOnlyItsPair) {
    engine::SceneObject* a = Unit("a", {0.f, 0.f});
    engine::SceneObject* b = Unit("b", {0.f, 0.6f});
    engine::SceneObject* c = Unit("c", {0.f, -0.6f});
    // The units lie 0.6 apart and are solid, so dynamic ones would push each other away. As
    // kinematic bodies they stay in place and add no contacts among themselves to their logs.
    for (engine::SceneObject* u : {a, b, c}) u->GetComponent<engine::Rigidbody2D>()->SetKinematic(true);
    engine::SceneObject* shot = Shot("shot", {5.f, 0.f});
    shot->AddComponent<engine::Rigidbody2D>();  // dynamic: kinematic units report no contacts with static shapes
    Frames(2);
    // At the origin the shot is 0 from a and 0.6 from b and c, all below 0.75, so three contacts
    // begin.
    shot->GetTransform().SetPosition({0.f, 0.f, 0.f});
    Frames(3);
    // The order in which several partners are reported is left open. The lambda takes its argument
    // by value, so the log itself keeps its order.
    auto sorted = [](Lines lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    EXPECT_EQ(sorted(LogOf(shot).lines), (Lines{"enter:trigger:a", "enter:trigger:b", "enter:trigger:c"}));

    b->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    Frames(2);
    // The newest line is the exit from b, and the full list checked after the next move shows that
    // a and c had not ended early.
    EXPECT_EQ(LogOf(shot).lines.back(), "exit:trigger:b");
    EXPECT_EQ(LogOf(b).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot"}));

    // Leaving ends only the pairs with a and c. The contact with b is already over and must not
    // get a second exit.
    shot->GetTransform().SetPosition({5.f, 0.f, 0.f});
    Frames(3);
    EXPECT_EQ(sorted(LogOf(shot).lines), (Lines{"enter:trigger:a", "enter:trigger:b", "enter:trigger:c", "exit:trigger:a",
                                                "exit:trigger:b", "exit:trigger:c"}));
    for (engine::SceneObject* u : {a, c})
        EXPECT_EQ(LogOf(u).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot"})) << u->GetName();

    // Collider b is still disabled, so only a and c meet the shot again. Destroying the shot then
    // has to end both new contacts, giving each unit two full pairs of lines.
    shot->GetTransform().SetPosition({0.f, 0.f, 0.f});
    Frames(3);
    engine::Destroy(shot);
    Frames(2);
    for (engine::SceneObject* u : {a, c})
        EXPECT_EQ(LogOf(u).lines, (Lines{"enter:trigger:shot", "exit:trigger:shot", "enter:trigger:shot",
                                         "exit:trigger:shot"}))
            << u->GetName();
}

}  // namespace
