/*
 * Keeps priority buckets of receivers for each record type and puts off changes that arrive while
 * that type is being raised. Registration and removal both look at the raise count: at zero they
 * edit the buckets directly, above zero they queue the newcomer or mark the leaver. The last raise
 * to end has SettleAfterRaise apply both.
 */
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
    // A bus first meeting slot 5 with two places grows to six; the places between stay null.
    if (typeId->slot >= _receivers.size()) _receivers.resize(typeId->slot + 1);
    std::unique_ptr<TypeEntry>& slot = _receivers[typeId->slot];
    if (!slot) slot = std::make_unique<TypeEntry>();
    TypeEntry& type = *slot;

    // A refused duplicate keeps its first priority and place.
    if (IsRegistered(type, receiver)) return;
    Entry entry{receiver, receiver->GetReceiverLife()};
    // Inserting now could move the entries that a running Raise refers to.
    if (type.raising > 0) {
        type.pending.push_back(Pending{priority, std::move(entry)});
        return;
    }
    PurgeGone(type);
    Insert(type, priority, std::move(entry));
}

void EventBus::UnregisterType(EventTypeId typeId, IBaseEventReceiver* receiver) {
    TypeEntry* type = Find(typeId);
    if (!type) return;
    std::erase_if(type->pending, [receiver](const Pending& p) { return p.entry.receiver == receiver; });

    if (type->raising > 0) {
        for (Bucket& bucket : type->buckets)
            for (Entry& entry : bucket.entries)
                if (entry.receiver == receiver && entry.IsLive()) {
                    // Marking instead of erasing keeps the indices of the running raise valid.
                    entry.left = true;
                    type->sawGoneReceiver = true;
                }
        return;
    }

    for (Bucket& bucket : type->buckets)
        std::erase_if(bucket.entries,
                      [receiver](const Entry& e) { return e.receiver == receiver || !e.IsLive(); });
    std::erase_if(type->buckets, [](const Bucket& bucket) { return bucket.entries.empty(); });
    type->sawGoneReceiver = false;
    // Reached only with no raise running, since a RaiseScope refers to this entry until it ends.
    if (type->buckets.empty() && type->pending.empty()) _receivers[typeId->slot].reset();
}

// Counts live entries only, so a new receiver at the address of a destroyed one is not refused.
bool EventBus::IsRegistered(const TypeEntry& type, const IBaseEventReceiver* receiver) {
    for (const Bucket& bucket : type.buckets)
        for (const Entry& entry : bucket.entries)
            if (entry.receiver == receiver && entry.IsLive()) return true;
    for (const Pending& pending : type.pending)
        if (pending.entry.receiver == receiver && pending.entry.IsLive()) return true;
    return false;
}

void EventBus::PurgeGone(TypeEntry& type) {
    for (Bucket& bucket : type.buckets)
        std::erase_if(bucket.entries, [](const Entry& entry) { return !entry.IsLive(); });
    type.sawGoneReceiver = false;
}

// With buckets 0 and 10, priority 5 opens a bucket between them, while priority 10 joins the end
// of the existing one.
void EventBus::Insert(TypeEntry& type, int32_t priority, Entry entry) {
    auto at = std::lower_bound(type.buckets.begin(), type.buckets.end(), priority,
                               [](const Bucket& bucket, int32_t p) { return bucket.priority < p; });
    if (at == type.buckets.end() || at->priority != priority) at = type.buckets.insert(at, Bucket{priority, {}});
    at->entries.push_back(std::move(entry));
}

void EventBus::SettleAfterRaise(TypeEntry& type) {
    if (!type.sawGoneReceiver && type.pending.empty()) return;
    PurgeGone(type);
    std::vector<Pending> pending;
    pending.swap(type.pending);
    // A receiver destroyed while it waited never joins.
    for (Pending& p : pending)
        if (p.entry.IsLive()) Insert(type, p.priority, std::move(p.entry));
    std::erase_if(type.buckets, [](const Bucket& bucket) { return bucket.entries.empty(); });
}

}  // namespace Code::Core
