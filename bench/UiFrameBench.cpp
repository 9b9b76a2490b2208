// A whole frame of the interface at 540 x 960 in the software renderer: 300 sprites and 50
// rich-text labels on a scaled canvas, against the same frame without the labels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

const char* kSprites[] = {"Icon_Coin", "Icon_Soul", "Icon_Archer", "Icon_Knight", "Button_Green", "Fx_Ring"};

// Needs a live engine, so Frame calls it only after making one and opening the graphics.
void BuildCanvas(int sprites, int labels) {
    SceneObject* root = CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    root->AddComponent<CanvasScaler>()->referenceResolution = {540.f, 960.f};
    for (int i = 0; i < sprites; ++i) {
        SceneObject* o = CreateObject("Sprite", root);
        RectTransform& r = RectOf(*o);
        r.SetSizeDelta({40.f, 40.f});
        // Steps of 37 and 53 scatter the sprites without a random source. x runs from -250 to 249
        // and doesn't repeat within 300 sprites: i = 14 gives 518 % 500 = 18, so x = -232.
        r.SetAnchoredPosition({-250.f + static_cast<float>((i * 37) % 500), -460.f + static_cast<float>((i * 53) % 920)});
        // The 6 must match the length of kSprites; 300 sprites use each name 50 times.
        o->AddComponent<Image>(kSprites[i % 6]);
    }
    for (int i = 0; i < labels; ++i) {
        SceneObject* o = CreateObject("Label", root);
        RectTransform& r = RectOf(*o);
        r.SetSizeDelta({240.f, 40.f});
        // Two columns, at x = -140 and 140. The integer division i / 2 gives both labels of a pair
        // the same row, so 50 labels fill 25 rows from y = -450 to 414.
        r.SetAnchoredPosition({-140.f + static_cast<float>((i % 2) * 280), -450.f + static_cast<float>(i / 2) * 36.f});
        // Number and amount change with i, from "Stage 1" with 1200 to "Stage 50" with 2033, so no
        // two labels hold the same string.
        Label* label = o->AddComponent<Label>("<b>Stage " + std::to_string(i + 1) + "</b> <color=#FFCC00>" +
                                              std::to_string(1200 + i * 17) + "</color> <sprite name=\"Icon_Coin\">");
        label->fontSize = 22.f;
    }
}

void Frame(benchmark::State& state, int labels) {
    // Keeps log output to stderr from adding to the frame times.
    Log::SetEchoToStderr(false);
    // Each call makes its own engine and canvas, all before the timed loop.
    Engine engine(EngineMode::Headless);
    RendererOptions options;
    options.headless = true;
    Graphics::Get().Open(options);
    BuildCanvas(300, labels);
    // Warm the sprite and text caches.
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    // One item is one frame, so the reported items per second read as frames per second.
    state.SetItemsProcessed(state.iterations());
}

// Baseline: the 300 sprites alone.
void BM_UiFrameSpritesOnly(benchmark::State& state) { Frame(state, 0); }
// The extra time over the sprites-only run, divided by 50, is the average cost of a label.
void BM_UiFrameSpritesAndLabels(benchmark::State& state) { Frame(state, 50); }

BENCHMARK(BM_UiFrameSpritesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameSpritesAndLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
