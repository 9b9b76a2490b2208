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
// While a record type is being raised, its receivers may append to another existing bucket of
// that type (a bucket not reached yet is then delivered in the same raise). Adding or removing a
// bucket of that type, or adding to or removing from a bucket being delivered, is refused with
// std::logic_error and leaves the tables as they were.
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
        bool IsLive() const { return life->alive; }
    };
    struct Bucket {
        int32_t priority;
        std::vector<Entry> entries;
        // How many running raises are walking this bucket right now.
        int delivering = 0;
    };
    struct TypeEntry {
        std::vector<Bucket> buckets;  // ascending priority
        int raising = 0;
        bool sawGoneReceiver = false;
    };

    // Marks a type as being raised for the length of one raise, a failure included.
    class RaiseScope {
    public:
        explicit RaiseScope(TypeEntry& type) : type_(type) { ++type_.raising; }
        ~RaiseScope() {
            if (--type_.raising == 0 && type_.sawGoneReceiver) PurgeGone(type_);
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        TypeEntry& type_;
    };
    // Marks a bucket as being delivered for the length of its walk.
    class DeliveryScope {
    public:
        explicit DeliveryScope(Bucket& bucket) : bucket_(bucket) { ++bucket_.delivering; }
        ~DeliveryScope() { --bucket_.delivering; }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        Bucket& bucket_;
    };

    TypeEntry* Find(EventTypeId type) const {
        return type->slot < _receivers.size() ? _receivers[type->slot].get() : nullptr;
    }
    void RegisterType(EventTypeId type, IBaseEventReceiver* receiver, int32_t priority);
    void UnregisterType(EventTypeId type, IBaseEventReceiver* receiver);
    static bool IsRegistered(const TypeEntry& type, const IBaseEventReceiver* receiver);
    // Drops the entries of receivers that are gone; buckets stay.
    static void PurgeGone(TypeEntry& type);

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
    // Buckets are walked by index: nothing may add or remove a bucket of T during the raise, and
    // the bucket being walked cannot change, so an index stays valid across the deliveries.
    for (std::size_t b = 0; b < type->buckets.size(); ++b) {
        Bucket& bucket = type->buckets[b];
        DeliveryScope delivering(bucket);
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
