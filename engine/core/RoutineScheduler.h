#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class Component;
class EngineClock;

// Runs the components' routines: starts them (first step at once), resumes each whose wait is
// over once a frame, and stops them with their owner. A routine's frames are freed when it
// ends or stops and are never resumed afterwards.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const EngineClock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Refused (logged, empty handle) on an owner that is not created, inactive or dying, and
    // once the engine is closing.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAllOf(Component& owner);
    bool IsRunning(uint64_t id) const;
    // Resumes every routine whose wait is over; the first failure reaches the caller.
    void Tick();
    // Refuses new routines from now on (the engine is ending).
    void Close() { closed_ = true; }
    // Stops every routine.
    void StopAll();
    size_t RunningCount() const { return byId_.size(); }

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        Component* ownerAddress = nullptr;
        std::vector<Routine::Handle, detail::SmallBlockAllocator<Routine::Handle>> stack;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };
    void Step(const std::shared_ptr<Entry>& entry);
    bool IsReady(const detail::RoutineWait& wait) const;
    void Finish(Entry& entry);

    const EngineClock& clock_;
    std::vector<std::shared_ptr<Entry>> routines_;
    std::vector<std::shared_ptr<Entry>> buffer_;
    std::unordered_map<uint64_t, std::shared_ptr<Entry>, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       detail::SmallBlockAllocator<std::pair<const uint64_t, std::shared_ptr<Entry>>>>
        byId_;
    uint64_t nextId_ = 1;
    bool closed_ = false;
};

}  // namespace engine
