// Bus delivery against the plainest possible delivery: a loop of virtual calls over the same
// receivers, each given its own copy of the record as the bus does. Every bus figure has its
// baseline at the same receiver count in the same run; "allocs_per_raise" counts heap
// allocations made while raising.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "src/core/EventBus.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"

#include "bench/AllocationCounter.h"

using bench_support::AllocationCount;

namespace {

using Code::Core::EventBus;
using Code::Core::IBaseEventReceiver;
using Code::Core::IEvent;
using Code::Events::OnCameraShaked;
using Code::Events::OnUnitHit;

float Weight(const OnCameraShaked& shake) { return shake.magnitude; }
float Weight(const OnUnitHit& hit) { return hit.damage; }

// A receiver that does a little work with the records of type T.
template <class T>
class Listener : public IBaseEventReceiver {
public:
    void OnEvent(IEvent& event) override {
        if (auto* record = event.As<T>()) total += Weight(*record);
    }
    float total = 0.f;
};

template <class T>
T MakeRecord();
template <>
OnCameraShaked MakeRecord<OnCameraShaked>() {
    return OnCameraShaked(0.2f, 0.35f);
}
template <>
OnUnitHit MakeRecord<OnUnitHit>() {
    return OnUnitHit({}, {}, 12.f, 0.f, 1.f, false, true, 0, {1.f, 2.f});
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_raise"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

template <class T>
void BM_BusRaise(benchmark::State& state) {
    std::vector<std::unique_ptr<Listener<T>>> listeners(static_cast<std::size_t>(state.range(0)));
    EventBus bus;
    for (auto& l : listeners) {
        l = std::make_unique<Listener<T>>();
        bus.Register<T>(l.get());
    }
    const T record = MakeRecord<T>();
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        bus.Raise(record);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}

template <class T>
void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Listener<T>>> listeners(static_cast<std::size_t>(state.range(0)));
    std::vector<IBaseEventReceiver*> receivers;
    for (auto& l : listeners) {
        l = std::make_unique<Listener<T>>();
        receivers.push_back(l.get());
    }
    benchmark::DoNotOptimize(receivers.data());
    const T record = MakeRecord<T>();
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (IBaseEventReceiver* receiver : receivers) {
            T copy(record);
            receiver->OnEvent(copy);
        }
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}

BENCHMARK(BM_PlainLoop<OnCameraShaked>)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BusRaise<OnCameraShaked>)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_PlainLoop<OnUnitHit>)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BusRaise<OnUnitHit>)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
