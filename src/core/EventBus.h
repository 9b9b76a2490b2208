#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/IEvent.h"

namespace Code::Core {

// The game's publish and subscribe hub. Receivers register per record type with a priority; a
// raise calls them at once, lowest priority first and in registration order within a priority,
// each with its own copy of the record. Receivers are held weakly: one that is gone is skipped,
// and dropped from the tables once no raise of its type is walking them.
//
// While a record type is being raised, its tables never change under the walk. A receiver
// registered for that type during the raise is kept aside and joins its bucket once no raise of
// the type is running any more, so it first hears the next raise. A receiver unregistered during
// the raise hears nothing more from the moment it leaves, and its entry is dropped once no raise
// of the type is running.
class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Adds `receiver` for records of type T at `priority`, unless it is already registered for T
    // at any priority (then nothing changes).
    template <EventRecord T>
    void Register(IBaseEventReceiver* receiver, int32_t priority = 0) {
        RegisterType(EventTypeOf<T>(), receiver, priority);
    }

    // Removes `receiver` from every priority of T; a receiver that is not registered is ignored.
    template <EventRecord T>
    void Unregister(IBaseEventReceiver* receiver) {
        UnregisterType(EventTypeOf<T>(), receiver);
    }

    // Delivers a copy of `event` to every live receiver of T before it returns. A receiver may
    // raise further records from inside its delivery. A receiver's exception ends the raise and
    // reaches the caller.
    template <EventRecord T>
    void Raise(const T& event);

    // Called just before each delivery with the receiver and its copy of the record, so a test
    // can check orders of delivery among the game's own receivers. nullptr stops it.
    using DeliveryObserver = void (*)(void* context, const IBaseEventReceiver& receiver,
                                      const IEvent& event);
    void SetDeliveryObserver(DeliveryObserver observer, void* context) {
        _observer = observer;
        _observerContext = context;
    }

private:
    struct Entry {
        IBaseEventReceiver* receiver;
        std::shared_ptr<const engine::Life> life;
        // Unregistered during a raise; skipped, and dropped once the raise is over.
        bool left = false;
        bool IsLive() const { return !left && life->alive; }
    };
    // A registration made during a raise of its type, applied when the raise is over.
    struct Pending {
        int32_t priority;
        Entry entry;
    };
    struct Bucket {
        int32_t priority;
        std::vector<Entry> entries;
    };
    struct TypeEntry {
        std::vector<Bucket> buckets;  // ascending priority
        std::vector<Pending> pending;  // in registration order
        int raising = 0;
        bool sawGoneReceiver = false;
    };

    // Marks a type as being raised for the length of one raise, a failure included; the last
    // raise of the type to end applies what changed meanwhile.
    class RaiseScope {
    public:
        explicit RaiseScope(TypeEntry& type) : type_(type) { ++type_.raising; }
        ~RaiseScope() {
            if (--type_.raising == 0) SettleAfterRaise(type_);
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        TypeEntry& type_;
    };
    TypeEntry* Find(EventTypeId type) const {
        return type->slot < _receivers.size() ? _receivers[type->slot].get() : nullptr;
    }
    void RegisterType(EventTypeId type, IBaseEventReceiver* receiver, int32_t priority);
    void UnregisterType(EventTypeId type, IBaseEventReceiver* receiver);
    // Registered now or waiting to join.
    static bool IsRegistered(const TypeEntry& type, const IBaseEventReceiver* receiver);
    // Drops the entries of receivers that are gone or left; buckets stay.
    static void PurgeGone(TypeEntry& type);
    static void Insert(TypeEntry& type, int32_t priority, Entry entry);
    // Drops what left and adds what waited, then drops emptied buckets.
    static void SettleAfterRaise(TypeEntry& type);

    // Per record type (at its key's slot; empty where nothing is registered), the buckets.
    std::vector<std::unique_ptr<TypeEntry>> _receivers;
    DeliveryObserver _observer = nullptr;
    void* _observerContext = nullptr;
};

template <EventRecord T>
void EventBus::Raise(const T& event) {
    TypeEntry* type = Find(EventTypeOf<T>());
    if (!type) return;
    RaiseScope raising(*type);
    // No bucket or entry of T is added or removed while a raise of T runs, so the indices stay
    // valid across the deliveries.
    for (std::size_t b = 0; b < type->buckets.size(); ++b) {
        Bucket& bucket = type->buckets[b];
        for (std::size_t i = 0; i < bucket.entries.size(); ++i) {
            const Entry& entry = bucket.entries[i];
            if (!entry.IsLive()) {
                type->sawGoneReceiver = true;
                continue;
            }
            IBaseEventReceiver* receiver = entry.receiver;
            T copy(event);
            if (_observer) _observer(_observerContext, *receiver, copy);
            receiver->OnEvent(copy);
        }
    }
}

}  // namespace Code::Core
