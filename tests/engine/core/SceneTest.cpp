/*
 * Checks scene changes: when the old scene goes, when the new one is built, and which objects live
 * through it. The fixture registers two scenes whose builders and Recorder components write to one
 * journal, so the order of events can be compared as text. A load is asked for first and takes
 * effect in a later RunFrame, so the tests run frames before they look at the active scene.
 * Objects marked as kept alive, along with their children, must outlast the change. The last test
 * drives a load from a routine on such an object.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Scenes.h"

using namespace engine;
using coretest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class SceneLoading : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder runs when the scene is activated and not when it is registered, so "build
        // Gameplay" marks the moment of the change in the journal.
        Scenes::Register("Gameplay", [this](Scene) {
            journal.push_back("build Gameplay");
            CreateObject("view")->AddComponent<Recorder>(journal, "gameplayView");
        });
        Scenes::Register("Heroes", [this](Scene) {
            journal.push_back("build Heroes");
            SceneObject* cam = CreateObject("camera");
            cam->SetTag("UICamera");
            cam->AddComponent<Recorder>(journal, "heroesView");
        });
    }
    Strings journal;
};

TEST_F(SceneLoading, HeldActivationStopsBelowDoneUntilAllowed) {
    Scenes::Load("Gameplay");
    engine_->RunFrame();
    ASSERT_EQ(Scenes::GetActiveScene().GetName(), "Gameplay");
    SceneObject* old = Scenes::GetActiveScene().GetRootObjects().at(0);
    // A Ref reads empty once its object is destroyed, so it can be tested after the load, when the
    // raw pointer may no longer be used.
    Ref<SceneObject> oldRef(old);
    SceneObject* kept = CreateObject("main");
    kept->AddComponent<Recorder>(journal, "main");
    kept->SetKeepAlive();
    // This child is never marked itself; it must survive through its parent.
    SceneObject* keptChild = CreateObject("keptChild", kept);

    auto op = Scenes::LoadAsync("Heroes");
    // While activation is held, progress climbs to 0.9 and stays there, and the old scene remains
    // active and intact.
    op->SetAllowActivation(false);
    for (int i = 0; i < 10; ++i) {
        engine_->RunFrame();
        EXPECT_FALSE(op->IsDone());
        EXPECT_LE(op->GetProgress(), 0.9f);
    }
    EXPECT_FLOAT_EQ(op->GetProgress(), 0.9f);
    EXPECT_TRUE(oldRef) << "the old scene stays until activation";
    EXPECT_EQ(Scenes::GetActiveScene().GetName(), "Gameplay");

    // Dropping the earlier entries makes the journal begin with the activation, so its head can be
    // compared.
    journal.clear();
    op->SetAllowActivation(true);
    engine_->RunFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->GetProgress(), 1.f);
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(kept->GetRef());
    EXPECT_TRUE(keptChild->GetRef());
    EXPECT_EQ(Scenes::GetActiveScene().GetName(), "Heroes");
    EXPECT_TRUE(Scenes::GetSceneByName("Heroes").IsValid());
    EXPECT_FALSE(Scenes::GetSceneByName("Gameplay").IsValid());
    // Old views are destroyed before the new scene's views are created.
    const Strings expectedHead{"gameplayView.disabled", "gameplayView.destroyed", "build Heroes",
                               "heroesView.created", "heroesView.enabled"};
    // The comparison below reads five entries from the start, so a shorter journal has to end the
    // test here.
    ASSERT_GE(journal.size(), expectedHead.size());
    EXPECT_EQ(Strings(journal.begin(), journal.begin() + 5), expectedHead);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "main.destroyed"), 0);
}

TEST_F(SceneLoading, FindWithTagSeesActiveSceneAndKeptAliveObjectsOnly) {
    Scenes::Load("Heroes");
    engine_->RunFrame();
    SceneObject* cam = SceneObject::FindWithTag("UICamera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->GetName(), "camera");
    cam->SetActive(false);
    // An inactive object is not found, even though its tag and scene still match.
    EXPECT_EQ(SceneObject::FindWithTag("UICamera"), nullptr);
    SceneObject* kept = CreateObject("keptCam");
    kept->SetTag("UICamera");
    kept->SetKeepAlive();
    Scenes::Load("Gameplay");
    engine_->RunFrame();
    // The change took the Heroes camera with it, so the kept object is the one match left.
    EXPECT_EQ(SceneObject::FindWithTag("UICamera"), kept);
    EXPECT_EQ(SceneObject::FindAllWithTag("UICamera").size(), 1u);
    Destroy(kept);
    // Destroy takes the object out of tag lookups at once, with no frame run in between.
    EXPECT_EQ(SceneObject::FindWithTag("UICamera"), nullptr);
}

TEST_F(SceneLoading, UnknownSceneIsAClearErrorAndChangesNothing) {
    Scenes::Load("Gameplay");
    engine_->RunFrame();
    // The exception is caught by hand so that its text can be checked for the scene name in
    // quotes.
    try {
        Scenes::LoadAsync("Nowhere");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"Nowhere\""), std::string::npos);
    }
    engine_->RunFrame();
    EXPECT_EQ(Scenes::GetActiveScene().GetName(), "Gameplay");
}

TEST_F(SceneLoading, ReparentingMovesObjectsInAndOutOfTheKeptSet) {
    Scenes::Load("Gameplay");
    engine_->RunFrame();
    SceneObject* root = CreateObject("uiRoot");
    root->SetKeepAlive();
    SceneObject* window = CreateObject("window");
    // The window was created in the scene and joins the kept set through its new parent. The badge
    // goes the other way: it starts under the kept root and moves under a scene object, so it dies
    // with that scene.
    window->GetTransform().SetParent(&root->GetTransform());
    EXPECT_TRUE(window->IsKeptAlive());
    SceneObject* view = Scenes::GetActiveScene().GetRootObjects().at(0);
    SceneObject* badge = CreateObject("badge", root);
    badge->GetTransform().SetParent(&view->GetTransform());
    Ref<SceneObject> badgeRef(badge), windowRef(window);
    Scenes::Load("Heroes");
    engine_->RunFrame();
    EXPECT_TRUE(windowRef);
    EXPECT_FALSE(badgeRef);
}

}  // namespace

namespace {

// The game's page change: a kept-alive runner loads with activation held, allows it at 0.9
// and runs the page entry when the load is done.
struct PageLoader : Component {
    std::vector<std::string>* journal = nullptr;
    std::shared_ptr<SceneLoadOperation> loading;
    Routine Load(std::string name) {
        loading = Scenes::LoadAsync(name);
        loading->SetAllowActivation(false);
        // Progress is looked at before each wait. Once it reaches 0.9 activation is allowed, and
        // the loop goes on until a later look finds the load done.
        while (!loading->IsDone()) {
            if (loading->GetProgress() >= 0.9f) loading->SetAllowActivation(true);
            co_await NextFrame{};
        }
        // Letting go of the operation also tells the test's loop that the load is over.
        loading.reset();
        journal->push_back("entry");
    }
};

TEST_F(SceneLoading, RoutineOnKeptRunnerSeesLoadThroughToEntry) {
    SceneObject* main = CreateObject("Main");
    // The runner has to outlive the scene change, because destroying it would end the routine
    // before it writes "entry".
    main->SetKeepAlive();
    auto* loader = main->AddComponent<PageLoader>();
    loader->journal = &journal;
    loader->StartRoutine(loader->Load("Gameplay"));
    EXPECT_NE(loader->loading, nullptr);
    // The limit of 10 frames turns a load that never ends into a failed check and not an endless
    // loop.
    for (int i = 0; i < 10 && loader->loading; ++i) engine_->RunFrame();
    EXPECT_EQ(loader->loading, nullptr);
    const Strings expected{"build Gameplay", "gameplayView.created", "gameplayView.enabled"};
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(Strings(journal.begin(), journal.begin() + 3), expected);
    // The entry is counted and not tied to a position, since Recorder lines may come before it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "entry"), 1);
    EXPECT_EQ(Scenes::GetActiveScene().GetName(), "Gameplay");
}

}  // namespace
