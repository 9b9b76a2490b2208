#pragma once

#include <cstdint>
#include <type_traits>

namespace Code::Core {

// The identity of one record type. The bus gives it a slot in its tables on first use.
struct EventTypeKey {
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    uint32_t slot = kNoSlot;
};

template <class T>
inline constinit EventTypeKey eventTypeKey{};

// The key of record type T: the same for every record of that type, distinct for each type.
using EventTypeId = EventTypeKey*;

template <class T>
constexpr EventTypeId EventTypeOf() {
    return &eventTypeKey<T>;
}

// The mark of every event record. A receiver gets its copy of a record as an IEvent and tells
// the types apart with Is/As.
class IEvent {
public:
    EventTypeId GetEventType() const { return type_; }

    template <class T>
    bool Is() const {
        return type_ == EventTypeOf<T>();
    }
    // The record as its own type, or nullptr when it is a record of another type.
    template <class T>
    T* As() {
        return Is<T>() ? static_cast<T*>(Opaque(this)) : nullptr;
    }
    template <class T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(Opaque(const_cast<IEvent*>(this))) : nullptr;
    }

protected:
    explicit IEvent(EventTypeId type) : type_(type) {}

    // Hides where the record lives from the optimiser: once a raise of one type is inlined into a
    // receiver, GCC otherwise warns (-Warray-bounds) about the casts to the types the record is
    // not, on branches the type test never takes. Costs nothing at run time.
    static IEvent* Opaque(IEvent* event) {
        asm("" : "+r"(event));
        return event;
    }
    // Records copy as their own type only, never sliced down to the mark.
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
    ~IEvent() = default;

private:
    EventTypeId type_;
};

// Base of each record type T (struct OnX : Event<OnX>): stamps the record with T's key. Only T
// itself can derive from Event<T>, so a key always names the record's real type.
template <class T>
class Event : public IEvent {
private:
    Event() : IEvent(EventTypeOf<T>()) {}
    friend T;
};

// A type that can travel on the bus: a copyable record that derives from Event of itself.
template <class T>
concept EventRecord = std::is_base_of_v<Event<T>, T> && std::is_copy_constructible_v<T>;

}  // namespace Code::Core
