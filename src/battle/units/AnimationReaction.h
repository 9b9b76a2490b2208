#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Code::Gameplay::Units {

// A pending reaction to an animation event of a unit. It holds either any callable, or an
// operation of an owner that it keeps alive for as long as it is held (what a unit state sets
// on every attack): the latter is made, copied and called without touching the heap, where a
// std::function holding a shared owner and a member pointer would allocate at each of them.
class AnimationReaction {
public:
    AnimationReaction() = default;
    AnimationReaction(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, AnimationReaction> &&
                 !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_r_v<void, F&>)
    AnimationReaction(F&& call) : call_(std::forward<F>(call)) {}

    // Operation called on owner, which the reaction keeps alive until it is dropped or replaced.
    template <auto Operation, class Owner>
    static AnimationReaction Of(std::shared_ptr<Owner> owner) {
        static_assert(std::is_invocable_v<decltype(Operation), Owner&>);
        AnimationReaction reaction;
        if (!owner) return reaction;
        reaction.thunk_ = [](void* target) { std::invoke(Operation, *static_cast<Owner*>(target)); };
        reaction.owner_ = std::move(owner);
        return reaction;
    }

    explicit operator bool() const { return thunk_ || call_; }
    friend bool operator==(const AnimationReaction& reaction, std::nullptr_t) { return !reaction; }

    void operator()() const {
        if (thunk_) thunk_(owner_.get());
        else if (call_) call_();
    }

private:
    std::function<void()> call_;
    // The owner as given to Of (its address, not that of a base), for the thunk.
    std::shared_ptr<void> owner_;
    void (*thunk_)(void*) = nullptr;
};

}  // namespace Code::Gameplay::Units
