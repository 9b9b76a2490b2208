/*
 * Checks the order in which components receive their lifecycle calls, from creation through frames
 * to disabling, destruction and quitting. Most tests attach recorders to a shared journal, change
 * something, run frames and compare the entries, clearing the journal between steps so that each
 * comparison covers one step. Templates are covered too, including a build that fails, as are the
 * limits of Run and the rule that one engine exists at a time.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Templates.h"
#include "tests/support/TestEnvironment.h"

using namespace engine;
using coretest::Only;
using coretest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Lifecycle : public coretest::EngineTest {
protected:
    Strings journal;
};

TEST_F(Lifecycle, RunsCallsInFrameOrderThroughDisableAndDestroy) {
    SceneObject* obj = CreateObject("unit");
    auto* rec = obj->AddComponent<Recorder>(journal, "a");
    // Both calls happen inside AddComponent when the object is active, before any frame has run.
    EXPECT_EQ(journal, (Strings{"a.created", "a.enabled"}));

    journal.clear();
    // With a step as long as a frame, each frame holds exactly one "fixed" entry.
    FrameTime::SetFixedDeltaTime(1.f / 60.f);
    engine_->RunFrame();
    EXPECT_EQ(journal, (Strings{"a.first", "a.fixed", "a.frame", "a.end"}));

    journal.clear();
    rec->SetEnabled(false);
    engine_->RunFrame();
    rec->SetEnabled(true);
    // The frame run while disabled adds nothing between the two entries, and enabling again does
    // not repeat "created" or "first".
    EXPECT_EQ(journal, (Strings{"a.disabled", "a.enabled"}));

    journal.clear();
    Destroy(obj);
    // Object and component are marked at once, though their removal waits for the end of the
    // frame.
    EXPECT_TRUE(obj->IsDestroying());
    EXPECT_TRUE(rec->IsDestroying());
    engine_->RunFrame();
    // A dying object takes no more frame calls; it goes at the end of the frame.
    EXPECT_EQ(journal, (Strings{"a.disabled", "a.destroyed"}));
}

// A component that only works at the end of the frame, so the other walks leave it out.
class EndOnly : public Component {
public:
    explicit EndOnly(Strings& journal) : journal_(journal) {}
    void OnEndOfFrame() override { journal_.push_back("end-only.end"); }

private:
    Strings& journal_;
};

TEST_F(Lifecycle, WalksKeepObjectThenAttachOrderThroughChurnAndSkipClassesWithoutWork) {
    SceneObject* first = CreateObject("first");
    SceneObject* second = CreateObject("second");
    // Attached before any component of the earlier object, so an order based on attach time alone
    // would put b first.
    auto* b = second->AddComponent<Recorder>(journal, "b");
    auto* a1 = first->AddComponent<Recorder>(journal, "a1");
    // Sits between a1 and a2 to show that the end walk keeps its place among components that also
    // take part in the other walks.
    first->AddComponent<EndOnly>(journal);
    auto* a2 = first->AddComponent<Recorder>(journal, "a2");
    engine_->RunFrame();
    EXPECT_EQ(Only(journal, ".frame"), (Strings{"a1.frame", "a2.frame", "b.frame"}))
        << "an earlier object's components go first, whenever they were added";
    EXPECT_EQ(Only(journal, ".end"), (Strings{"a1.end", "end-only.end", "a2.end", "b.end"}));

    // Leaving and coming back, by the component or its object, keeps each in its place.
    a1->SetEnabled(false);
    // Takes b out through its object, whereas a1 above leaves through its own flag; both routes
    // must lead back to the same place.
    second->SetActive(false);
    engine_->RunFrame();
    a1->SetEnabled(true);
    second->SetActive(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    journal.clear();
    engine_->RunFrame();
    EXPECT_EQ(Only(journal, ".frame"), (Strings{"a1.frame", "a2.frame", "b.frame"}));

    // Disabled during the walk: no further call this frame; enabled again: back next frame.
    a1->onFrame = [&] {
        a2->SetEnabled(false);
        a2->SetEnabled(true);
    };
    journal.clear();
    engine_->RunFrame();
    EXPECT_EQ(Only(journal, ".frame"), (Strings{"a1.frame", "b.frame"}));
    EXPECT_EQ(Only(journal, ".end"), (Strings{"a1.end", "end-only.end", "a2.end", "b.end"}))
        << "back in the next walk, in its place";
    // Otherwise a2 would be toggled, and so skipped, in the next frame as well.
    a1->onFrame = nullptr;
    journal.clear();
    engine_->RunFrame();
    EXPECT_EQ(Only(journal, ".frame"), (Strings{"a1.frame", "a2.frame", "b.frame"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    SceneObject* obj = CreateObject("hidden");
    obj->SetActive(false);
    obj->AddComponent<Recorder>(journal, "h");
    Frames(2);
    // Even "created" is held back while the object is inactive.
    EXPECT_TRUE(journal.empty());

    obj->SetActive(true);
    EXPECT_EQ(journal, (Strings{"h.created", "h.enabled"}));
    journal.clear();
    engine_->RunFrame();
    EXPECT_EQ(Only(journal, ".first"), (Strings{"h.first"}));

    journal.clear();
    // Writes "disabled" at once, so the destroy that follows adds just "destroyed" and no second
    // "disabled".
    obj->SetActive(false);
    Destroy(obj);
    engine_->RunFrame();
    EXPECT_EQ(journal, (Strings{"h.disabled", "h.destroyed"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesWholeTreeButNotInactiveChild) {
    SceneObject* parent = CreateObject("p");
    SceneObject* child = CreateObject("c", parent);
    SceneObject* off = CreateObject("off", parent);
    // Switched off before its recorder is attached, so that component is not even created and has
    // nothing to disable.
    off->SetActive(false);
    parent->AddComponent<Recorder>(journal, "p");
    child->AddComponent<Recorder>(journal, "c");
    off->AddComponent<Recorder>(journal, "o");
    journal.clear();

    parent->SetActive(false);
    // The parent's component is told before the child's.
    EXPECT_EQ(journal, (Strings{"p.disabled", "c.disabled"}));
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // The child's own flag is untouched; it is inactive just through its parent.
    EXPECT_TRUE(child->IsActiveSelf());
}

TEST_F(Lifecycle, TemplateComponentsAreCreatedAfterWholeTemplateIsBuilt) {
    // The builder notes its own progress, so the journal shows whether any lifecycle call slips in
    // while the tree is still being built.
    Templates::Register("Prefabs/Pair", [&](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        journal.push_back("built-root");
        SceneObject* child = CreateObject("child", &root);
        child->AddComponent<Recorder>(journal, "child");
        journal.push_back("built-child");
    });
    SceneObject* made = Templates::Instantiate("Prefabs/Pair");
    ASSERT_NE(made, nullptr);
    // The new root is named after the last part of the template path.
    EXPECT_EQ(made->GetName(), "Pair");
    // Calls held back during the build run component by component, root first, with "created" and
    // "enabled" paired for each.
    EXPECT_EQ(journal, (Strings{"built-root", "built-child", "root.created", "root.enabled", "child.created",
                                "child.enabled"}));
    EXPECT_NE(made->GetComponentInChildren<Recorder>(), nullptr);
    // The count of two includes the recorder on the object the search starts from.
    EXPECT_EQ(made->GetComponentsInChildren<Recorder>().size(), 2u);
}

TEST_F(Lifecycle, UnknownTemplateNamesThePathAndFailedBuildLeavesNothing) {
    try {
        Templates::Instantiate("UI/Windows/win_Missing");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // The error must carry the full path, so that the missing template can be identified.
        EXPECT_NE(std::string(e.what()).find("UI/Windows/win_Missing"), std::string::npos);
    }
    Templates::Register("Prefabs/Broken", [&](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "b");
        CreateObject("part", &root);
        // Throws once a component and a child exist, so there is a partly built tree to remove.
        throw std::runtime_error("broken template");
    });
    const size_t before = engine_->ObjectCount();
    EXPECT_THROW(Templates::Instantiate("Prefabs/Broken"), std::runtime_error);
    EXPECT_EQ(engine_->ObjectCount(), before);
    // The recorder had not been created when the build failed, so it must not receive "destroyed"
    // either.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ComponentMadeDuringFrameStartsNextFrameBeforeItsFirstFrameCall) {
    FrameTime::SetFixedDeltaTime(0.f);
    SceneObject* obj = CreateObject("spawner");
    auto* spawner = obj->AddComponent<Recorder>(journal, "s");
    engine_->RunFrame();
    spawner->onFrame = [&] {
        // Spawns a single object; without this, every later frame would add another.
        spawner->onFrame = nullptr;
        CreateObject("late")->AddComponent<Recorder>(journal, "n");
    };
    journal.clear();
    engine_->RunFrame();
    EXPECT_EQ(Only(journal, ".frame"), (Strings{"s.frame"}));
    // Drops whatever the new component wrote in the frame that made it.
    journal.clear();
    engine_->RunFrame();
    // Picks entries by label prefix, where Only picks them by the call at the end.
    const Strings n = [&] {
        Strings out;
        for (auto& j : journal)
            if (j.rfind("n.", 0) == 0) out.push_back(j);
        return out;
    }();
    EXPECT_EQ(n, (Strings{"n.first", "n.frame", "n.end"}));
}

TEST_F(Lifecycle, ApplicationNotificationsReachEveryComponentAndQuitOnce) {
    struct Listener : Component {
        std::vector<std::string>* log;
        explicit Listener(std::vector<std::string>* l) : log(l) {}
        void OnFocusChanged(bool f) override { log->push_back(f ? "focus" : "blur"); }
        void OnPauseChanged(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnQuit() override { log->push_back("quit"); }
    };
    CreateObject("a")->AddComponent<Listener>(&journal);
    // A disabled component still gets application notifications, unlike frame calls.
    CreateObject("b")->AddComponent<Listener>(&journal)->SetEnabled(false);
    engine_->NotifyFocusChanged(false);
    engine_->NotifyPauseChanged(true);
    App::RequestQuit();
    // The quit was requested beforehand, so Run ends without a single frame.
    EXPECT_EQ(engine_->Run({.frames = 100}), 0);
    // Quit is announced once per component, so this further notice must add nothing to the
    // journal.
    engine_->NotifyQuit();
    EXPECT_EQ(journal, (Strings{"blur", "blur", "pause", "pause", "quit", "quit"}));
}

TEST_F(Lifecycle, RunStopsAtFrameOrSecondLimits) {
    EXPECT_EQ(engine_->Run({.frames = 7}), 7);
    EXPECT_EQ(FrameTime::FrameCount(), 7);
    // Reaching the frame limit counts as quitting, yet the next Run still starts and runs frames.
    EXPECT_TRUE(engine_->HasQuit());
    // Seconds count engine time from the start: one second of 1/60 s frames in all.
    EXPECT_EQ(engine_->Run({.seconds = 1.0}), 53);
    EXPECT_NEAR(FrameTime::UnscaledSinceStart(), 1.0, 1e-6);
}

// Does without the fixture, whose own engine would make the constructor below throw.
TEST(EngineInstances, SeveralEnginesInSequenceShareNothing) {
    const testsupport::TestEnvironment env({.label = "engine_instances", .openStore = false});
    for (int round = 0; round < 3; ++round) {
        Engine eng(EngineMode::Headless);
        EXPECT_EQ(eng.ObjectCount(), 0u);
        // From the second round on, these checks would fail if the frame count or the templates
        // carried over from the previous engine.
        EXPECT_EQ(FrameTime::FrameCount(), 0);
        EXPECT_FALSE(Templates::Has("Prefabs/Once"));
        Templates::Register("Prefabs/Once", [](SceneObject&) {});
        Templates::Instantiate("Prefabs/Once");
        FrameTime::SetTimeScale(2.f);
        eng.RunFrame();
        EXPECT_EQ(eng.ObjectCount(), 1u);
        // A second engine is refused while the first one lives.
        EXPECT_THROW(Engine second(EngineMode::Headless), std::logic_error);
    }
    // With no engine left, Current returns null while Get throws.
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_THROW(Engine::Get(), std::logic_error);
}

}  // namespace
