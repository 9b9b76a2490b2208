/*
 * Checks the camera's conversions between world, screen and viewport points, first as round trips
 * over several view sizes and positions, then against worked numbers for the 540 by 960 frame. The
 * round trips catch two conversions that do not undo each other. The fixed numbers catch a pair
 * that agree with each other but put the view in the wrong place.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/CameraView.h"

namespace engine {
namespace {

struct CameraCase {
    float size;
    Vector3 position;
};

// The row as its test name reads in the runner's list.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << "size " << c.size << " at " << c.position.x << ", " << c.position.y; }

class CameraViewRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraViewRoundTrip, WorldScreenViewportComeBack) {
    CameraView view;
    view.orthographicSize = GetParam().size;
    view.position = GetParam().position;
    // The last point is the camera's own x and y, the centre of the view. Others lie far outside
    // the smaller views and must come back all the same, as the conversions do not clip.
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {3.5f, -2.25f, 1.f}, {-40.f, 17.f, -3.f}, {view.position.x, view.position.y, 0.f}};
    for (Vector3 world : points) {
        Vector3 back = view.ScreenToWorldPoint(view.WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
        Vector3 viaViewport = view.ViewportToWorldPoint(view.WorldToViewportPoint(world));
        EXPECT_NEAR(viaViewport.x, world.x, 1e-3f);
        EXPECT_NEAR(viaViewport.y, world.y, 1e-3f);
    }
    Vector3 screen{123.f, 456.f, 2.f};
    Vector3 again = view.ViewportToScreenPoint(view.ScreenToViewportPoint(screen));
    EXPECT_NEAR(again.x, screen.x, 1e-3f);
    EXPECT_NEAR(again.y, screen.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraViewRoundTrip,
                         ::testing::Values(CameraCase{5.f, {0.f, 0.f, -10.f}}, CameraCase{50.f, {120.f, -8.f, -10.f}},
                                           CameraCase{0.75f, {-3.f, 2.f, 0.f}}));

TEST(CameraView, MapsTheViewOntoThePortraitFrame) {
    CameraView view;
    view.orthographicSize = 10.f;
    view.position = {4.f, 2.f, -10.f};
    // The camera's position is the frame's centre; the view is 20 units tall.
    Vector3 centre = view.WorldToScreenPoint({4.f, 2.f, 0.f});
    EXPECT_FLOAT_EQ(centre.x, 270.f);
    EXPECT_FLOAT_EQ(centre.y, 480.f);
    // Screen z is the distance from the camera: world z 0 seen from z -10 gives 10.
    EXPECT_FLOAT_EQ(centre.z, 10.f);
    // World y up is screen y up: the top edge of the view is the top row of the frame.
    EXPECT_FLOAT_EQ(view.WorldToScreenPoint({4.f, 12.f, 0.f}).y, 960.f);
    Vector3 lowerLeft = view.ViewportToWorldPoint({0.f, 0.f, 0.f});
    // Half the height is 10 and half the width 10 * 540 / 960 = 5.625, so the left edge is at 4 -
    // 5.625 = -1.625.
    EXPECT_NEAR(lowerLeft.x, 4.f - 10.f * 540.f / 960.f, 1e-4f);
    EXPECT_NEAR(lowerLeft.y, -8.f, 1e-4f);
    Rect bounds = view.WorldBounds();
    EXPECT_NEAR(bounds.width, 20.f * 540.f / 960.f, 1e-4f);
    EXPECT_TRUE(bounds.Contains({4.f, 2.f}));
    EXPECT_FLOAT_EQ(view.WorldToViewportPoint({4.f, 12.f, 0.f}).y, 1.f);
}

}  // namespace
}  // namespace engine
