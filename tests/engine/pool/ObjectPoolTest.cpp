#include <gtest/gtest.h>

#include <algorithm>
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

// A capped pool recycles the object lent longest ago, skipping what went back already and what
// the owner keeps; it lends beyond the cap only when everything out is kept.
TEST_F(PoolFixture, ALendLimitRecyclesTheOldestLentObjectFirst) {
    auto pool = MakePool(10, 10);
    std::vector<const Pooled*> kept;
    std::vector<const Pooled*> recalled;
    pool.SetLendLimit(
        3, [&](Pooled& p) { return std::find(kept.begin(), kept.end(), &p) == kept.end(); },
        [&](Pooled& p) { recalled.push_back(&p); });
    engine::Ref<Pooled> a = pool.Get();
    engine::Ref<Pooled> b = pool.Get();
    engine::Ref<Pooled> c = pool.Get();
    // b went back and out again: it is now the newest, so a is still the oldest.
    ASSERT_TRUE(pool.Release(b));
    engine::Ref<Pooled> b2 = pool.Get();
    EXPECT_EQ(b2.Get(), b.Get());
    engine::Ref<Pooled> d = pool.Get();
    ASSERT_EQ(recalled.size(), 1u);
    EXPECT_EQ(recalled[0], a.Get());
    EXPECT_EQ(d.Get(), a.Get());  // the recalled object is the one lent again
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_EQ(created, 3);

    // c is kept by its owner: the next oldest that may go is b.
    kept.push_back(c.Get());
    engine::Ref<Pooled> e = pool.Get();
    ASSERT_EQ(recalled.size(), 2u);
    EXPECT_EQ(recalled[1], b.Get());
    EXPECT_EQ(e.Get(), b.Get());
    EXPECT_EQ(pool.RecalledCount(), 2u);

    // Everything out kept: the pool lends a new one beyond the cap.
    kept.push_back(a.Get());
    kept.push_back(b.Get());
    engine::Ref<Pooled> f = pool.Get();
    ASSERT_TRUE(f);
    EXPECT_EQ(recalled.size(), 2u);
    EXPECT_EQ(pool.CountActive(), 4);
    EXPECT_EQ(created, 4);
}

// Many rounds through a capped pool keep its counts and its order list bounded.
TEST_F(PoolFixture, ACappedPoolStaysBoundedOverManyRounds) {
    auto pool = MakePool(10, 50);
    pool.SetLendLimit(50);
    std::vector<engine::Ref<Pooled>> out;
    for (int i = 0; i < 5000; ++i) {
        out.push_back(pool.Get());
        // Every third goes back at once; the rest wait to be recycled.
        if (i % 3 == 0) {
            EXPECT_TRUE(pool.Release(out.back()));
        }
    }
    EXPECT_LE(pool.CountActive(), 50);
    EXPECT_LE(created, 50);
    EXPECT_EQ(destroyed, 0);
    EXPECT_GT(pool.RecalledCount(), 0u);
}

// A cap met only by objects their owners keep does not make every lend walk all of them: past a
// long enough run of kept ones the pool lends beyond its cap, even with a free one further on.
TEST_F(PoolFixture, ALongRunOfKeptObjectsIsNotWalkedOnEveryLend) {
    auto pool = MakePool(10, 1000);
    std::vector<engine::Ref<Pooled>> out;
    bool keepAll = true;
    int asked = 0;
    pool.SetLendLimit(100, [&](Pooled&) { ++asked; return !keepAll; });
    for (int i = 0; i < 100; ++i) out.push_back(pool.Get());
    asked = 0;
    for (int i = 0; i < 100; ++i) out.push_back(pool.Get());
    EXPECT_EQ(pool.CountActive(), 200);
    EXPECT_LE(asked, 100 * 32) << "each lend looks at a bounded number of kept objects";
    // Once the owners let go, the oldest goes again first.
    keepAll = false;
    engine::Ref<Pooled> next = pool.Get();
    EXPECT_EQ(next.Get(), out.front().Get());
    EXPECT_EQ(pool.RecalledCount(), 1u);
}

}  // namespace
