#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;
class SceneObject;

// The 2D physics of one engine: a Box2D world without gravity, stepped at every fixed step.
// Before a step the bodies take their objects' transforms (kinematic and static bodies, and
// dynamic ones the game moved); after it the dynamic bodies write their positions back. Contacts
// found by a step are collected and delivered after it through checked handles, once per begin
// and once per end of each pair of colliders; a collider that leaves the world while touching
// (disabled, deactivated, destroyed) ends its contacts at once. World units are about a metre;
// a body moves at most 2 units per step under the physics. There is no continuous collision:
// bodies the physics moves are slow next to their sizes, and whatever moves fast (shots) moves
// by its transform, which continuous collision would not follow anyway. In a steady scene a
// step allocates nothing: contact lists, pair entries and delivery lists are kept for reuse.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine.
    static PhysicsWorld& Get();

    // Advances the simulation by dt seconds and delivers the contacts it found.
    void Step(float dt);
    // Brings every body to its object's transform. Queries do this once per frame by themselves.
    void SyncTransforms();

    // The colliders on the mask's layers that overlap a circle, triggers included, in the order
    // the world finds them; results is cleared first and keeps its capacity. Returns the count.
    int OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& results);
    // The same for a box of the given size centred at center, turned by angleDegrees.
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask, std::vector<Collider2D*>& results);
    // The objects of those colliders, each once.
    int OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<SceneObject*>& results);
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask, std::vector<SceneObject*>& results);

    size_t BodyCount() const { return bodies_.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class ContactCollector;
    struct BodyRecord;
    struct Contact;
    struct TouchingPair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
    };

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RefreshCollider(Collider2D& collider);
    void AttachRigidbody(Rigidbody2D& rigidbody);
    void DetachRigidbody(Rigidbody2D& rigidbody);
    void RefreshBodyType(Rigidbody2D& rigidbody);

    BodyRecord& RecordFor(SceneObject& object);
    // The record slot of an object's id: its own, a kept one or a new one.
    std::unique_ptr<BodyRecord>& InsertRecord(uint64_t id);
    void ApplyBodyType(BodyRecord& record);
    void ReleaseIfEmpty(BodyRecord& record);
    void RebuildShape(Collider2D& collider, BodyRecord& record);
    void SyncIfStale();
    void DeliverContacts();
    void Deliver(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool trigger, bool enter);
    static std::pair<uint64_t, uint64_t> PairKey(const Collider2D& a, const Collider2D& b);
    template <class Filler>
    int Query(Vector2 center, int layerMask, std::vector<Collider2D*>& results, Filler&& fill);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactCollector> collector_;
    std::unordered_map<uint64_t, std::unique_ptr<BodyRecord>> bodies_;
    // Entries of released bodies, their records kept (colliders list emptied) for the next body.
    std::vector<std::unordered_map<uint64_t, std::unique_ptr<BodyRecord>>::node_type> spareRecords_;
    struct PairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& p) const { return p.first * 1000003u ^ p.second; }
    };
    // Its entries are small blocks: a fight's new pairs come from reused memory.
    using TouchingMap =
        std::unordered_map<std::pair<uint64_t, uint64_t>, TouchingPair, PairHash, std::equal_to<std::pair<uint64_t, uint64_t>>,
                           detail::SmallBlockAllocator<std::pair<const std::pair<uint64_t, uint64_t>, TouchingPair>>>;
    void EndPair(TouchingMap::iterator it);

    TouchingMap touching_;
    // Entries of ended pairs, kept for the next begin: a fight's contacts come and go every step.
    std::vector<TouchingMap::node_type> spareNodes_;
    // The contacts being delivered (swapped with the collector's list each step).
    std::vector<Contact> delivering_;
    // Stacks shared by nested deliveries: each call works above where it found the top and
    // leaves the stack as it found it, so none of them allocates once they have grown.
    std::vector<Ref<Component>> receivers_;
    std::vector<Component*> found_;
    std::vector<TouchingPair> ended_;
    std::vector<uint64_t> removing_;
    std::vector<Collider2D*> scratch_;
    int64_t syncedFrame_ = -1;
    HookToken stepHook_;
};

}  // namespace engine
