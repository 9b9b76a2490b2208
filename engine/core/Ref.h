#pragma once

#include <cstddef>
#include <functional>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// Throws std::logic_error naming the handle's type: reached through -> or * of an empty handle
// or one whose target is gone.
[[noreturn]] void ThrowDeadRef(const std::type_info& type);
}  // namespace detail

// A checked handle to an engine object: reads as empty once its target is destroyed,
// so code that keeps it across frames never reaches freed memory. It keeps the target's slot
// in the liveness table and the generation it was made with; a check is one compare.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) {
            const Object* o = static_cast<const Object*>(target);
            slot_ = o->LifeSlot();
            generation_ = o->LifeGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), slot_(other.slot_), generation_(other.generation_) {}

    // The target, or nullptr once it is gone.
    T* Get() const {
        if (!ptr_) return nullptr;
        return detail::LifeSlots::generations[slot_] == generation_ ? ptr_ : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    // The target; throws std::logic_error naming the type when the handle is empty or its target is
    // gone (test it first, or use Get, where that can happen).
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // The raw address the handle was made from, for identity only (never dereference).
    const void* Address() const { return ptr_; }

    template <class U>
    Ref<U> Cast() const {
        Ref<U> r;
        if (T* p = Get()) {
            if (U* u = dynamic_cast<U*>(p)) {
                r.ptr_ = u;
                r.slot_ = slot_;
                r.generation_ = generation_;
            }
        }
        return r;
    }

    void Reset() {
        ptr_ = nullptr;
        slot_ = 0;
        generation_ = 0;
    }

    // Handles are equal when they were made from the same object; two empty handles are equal,
    // and a handle to a destroyed object equals an empty one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* Checked() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::ThrowDeadRef(typeid(T));
        return target;
    }
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
