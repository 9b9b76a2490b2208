/*
 * Passes draw lists straight to a headless renderer and checks the pixels read back, then tests
 * the sprite, text and font stores behind it. The fixture's camera looks at the origin with 48
 * pixels to a unit, so world (0, 0) is pixel (270, 480) and the tests write their probe points as
 * offsets from there. Frame sorts the list, clears to the background, draws and reads back, in
 * that order. The text cache tests build their own caches on a renderer's SDL handle and fonts, to
 * set small limits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderError.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

struct Rgba {
    int r, g, b, a;
};

// Reads a pixel at a point of the frame given lower-left origin, y up.
Rgba PixelAt(SDL_Surface* s, int x, int yUp) {
    // Surface rows count down from the top, so yUp 0 is the last row, h - 1.
    int row = s->h - 1 - yUp;
    Uint32 p = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + row * s->pitch))[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Alpha is not compared. The tolerance of 2 absorbs rounding when colours are converted and
// blended.
void ExpectColor(Rgba got, Rgba want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

class HeadlessRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = std::make_unique<Renderer>(RendererOptions{.headless = true});
        catalog_ = SpriteCatalog::FromJson(nlohmann::ordered_json::parse(R"({"sprites": {
            "Red": {"shape": "box", "fill": "#FF0000", "size": [2, 2]},
            "Flag": {"shape": "roundedBox", "fill": "#00FF00", "size": [2, 2], "pivot": [0, 0]},
            "Badge": {"shape": "circle", "fill": "#2040C0", "outline": "#000000", "letter": "B", "size": [4, 4]}}})"),
                                           "test sprites");
        renderer_->Sprites().SetCatalog(&catalog_);
        camera_.orthographicSize = 10.f;  // 48 pixels per world unit
        camera_.position = {0.f, 0.f, -10.f};
    }

    SurfacePtr Frame(DrawList& list) {
        // Sorting here lets the tests add their items in any order.
        list.Sort();
        renderer_->BeginFrame(kBackground);
        renderer_->Draw(list, &camera_);
        return renderer_->ReadPixels();
    }

    static constexpr Color kBackground{0.2f, 0.4f, 0.6f};
    // The same colour in bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153. The two constants
    // must change together.
    static constexpr Rgba kBackgroundRgba{51, 102, 153, 255};
    std::unique_ptr<Renderer> renderer_;
    SpriteCatalog catalog_;
    CameraView camera_;
};

TEST_F(HeadlessRenderer, DrawsASpriteAShapeAndTextAndWritesThePng) {
    DrawList list;
    // A rectangle's position is its centre, so this one spans x 60 to 140 and y 770 to 830. Of the
    // points read below, (135, 825) is just inside and (145, 800) just outside.
    list.Add({.kind = DrawKind::FillRect, .space = DrawSpace::Screen, .position = {100.f, 800.f}, .size = {80.f, 60.f},
              .color = {1.f, 1.f, 0.f}});
    // Size zero means the sprite's own size from the catalog, 2 by 2 units here.
    list.Add({.kind = DrawKind::Sprite, .position = {0.f, 0.f}, .size = {0.f, 0.f}, .sprite = "Red"});
    list.Add({.kind = DrawKind::Text, .space = DrawSpace::Screen, .position = {270.f, 150.f}, .color = Color::White(),
              .text = "Soulmarch", .fontSize = 40.f, .bold = true});
    SurfacePtr frame = Frame(list);
    ASSERT_EQ(frame->w, 540);
    ASSERT_EQ(frame->h, 960);

    ExpectColor(PixelAt(frame.get(), 5, 5), kBackgroundRgba);
    ExpectColor(PixelAt(frame.get(), 100, 800), {255, 255, 0, 255});
    ExpectColor(PixelAt(frame.get(), 135, 825), {255, 255, 0, 255});
    ExpectColor(PixelAt(frame.get(), 145, 800), kBackgroundRgba);
    // The 2 x 2 unit sprite covers 96 x 96 pixels around the frame's centre.
    ExpectColor(PixelAt(frame.get(), 270, 480), {255, 0, 0, 255});
    // The sprite reaches 48 pixels from the centre, so 40 is inside and 52 is outside.
    ExpectColor(PixelAt(frame.get(), 270 + 40, 480 - 40), {255, 0, 0, 255});
    ExpectColor(PixelAt(frame.get(), 270 + 52, 480), kBackgroundRgba);

    // Counts bright pixels in an area instead of reading fixed points, which would tie the test to
    // the exact shape of the glyphs. The background, with red 51 and blue 153, cannot pass the
    // threshold.
    int lit = 0;
    for (int x = 170; x < 370; ++x)
        for (int y = 130; y < 170; ++y)
            if (PixelAt(frame.get(), x, y).r > 200 && PixelAt(frame.get(), x, y).b > 200) ++lit;
    EXPECT_GT(lit, 200) << "the text left no white glyph pixels";

    const testsupport::TempFolder folder("render_test");
    auto file = folder.path() / "render_test.png";
    renderer_->SaveScreenshot(file);
    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // PixelAt reads 32-bit pixels, and a loaded PNG may have another layout, so it is converted
    // before being read.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(argb->w, 540);
    ExpectColor(PixelAt(argb.get(), 100, 800), {255, 255, 0, 255});
    ExpectColor(PixelAt(argb.get(), 5, 5), kBackgroundRgba);
    std::filesystem::remove(file);
}

TEST_F(HeadlessRenderer, LaterLayersCoverEarlierOnesWhateverTheSubmissionOrder) {
    DrawList list;
    // Added first but on the higher layer, so it must cover the larger red square, whose order 99
    // counts only within layer 1.
    list.Add({.kind = DrawKind::FillRect, .layer = 2, .position = {0.f, 0.f}, .size = {2.f, 2.f}, .color = {0.f, 0.f, 1.f}});
    list.Add({.kind = DrawKind::FillRect, .layer = 1, .order = 99, .position = {0.f, 0.f}, .size = {4.f, 4.f},
              .color = {1.f, 0.f, 0.f}});
    // Same layer and order: the one lower on screen (smaller y depth) is in front.
    list.Add({.kind = DrawKind::FillCircle, .layer = 3, .depth = -1.f, .position = {5.f, 5.f}, .size = {1.f, 1.f},
              .color = {0.f, 1.f, 0.f}});
    list.Add({.kind = DrawKind::FillCircle, .layer = 3, .depth = 2.f, .position = {5.f, 5.f}, .size = {1.f, 1.f},
              .color = {1.f, 1.f, 1.f}});
    SurfacePtr frame = Frame(list);
    ExpectColor(PixelAt(frame.get(), 270, 480), {0, 0, 255, 255});
    // Blue ends 48 pixels from the centre and red 96, so 70 pixels out only red is left.
    ExpectColor(PixelAt(frame.get(), 270 + 70, 480), {255, 0, 0, 255});
    // Five units are 240 pixels. The green circle, with depth -1, is drawn after the white one
    // with depth 2 although it was added earlier.
    ExpectColor(PixelAt(frame.get(), 270 + 240, 480 + 240), {0, 255, 0, 255});
}

TEST_F(HeadlessRenderer, TintPivotFlipAndOverlayChangeTheSprite) {
    DrawList list;
    // Tinted half strength: red 255 times 0.5.
    list.Add({.kind = DrawKind::Sprite, .position = {-3.f, 0.f}, .size = {0.f, 0.f}, .color = {0.5f, 1.f, 1.f},
              .sprite = "Red"});
    // Pivot at the lower-left corner puts the sprite up and right of its position; flipped
    // in x it extends to the left instead.
    list.Add({.kind = DrawKind::Sprite, .position = {3.f, 3.f}, .size = {0.f, 0.f}, .sprite = "Flag"});
    // The flip mirrors about the pivot, so the sprite covers x 1 to 3 instead of 3 to 5.
    list.Add({.kind = DrawKind::Sprite, .position = {3.f, -3.f}, .size = {0.f, 0.f}, .sprite = "Flag", .flipX = true});
    // A full white overlay turns the sprite white, textured or plain.
    list.Add({.kind = DrawKind::Sprite, .position = {0.f, 6.f}, .size = {0.f, 0.f}, .sprite = "Red",
              .overlay = {1.f, 1.f, 1.f, 1.f}});
    list.Add({.kind = DrawKind::Sprite, .position = {-6.f, 6.f}, .size = {0.f, 0.f}, .sprite = "Flag",
              .overlay = {1.f, 1.f, 1.f, 1.f}});
    // Scaled to half: 48 pixels wide, painted at that size.
    list.Add({.kind = DrawKind::Sprite, .position = {-6.f, -6.f}, .size = {0.f, 0.f}, .scale = {0.5f, 0.5f},
              .sprite = "Flag"});
    SurfacePtr frame = Frame(list);
    // Three units are 144 pixels, and 255 * 0.5 rounds to 128.
    ExpectColor(PixelAt(frame.get(), 270 - 144, 480), {128, 0, 0, 255});
    // One more unit, 48 pixels, leads from the corner pivot to the middle of the 2-unit sprite.
    // The next check goes the other way from the pivot and must find background.
    ExpectColor(PixelAt(frame.get(), 270 + 144 + 48, 480 + 144 + 48), {0, 255, 0, 255});
    ExpectColor(PixelAt(frame.get(), 270 + 144 - 48, 480 + 144 - 48), kBackgroundRgba);
    ExpectColor(PixelAt(frame.get(), 270 + 144 - 48, 480 - 144 + 48), {0, 255, 0, 255});
    ExpectColor(PixelAt(frame.get(), 270 + 144 + 48, 480 - 144 + 48), kBackgroundRgba);
    ExpectColor(PixelAt(frame.get(), 270, 480 + 288), {255, 255, 255, 255});
    ExpectColor(PixelAt(frame.get(), 270 - 288 + 48, 480 + 288 + 48), {255, 255, 255, 255});
    ExpectColor(PixelAt(frame.get(), 270 - 288 + 24, 480 - 288 + 24), {0, 255, 0, 255});
    // At half scale the sprite ends 48 pixels above its pivot, so 24 is its middle and 52 is just
    // past its edge.
    ExpectColor(PixelAt(frame.get(), 270 - 288 + 24, 480 - 288 + 52), kBackgroundRgba);
    EXPECT_GE(renderer_->Sprites().SizedCount(), 1u);
}

TEST_F(HeadlessRenderer, TurnedAndMirroredSpritesKeepTheirTintAndTurnAboutTheirPivot) {
    DrawList list;
    // Mirrored at half green: extends to the left of its lower-left pivot.
    list.Add({.kind = DrawKind::Sprite, .position = {3.f, -3.f}, .size = {0.f, 0.f}, .color = {1.f, 0.5f, 1.f},
              .sprite = "Flag", .flipX = true});
    // A quarter turn counter-clockwise about the lower-left pivot: up and to the left.
    list.Add({.kind = DrawKind::Sprite, .position = {-3.f, 3.f}, .size = {0.f, 0.f}, .rotation = 90.f,
              .sprite = "Flag"});
    // Turned and flashing white: the overlay turns with the sprite.
    list.Add({.kind = DrawKind::Sprite, .position = {3.f, 3.f}, .size = {0.f, 0.f}, .rotation = 180.f,
              .sprite = "Flag", .overlay = {1.f, 1.f, 1.f, 1.f}});
    SurfacePtr frame = Frame(list);
    // Tint and mirroring together: green 255 * 0.5 gives 128, on the left of the pivot.
    ExpectColor(PixelAt(frame.get(), 270 + 144 - 48, 480 - 144 + 48), {0, 128, 0, 255});
    ExpectColor(PixelAt(frame.get(), 270 + 144 + 48, 480 - 144 + 48), kBackgroundRgba);
    // A quarter turn takes the sprite's middle from (1, 1) to (-1, 1) relative to the pivot, so it
    // is probed 48 pixels left and 48 up.
    ExpectColor(PixelAt(frame.get(), 270 - 144 - 48, 480 + 144 + 48), {0, 255, 0, 255});
    ExpectColor(PixelAt(frame.get(), 270 - 144 + 48, 480 + 144 + 48), kBackgroundRgba);
    // Half a turn takes the middle to (-1, -1). White here and background on the far side of the
    // pivot show that the overlay turned with the sprite.
    ExpectColor(PixelAt(frame.get(), 270 + 144 - 48, 480 + 144 - 48), {255, 255, 255, 255});
    ExpectColor(PixelAt(frame.get(), 270 + 144 + 48, 480 + 144 + 48), kBackgroundRgba);
}

TEST_F(HeadlessRenderer, UnknownSpriteDrawsTheMagentaPlaceholder) {
    DrawList list;
    list.Add({.kind = DrawKind::Sprite, .space = DrawSpace::Screen, .position = {270.f, 480.f}, .size = {64.f, 64.f},
              .sprite = "NoSuchSprite"});
    SurfacePtr frame = Frame(list);
    // The placeholder is 64 pixels wide, so 28 from the centre is still inside, close to a corner.
    ExpectColor(PixelAt(frame.get(), 270 - 28, 480 + 28), {255, 0, 255, 255});
    // An unknown name does not fail: Get returns a texture marked missing, which callers can test
    // for.
    EXPECT_TRUE(renderer_->Sprites().Get("NoSuchSprite").missing);
    EXPECT_FALSE(renderer_->Sprites().Get("Badge").missing);
}

TEST_F(HeadlessRenderer, WorldItemsNeedACameraScreenItemsDoNot) {
    DrawList list;
    // No space is given, so the rectangle is in world space and is skipped when Draw gets a null
    // camera. The screen line below is drawn regardless.
    list.Add({.kind = DrawKind::FillRect, .position = {0.f, 0.f}, .size = {2.f, 2.f}, .color = {1.f, 0.f, 0.f}});
    list.Add({.kind = DrawKind::Line, .space = DrawSpace::Screen, .position = {0.f, 100.f}, .end = {540.f, 100.f},
              .width = 6.f, .color = {0.f, 0.f, 0.f}});
    list.Sort();
    renderer_->BeginFrame(kBackground);
    renderer_->Draw(list, nullptr);
    SurfacePtr frame = renderer_->ReadPixels();
    ExpectColor(PixelAt(frame.get(), 270, 480), kBackgroundRgba);
    ExpectColor(PixelAt(frame.get(), 270, 100), {0, 0, 0, 255});
}

TEST_F(HeadlessRenderer, ScreenshotToAnUnwritablePlaceIsAnError) {
    // Begins a frame first, so the bad path is what makes the save fail.
    renderer_->BeginFrame(kBackground);
    EXPECT_THROW(renderer_->SaveScreenshot("/nonexistent-folder/x/shot.png"), RenderError);
}

TEST(TextCache, KeepsOnlyTheMostRecentlyUsedTexts) {
    Renderer renderer(RendererOptions{.headless = true});
    TextCache cache(renderer.Sdl(), renderer.Fonts(), 2);
    const TextTexture* a = cache.Get("alpha", 20, false);
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->width, 0);
    cache.Get("beta", 20, false);
    cache.Get("alpha", 20, false);  // alpha is now the most recent
    // A third text is one more than the limit of 2. Alpha was just used again, so beta is the one
    // to go.
    cache.Get("gamma", 20, true);
    EXPECT_EQ(cache.Size(), 2u);
    // Empty text has no texture, so callers must be ready for null.
    EXPECT_EQ(cache.Get("", 20, false), nullptr);
    int w = 0, h = 0;
    // Measured and drawn widths must agree, or text laid out by its measure would be misplaced.
    ASSERT_TRUE(cache.Measure("alpha", 20, false, w, h));
    EXPECT_EQ(w, cache.Get("alpha", 20, false)->width);
}

// A window growing in paints its sprites at every size it passes; large ones must not pile up
// to the count cap (512 of them at up to 2 MB each) but stay within the byte budget.
TEST_F(HeadlessRenderer, SizedSpritesStayWithinTheirByteBudget) {
    SpriteTexture& red = renderer_->Sprites().Get("Red");
    // 1,280,000 bytes, worked out for the narrowest width used below.
    const size_t each = 400u * 400u * 4u * 2u;
    for (int i = 0; i < 40; ++i) {
        // Starts a new painting allowance. Without it Sized would stop painting new sizes after
        // kSizedPaintsPerFrame of them.
        renderer_->Sprites().BeginFrame();
        ASSERT_NE(renderer_->Sprites().Sized(red, 400 + i, 400), nullptr);
    }
    // The widths run from 400 to 439 while the estimate uses 400, so the bound has 128,000 bytes
    // of slack.
    EXPECT_LE(renderer_->Sprites().SizedCount() * each, SpriteCache::kSizedByteBudget + 40u * 400u * 8u);
    EXPECT_GE(renderer_->Sprites().SizedCount(), 2u);
    // The sizes used last are the ones kept: the latest is found without painting.
    renderer_->Sprites().BeginFrame();
    // Spends the whole allowance on new tiny sizes, so the lookup below cannot be answered by
    // painting.
    for (int k = 0; k < SpriteCache::kSizedPaintsPerFrame; ++k) renderer_->Sprites().Sized(red, 10 + k, 10);
    EXPECT_NE(renderer_->Sprites().Sized(red, 439, 400), nullptr) << "found again once the frame's painting is spent";
}

TEST(TextCache, KeepsWithinItsByteBudgetAndAlwaysTheLatestText) {
    Renderer renderer(RendererOptions{.headless = true});
    TextCache measure(renderer.Sdl(), renderer.Fonts());
    // Gives the size of one text, from which the budget below is built. The loop pads its numbers
    // to two digits to keep its texts about as large as this one.
    const TextTexture* probe = measure.Get("line 00", 40, false);
    ASSERT_NE(probe, nullptr);
    const size_t one = static_cast<size_t>(probe->width) * static_cast<size_t>(probe->height) * 4u;
    // Room for three and a half texts: three fit and a fourth goes over, while the count limit of
    // 512 is never reached.
    TextCache cache(renderer.Sdl(), renderer.Fonts(), 512, one * 3 + one / 2);
    for (int i = 0; i < 20; ++i) {
        cache.Get("line " + std::string(i < 10 ? "0" : "") + std::to_string(i), 40, false);
        EXPECT_LE(cache.Bytes(), one * 3 + one / 2);
    }
    EXPECT_EQ(cache.Size(), 3u);
    // No text fits in one byte, yet the newest must stay, because the caller is about to use the
    // pointer it was given.
    TextCache tiny(renderer.Sdl(), renderer.Fonts(), 512, 1);
    EXPECT_NE(tiny.Get("a text bigger than the budget", 40, false), nullptr) << "the text just made is kept";
    EXPECT_EQ(tiny.Size(), 1u);
    tiny.Clear();
    // Clear must reset the byte count along with the entries, or later texts would be measured
    // against a budget already partly spent.
    EXPECT_EQ(tiny.Bytes(), 0u);
}

TEST(FontLibrary, MissingFolderIsAClearError) {
    try {
        // Caught by hand because the message is checked too: it must name the font file that was
        // looked for. If nothing is thrown, FAIL ends the test.
        FontLibrary fonts("/no/such/fonts");
        FAIL();
    } catch (const RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/fonts/DejaVuSans.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
