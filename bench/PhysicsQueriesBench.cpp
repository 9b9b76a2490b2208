// Circle overlap queries: the physics world's tree against a naive loop over the same bodies.
// Each iteration is one fixed step's worth of queries: 600 circles of radius 3 on a 40 x 20 field
// of unit circles (radius 0.5, half allies, half enemies), filtered to one side.
//
// Release, medians of 3, one step of 600 queries (microseconds), Box2D tree / naive loop:
//   bodies    25     100    200    400    600    1200   2400   4800
//   Box2D     52     193    336    549    958    2111   6219   12813
//   naive     32     117    235    455    700    1396   2865   5448
// At 600 bodies the tree costs 1.37 times the naive loop, and there is no crossover up to 4800
// bodies on a battle-sized field: the query circle covers a fixed share of the field, so both
// grow with the body count, and the tree pays a callback and a pointer chase per candidate.
// So the battle's circle queries over unit body circles take the naive loop over the opposing
// side's units; the physics world's queries stay for turned boxes and mixed shapes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kQueriesPerStep = 600;
constexpr float kQueryRadius = 3.f;

// The naive side's view of a body: what a loop over the unit list would read.
struct FlatBody {
    engine::Vector2 position;
    float radius;
    int layer;
    engine::Collider2D* collider;
};

// An engine with a field of bodies, and the query centres every run uses.
struct Field {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    std::vector<FlatBody> bodies;
    std::vector<engine::Vector2> centres;

    explicit Field(int count) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> x(-20.f, 20.f), y(-10.f, 10.f);
        const int ally = engine::PhysicsLayers::NameToLayer("Ally");
        const int enemy = engine::PhysicsLayers::NameToLayer("Enemy");
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* o = engine::CreateObject("unit");
            engine::Vector2 p{x(rng), y(rng)};
            o->GetTransform().SetPosition({p.x, p.y, 0.f});
            o->AddComponent<engine::Rigidbody2D>()->SetKinematic(true);
            auto* c = o->AddComponent<engine::CircleCollider2D>();
            c->SetRadius(0.5f);
            c->SetLayer(i % 2 ? ally : enemy);
            bodies.push_back({p, 0.5f, c->GetLayer(), c});
        }
        for (int i = 0; i < kQueriesPerStep; ++i) centres.push_back({x(rng), y(rng)});
        engine->RunFrame();
    }
};

void Box2DQueries(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    auto& world = engine::PhysicsWorld::Get();
    const int mask = engine::PhysicsLayers::GetMask({"Enemy"});
    std::vector<engine::Collider2D*> found;
    found.reserve(256);
    size_t hits = 0;
    for (auto _ : state) {
        for (engine::Vector2 c : field.centres) hits += world.OverlapCircle(c, kQueryRadius, mask, found);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/query"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueriesPerStep);
}

void NaiveQueries(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    const int mask = engine::PhysicsLayers::GetMask({"Enemy"});
    std::vector<engine::Collider2D*> found;
    found.reserve(256);
    size_t hits = 0;
    for (auto _ : state) {
        for (engine::Vector2 c : field.centres) {
            found.clear();
            for (const FlatBody& b : field.bodies) {
                if (!(mask & (1 << b.layer))) continue;
                const float r = kQueryRadius + b.radius;
                if ((b.position - c).SqrMagnitude() <= r * r) found.push_back(b.collider);
            }
            hits += found.size();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/query"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueriesPerStep);
}

void Counts(benchmark::internal::Benchmark* b) {
    for (int n : {25, 100, 200, 400, 600, 1200, 2400, 4800}) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Box2DQueries)->Apply(Counts);
BENCHMARK(NaiveQueries)->Apply(Counts);

}  // namespace

BENCHMARK_MAIN();
