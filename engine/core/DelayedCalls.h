#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class EngineClock;

// The components' delayed named calls: each runs its owner's registered operation once its
// game time is due, at the earliest the frame after it was asked for, and dies with its owner.
class DelayedCalls {
public:
    explicit DelayedCalls(const EngineClock& clock) : clock_(clock) {}
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void Add(Component& owner, const std::string& name, float delay);
    // Cancels the owner's calls of the name, or all of them when name is nullptr.
    void Cancel(Component& owner, const std::string* name);
    bool IsPending(const Component& owner, const std::string* name) const;
    // Runs the calls that are due, earliest first.
    void Tick();
    void Clear() { calls_.clear(); }
    size_t PendingCount() const;

private:
    struct Entry {
        Ref<Component> owner;
        Component* ownerAddress = nullptr;
        std::string name;
        double due = 0.0;
        int64_t frame = 0;
        bool cancelled = false;
    };
    void DropCancelled();

    const EngineClock& clock_;
    std::vector<std::shared_ptr<Entry>> calls_;
};

}  // namespace engine
