#include "src/core/EventBus.h"

#include <algorithm>
#include <stdexcept>

namespace Code::Core {

namespace {
// Slots are handed out program-wide, so one key means the same slot on every bus.
uint32_t g_nextSlot = 0;
}  // namespace

void EventBus::RegisterType(EventTypeId typeId, IBaseEventReceiver* receiver, int32_t priority) {
    if (!receiver) return;
    if (typeId->slot == EventTypeKey::kNoSlot) typeId->slot = g_nextSlot++;
    if (typeId->slot >= _receivers.size()) _receivers.resize(typeId->slot + 1);
    std::unique_ptr<TypeEntry>& slot = _receivers[typeId->slot];
    if (!slot) slot = std::make_unique<TypeEntry>();
    TypeEntry& type = *slot;

    auto at = std::lower_bound(type.buckets.begin(), type.buckets.end(), priority,
                               [](const Bucket& bucket, int32_t p) { return bucket.priority < p; });
    const bool hasBucket = at != type.buckets.end() && at->priority == priority;
    if (type.raising > 0) {
        if (!hasBucket)
            throw std::logic_error(
                "EventBus: cannot register at a new priority of a record type while it is being raised");
    } else {
        PurgeGone(type);
    }
    if (!hasBucket) at = type.buckets.insert(at, Bucket{priority, {}});

    // A refused duplicate keeps its first priority and place; a bucket made above stays.
    if (IsRegistered(type, receiver)) return;
    if (at->delivering > 0)
        throw std::logic_error("EventBus: cannot register into the bucket that is being delivered");
    at->entries.push_back(Entry{receiver, receiver->GetReceiverLife()});
}

void EventBus::UnregisterType(EventTypeId typeId, IBaseEventReceiver* receiver) {
    TypeEntry* type = Find(typeId);
    if (!type) return;
    auto isReceiver = [receiver](const Entry& entry) {
        return entry.receiver == receiver && entry.IsLive();
    };

    if (type->raising > 0) {
        // Check every bucket before touching any, so a refusal leaves the tables unchanged.
        for (const Bucket& bucket : type->buckets) {
            auto matches = std::count_if(bucket.entries.begin(), bucket.entries.end(), isReceiver);
            if (matches == 0) continue;
            if (bucket.delivering > 0)
                throw std::logic_error(
                    "EventBus: cannot unregister from the bucket that is being delivered");
            if (static_cast<std::size_t>(matches) == bucket.entries.size())
                throw std::logic_error(
                    "EventBus: cannot empty a bucket of a record type while it is being raised");
        }
        // Gone entries stay put and empty buckets wait for the next unregistration outside a raise.
        for (Bucket& bucket : type->buckets) std::erase_if(bucket.entries, isReceiver);
        return;
    }

    for (Bucket& bucket : type->buckets)
        std::erase_if(bucket.entries,
                      [receiver](const Entry& e) { return e.receiver == receiver || !e.IsLive(); });
    std::erase_if(type->buckets, [](const Bucket& bucket) { return bucket.entries.empty(); });
    type->sawGoneReceiver = false;
    if (type->buckets.empty()) _receivers[typeId->slot].reset();
}

bool EventBus::IsRegistered(const TypeEntry& type, const IBaseEventReceiver* receiver) {
    for (const Bucket& bucket : type.buckets)
        for (const Entry& entry : bucket.entries)
            if (entry.receiver == receiver && entry.IsLive()) return true;
    return false;
}

void EventBus::PurgeGone(TypeEntry& type) {
    for (Bucket& bucket : type.buckets)
        std::erase_if(bucket.entries, [](const Entry& entry) { return !entry.IsLive(); });
    type.sawGoneReceiver = false;
}

}  // namespace Code::Core
