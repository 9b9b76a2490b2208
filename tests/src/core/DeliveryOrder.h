#pragma once

// Test helper: receivers that note which of them got which record, in order, so a test can
// compare the deliveries of a raise with an expected table.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/IEvent.h"

namespace Code::Tests {

// The readable name of a record type, taken from the compiler's signature text.
template <class T>
std::string EventName() {
    std::string_view text = __PRETTY_FUNCTION__;
    auto start = text.find("T = ");
    if (start == std::string_view::npos) return std::string(text);
    start += 4;
    auto end = text.find_first_of(";]", start);
    std::string_view name = text.substr(start, end - start);
    if (auto colon = name.rfind("::"); colon != std::string_view::npos) name.remove_prefix(colon + 2);
    return std::string(name);
}

// One delivery: the receiver's name and the record type's name.
struct Delivery {
    std::string receiver;
    std::string event;

    bool operator==(const Delivery&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Delivery& d) {
        return out << d.receiver << " <- " << d.event;
    }
};

// The expected delivery of a record of type T to `receiver`.
template <class T>
Delivery Got(std::string receiver) {
    return {std::move(receiver), EventName<T>()};
}

// The deliveries seen so far, in order, across every recording receiver that shares it.
class DeliveryLog {
public:
    template <class T>
    void NameType() {
        names_[Core::EventTypeOf<T>()] = EventName<T>();
    }
    void Add(const std::string& receiver, Core::EventTypeId type) {
        auto it = names_.find(type);
        entries_.push_back({receiver, it != names_.end() ? it->second : "an unnamed record"});
    }
    const std::vector<Delivery>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::map<Core::EventTypeId, std::string> names_;
    std::vector<Delivery> entries_;
};

// A named receiver that notes every record it gets, then runs its optional reaction.
class RecordingReceiver : public Core::IBaseEventReceiver {
public:
    RecordingReceiver(DeliveryLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    // Registers for T and makes T's name known to the log.
    template <class T>
    RecordingReceiver& Listen(Core::EventBus& bus, int32_t priority = 0) {
        log_.NameType<T>();
        bus.Register<T>(this, priority);
        return *this;
    }

    void OnEvent(Core::IEvent& event) override {
        log_.Add(name_, event.GetEventType());
        if (reaction) reaction(event);
    }

    const std::string& Name() const { return name_; }

    // What the receiver does after noting a delivery (raise, register, throw, ...).
    std::function<void(Core::IEvent&)> reaction;

private:
    DeliveryLog& log_;
    std::string name_;
};

// Watches every delivery a bus makes to any receiver, for checking the order in which the game's
// own receivers get a record. Receivers are named by address; unnamed ones appear as "?".
class DeliveryWatch {
public:
    explicit DeliveryWatch(Core::EventBus& bus) : bus_(bus) { bus_.SetDeliveryObserver(&Observe, this); }
    ~DeliveryWatch() { bus_.SetDeliveryObserver(nullptr, nullptr); }
    DeliveryWatch(const DeliveryWatch&) = delete;
    DeliveryWatch& operator=(const DeliveryWatch&) = delete;

    void Name(const Core::IBaseEventReceiver* receiver, std::string name) {
        receivers_[receiver] = std::move(name);
    }
    // Makes T's name known; record types not named appear as "an unnamed record".
    template <class T>
    void NameType() {
        log_.NameType<T>();
    }
    const std::vector<Delivery>& Entries() const { return log_.Entries(); }
    void Clear() { log_.Clear(); }

private:
    static void Observe(void* context, const Core::IBaseEventReceiver& receiver, const Core::IEvent& event) {
        auto* self = static_cast<DeliveryWatch*>(context);
        auto it = self->receivers_.find(&receiver);
        self->log_.Add(it != self->receivers_.end() ? it->second : "?", event.GetEventType());
    }

    Core::EventBus& bus_;
    DeliveryLog log_;
    std::map<const Core::IBaseEventReceiver*, std::string> receivers_;
};

}  // namespace Code::Tests
