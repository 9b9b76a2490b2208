// Destroying an object among many: each iteration makes one object with a child and a collider
// and destroys it at once, next to a crowd of 1000, 10000 or 50000 other objects. The time per
// destroy ("us_per_destroy", and "ratio_to_1000" against the 1000-object crowd of the same run)
// should not grow with the crowd: an object knows its place in the registry, so its teardown
// never walks the registry.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

std::map<int, double> g_perDestroy;

void BM_DestroyAmongMany(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    auto engine = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    for (int i = 0; i < crowd; ++i) engine::CreateObject("crowd");
    engine->RunFrame();
    double wall = 0.0;
    size_t destroys = 0;
    for (auto _ : state) {
        engine::SceneObject* object = engine::CreateObject("short-lived");
        engine::CreateObject("child", object);
        object->AddComponent<engine::CircleCollider2D>();
        const auto start = std::chrono::steady_clock::now();
        engine::DestroyImmediate(object);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The frame's end gives the freed slots back now and then, as a running game does.
        if (++destroys % 256 == 0) engine->RunFrame();
    }
    const double perDestroy = destroys ? wall / static_cast<double>(destroys) : 0.0;
    g_perDestroy[crowd] = perDestroy;
    const double base = g_perDestroy.contains(1000) ? g_perDestroy[1000] : perDestroy;
    state.counters["us_per_destroy"] = perDestroy * 1e6;
    state.counters["ratio_to_1000"] = base > 0.0 ? perDestroy / base : 0.0;
}

}  // namespace

BENCHMARK(BM_DestroyAmongMany)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
