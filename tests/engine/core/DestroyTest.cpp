/*
 * Checks what destroying objects and components does to handles, to the object tree and to calls
 * still due in the running frame. The tests destroy something, run a frame where one is needed,
 * and then look at handles, counts or the journal written by attached recorders. Two routes are
 * exercised: Destroy marks its target and removes it at the end of the frame, while
 * DestroyImmediate removes it before returning. The parameterized suite triggers both from inside
 * a running frame call.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "EngineFixture.h"

using namespace engine;
using coretest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Destroying : public coretest::EngineTest {
protected:
    // Recorders hold a reference to this. The base TearDown resets the engine before the fixture's
    // members go, so late destroy calls still have a journal to write to.
    Strings journal;
};

TEST_F(Destroying, HandlesGoEmptyOnlyWhenTheObjectIsActuallyGone) {
    SceneObject* parent = CreateObject("parent");
    SceneObject* child = CreateObject("child", parent);
    auto* comp = child->AddComponent<Recorder>(journal, "c");
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Component> compRef(comp);
    Ref<Transform> transformRef(&child->GetTransform());

    Destroy(parent);
    // The mark reaches the whole subtree at once, though just the parent was passed.
    EXPECT_TRUE(child->IsDestroying());
    EXPECT_TRUE(childRef) << "deferred destroy keeps the object until the end of the frame";
    engine_->RunFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(engine_->ObjectCount(), 0u);
}

TEST_F(Destroying, ImmediateDestroyOfAChildLeavesTheParentWhole) {
    SceneObject* parent = CreateObject("parent");
    SceneObject* a = CreateObject("a", parent);
    SceneObject* b = CreateObject("b", parent);
    Ref<SceneObject> aRef(a);
    DestroyImmediate(a);
    EXPECT_FALSE(aRef);
    // Stops the test if the count is wrong, since GetChild(0) below needs a child to be there.
    ASSERT_EQ(parent->GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(&parent->GetTransform().GetChild(0), &b->GetTransform());
    EXPECT_EQ(parent->GetTransform().Find("a"), nullptr);
}

TEST_F(Destroying, ComponentAloneGoesAndTheObjectStays) {
    SceneObject* obj = CreateObject("obj");
    auto* comp = obj->AddComponent<Recorder>(journal, "r");
    Ref<Component> ref(comp);
    Destroy(comp);
    // The lookup already skips a component marked for destruction, although the component itself
    // lasts until the frame ends.
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
    engine_->RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(obj->GetComponentCount(), 0u);
    EXPECT_TRUE(obj->GetRef());
}

// Destroys from inside a frame walk: of the caller itself, of another object not yet walked,
// of a parent whose children are still to be walked, and immediately of another object.
struct WalkCase {
    const char* name;
    int victim;  // index of the object destroyed by object 0's OnFrame
    bool immediate;
};

// The row as its test name reads in the runner's list.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class DestroyDuringWalk : public coretest::EngineTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    Strings journal;
};

TEST_P(DestroyDuringWalk, IsSafeAndDestroyedObjectsTakeNoFurtherCalls) {
    const WalkCase& tc = GetParam();
    // A fixed step of zero turns fixed steps off, so no "fixed" entries reach the journal.
    FrameTime::SetFixedDeltaTime(0.f);
    // 0: actor, 1: other root, 2: parent of 3, 3: child
    std::vector<SceneObject*> objs{CreateObject("actor"), CreateObject("other"), CreateObject("parent")};
    objs.push_back(CreateObject("child", objs[2]));
    std::vector<Recorder*> recs;
    for (size_t i = 0; i < objs.size(); ++i) {
        // Two recorders per object, labelled for example "2" and "2b", show whether a destroy made
        // in one component's call also stops the next component of the same object.
        recs.push_back(objs[i]->AddComponent<Recorder>(journal, std::to_string(i)));
        objs[i]->AddComponent<Recorder>(journal, std::to_string(i) + "b");
    }
    // Gets the first-frame calls over with, so the frame under test holds just the regular ones.
    engine_->RunFrame();
    std::vector<Ref<SceneObject>> refs(objs.begin(), objs.end());
    SceneObject* victim = objs[tc.victim];
    recs[0]->onFrame = [&] {
        // Makes the hook fire once, so the later frame cannot pass on a victim that is already
        // gone. Recorder runs a copy, so the lambda being executed outlives this assignment.
        recs[0]->onFrame = nullptr;
        if (tc.immediate)
            DestroyImmediate(victim);
        else
            Destroy(victim);
    };
    journal.clear();
    engine_->RunFrame();

    std::vector<int> gone{tc.victim};
    // Object 3 is a child of object 2 and must go with it.
    if (tc.victim == 2) gone.push_back(3);
    for (int g : gone) {
        EXPECT_FALSE(refs[g]) << g;
        for (const auto& j : journal) {
            const std::string label = std::to_string(g);
            // rfind at position 0 is a starts-with test. The dot keeps "1." from matching
            // "1b.frame", so the second recorder needs its own prefix.
            if (j.rfind(label + ".", 0) == 0 || j.rfind(label + "b.", 0) == 0) {
                // The one frame entry allowed is the actor's own: "0.frame" is written before the
                // hook destroys object 0, whereas "0b.frame" would fail.
                EXPECT_TRUE(j.ends_with(".disabled") || j.ends_with(".destroyed") ||
                            (tc.victim == 0 && !tc.immediate && j == "0.frame"))
                    << j;
            }
        }
        EXPECT_NE(std::find(journal.begin(), journal.end(), std::to_string(g) + "b.destroyed"), journal.end());
    }
    // Survivors must get their frame call even though the walk lost objects midway; with victim 2
    // these are objects 0 and 1.
    for (int i = 0; i < 4; ++i)
        if (std::find(gone.begin(), gone.end(), i) == gone.end()) {
            EXPECT_TRUE(refs[i]) << i;
            EXPECT_NE(std::find(journal.begin(), journal.end(), std::to_string(i) + "b.frame"), journal.end()) << i;
        }
    // Walks the components once more after the removals.
    engine_->RunFrame();
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DestroyDuringWalk,
                         ::testing::Values(WalkCase{"Self", 0, false}, WalkCase{"OtherLater", 1, false},
                                           WalkCase{"ParentOfLater", 2, false},
                                           WalkCase{"OtherLaterImmediately", 1, true},
                                           WalkCase{"ParentImmediately", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Destroying, OnDestroyedMayDestroyOthersAndTheyGoInTheSameFrame) {
    SceneObject* a = CreateObject("a");
    SceneObject* b = CreateObject("b");
    auto* ra = a->AddComponent<Recorder>(journal, "a");
    b->AddComponent<Recorder>(journal, "b");
    Ref<SceneObject> bRef(b);
    // Runs while the removal of a is under way, so b joins a removal already in progress and must
    // still be gone when RunFrame returns.
    ra->onDestroyed = [&] { Destroy(bRef.Get()); };
    Destroy(a);
    engine_->RunFrame();
    EXPECT_FALSE(bRef);
}

TEST_F(Destroying, DestroyingTwiceAndNullIsHarmless) {
    SceneObject* a = CreateObject("a");
    a->AddComponent<Recorder>(journal, "a");
    Destroy(a);
    Destroy(a);
    Destroy(static_cast<SceneObject*>(nullptr));
    Destroy(static_cast<Component*>(nullptr));
    engine_->RunFrame();
    // Compares the last two entries, because the calls from creation and the frame come before
    // them.
    EXPECT_EQ(Strings(journal.end() - 2, journal.end()), (Strings{"a.disabled", "a.destroyed"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.destroyed"), 1);
}

TEST_F(Destroying, EngineTeardownDestroysEverythingOnce) {
    SceneObject* a = CreateObject("a");
    a->AddComponent<Recorder>(journal, "a");
    // Keeping an object alive must not spare it when the engine itself goes.
    a->SetKeepAlive();
    CreateObject("b", a)->AddComponent<Recorder>(journal, "b");
    engine_->RunFrame();
    journal.clear();
    engine_.reset();
    // The parent's component finishes both of its calls before the child's gets its first.
    EXPECT_EQ(journal, (Strings{"a.disabled", "a.destroyed", "b.disabled", "b.destroyed"}));
}

}  // namespace
