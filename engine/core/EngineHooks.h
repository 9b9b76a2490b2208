#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The hooks other modules run at the phases of a frame. The list is shared with the tokens
// (weakly), so a token released after its engine is gone does nothing.
class EngineHooks {
public:
    EngineHooks();

    HookToken Add(EnginePhase phase, std::function<void()> fn, int order);
    // Runs the phase's hooks over a copy; a hook removed meanwhile is skipped.
    void Run(EnginePhase phase);
    // Drops every hook; tokens still held do nothing afterwards.
    void Clear() { list_.reset(); }

    // Removes the hook from the list a token refers to (if the list still exists).
    static void Remove(const std::weak_ptr<void>& list, uint64_t id);

private:
    struct Hook {
        uint64_t id;
        EnginePhase phase;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    struct List {
        std::vector<std::shared_ptr<Hook>> hooks;
        uint64_t nextId = 1;
    };

    std::shared_ptr<List> list_;
    // The phases run one after another, never inside each other, so they share a buffer.
    std::vector<std::shared_ptr<Hook>> buffer_;
};

}  // namespace engine
