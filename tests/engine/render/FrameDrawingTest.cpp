/*
 * Runs whole engine frames without a window and checks the pixels, the last draw list and the
 * graphics state they leave behind. The fixture starts an engine, opens Graphics, gives the
 * renderer a catalog of two sprites and creates a tagged main camera. Tests then add sprites, call
 * RunFrame and read colours back through At. Probe stands in for a drawable that changes the scene
 * while the items are being collected.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEnvironment.h"

namespace engine {
namespace {

// A drawable component that adds one screen rectangle and may act in the middle of the walk.
class Probe : public Component, public Drawable {
public:
    std::function<void()> duringDraw;
    int drawn = 0;
    void OnEnabled() override { StartDrawing(Graphics::Get()); }
    void OnDisabled() override { StopDrawing(); }
    void CollectDrawItems(DrawList& list, const CameraView*) override {
        ++drawn;
        if (duringDraw) {
            // Moved into a local first, so the callable stays alive during the call whatever it
            // does to this component.
            auto call = std::move(duringDraw);
            call();
        }
        // Added after the callback, so this item is listed even when the callback has changed the
        // scene.
        list.Add({.kind = DrawKind::FillRect, .space = DrawSpace::Screen, .position = {10.f, 10.f}, .size = {4.f, 4.f}});
    }
};

class FrameDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "frame_drawing", .openStore = false});
        engine_ = std::make_unique<Engine>(EngineMode::Headless);
        Graphics::Get().Open(RendererOptions{.headless = true});
        // These tests read every frame back; a headless run by itself draws only on request.
        Graphics::Get().SetDrawEveryFrame(true);
        catalog_ = SpriteCatalog::FromJson(nlohmann::ordered_json::parse(R"({"sprites": {
            "Red": {"shape": "box", "fill": "#FF0000", "size": [2, 2]},
            "Blue": {"shape": "circle", "fill": "#0000FF", "size": [2, 2]}}})"),
                                           "test sprites");
        // The renderer is given an address, so the catalog is a member and outlives the frames
        // drawn in the test.
        Graphics::Get().GetRenderer().Sprites().SetCatalog(&catalog_);
        SceneObject* cam = CreateObject("Main Camera");
        cam->SetTag(Camera::kMainTag);
        camera_ = cam->AddComponent<Camera>();
        // The view is 20 units tall on 960 rows, which makes 48 pixels per unit and 96 pixels for
        // a 2-unit sprite.
        camera_->orthographicSize = 10.f;
        // Red and blue are zero here, so either of them in a pixel comes from a sprite. Green 0.5
        // reads back as 128.
        camera_->backgroundColor = {0.f, 0.5f, 0.f};
    }
    void TearDown() override {
        // The order matters: env_ is declared after engine_, so leaving both to the destructor
        // would remove the environment while the engine still exists.
        engine_.reset();
        env_.reset();
    }

    SpriteRenderer* Sprite(const char* name, Vector3 at) {
        SceneObject* o = CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<SpriteRenderer>(name);
    }
    // The colour at a world point of the last frame.
    SDL_Color At(Vector3 world) {
        SurfacePtr frame = Graphics::Get().GetRenderer().ReadPixels();
        // Uses the camera as it stands now, so a test must not move it between the frame and this
        // call.
        Vector3 s = camera_->WorldToScreenPoint(world);
        // Screen y counts up from the bottom and surface rows count down from the top: y 480 in a
        // 960-row frame is row 479.
        int x = static_cast<int>(s.x), row = frame->h - 1 - static_cast<int>(s.y);
        // Rows are pitch bytes apart, which can be more than the pixels need, so the row is
        // stepped in bytes before x is counted in 32-bit pixels.
        Uint32 p = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(frame->pixels) + row * frame->pitch))[x];
        SDL_Color c;
        SDL_GetRGBA(p, frame->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    std::unique_ptr<Engine> engine_;
    SpriteCatalog catalog_;
    Camera* camera_ = nullptr;
    std::optional<testsupport::TestEnvironment> env_;
};

TEST_F(FrameDrawing, SpritesDrawAtTheirTransformThroughTheMainCamera) {
    SpriteRenderer* red = Sprite("Red", {3.f, -2.f, 0.f});
    engine_->RunFrame();
    EXPECT_EQ(At({3.f, -2.f, 0.f}).r, 255);
    EXPECT_EQ(At({-5.f, 5.f, 0.f}).g, 128) << "cleared with the camera's background";
    // Moving the camera moves the view, not the sprite.
    camera_->GetTransform().SetPosition({3.f, -2.f, -10.f});
    red->GetTransform().SetLocalScale({0.5f, 0.5f, 1.f});
    engine_->RunFrame();
    EXPECT_EQ(At({3.f, -2.f, 0.f}).r, 255);
    // The sprite now spans x 2.5 to 3.5. At full size it would reach 4 and cover this point.
    EXPECT_EQ(At({3.8f, -2.f, 0.f}).r, 0) << "scale 0.5 makes the 2-unit sprite 1 unit wide";
    ASSERT_EQ(Graphics::Get().LastFrame().Size(), 1u);
}

TEST_F(FrameDrawing, DepthFromYPutsTheLowerSpriteInFrontAndLayersBeatDepth) {
    SpriteRenderer* high = Sprite("Red", {0.f, 0.5f, 0.f});
    SpriteRenderer* low = Sprite("Blue", {0.f, 0.f, 0.f});
    // Depth taken from y gives Red, at 0.5, the larger depth, so it is drawn first. Both sprites
    // cover the point at y 0.2 that is read below, so its colour tells which one is in front.
    high->GetTransform().SetDepthFromY(true);
    low->GetTransform().SetDepthFromY(true);
    engine_->RunFrame();
    EXPECT_EQ(At({0.f, 0.2f, 0.f}).b, 255);
    // Order outranks depth within a layer, so Red comes forward; the change of layer below then
    // outranks order and brings Blue back.
    high->sortingOrder = 1;
    engine_->RunFrame();
    EXPECT_EQ(At({0.f, 0.2f, 0.f}).r, 255);
    low->sortingLayerName = "UI";
    engine_->RunFrame();
    EXPECT_EQ(At({0.f, 0.2f, 0.f}).b, 255);
}

TEST_F(FrameDrawing, DisabledInactiveAndDestroyedRenderersStopDrawing) {
    SpriteRenderer* a = Sprite("Red", {0.f, 0.f, 0.f});
    SpriteRenderer* b = Sprite("Red", {4.f, 0.f, 0.f});
    SpriteRenderer* c = Sprite("Red", {-4.f, 0.f, 0.f});
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().LastFrame().Size(), 3u);
    // Three ways out of the frame: the component is disabled, its object is inactive, or its
    // object is destroyed.
    a->SetEnabled(false);
    b->GetObject().SetActive(false);
    Destroy(&c->GetObject());
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().LastFrame().Size(), 0u);
    // Only this one returns: the second object is still inactive and the third is gone.
    a->SetEnabled(true);
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().LastFrame().Size(), 1u);
}

TEST_F(FrameDrawing, DrawablesDestroyedOrAddedDuringTheWalkAreSafe) {
    Probe* first = CreateObject("first")->AddComponent<Probe>();
    Probe* victim = CreateObject("victim")->AddComponent<Probe>();
    // Reads empty once the component is destroyed, so it can still be asked when the raw pointer
    // may no longer be used.
    Ref<Component> victimRef(victim);
    SceneObject* victimObject = &victim->GetObject();
    Probe* late = nullptr;
    // Runs inside the first probe's CollectDrawItems, so both changes hit the list of drawables
    // while it is being walked.
    first->duringDraw = [&] {
        DestroyImmediate(victimObject);
        late = CreateObject("late")->AddComponent<Probe>();
    };
    engine_->RunFrame();
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(Graphics::Get().LastFrame().Size(), 1u) << "the destroyed one is skipped, the new one waits";
    engine_->RunFrame();
    ASSERT_NE(late, nullptr);
    // One draw after two frames shows that the new probe was left out of the frame that created
    // it.
    EXPECT_EQ(late->drawn, 1);
    EXPECT_EQ(Graphics::Get().LastFrame().Size(), 2u);
}

TEST_F(FrameDrawing, MainCameraIsTheTaggedOneAndWorldItemsNeedOne) {
    SceneObject* other = CreateObject("Other Camera");
    Camera* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera_);
    camera_->SetEnabled(false);
    // Without an enabled tagged camera, Main falls back to another enabled one, tagged or not.
    EXPECT_EQ(Camera::Main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Sprite("Red", {0.f, 0.f, 0.f});
    engine_->RunFrame();
    SurfacePtr frame = Graphics::Get().GetRenderer().ReadPixels();
    Uint8 r, g, b, a;
    // Row 480, column 270 is the middle of the frame, where the main camera would have shown the
    // sprite.
    SDL_GetRGBA(static_cast<Uint32*>(frame->pixels)[480 * 540 + 270], frame->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 0) << "no camera: black frame, nothing of the world";
}

TEST_F(FrameDrawing, ScreenshotIsWrittenOnceRequestedAndFailuresAreReported) {
    auto file = env_->Folder() / "frame_shot.png";
    Graphics::Get().RequestScreenshot(file);
    // A request only notes the path. The next RunFrame does the writing and moves the state on
    // from Pending to Written or Failed.
    EXPECT_EQ(Graphics::Get().GetScreenshotState(), Graphics::ScreenshotState::Pending);
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().GetScreenshotState(), Graphics::ScreenshotState::Written);
    // file_size throws for a missing file, so this also proves that the file exists.
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    // The folder is missing, so the write fails. RunFrame still returns, and the failure is read
    // from the state and from an error text that names the path.
    Graphics::Get().RequestScreenshot("/no/such/folder/shot.png");
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().GetScreenshotState(), Graphics::ScreenshotState::Failed);
    EXPECT_NE(Graphics::Get().ScreenshotError().find("/no/such/folder/shot.png"), std::string::npos);
}

TEST_F(FrameDrawing, HeadlessDrawsOnlyTheFramesAScreenshotIsAskedOf) {
    // Opening again starts from what a headless run does by itself.
    Graphics::Get().Open(RendererOptions{.headless = true});
    Graphics::Get().GetRenderer().Sprites().SetCatalog(&catalog_);
    EXPECT_FALSE(Graphics::Get().DrawsEveryFrame());
    Sprite("Red", {0.f, 0.f, 0.f});
    // Counts are compared with this starting value, as frames may have been drawn before.
    const int64_t before = Graphics::Get().FramesDrawn();
    for (int i = 0; i < 5; ++i) engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().FramesDrawn(), before) << "no frame is drawn that nobody looks at";
    auto file = env_->Folder() / "frame_due.png";
    Graphics::Get().RequestScreenshot(file);
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().FramesDrawn(), before + 1);
    EXPECT_EQ(Graphics::Get().GetScreenshotState(), Graphics::ScreenshotState::Written);
    EXPECT_EQ(At({0.f, 0.f, 0.f}).r, 255) << "the frame asked for is drawn in full";
    std::filesystem::remove(file);
    // The request was used up by the frame before, so this frame is not drawn and the count stays.
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().FramesDrawn(), before + 1);
    Graphics::Get().SetDrawEveryFrame(true);
    engine_->RunFrame();
    EXPECT_EQ(Graphics::Get().FramesDrawn(), before + 2);
}

// The four effect values go in; the last two fields bound the alpha of the overlay that comes out.
struct OverlayCase {
    float flash, burn, stun, charge;
    float minAlpha, maxAlpha;
};

// The row as its test name reads in the runner's list.
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << "flash " << c.flash << ", burn " << c.burn << ", stun " << c.stun << ", charge " << c.charge; }

class MaterialOverlay : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(MaterialOverlay, StrengthFollowsTheValues) {
    const auto& p = GetParam();
    Color c = SpriteRenderer::MaterialOverlay(p.flash, p.burn, p.stun, p.charge);
    EXPECT_GE(c.a, p.minAlpha);
    EXPECT_LE(c.a, p.maxAlpha);
}

// Flash rises and falls: it is strongest near 0.5 and practically gone at 1, where the tiny upper
// bound leaves room for float rounding. In the last row three effects together give more than any
// one of them alone, yet stay below full cover.
INSTANTIATE_TEST_SUITE_P(Values, MaterialOverlay,
                         ::testing::Values(OverlayCase{0.f, 0.f, 0.f, 0.f, 0.f, 0.f},     // at rest
                                           OverlayCase{1.f, 0.f, 0.f, 0.f, 0.f, 1e-5f},   // a finished flash
                                           OverlayCase{0.5f, 0.f, 0.f, 0.f, 0.8f, 0.9f},  // flash at its peak
                                           OverlayCase{0.f, 1.f, 0.f, 0.f, 0.4f, 0.5f},
                                           OverlayCase{0.f, 0.f, 1.f, 0.f, 0.35f, 0.45f},
                                           OverlayCase{0.f, 0.f, 0.f, 1.f, 0.3f, 0.4f},
                                           OverlayCase{0.f, 1.f, 1.f, 1.f, 0.7f, 0.85f}));

TEST_F(FrameDrawing, MaterialValuesTintTheDrawnSprite) {
    // The sprite is the blue one despite the variable's name, so red in the pixel can only come
    // from the burn overlay.
    SpriteRenderer* red = Sprite("Blue", {0.f, 0.f, 0.f});
    red->SetFloat(SpriteRenderer::kBurn, 1.f);
    // The value was set through kBurn and is found by its literal name, so the two must stay
    // equal.
    EXPECT_TRUE(red->HasFloat("_Burn"));
    EXPECT_FALSE(red->HasFloat("_Stun"));
    engine_->RunFrame();
    SDL_Color burnt = At({0.f, 0.f, 0.f});
    EXPECT_GT(burnt.r, 80);
    EXPECT_LT(burnt.b, 200);
    red->SetSlotHidden("weapon", true);
    EXPECT_TRUE(red->IsSlotHidden("weapon"));
    red->SetSlotHidden("weapon", false);
    EXPECT_FALSE(red->IsSlotHidden("weapon"));
}

}  // namespace
}  // namespace engine
