// A headless software frame at 540 x 960: 300 placeholder sprites against an empty frame
// (clear and read nothing else) measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

// The renderer is handed the address of the catalog in the same object, so the two live side by
// side for as long as the scene does.
struct Scene {
    Renderer renderer{RendererOptions{.headless = true}};
    SpriteCatalog catalog = SpriteCatalog::FromJson(nlohmann::ordered_json::parse(R"({"sprites": {
        "Unit": {"shape": "circle", "fill": "#3A7BD5", "outline": "#17325C", "letter": "S", "size": [1.2, 1.2]},
        "Enemy": {"shape": "diamond", "fill": "#E0D8C0", "outline": "#5A4E30", "size": [1.2, 1.2]}}})"),
                                                     "bench sprites");
    CameraView camera;
    Scene() {
        renderer.Sprites().SetCatalog(&catalog);
        camera.orthographicSize = 8.f;
    }
};

Scene& Shared() {
    // Built on the first call and then shared by the benchmarks here. RunFrames calls this before
    // its timed loop, so parsing the catalog and setting up the renderer stay out of the frame
    // times.
    static Scene scene;
    return scene;
}

// Uses no random source, so equal arguments give the same list in each run. A count of 0 skips the
// loop, and with it the division by count, and leaves an empty list.
void Fill(DrawList& list, int count, bool turning, bool tinted, bool facing = false) {
    list.Clear();
    for (int i = 0; i < count; ++i) {
        DrawItem item;
        item.kind = DrawKind::Sprite;
        item.sprite = (i % 2) ? "Unit" : "Enemy";
        // 37 shares no factor with 100, so any 100 neighbouring indices land on 100 different x
        // values: i = 1 gives -1.04, i = 3 gives -3.12. y climbs evenly from -7 and stays below 7.
        item.position = {-4.f + 8.f * static_cast<float>((i * 37) % 100) / 100.f, -7.f + 14.f * static_cast<float>(i) / count};
        item.depth = item.position.y;
        // With 300 items the angles are all different and only item 0 stays upright; i = 28 gives
        // 364 % 360 = 4.
        if (turning) item.rotation = static_cast<float>(i * 13 % 360);
        // Enemies face the other way, as on the battlefield.
        if (facing && i % 2 == 0) item.flipX = true;
        // Tints 60 of 300 items. Since 5 is odd, they fall equally on both sprites, 30 each.
        if (tinted && i % 5 == 0) item.overlay = {1.f, 1.f, 1.f, 0.5f};
        list.Add(std::move(item));
    }
    list.Sort();
}

void RunFrames(benchmark::State& state, int count, bool turning, bool tinted, bool facing = false) {
    Scene& scene = Shared();
    DrawList list;
    // Filled and sorted once, before timing starts; the loop draws the same list again each time.
    Fill(list, count, turning, tinted, facing);
    for (auto _ : state) {
        scene.renderer.BeginFrame({0.1f, 0.1f, 0.15f});
        scene.renderer.Draw(list, &scene.camera);
        scene.renderer.EndFrame();
        // Makes the compiler treat memory as read here, so pixel writes that nothing else looks at
        // aren't dropped.
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = count;
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0, false, false); }
void BM_Frame300Sprites(benchmark::State& state) { RunFrames(state, 300, false, false); }
void BM_Frame300TurnedAndFlashingSprites(benchmark::State& state) { RunFrames(state, 300, true, true); }
// Keeps the tint on and the rotation off, so against the plain 300-sprite run it differs by both
// the flips and the 60 overlays.
void BM_Frame300FacingBothWays(benchmark::State& state) { RunFrames(state, 300, false, true, true); }

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame300Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame300TurnedAndFlashingSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame300FacingBothWays)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
