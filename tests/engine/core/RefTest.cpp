#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace {

struct Thing : engine::Object {
    int value = 7;
};

TEST(Ref, ReadsEmptyOnceTargetIsDestroyed) {
    auto thing = std::make_unique<Thing>();
    engine::Ref<Thing> ref(thing.get());
    engine::Ref<engine::Object> base = ref;
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->value, 7);
    thing.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
}

// Reaching through an empty handle or one whose object went fails with a message naming the
// handle's type, never as a null pointer; Get keeps answering nullptr.
TEST(Ref, DereferenceOfAnEmptyOrDeadHandleThrowsNamingTheType) {
    auto expectThrowNaming = [](auto&& reach) {
        try {
            reach();
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Thing"), std::string::npos) << e.what();
        }
    };
    auto thing = std::make_unique<Thing>();
    engine::Ref<Thing> dead(thing.get());
    const engine::Ref<const Thing> deadConst = dead;
    thing.reset();
    const engine::Ref<Thing> empty;

    expectThrowNaming([&] { (void)dead->value; });
    expectThrowNaming([&] { (void)(*dead).value; });
    expectThrowNaming([&] { (void)deadConst->value; });
    expectThrowNaming([&] { (void)empty->value; });
    expectThrowNaming([&] { (void)*empty; });
    EXPECT_EQ(dead.Get(), nullptr);
    EXPECT_EQ(empty.Get(), nullptr);

    auto alive = std::make_unique<Thing>();
    engine::Ref<Thing> live(alive.get());
    EXPECT_NO_THROW(live->value = 9);
    EXPECT_EQ((*live).value, 9);
}

TEST(Ref, StaysEmptyWhenANewObjectTakesTheOldOnesPlace) {
    // Objects that come and go reuse their places in the liveness table; a handle to one that
    // went never reads as live again, whoever holds its place now.
    std::vector<engine::Ref<Thing>> gone;
    for (int round = 0; round < 50; ++round) {
        auto thing = std::make_unique<Thing>();
        engine::Ref<Thing> ref(thing.get());
        ASSERT_TRUE(ref);
        for (const auto& old : gone) ASSERT_FALSE(old);
        gone.push_back(ref);
        thing.reset();
    }
    auto alive = std::make_unique<Thing>();
    engine::Ref<Thing> live(alive.get());
    engine::Ref<Thing> copy = live;
    EXPECT_TRUE(copy == live);
    EXPECT_TRUE(gone.front() == gone.back()) << "every handle to a gone object equals an empty one";
    EXPECT_FALSE(gone.front() == live);
    live.Reset();
    EXPECT_FALSE(live);
    EXPECT_TRUE(copy);
}

}  // namespace
