/*
 * Sends presses into a UiTestScene and checks which button answers. A press goes from a screen
 * point to the top-most graphic that takes hits and on to its button, whose listener adds a name
 * to the fixture's log. Comparing the log therefore checks both the order and the number of
 * clicks. Where input is fed by hand, a frame runs after each step, since the button's state
 * follows only then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/FrameTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
namespace {

using testing::UiTestScene;

class Clicks : public ::testing::Test {
protected:
    // A 200 x 100 button at a canvas position that writes its name into the log when clicked.
    Button& MakeButton(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        Image& image = scene.Box(name, parent, {200.f, 100.f}, position);
        Button* b = image.GetObject().AddComponent<Button>();
        // The name is copied into the listener, which outlives this call. Capturing this works
        // because the scene with its buttons is a member of the same fixture.
        b->onClick.AddListener([this, name] { log.push_back(name); });
        return *b;
    }
    // Canvas positions are screen positions less the screen centre (no scaler).
    static Vector2 Screen(Vector2 canvas) { return {270.f + canvas.x, 480.f + canvas.y}; }

    // Made with the default screen of 540 x 960, whose centre is the (270, 480) used above.
    UiTestScene scene;
    std::vector<std::string> log;
};

TEST_F(Clicks, TheTopMostButtonTakesTheClick) {
    MakeButton("Under", {0.f, 0.f});
    MakeButton("Over", {50.f, 0.f});
    // Under spans x from -100 to 100 and Over from -50 to 150. At 60 they overlap and the later
    // one wins; -90 lies on Under alone.
    scene.Click(Screen({60.f, 0.f}));
    scene.Click(Screen({-90.f, 0.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(Clicks, APanelOnTopBlocksUnlessItsGroupLetsPressesThrough) {
    MakeButton("Button", {0.f, 0.f});
    Image& panel = scene.Box("Panel", nullptr, {540.f, 960.f}, {}, Color{0.f, 0.f, 0.f, 0.5f});
    CanvasGroup* group = panel.GetObject().AddComponent<CanvasGroup>();
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_TRUE(log.empty());

    // The panel still covers the button, but its group now lets the press through to what lies
    // beneath.
    group->blocksRaycasts = false;
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"Button"}));

    // A graphic that takes no hits blocks nothing either.
    group->blocksRaycasts = true;
    panel.raycastTarget = false;
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Clicks, AButtonThatCannotActStillCatchesThePress) {
    MakeButton("Under", {0.f, 0.f});
    Button& over = MakeButton("Over", {0.f, 0.f});
    // The press is not handed on to Under: a button that cannot act still covers what is below it.
    over.interactable = false;
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_TRUE(log.empty());

    // A group that forbids use switches off every button inside it.
    over.interactable = true;
    SceneObject* holder = CreateObject("Holder", &scene.canvas->GetObject());
    RectOf(*holder).Stretch();
    holder->AddComponent<CanvasGroup>()->interactable = false;
    // The button's own flag is on again, so only the group on its new parent can stop the click.
    over.GetTransform().SetParent(&holder->GetTransform(), false);
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(over.IsInteractable());
}

TEST_F(Clicks, PressesNearADroppedSpotAreDroppedForTheTimeAskedAndNoLonger) {
    MakeButton("Near", {0.f, 0.f});
    MakeButton("Far", {0.f, 300.f});
    EventSystem& events = CanvasSystem::Get().Events();
    // A radius of 24 around the centre for 0.4 seconds. The click at (10, 10) is about 14 away and
    // is dropped; the one 300 up is not.
    events.DropPressesNear(Screen({0.f, 0.f}), 24.f, 0.4f);
    // Within the radius and the time: dropped; outside the radius: taken at once.
    scene.Click(Screen({10.f, 10.f}));
    scene.Click(Screen({0.f, 300.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"Far"}));
    // After the time the same spot takes presses again.
    const double until = FrameTime::UnscaledSinceStart() + 0.45;
    // Waits a little longer than the 0.4 seconds on the unscaled clock. The limit of 600 frames
    // ends the loop even if that clock stands still.
    for (int i = 0; i < 600 && FrameTime::UnscaledSinceStart() < until; ++i) scene.engine.RunFrame();
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"Far", "Near"}));
}

TEST_F(Clicks, AClickNeedsThePressToEndOnTheSameButton) {
    MakeButton("A", {-150.f, 0.f});
    MakeButton("B", {150.f, 0.f});
    Input::FeedPointerDown(Screen({-150.f, 0.f}));
    scene.engine.RunFrame();
    // The pointer goes down on A and comes up on B, so neither button has both halves of a click.
    Input::FeedPointerUp(Screen({150.f, 0.f}));
    scene.engine.RunFrame();
    EXPECT_TRUE(log.empty());
}

TEST_F(Clicks, PressAndReleaseReachTheButtonAndTintIt) {
    Button& b = MakeButton("A", {0.f, 0.f});
    Input::FeedPointerDown(Screen({0.f, 0.f}));
    scene.engine.RunFrame();
    EXPECT_TRUE(b.IsPressed());
    EXPECT_EQ(b.GetTargetGraphic()->stateTint, b.colors.pressedColor);
    Input::FeedPointerUp(Screen({0.f, 0.f}));
    scene.engine.RunFrame();
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(b.GetTargetGraphic()->stateTint, b.colors.normalColor);
    // The tint follows the flag when a frame runs, not at the assignment.
    b.interactable = false;
    scene.engine.RunFrame();
    EXPECT_EQ(b.GetTargetGraphic()->stateTint, b.colors.disabledColor);
}

TEST_F(Clicks, AListenerMayDestroyItsButton) {
    Button& b = MakeButton("A", {0.f, 0.f});
    SceneObject* object = &b.GetObject();
    // Destroy takes effect later, so the listener added after this one still runs in the same
    // click. The button is gone by the next click, and b must not be used by then.
    b.onClick.AddListener([object] { Destroy(object); });
    b.onClick.AddListener([this] { log.push_back("second"); });
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"A", "second"}));
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Clicks, ALiftedElementWithItsOwnReceiverTakesPressesOverTheDarkening) {
    Button& lifted = MakeButton("Lifted", {0.f, 0.f});
    // The darkening covers everything and lies later in the tree.
    scene.Box("Darken", nullptr, {540.f, 960.f}, {}, Color{0.f, 0.f, 0.f, 0.7f});
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_TRUE(log.empty());

    Canvas* own = lifted.GetObject().AddComponent<Canvas>();
    // Lets the nested canvas sort by its own layer and order instead of its place in the tree,
    // where the darkening comes later and wins.
    own->overrideSorting = true;
    own->sortingLayerName = "TutorialHand";
    own->sortingOrder = 300;
    // Drawn on top now, but without a receiver of its own it takes no presses.
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_TRUE(log.empty());
    // A nested canvas needs its own receiver: the one on the scene's canvas does not find the
    // lifted button.
    GraphicRaycaster* receiver = lifted.GetObject().AddComponent<GraphicRaycaster>();
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"Lifted"}));

    // Removing the receiver and the canvas puts it back under the darkening.
    Destroy(receiver);
    Destroy(own);
    // Both removals are carried out in this frame; the click after it must meet the old order
    // again.
    scene.engine.RunFrame();
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_EQ(log.size(), 1u);
    // An unchanged log would also fit a press that hit nothing, so this asks directly what lies on
    // top.
    EXPECT_EQ(CanvasSystem::Get().Events().RaycastTop(Screen({0.f, 0.f}))->GetObject().GetName(), "Darken");
}

TEST_F(Clicks, ACanvasWithoutAReceiverTakesNoPresses) {
    MakeButton("A", {0.f, 0.f});
    // Only the receiver is switched off; the canvas and the button stay as they are.
    scene.canvas->GetObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    scene.Click(Screen({0.f, 0.f}));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
