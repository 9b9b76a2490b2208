// The interface mesh hook: an image with mesh effects hands its quad to them, draws what they
// leave (per-vertex colours and texture shares), and builds the mesh again only when it changes.

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/ui/UiMesh.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Colours the left vertices red and the right ones blue, counting the meshes it is handed.
class SplitShade : public MeshEffect {
public:
    int built = 0;
    size_t vertices = 0;
    void ModifyMesh(UiMesh& mesh) override {
        ++built;
        vertices = mesh.vertices.size();
        for (UiVertex& v : mesh.vertices) v.color = v.position.x < 0.f ? Color{1.f, 0.f, 0.f, 1.f} : Color{0.f, 0.f, 1.f, 1.f};
    }
};

SDL_Color PixelAt(int x, int yUp) {
    SurfacePtr frame = Graphics::Get().GetRenderer().ReadPixels();
    const int row = frame->h - 1 - yUp;
    Uint32 p = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(frame->pixels) + row * frame->pitch))[x];
    SDL_Color c;
    SDL_GetRGBA(p, frame->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(UiMesh, EffectsShadeTheQuadPerVertexAndRunOnlyWhenTheMeshChanges) {
    testing::UiTestScene scene(Vector2{200.f, 200.f});
    Graphics::Get().SetDrawEveryFrame(true);
    Image& image = scene.Box("Shaded", nullptr, {200.f, 200.f});
    auto* shade = image.GetObject().AddComponent<SplitShade>();
    scene.engine.RunFrame();
    EXPECT_EQ(shade->built, 1);
    EXPECT_EQ(shade->vertices, 4u);
    const SDL_Color left = PixelAt(20, 100), right = PixelAt(180, 100);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);

    scene.engine.RunFrame();
    scene.engine.RunFrame();
    EXPECT_EQ(shade->built, 1) << "an unchanged quad keeps its mesh";
    shade->SetGraphicDirty();
    scene.engine.RunFrame();
    EXPECT_EQ(shade->built, 2);
    image.color = Color{1.f, 1.f, 1.f, 0.5f};
    scene.engine.RunFrame();
    EXPECT_EQ(shade->built, 3) << "a new tint builds it again";
    image.GetRectTransform().SetSizeDelta({100.f, 200.f});
    scene.engine.RunFrame();
    EXPECT_EQ(shade->built, 4) << "a new size builds it again";

    // A disabled effect is skipped: the quad is drawn in the image's own colour.
    image.color = Color::White();
    image.GetRectTransform().SetSizeDelta({200.f, 200.f});
    shade->SetEnabled(false);
    scene.engine.RunFrame();
    EXPECT_EQ(shade->built, 4);
    const SDL_Color plain = PixelAt(20, 100);
    EXPECT_EQ(plain.r, 255);
    EXPECT_EQ(plain.b, 255);
}

TEST(UiMesh, QuadCornersCarryTheirTextureSharesWithVFromTheTop) {
    UiMesh mesh;
    const Vector2 corners[4] = {{0.f, 0.f}, {0.f, 10.f}, {20.f, 10.f}, {20.f, 0.f}};
    mesh.AddQuad(corners, Color::White(), {0.25f, 0.f}, {1.f, 0.5f});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // Lower-left, upper-left, upper-right, lower-right.
    EXPECT_EQ(mesh.vertices[0].uv0, (std::array<float, 4>{0.25f, 0.5f, 0.f, 0.f}));
    EXPECT_EQ(mesh.vertices[1].uv0, (std::array<float, 4>{0.25f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(mesh.vertices[2].uv0, (std::array<float, 4>{1.f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(mesh.vertices[3].uv0, (std::array<float, 4>{1.f, 0.5f, 0.f, 0.f}));
}

}  // namespace
}  // namespace engine
