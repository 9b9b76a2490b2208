#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Shared liveness record of one engine object; checked handles watch it.
struct Life {
    bool alive = true;
};

// Base of everything the engine can destroy (scene objects, components): it carries the
// liveness record that checked handles read, and a unique id for keyed tables.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A unique id for the lifetime of the program, never reused.
    uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<Life>& GetLife() const { return life_; }

protected:
    // Marks the object dead for every handle before its memory goes.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
    uint64_t id_;
};

}  // namespace engine
