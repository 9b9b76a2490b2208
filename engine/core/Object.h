#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Shared liveness record of one engine object, for holders that keep it weakly (the event
// bus, tweens). Made only when asked for.
struct Life {
    bool alive = true;
};

namespace detail {
// The liveness table of every engine object: each object holds one slot, and the slot's
// generation moves on when the object dies, so a handle that kept the slot and the generation
// it was made with reads the object as gone from then on, also after the slot is reused.
struct LifeSlots {
    // The generation of each slot (the pointer moves when the table grows).
    static inline uint32_t* generations = nullptr;
    // Takes a free slot and returns it; its current generation is the holder's.
    static uint32_t Acquire();
    // Moves the slot's generation on and frees it; a slot that has used up its generations is
    // never handed out again.
    static void Release(uint32_t slot);
};
}  // namespace detail

// Base of everything the engine can destroy (scene objects, components): it holds the slot in
// the liveness table that checked handles read, and a unique id for keyed tables.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A unique id for the lifetime of the program, never reused.
    uint64_t GetInstanceID() const { return id_; }
    // False from the moment the object was marked dead (before its memory goes).
    bool IsLive() const { return !dead_; }
    // The shared liveness record, made on the first call.
    const std::shared_ptr<Life>& GetLife() const;

    uint32_t LifeSlot() const { return slot_; }
    uint32_t LifeGeneration() const { return generation_; }

protected:
    // Marks the object dead for every handle before its memory goes.
    void MarkDead();

private:
    mutable std::shared_ptr<Life> life_;
    uint64_t id_;
    uint32_t slot_;
    uint32_t generation_;
    bool dead_ = false;
};

}  // namespace engine
