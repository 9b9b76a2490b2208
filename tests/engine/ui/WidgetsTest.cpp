/*
 * Drives sliders, scroll views and a filled image through a headless UI scene and checks the
 * values and rectangles that result. The slider and scroll fixtures build their widget in SetUp,
 * run one frame, and record in heard what its change event reports. Tests then either call the
 * widget's setters and read the result back, or feed pointer and wheel input. Fed input takes
 * effect in the frame run after it, so each feed is followed by RunFrame before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

using testing::UiTestScene;

TEST(ImageFill, AmountIsHeldBetweenNoneAndFull) {
    UiTestScene scene;
    Image& image = scene.Box("Bar");
    image.type = Image::Type::Filled;
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.f, 0.f}, {3.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}};
    for (auto [given, held] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.GetFillAmount(), held) << given;
    }
}

// A slider from 0 to 10 on a 400 x 40 track. GoogleTest builds a new fixture for each test, so
// heard starts empty and the value at its minimum.
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RectTransform& root = scene.Element("Slider", nullptr, {400.f, 40.f});
        // Gives the bare track a graphic to be hit: at value 0 the handle covers only x 60 to 80,
        // so a press at 170 lands here.
        root.GetObject().AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.1f, 1.f};
        slider = root.GetObject().AddComponent<Slider>();
        RectTransform& area = scene.Element("FillArea", &root.GetObject());
        area.Stretch();
        fill = &scene.Element("Fill", &area.GetObject());
        fill->Stretch();
        fill->GetObject().AddComponent<Image>();
        handle = &scene.Element("Handle", &area.GetObject(), {20.f, 40.f});
        handle->GetObject().AddComponent<Image>();
        slider->fillRect = Ref<RectTransform>(fill);
        slider->handleRect = Ref<RectTransform>(handle);
        slider->targetGraphic = Ref<Graphic>(handle->GetObject().GetComponent<Graphic>());
        slider->minValue = 0.f;
        slider->maxValue = 10.f;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        scene.engine.RunFrame();
    }
    UiTestScene scene;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

// On the 400 wide track 2.5 of 10 is a share of 0.25, which becomes the fill's right anchor and
// the handle's anchor, making the fill 100 wide. No frame is needed between setting and reading.
TEST_F(SliderTest, ValueIsClampedAndMovesTheFillAndTheHandle) {
    slider->SetValue(2.5f);
    EXPECT_EQ(slider->GetValue(), 2.5f);
    EXPECT_EQ(slider->GetNormalizedValue(), 0.25f);
    EXPECT_EQ(fill->GetAnchorMax().x, 0.25f);
    EXPECT_EQ(fill->GetAnchorMin().x, 0.f);
    EXPECT_EQ(handle->GetAnchorMin().x, 0.25f);
    EXPECT_EQ(fill->GetSize().x, 100.f);
    slider->SetValue(40.f);
    EXPECT_EQ(slider->GetValue(), 10.f);
    // Setting the value already held is not announced, and the silent setter still clamps and
    // moves the fill, so heard ends with just 2.5 and the clamped 10.
    slider->SetValue(10.f);
    slider->SetValueWithoutNotify(-3.f);
    EXPECT_EQ(slider->GetValue(), 0.f);
    EXPECT_EQ(fill->GetAnchorMax().x, 0.f);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10.f}));

    slider->wholeNumbers = true;
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->GetValue(), 7.f);
}

// A pointer x maps to (x - 70) / 400 of the range: 170 gives 2.5 and 400 gives 8.25.
TEST_F(SliderTest, APressOrDragSetsTheValueOnlyWhileItCanBeUsed) {
    // The track runs from x 70 to 470 on screen.
    Input::FeedPointerDown({170.f, 480.f});
    scene.engine.RunFrame();
    EXPECT_NEAR(slider->GetValue(), 2.5f, 1e-3f);
    Input::FeedPointerMove({400.f, 480.f});
    scene.engine.RunFrame();
    EXPECT_NEAR(slider->GetValue(), 8.25f, 1e-3f);
    // Past the track's end the drag still counts, held at the maximum.
    Input::FeedPointerMove({600.f, 480.f});
    scene.engine.RunFrame();
    EXPECT_EQ(slider->GetValue(), 10.f);
    Input::FeedPointerUp({600.f, 480.f});
    scene.engine.RunFrame();

    // Were the click accepted, it would bring the value down to 2.5.
    slider->interactable = false;
    scene.Click({170.f, 480.f});
    EXPECT_EQ(slider->GetValue(), 10.f);
}

// A vertical scroll view whose content is 200 taller than its viewport, so the content's y offset
// runs from 0 (top shown) to 200 (bottom shown).
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 200 x 100 viewport at the screen centre over a 200 x 300 content pinned to its top.
        RectTransform& view = scene.Element("Scroll", nullptr, {200.f, 100.f});
        view.GetObject().AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.2f, 1.f};
        view.GetObject().AddComponent<RectClip>();
        scroll = view.GetObject().AddComponent<ScrollRect>();
        content = &scene.Element("Content", &view.GetObject(), {0.f, 300.f}, {}, {0.f, 1.f});
        // Anchors spanning the full width with a zero width delta keep the content as wide as the
        // viewport. With the pivot on the top edge, a positive y offset moves the content up.
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0.f, 300.f});
        scroll->content = Ref<RectTransform>(content);
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 v) { heard.push_back(v.y); });
        scene.engine.RunFrame();
    }
    UiTestScene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> heard;
};

// The normalized position runs the other way from the offset: 1 is the top and 0 the bottom, so
// 0.75 gives (1 - 0.75) * 200 = 50.
TEST_F(ScrollTest, ContentIsClampedToCoverTheViewport) {
    EXPECT_EQ(scroll->GetVerticalNormalizedPosition(), 1.f);
    scroll->SetContentAnchoredPosition({0.f, -50.f});
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.f);
    scroll->SetContentAnchoredPosition({0.f, 500.f});
    EXPECT_EQ(content->GetAnchoredPosition().y, 200.f);
    EXPECT_EQ(scroll->GetVerticalNormalizedPosition(), 0.f);
    scroll->SetVerticalNormalizedPosition(0.75f);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 50.f, 1e-3f);
    // The first call was clamped back to the 0 it started from and raised no event; the move to
    // 200 and the one to 50 did.
    EXPECT_EQ(heard.size(), 2u);

    // Unrestricted content may leave the viewport.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->SetContentAnchoredPosition({0.f, 500.f});
    EXPECT_EQ(content->GetAnchoredPosition().y, 500.f);
}

// At a height of 150 the largest offset is 150 - 100 = 50, so the old 200 is brought back to 50 in
// the next frame.
TEST_F(ScrollTest, ShrunkenContentIsPulledBackByLayout) {
    scroll->SetContentAnchoredPosition({0.f, 200.f});
    content->SetSizeDelta({0.f, 150.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 50.f);
    // Smaller than the viewport: it stays at its pivot's side, the top.
    content->SetSizeDelta({0.f, 40.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.f);
}

// The content follows the pointer one to one from the press point: 470 to 530 gives 60. The move
// to 900 would give 430 and is held at 200.
TEST_F(ScrollTest, DragAndWheelMoveTheContentWithinItsLimits) {
    Input::FeedPointerDown({270.f, 470.f});
    scene.engine.RunFrame();
    Input::FeedPointerMove({270.f, 530.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 60.f);
    EXPECT_TRUE(CanvasSystem::Get().Events().IsDragging());
    Input::FeedPointerMove({270.f, 900.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 200.f);
    Input::FeedPointerUp({270.f, 900.f});
    scene.engine.RunFrame();

    // Turning the wheel away over the view shows the content above; elsewhere it does nothing.
    CanvasSystem::Get().Events().FeedScroll({0.f, 1.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 200.f);
    // The viewport covers y 430 to 530, so the pointer must come back from 900 before the wheel
    // reaches it. No button is down, so this move drags nothing.
    Input::FeedPointerMove({270.f, 480.f});
    CanvasSystem::Get().Events().FeedScroll({0.f, 1.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 200.f - scroll->scrollSensitivity);
    // Twenty steps are meant to overrun the top; this holds while scrollSensitivity is at least
    // about 9.5.
    CanvasSystem::Get().Events().FeedScroll({0.f, 20.f});
    scene.engine.RunFrame();
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.f);
}

TEST_F(ScrollTest, PressesOutsideTheViewportMissItsContent) {
    Image& row = scene.Box("Row", &content->GetObject(), {200.f, 50.f});
    RectOf(row.GetObject()).SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    // The row's centre is 275 below the content's top, which sits at screen y 530, so it appears
    // at 255, well under the viewport's lower edge at 430.
    RectOf(row.GetObject()).SetAnchoredPosition({0.f, -275.f});
    scene.engine.RunFrame();
    // The row lies below the viewport: drawn clipped and not pressable there.
    Graphic* hit = CanvasSystem::Get().Events().RaycastTop({270.f, 255.f});
    EXPECT_EQ(hit, nullptr);
    scroll->SetVerticalNormalizedPosition(0.f);
    scene.engine.RunFrame();
    // Scrolled to the bottom, the content is 200 higher and the row's centre moves from 255 to
    // 455, inside the viewport.
    hit = CanvasSystem::Get().Events().RaycastTop({270.f, 480.f - 25.f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetObject().GetName(), "Row");
}

}  // namespace
}  // namespace engine
