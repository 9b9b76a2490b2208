#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

namespace {

struct Pooled : engine::Object {
    bool shown = false;
};

// Owns what the pool makes, the way a scene owns pooled objects, and counts the callbacks.
struct PoolFixture : ::testing::Test {
    std::vector<std::unique_ptr<Pooled>> owned;
    int created = 0;
    int destroyed = 0;

    engine::ObjectPool<Pooled> MakePool(int defaultCapacity, int maxSize) {
        return engine::ObjectPool<Pooled>(
            [this] {
                ++created;
                owned.push_back(std::make_unique<Pooled>());
                return engine::Ref<Pooled>(owned.back().get());
            },
            [](Pooled& p) { p.shown = true; }, [](Pooled& p) { p.shown = false; },
            [this](Pooled& p) {
                ++destroyed;
                for (auto& o : owned)
                    if (o.get() == &p) o.reset();
            },
            defaultCapacity, maxSize);
    }
};

TEST_F(PoolFixture, MakesOnDemandAndReusesReleasedObjects) {
    auto pool = MakePool(100, 10000);
    EXPECT_EQ(created, 0);  // the default capacity makes nothing in advance

    engine::Ref<Pooled> a = pool.Get();
    engine::Ref<Pooled> b = pool.Get();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->shown);
    EXPECT_EQ(pool.CountActive(), 2);
    EXPECT_EQ(pool.CountInactive(), 0);

    EXPECT_TRUE(pool.Release(a));
    EXPECT_FALSE(a->shown);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 1);

    engine::Ref<Pooled> again = pool.Get();
    EXPECT_EQ(again.Get(), a.Get());
    EXPECT_TRUE(again->shown);
    EXPECT_EQ(created, 2);
}

TEST_F(PoolFixture, BeyondMaximumSizeAReleasedObjectIsDestroyed) {
    auto pool = MakePool(1, 2);
    std::vector<engine::Ref<Pooled>> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.Get());
    for (auto& r : out) EXPECT_TRUE(pool.Release(r));

    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(out[2]);  // the third was destroyed, its handle reads empty
    EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(PoolFixture, DoubleAndForeignReleasesAreRefusedAndNeverHandOutTwice) {
    int errors = 0;
    engine::LogSinkToken sink = engine::Log::AddSink([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) ++errors;
    });
    auto pool = MakePool(10, 10);
    engine::Ref<Pooled> a = pool.Get();
    ASSERT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(pool.CountInactive(), 1);

    Pooled stranger;
    EXPECT_FALSE(pool.Release(engine::Ref<Pooled>(&stranger)));
    EXPECT_FALSE(pool.Release(engine::Ref<Pooled>()));

    // The refused releases left one pooled copy: two gets give two different objects.
    engine::Ref<Pooled> first = pool.Get();
    engine::Ref<Pooled> second = pool.Get();
    EXPECT_EQ(first.Get(), a.Get());
    EXPECT_NE(second.Get(), a.Get());
    EXPECT_EQ(pool.CountActive(), 2);

    // An object of another pool is foreign here too.
    auto other = MakePool(10, 10);
    engine::Ref<Pooled> theirs = other.Get();
    EXPECT_FALSE(pool.Release(theirs));
    EXPECT_TRUE(other.Release(theirs));
}

TEST_F(PoolFixture, ClearDestroysPooledObjectsAndKeepsLentOnesReturnable) {
    auto pool = MakePool(10, 10);
    engine::Ref<Pooled> kept = pool.Get();
    engine::Ref<Pooled> lent = pool.Get();
    pool.Release(kept);

    pool.Clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(pool.CountInactive(), 0);

    EXPECT_TRUE(pool.Release(lent));
    EXPECT_FALSE(lent->shown);
    EXPECT_EQ(pool.Get().Get(), lent.Get());
}

TEST_F(PoolFixture, ObjectDestroyedWhilePooledIsNeverHandedOut) {
    auto pool = MakePool(10, 10);
    engine::Ref<Pooled> a = pool.Get();
    pool.Release(a);
    owned.front().reset();  // destroyed from outside (a scene unload, say)

    engine::Ref<Pooled> next = pool.Get();
    ASSERT_TRUE(next);
    EXPECT_NE(next.Get(), nullptr);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(PoolFixture, CreateThatGivesNothingLeavesCountsAlone) {
    engine::ObjectPool<Pooled> pool([] { return engine::Ref<Pooled>(); });
    EXPECT_FALSE(pool.Get());
    EXPECT_EQ(pool.CountActive(), 0);
}

}  // namespace
