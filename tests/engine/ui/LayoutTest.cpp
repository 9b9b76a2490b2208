/*
 * Checks where elements end up after scaling, camera conversion and layout. A test builds a
 * UiTestScene, changes elements and then lets layout run, either through an engine frame or
 * through a forced rebuild of one root, before it reads the sizes that layout sets. Sizes that
 * follow only from anchors and parents are also read directly, with no pass in between. Screen
 * rectangles count y upwards from the lower-left corner, while the group tests count it downwards
 * from the upper-left one, so the two kinds of numbers must not be mixed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Display.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {
namespace {

using testing::UiTestScene;

// The expected rectangle is in screen pixels, x and y being its lower-left corner. The tolerance
// takes up the rounding of scales such as 1.58113883. The camera is null for a canvas that is not
// drawn through one.
void ExpectScreenRect(const RectTransform& rect, const Camera* camera, Rect expected) {
    Rect got = CanvasPoints::ScreenRectOf(rect, camera);
    EXPECT_NEAR(got.x, expected.x, 0.05f);
    EXPECT_NEAR(got.y, expected.y, 0.05f);
    EXPECT_NEAR(got.width, expected.width, 0.05f);
    EXPECT_NEAR(got.height, expected.height, 0.05f);
}

// A screen size, the scaler's blend (0 follows the width, 1 the height) and the canvas scale that
// must come out of the two.
struct ScreenCase {
    Vector2 screen;
    float match;
    float scale;
};

// The row as its test name reads in the runner's list.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << ", match " << c.match; }

// Holds no scene of its own, because the scene needs the screen size from the parameter when it is
// constructed.
class AnchoredLayout : public ::testing::TestWithParam<ScreenCase> {};

// A corner badge, a stretched bar with insets and a centred panel, on a 540 x 960 reference.
TEST_P(AnchoredLayout, FollowsTheScreenThroughTheScaler) {
    const ScreenCase c = GetParam();
    UiTestScene scene(c.screen);
    CanvasScaler* scaler = scene.canvas->GetObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540.f, 960.f};
    scaler->matchWidthOrHeight = c.match;
    // The scaler's settings reach the canvas during a frame, so one has to run before the scale
    // factor is read.
    scene.engine.RunFrame();
    EXPECT_NEAR(scene.canvas->GetScaleFactor(), c.scale, 1e-4f);

    // Pinned to the upper-right corner by anchor and pivot, 10 units in from both edges. Its left
    // edge is therefore 110 units from the right side and its lower edge 60 units from the top.
    RectTransform& corner = scene.Element("Corner", nullptr, {100.f, 50.f}, {-10.f, -10.f}, {1.f, 1.f});
    corner.SetPivot({1.f, 1.f});
    RectTransform& bar = scene.Element("Bar");
    bar.SetPivot({0.5f, 0.f});
    bar.Stretch({20.f, 0.f}, {20.f, 0.f});
    // Replaces the anchors that Stretch has just set, so it must come after it. With the anchors
    // spanning only the width, a size delta of -40 means 40 less than the canvas width, while 80
    // is the height itself.
    bar.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    bar.SetSizeDelta({-40.f, 80.f});
    bar.SetAnchoredPosition({0.f, 30.f});
    RectTransform& panel = scene.Element("Panel", nullptr, {300.f, 200.f}, {0.f, 50.f});
    RectTransform& child = scene.Element("Child", &panel.GetObject(), {40.f, 40.f}, {}, {0.f, 0.f});
    child.SetPivot({0.f, 0.f});
    scene.engine.RunFrame();

    const float s = c.scale;
    // The canvas measures in units, not pixels: 1080 x 1200 at scale 1.25 gives 864 x 960 units.
    Vector2 canvasSize = c.screen / s;
    EXPECT_NEAR(scene.canvas->GetRectTransform().GetSize().x, canvasSize.x, 0.01f);
    ExpectScreenRect(corner, nullptr, {c.screen.x - 110.f * s, c.screen.y - 60.f * s, 100.f * s, 50.f * s});
    ExpectScreenRect(bar, nullptr, {20.f * s, 30.f * s, c.screen.x - 40.f * s, 80.f * s});
    // The panel's centre lies 50 units above the middle and half its height is 100, so its lower
    // edge is 50 units below the middle. On 1080 x 1920 at scale 2 that gives left 540 - 300 = 240
    // and bottom 960 - 100 = 860.
    float panelLeft = c.screen.x * 0.5f - 150.f * s, panelBottom = c.screen.y * 0.5f + (50.f - 100.f) * s;
    ExpectScreenRect(panel, nullptr, {panelLeft, panelBottom, 300.f * s, 200.f * s});
    ExpectScreenRect(child, nullptr, {panelLeft, panelBottom, 40.f * s, 40.f * s});
}

// For 1080 x 1200 the width ratio is 1080 / 540 = 2 and the height ratio 1200 / 960 = 1.25. The
// even blend is their geometric mean, the root of 2.5 or about 1.5811, and not the plain average
// of 1.625.
INSTANTIATE_TEST_SUITE_P(
    Screens, AnchoredLayout,
    ::testing::Values(ScreenCase{{540.f, 960.f}, 0.f, 1.f}, ScreenCase{{1080.f, 1920.f}, 0.5f, 2.f},
                      // A wide screen: width match, height match and the blend between them.
                      ScreenCase{{1080.f, 1200.f}, 0.f, 2.f}, ScreenCase{{1080.f, 1200.f}, 1.f, 1.25f},
                      ScreenCase{{1080.f, 1200.f}, 0.5f, 1.58113883f}));

TEST(CanvasCamera, ConvertsBetweenScreenWorldAndLocalPoints) {
    UiTestScene scene(Vector2{540.f, 960.f});
    SceneObject* camObject = CreateObject("UICamera");
    // Off the origin on purpose of the check: a conversion that left out the camera's position
    // would give wrong points below.
    camObject->GetTransform().SetPosition({10.f, -4.f, -10.f});
    Camera* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 8.f;
    scene.canvas->SetScreenSpaceCamera(camera);
    RectTransform& box = scene.Element("Box", nullptr, {100.f, 60.f}, {-120.f, 200.f});
    scene.engine.RunFrame();

    // The element sits where its canvas position says, whichever way it is reached.
    Vector2 centre = CanvasPoints::WorldToScreenPoint(camera, box.GetWorldCenter());
    // Canvas positions count from the screen centre at (270, 480), which puts the box at (150,
    // 680).
    EXPECT_NEAR(centre.x, 270.f - 120.f, 0.01f);
    EXPECT_NEAR(centre.y, 480.f + 200.f, 0.01f);
    Vector3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0.f});
    EXPECT_NEAR(world.x, box.GetWorldCenter().x, 1e-3f);
    Vector2 local;
    // The box has its pivot at its centre, so a screen point 30 right and 10 below the centre
    // gives just that offset as the local point.
    ASSERT_TRUE(CanvasPoints::ScreenPointToLocalPointInRectangle(box, {centre.x + 30.f, centre.y - 10.f}, camera, local));
    EXPECT_NEAR(local.x, 30.f, 0.01f);
    EXPECT_NEAR(local.y, -10.f, 0.01f);
    // Half the box's width is 50, so 49 is just inside its right edge and 51 just outside.
    EXPECT_TRUE(CanvasPoints::RectangleContainsScreenPoint(box, {centre.x + 49.f, centre.y}, camera));
    EXPECT_FALSE(CanvasPoints::RectangleContainsScreenPoint(box, {centre.x + 51.f, centre.y}, camera));
    Vector2 inCanvas = CanvasPoints::LocalPointToOtherLocal(box, {0.f, 0.f}, scene.canvas->GetRectTransform());
    EXPECT_NEAR(inCanvas.x, -120.f, 0.01f);
    EXPECT_NEAR(inCanvas.y, 200.f, 0.01f);
}

TEST(DisplaySafeArea, DefaultsToTheWholeScreenAndCanBeSet) {
    UiTestScene scene;
    EXPECT_EQ(Display::SafeArea(), (Rect{0.f, 0.f, 540.f, 960.f}));
    Display::SetSafeArea(Rect{0.f, 40.f, 540.f, 880.f});
    EXPECT_EQ(Display::SafeArea().y, 40.f);
    // The safe area is static state that outlives the scene. Passing nullopt brings the default
    // back, which also keeps the value set above from reaching later tests.
    Display::SetSafeArea(std::nullopt);
    EXPECT_EQ(Display::SafeArea().height, 960.f);
}

class LayoutGroups : public ::testing::Test {
protected:
    RectTransform& Child(RectTransform& parent, const std::string& name, float preferredW, float preferredH,
                         float flexibleW = -1.f) {
        // The 10 x 10 starting size matches none of the rectangles the tests expect, so a child
        // that its group failed to size is noticed.
        RectTransform& r = scene.Element(name, &parent.GetObject(), {10.f, 10.f});
        LayoutElement* e = r.GetObject().AddComponent<LayoutElement>();
        e->preferredWidth = preferredW;
        e->preferredHeight = preferredH;
        e->flexibleWidth = flexibleW;
        return r;
    }
    // The child's rectangle relative to its parent's upper-left corner: x right, y down.
    static Rect FromTopLeft(const RectTransform& child) {
        Rect parent = child.GetParentRect();
        Vector3 lower = child.GetTransform().GetLocalPosition();
        Rect r = child.GetRect();
        // The local position is the child's pivot in the parent's space, and the child's own rect
        // starts relative to that pivot, so adding them gives the left edge. For the top, take a
        // parent 400 high with its upper edge at 200 and a child 40 high with its centre at 160:
        // 200 - (160 - 20 + 40) = 20.
        float left = lower.x + r.x - parent.x;
        float top = (parent.y + parent.height) - (lower.y + r.y + r.height);
        return {left, top, r.width, r.height};
    }
    UiTestScene scene;
};

TEST_F(LayoutGroups, VerticalGroupStacksPreferredHeightsAndAForcedRebuildPlacesThemAtOnce) {
    RectTransform& column = scene.Element("Column", nullptr, {200.f, 400.f});
    auto* group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom: children start at x 10 and y 20 and are 200 - 10 - 10
    // = 180 wide.
    group->padding = {10.f, 10.f, 20.f, 0.f};
    group->spacing = 5.f;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    RectTransform& a = Child(column, "A", 50.f, 40.f);
    RectTransform& b = Child(column, "B", 50.f, 60.f);
    RectTransform& hidden = Child(column, "Hidden", 50.f, 500.f);
    // An inactive child takes up neither height nor spacing, so C follows straight after B.
    hidden.GetObject().SetActive(false);
    RectTransform& c = Child(column, "C", 50.f, 30.f);

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(FromTopLeft(a), (Rect{10.f, 20.f, 180.f, 40.f}));
    // 20 of padding, 40 for A and 5 of spacing give 65; C then starts at 65 + 60 + 5 = 130. The
    // preferred width of 50 gives way to the full 180.
    EXPECT_EQ(FromTopLeft(b), (Rect{10.f, 65.f, 180.f, 60.f}));
    EXPECT_EQ(FromTopLeft(c), (Rect{10.f, 130.f, 180.f, 30.f}));
    EXPECT_EQ(group->PreferredSize().y, 20.f + 40.f + 5.f + 60.f + 5.f + 30.f);

    // A fitted content grows with its children.
    auto* fitter = column.GetObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(column.GetSize().y, 160.f);
}

// Layout remembers which parts each element has; a part that is removed, starts being
// destroyed or changes its element's parent must be seen at the next pass.
TEST_F(LayoutGroups, EachPassSeesPartsRemovedDestroyedAndParentsChanged) {
    RectTransform& column = scene.Element("Column", nullptr, {200.f, 400.f});
    auto* group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* fitter = column.GetObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& a = Child(column, "A", 50.f, 40.f);
    RectTransform& b = Child(column, "B", 50.f, 60.f);
    scene.engine.RunFrame();
    EXPECT_EQ(column.GetSize().y, 100.f);
    EXPECT_EQ(FromTopLeft(b), (Rect{0.f, 40.f, 200.f, 60.f}));

    // A fitter being destroyed (until the frame ends) no longer fits.
    Destroy(fitter);
    // Back to 400 by hand: a fitter still at work would shrink the column to 100 again.
    column.SetSizeDelta({200.f, 400.f});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(column.GetSize().y, 400.f);

    // A group removed at once no longer arranges its children.
    DestroyImmediate(group);
    // Not a size the group would give, so it survives the frame only if nothing arranges the child
    // any more.
    a.SetSizeDelta({30.f, 30.f});
    scene.engine.RunFrame();
    EXPECT_EQ(a.GetSize(), (Vector2{30.f, 30.f}));

    // A child moved under another element follows that element's rectangle.
    RectTransform& wide = scene.Element("Wide", nullptr, {500.f, 80.f});
    b.GetTransform().SetParent(&wide.GetTransform(), false);
    b.Stretch();
    scene.engine.RunFrame();
    EXPECT_EQ(b.GetParentRectTransform(), &wide);
    EXPECT_EQ(b.GetSize(), (Vector2{500.f, 80.f}));

    // An element whose parent loses its rectangle has no parent rectangle; one added back is found.
    SceneObject& wideObject = wide.GetObject();
    // The object was fetched beforehand, because the reference wide is dead after this call while
    // its object lives on.
    DestroyImmediate(&wide);
    EXPECT_EQ(b.GetParentRectTransform(), nullptr);
    EXPECT_EQ(b.GetSize(), (Vector2{0.f, 0.f}));
    RectTransform* again = wideObject.AddComponent<RectTransform>();
    again->SetSizeDelta({120.f, 90.f});
    // No frame has run since the component was added, so the parent lookup may not wait for a
    // layout pass. The child is still stretched and takes the new size in full.
    EXPECT_EQ(b.GetParentRectTransform(), again);
    EXPECT_EQ(b.GetSize(), (Vector2{120.f, 90.f}));

    // A size changed two levels up reaches the rectangle below at once, and back again.
    RectTransform& inner = scene.Element("Inner", &b.GetObject());
    inner.Stretch({10.f, 0.f}, {10.f, 0.f});
    EXPECT_EQ(inner.GetSize(), (Vector2{100.f, 90.f}));
    // Two insets of 10 come off the width: 60 - 20 = 40 here, and 120 - 20 = 100 before and after.
    again->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 60.f);
    EXPECT_EQ(inner.GetSize(), (Vector2{40.f, 90.f}));
    again->SetSizeDelta({120.f, 90.f});
    EXPECT_EQ(inner.GetRect(), (Rect{-50.f, -45.f, 100.f, 90.f}));
}

TEST_F(LayoutGroups, HorizontalGroupSharesFreeWidthByFlexibility) {
    RectTransform& row = scene.Element("Row", nullptr, {400.f, 100.f});
    auto* group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10.f;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform& fixed = Child(row, "Fixed", 100.f, 50.f, 0.f);
    RectTransform& one = Child(row, "One", 50.f, 50.f, 1.f);
    RectTransform& three = Child(row, "Three", 50.f, 80.f, 3.f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Free width 400 - 200 - 20 = 180, shared 1 : 3.
    EXPECT_EQ(FromTopLeft(fixed), (Rect{0.f, 0.f, 100.f, 50.f}));
    // One gets 50 + 180 / 4 = 95 and starts at 100 + 10 = 110. Three gets 50 + 135 = 185 and
    // starts at 110 + 95 + 10 = 215, which ends exactly at the row's 400.
    EXPECT_EQ(FromTopLeft(one), (Rect{110.f, 0.f, 95.f, 50.f}));
    EXPECT_EQ(FromTopLeft(three), (Rect{215.f, 0.f, 185.f, 80.f}));
}

TEST_F(LayoutGroups, GridFillsRowsAndFollowsTheWidth) {
    RectTransform& grid = scene.Element("Grid", nullptr, {330.f, 400.f});
    auto* group = grid.GetObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100.f, 50.f};
    group->spacing = {10.f, 20.f};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, "Cell" + std::to_string(i), -1.f, -1.f));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Three cells and two gaps need 320 of the 330, so the third cell closes the first row at 2 x
    // 110 = 220. The fifth is second in the next row, at y 50 + 20 = 70.
    EXPECT_EQ(FromTopLeft(*cells[2]), (Rect{220.f, 0.f, 100.f, 50.f}));
    EXPECT_EQ(FromTopLeft(*cells[4]), (Rect{110.f, 70.f, 100.f, 50.f}));

    // Exactly two cells and one gap: a row that fits with nothing to spare must still hold both.
    // Five cells then make three rows, 3 x 50 + 2 x 20 = 190 high.
    grid.SetSizeDelta({210.f, 400.f});
    scene.engine.RunFrame();
    EXPECT_EQ(FromTopLeft(*cells[2]), (Rect{0.f, 70.f, 100.f, 50.f}));
    EXPECT_EQ(group->PreferredSize(), (Vector2{210.f, 190.f}));
}

// Told once per change of its size by the layout pass.
class SizeWatcher : public UiElement {
public:
    void OnRectSizeChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(LayoutGroups, LayoutTellsAnElementWhenItsSizeChanges) {
    RectTransform& holder = scene.Element("Holder", nullptr, {300.f, 100.f});
    RectTransform& stretched = scene.Element("Stretched", &holder.GetObject());
    stretched.Stretch();
    auto* watcher = stretched.GetObject().AddComponent<SizeWatcher>();
    scene.engine.RunFrame();
    // The first frame must not report the initial size as a change. The second frame of each pair
    // shows that an unchanged size is not reported again.
    scene.engine.RunFrame();
    EXPECT_EQ(watcher->changes, 0);
    holder.SetSizeDelta({500.f, 100.f});
    scene.engine.RunFrame();
    scene.engine.RunFrame();
    EXPECT_EQ(watcher->changes, 1);
    EXPECT_EQ(stretched.GetSize().x, 500.f);
}

}  // namespace
}  // namespace engine
