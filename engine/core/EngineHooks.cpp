/*
 * Keeps hooks sorted by order in one shared list and runs those of a phase from a snapshot, so a
 * hook may add or remove hooks while its phase runs.
 */
#include "engine/core/EngineHooks.h"

#include <algorithm>

namespace engine {

EngineHooks::EngineHooks() : list_(std::make_shared<List>()) {}

HookToken EngineHooks::Add(EnginePhase phase, std::function<void()> fn, int order) {
    List& list = *list_;
    auto hook = std::make_shared<Hook>(Hook{list.nextId++, phase, order, std::move(fn)});
    // upper_bound lands after the hooks of equal order, which keeps registration order among
    // equals: adding order 0 to orders 0, 0, 5 inserts at index 2.
    auto pos = std::upper_bound(list.hooks.begin(), list.hooks.end(), order,
                                [](int o, const auto& h) { return o < h->order; });
    const uint64_t id = hook->id;
    list.hooks.insert(pos, std::move(hook));
    return HookToken(std::weak_ptr<void>(std::static_pointer_cast<void>(list_)), id);
}

void EngineHooks::Remove(const std::weak_ptr<void>& weak, uint64_t id) {
    auto locked = weak.lock();
    if (!locked) return;
    auto& hooks = std::static_pointer_cast<List>(locked)->hooks;
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            hooks.erase(it);
            return;
        }
    }
}

void EngineHooks::Run(EnginePhase phase) {
    std::vector<std::shared_ptr<Hook>>& snapshot = buffer_;
    snapshot.clear();
    for (auto& h : list_->hooks)
        if (h->phase == phase) snapshot.push_back(h);
    // Empties the shared buffer even when a hook throws, so it does not keep removed hooks alive.
    struct Release {
        std::vector<std::shared_ptr<Hook>>& list;
        ~Release() { list.clear(); }
    } release{snapshot};
    for (auto& h : snapshot)
        if (!h->removed) h->fn();
}

}  // namespace engine
