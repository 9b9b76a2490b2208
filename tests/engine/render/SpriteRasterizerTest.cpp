#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/SpriteRasterizer.h"

namespace engine {
namespace {

struct ShapeCase {
    SpriteShape shape;
    // A point (from the centre of a 64 x 64 box, y down) that must lie outside the shape.
    float outsideX, outsideY;
    bool centreInside;
};

// The row as its test name reads in the runner's list.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << "shape " << static_cast<int>(c.shape); }

class ShapeDistance : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeDistance, InsideIsNegativeOutsideIsPositive) {
    SpriteDef def;
    def.shape = GetParam().shape;
    const float size = 64.f;
    float centre = SpriteRasterizer::Distance(def, 0.f, 0.f, size, size);
    EXPECT_EQ(centre < 0.f, GetParam().centreInside);
    EXPECT_GT(SpriteRasterizer::Distance(def, GetParam().outsideX, GetParam().outsideY, size, size), 0.f);
    // Well beyond the box is outside for every shape.
    EXPECT_GT(SpriteRasterizer::Distance(def, 40.f, 40.f, size, size), 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeDistance,
    ::testing::Values(ShapeCase{SpriteShape::Circle, 28.f, 28.f, true},   // box corner lies outside a circle
                      ShapeCase{SpriteShape::Box, 33.f, 0.f, true},
                      ShapeCase{SpriteShape::RoundedBox, 30.5f, 30.5f, true},
                      ShapeCase{SpriteShape::Diamond, 20.f, 20.f, true},
                      ShapeCase{SpriteShape::Triangle, -25.f, -25.f, true},  // upper-left, beside the apex
                      ShapeCase{SpriteShape::Banner, 0.f, 30.f, true},       // inside the V cut of the lower edge
                      ShapeCase{SpriteShape::Ring, 0.f, 0.f, false}));

TEST(SpriteRasterizer, MissingPlaceholderIsMagentaAndOpaque) {
    SurfacePtr s = SpriteRasterizer::Missing(32, 32);
    ASSERT_TRUE(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[0], s->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(a, 255);
}

}  // namespace
}  // namespace engine
