#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners of one interface event (a click, a value change). Invoking walks a copy,
// so a listener may add or remove listeners, or destroy the element that raised the event.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that RemoveListener takes.
    uint64_t AddListener(Listener listener) {
        uint64_t id = ++lastId_;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto copy = listeners_;
        for (const auto& e : copy) e.listener(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
