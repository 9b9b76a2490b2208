/*
 * Keeps one ordered list of components per repeating walk. Sync compares what a component's state
 * asks for with the bits in walks_, and Join and Drop make up the difference. Joins wait in a side
 * list and drops leave a null entry, so the vector a walk is reading neither moves nor shrinks.
 * Begin then settles both before the next pass, so it must not be called for a walk still being
 * read.
 */
#include "engine/core/ComponentWalks.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Instance id decides first, then attach order: (5, 9) comes before (7, 1). Sorting, searching and
// merging all rely on this one order.
bool Before(const ComponentWalks::Entry& a, const ComponentWalks::Entry& b) {
    return a.objectOrder != b.objectOrder ? a.objectOrder < b.objectOrder : a.attachOrder < b.attachOrder;
}

// The bits for walks_ are 1, 2, 4 and 8 in enum order. They differ from the kIdle bits in
// idleWalks_, so the two masks cannot be mixed.
constexpr uint8_t Bit(ComponentWalks::Walk walk) { return static_cast<uint8_t>(1u << walk); }

}  // namespace

void ComponentWalks::Sync(Component& c) {
    // A running component is either waiting for its first frame or in the other walks, never both:
    // started_ moves it across. An idle bit keeps it out of that one walk.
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
    // An entry still in joined can be erased outright, because walks read only entries.
    List& list = lists_[walk];
    // Most likely still waiting to be merged when it joined this frame.
    for (auto it = list.joined.begin(); it != list.joined.end(); ++it) {
        if (it->component == &c) {
            list.joined.erase(it);
            return;
        }
    }
    const Entry key{c.object_->GetInstanceID(), c.attachOrder_, &c};
    // Entries turned null keep their order numbers, so the list stays sorted and the binary search
    // still works. The loop then compares addresses among entries with equal order.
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
    // Holes go first, so the comparison with the last entry below is made against a component
    // still listed.
    if (list.holes) std::erase_if(list.entries, [](const Entry& e) { return !e.component; });
    list.holes = false;
    if (list.joined.empty()) return list.entries;
    std::sort(list.joined.begin(), list.joined.end(), Before);
    if (list.entries.empty() || Before(list.entries.back(), list.joined.front())) {
        // Components of new objects, the usual case: they go at the end.
        list.entries.insert(list.entries.end(), list.joined.begin(), list.joined.end());
    } else {
        // Needed when an older object gains work: with entries ending at object 7, a joiner on
        // object 3 must be merged in, while one on object 9 is simply appended.
        list.scratch.clear();
        list.scratch.reserve(list.entries.size() + list.joined.size());
        std::merge(list.entries.begin(), list.entries.end(), list.joined.begin(), list.joined.end(),
                   std::back_inserter(list.scratch), Before);
        list.entries.swap(list.scratch);
        // The room is kept for the next merge only while the lists are small.
        if (list.scratch.capacity() > 4096) std::vector<Entry>().swap(list.scratch);
        else list.scratch.clear();
    }
    list.joined.clear();
    return list.entries;
}

}  // namespace engine
