/*
 * Gives every object a unique id and a slot in a shared generation table. The constructor takes a
 * slot and keeps its current generation; MarkDead moves that generation on, so handles holding the
 * old number stop matching.
 */
#include "engine/core/Object.h"

#include <limits>
#include <vector>

namespace engine {

namespace {

uint64_t g_nextId = 1;

// Never freed: handles may be read while the program's statics are torn down.
struct SlotStore {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};
SlotStore& Store() {
    static SlotStore* store = new SlotStore();
    return *store;
}

}  // namespace

uint32_t detail::LifeSlots::Acquire() {
    SlotStore& s = Store();
    if (!s.free.empty()) {
        const uint32_t slot = s.free.back();
        s.free.pop_back();
        return slot;
    }
    s.generations.push_back(1);
    // push_back may have moved the array, so the pointer that handles read through is refreshed.
    generations = s.generations.data();
    return static_cast<uint32_t>(s.generations.size() - 1);
}

void detail::LifeSlots::Release(uint32_t slot) {
    SlotStore& s = Store();
    uint32_t& generation = s.generations[slot];
    ++generation;
    if (generation != std::numeric_limits<uint32_t>::max()) s.free.push_back(slot);
}

Object::Object() : id_(g_nextId++), slot_(detail::LifeSlots::Acquire()) {
    generation_ = detail::LifeSlots::generations[slot_];
}

Object::~Object() { MarkDead(); }

const std::shared_ptr<Life>& Object::GetLife() const {
    if (!life_) {
        life_ = std::make_shared<Life>();
        life_->alive = !dead_;
    }
    return life_;
}

void Object::MarkDead() {
    // Runs once per object: a second Release would list the slot as free twice and give it to two
    // objects.
    if (dead_) return;
    dead_ = true;
    if (life_) life_->alive = false;
    detail::LifeSlots::Release(slot_);
}

}  // namespace engine
