#include <gtest/gtest.h>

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

}  // namespace
