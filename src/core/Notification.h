#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Code::Core {

// A static notification: subscribers are called in subscription order on each publish. A
// publish walks a copy of the list, so subscribing or unsubscribing during one takes effect from
// the next publish.
template <class... Args>
class Notification {
public:
    using Callback = std::function<void(Args...)>;

    // Returns the id that Unsubscribe takes.
    uint64_t Subscribe(Callback callback) {
        uint64_t id = ++lastId_;
        subscribers_.push_back({id, std::move(callback)});
        return id;
    }
    void Unsubscribe(uint64_t id) {
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it) {
            if (it->id == id) {
                subscribers_.erase(it);
                return;
            }
        }
    }
    bool HasSubscribers() const { return !subscribers_.empty(); }
    void Publish(Args... args) const {
        if (subscribers_.empty()) return;
        auto copy = subscribers_;
        for (const auto& s : copy) s.callback(args...);
    }

private:
    struct Subscriber {
        uint64_t id;
        Callback callback;
    };
    std::vector<Subscriber> subscribers_;
    uint64_t lastId_ = 0;
};

}  // namespace Code::Core
