#include "engine/core/ComponentWalks.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

bool Before(const ComponentWalks::Entry& a, const ComponentWalks::Entry& b) {
    return a.objectOrder != b.objectOrder ? a.objectOrder < b.objectOrder : a.attachOrder < b.attachOrder;
}

constexpr uint8_t Bit(ComponentWalks::Walk walk) { return static_cast<uint8_t>(1u << walk); }

}  // namespace

void ComponentWalks::Sync(Component& c) {
    const bool running = c.enableCalled_ && !c.destroying_ && !c.tearing_;
    const bool wants[kCount] = {
        running && !c.started_,
        running && c.started_ && !(c.idleWalks_ & Component::kIdleFixedStep),
        running && c.started_ && !(c.idleWalks_ & Component::kIdleFrame),
        running && c.started_ && !(c.idleWalks_ & Component::kIdleEndOfFrame),
    };
    for (uint8_t w = 0; w < kCount; ++w) {
        const Walk walk = static_cast<Walk>(w);
        const bool in = (c.walks_ & Bit(walk)) != 0;
        if (wants[w] && !in) Join(c, walk);
        else if (!wants[w] && in) Drop(c, walk);
    }
}

void ComponentWalks::Leave(Component& c) {
    for (uint8_t w = 0; w < kCount && c.walks_; ++w)
        if (c.walks_ & Bit(static_cast<Walk>(w))) Drop(c, static_cast<Walk>(w));
}

bool ComponentWalks::Contains(const Component& c, Walk walk) const { return (c.walks_ & Bit(walk)) != 0; }

void ComponentWalks::Join(Component& c, Walk walk) {
    c.walks_ |= Bit(walk);
    lists_[walk].joined.push_back({c.object_->GetInstanceID(), c.attachOrder_, &c});
}

void ComponentWalks::Drop(Component& c, Walk walk) {
    c.walks_ &= static_cast<uint8_t>(~Bit(walk));
    List& list = lists_[walk];
    // Most likely still waiting to be merged when it joined this frame.
    for (auto it = list.joined.begin(); it != list.joined.end(); ++it) {
        if (it->component == &c) {
            list.joined.erase(it);
            return;
        }
    }
    const Entry key{c.object_->GetInstanceID(), c.attachOrder_, &c};
    auto it = std::lower_bound(list.entries.begin(), list.entries.end(), key, Before);
    for (; it != list.entries.end() && !Before(key, *it); ++it) {
        if (it->component == &c) {
            it->component = nullptr;
            list.holes = true;
            return;
        }
    }
}

const std::vector<ComponentWalks::Entry>& ComponentWalks::Begin(Walk walk) {
    List& list = lists_[walk];
    if (list.joined.empty() && !list.holes) return list.entries;
    std::sort(list.joined.begin(), list.joined.end(), Before);
    list.scratch.clear();
    list.scratch.reserve(list.entries.size() + list.joined.size());
    auto a = list.entries.begin();
    auto b = list.joined.begin();
    while (a != list.entries.end() || b != list.joined.end()) {
        if (a != list.entries.end() && !a->component) {
            ++a;
        } else if (b == list.joined.end() || (a != list.entries.end() && !Before(*b, *a))) {
            list.scratch.push_back(*a++);
        } else {
            list.scratch.push_back(*b++);
        }
    }
    list.entries.swap(list.scratch);
    list.joined.clear();
    list.holes = false;
    return list.entries;
}

}  // namespace engine
