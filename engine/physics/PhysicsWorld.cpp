/*
 * Mirrors scene objects as Box2D bodies and turns Box2D contacts into component callbacks. An
 * object's colliders and rigid body share one BodyRecord, found by the object's id and released
 * when both are gone. Step copies transforms in, runs the solver, writes dynamic positions back
 * and then delivers the queued contacts, so callbacks run while Box2D is unlocked and can add or
 * remove colliders. The touching_ map and the id list in each collider both record which pairs
 * have begun, and must change together. Overlap queries search the same bodies, after a sync if
 * the frame has changed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Bodies never carry a velocity here (game code moves them through their transforms, there is
// no gravity and nothing applies forces), so every contact impulse of the velocity solver is
// zero and further passes only repeat it: overlaps are undone by the position passes alone.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 3;
// The contacts a collider has room for when it first joins the world.
constexpr size_t kTouchingRoom = 16;

// Relies on AddCollider, which stores the collider's address in the fixture it creates.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// An absolute tolerance: from 16 units up, neighbouring floats lie further apart than 1e-6, so
// there even the smallest change counts as a difference.
bool Differs(float a, float b) { return std::fabs(a - b) > 1e-6f; }
}  // namespace

// The position, angle (in degrees) and scale are those last exchanged with the body;
// SyncTransforms compares the transform with them to find what the game changed. The body's user
// data points back here, so a record must keep its address while its body lives.
struct PhysicsWorld::BodyRecord {
    uint64_t id = 0;
    Ref<SceneObject> object;
    b2Body* body = nullptr;
    Ref<Rigidbody2D> rigidbody;
    std::vector<Ref<Collider2D>> colliders;
    Vector2 position{};
    float angle = 0.f;
    Vector2 scale{1.f, 1.f};
};

struct PhysicsWorld::Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger;
    bool begin;
};

// Collects the contacts Box2D reports inside a step (or a body type change) for later delivery.
class PhysicsWorld::ContactCollector final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Add(contact, true); }
    void EndContact(b2Contact* contact) override { Add(contact, false); }

    std::vector<Contact> events;
    bool muted = false;

private:
    // Box2D is locked while it reports contacts, so the event is only queued here. One sensor
    // fixture is enough to make the pair a trigger contact.
    void Add(b2Contact* contact, bool begin) {
        if (muted) return;
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        events.push_back({Ref<Collider2D>(ColliderOf(a)), Ref<Collider2D>(ColliderOf(b)), a->IsSensor() || b->IsSensor(),
                          begin});
    }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.f, 0.f))), collector_(std::make_unique<ContactCollector>()) {
    world_->SetContactListener(collector_.get());
    // Nothing sleeps: game code moves bodies through their transforms, which never wakes them.
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
    // Without a current engine no hook is added, and the world advances only when Step is called
    // directly.
    if (Engine* engine = Engine::Current()) {
        stepHook_ = engine->AddHook(EnginePhase::FixedStep, [this] { Step(FrameTime::FixedDeltaTime()); });
    }
}

// The hook goes first because it captures this. Colliders and rigid bodies can outlive the world,
// so their pointers into it are cleared while the records can still find them. The Box2D world is
// then destroyed explicitly, before the collector it holds as its listener.
PhysicsWorld::~PhysicsWorld() {
    stepHook_.Release();
    collector_->muted = true;
    for (auto& [id, record] : bodies_) {
        for (auto& ref : record->colliders)
            if (Collider2D* c = ref.Get()) {
                c->fixture_ = nullptr;
                c->world_ = nullptr;
                c->touchingIds_.clear();
            }
        if (Rigidbody2D* rb = record->rigidbody.Get()) rb->world_ = nullptr;
    }
    bodies_.clear();
    world_.reset();
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Extension<PhysicsWorld>(); }

PhysicsWorld::BodyRecord& PhysicsWorld::RecordFor(SceneObject& object) {
    const uint64_t id = object.GetInstanceID();
    auto& slot = InsertRecord(id);
    // A slot without a body is new or reused, so everything read from the object is filled in
    // again. The body starts static; AttachRigidbody changes the type later.
    if (!slot->body) {
        slot->id = id;
        slot->object = object.GetRef();
        const Transform& t = object.GetTransform();
        const Vector3 p = t.GetPosition();
        const Vector3 s = t.GetLossyScale();
        slot->position = {p.x, p.y};
        slot->angle = t.GetRotation();
        slot->scale = {s.x, s.y};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = slot->angle * Mathf::Deg2Rad;
        def.fixedRotation = true;
        // The address of the record itself, not of the map slot: it stays valid when the map
        // rehashes.
        def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
        slot->body = world_->CreateBody(&def);
    }
    return *slot;
}

// The type follows from the record alone: no rigid body means static, otherwise kinematic or
// dynamic as the rigid body says.
void PhysicsWorld::ApplyBodyType(BodyRecord& record) {
    b2BodyType type = b2_staticBody;
    if (Rigidbody2D* rb = record.rigidbody.Get())
        type = rb->GetBodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    if (record.body->GetType() != type) {
        // Box2D drops the body's contacts on a type change and reports their ends, which wait in
        // the collector until the next delivery.
        record.body->SetType(type);
        record.body->SetLinearVelocity(b2Vec2(0.f, 0.f));
    }
}

std::unique_ptr<PhysicsWorld::BodyRecord>& PhysicsWorld::InsertRecord(uint64_t id) {
    auto found = bodies_.find(id);
    if (found != bodies_.end()) return found->second;
    if (spareRecords_.empty()) return bodies_.emplace(id, std::make_unique<BodyRecord>()).first->second;
    auto node = std::move(spareRecords_.back());
    spareRecords_.pop_back();
    // Changing the key of an extracted node lets the map take back both the entry and its record
    // without allocating either.
    node.key() = id;
    return bodies_.insert(std::move(node)).position->second;
}

// Either a collider or a rigid body keeps the body alive, so this has to run after each removal of
// one. The caller must not use the record as a live one afterwards.
void PhysicsWorld::ReleaseIfEmpty(BodyRecord& record) {
    if (!record.colliders.empty() || record.rigidbody.Address()) return;
    world_->DestroyBody(record.body);
    // Kept with its entry for the next body: pooled objects leave and join the world all the time.
    auto node = bodies_.extract(record.id);
    BodyRecord& spare = *node.mapped();
    spare.body = nullptr;
    spare.object.Reset();
    spare.rigidbody.Reset();
    spareRecords_.push_back(std::move(node));
}

void PhysicsWorld::RebuildShape(Collider2D& collider, BodyRecord& record) {
    // The fixture's own shape is edited in place. Box2D doesn't notice this, so callers must reset
    // the mass and set the transform afterwards.
    collider.FillShape(*collider.fixture_->GetShape(), record.scale);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.fixture_) return;
    BodyRecord& record = RecordFor(collider.GetObject());
    b2Shape& shape = collider.ScratchShape();
    collider.FillShape(shape, record.scale);
    b2FixtureDef def;
    // CreateFixture clones the shape, so the scratch shape is free for reuse after the call.
    def.shape = &shape;
    def.isSensor = collider.IsTrigger();
    def.density = 1.f;
    def.friction = 0.f;
    // Layer 2 becomes category bit 4. The filter's mask keeps its default of all categories, so
    // layers 0 to 15 select what queries find but don't stop contacts between layers.
    def.filter.categoryBits = static_cast<uint16>(1u << collider.GetLayer());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = record.body->CreateFixture(&def);
    collider.world_ = this;
    // Room for a crowd's neighbours at once, rather than growing a step at a time in the fight.
    if (collider.touchingIds_.capacity() == 0) collider.touchingIds_.reserve(kTouchingRoom);
    record.colliders.push_back(Ref<Collider2D>(&collider));
}

// Works in three stages: end the pairs in the bookkeeping, take the fixture out of Box2D, then
// tell the components. Callbacks come last because they can re-enter this method or add colliders,
// and must find the shared lists and the world in a settled state.
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.fixture_) return;
    const uint64_t id = collider.GetInstanceID();
    // The pairs it is in, found through its own list rather than a walk over every pair.
    const size_t endedFrom = ended_.size();
    // Walked from a side list: ending a pair edits the collider's own.
    removing_.swap(collider.touchingIds_);
    for (uint64_t otherId : removing_) {
        // Only the other collider's id is at hand, so the key is ordered here in the same way as
        // in PairKey.
        auto it = touching_.find(id < otherId ? std::make_pair(id, otherId) : std::make_pair(otherId, id));
        if (it == touching_.end()) continue;
        ended_.push_back(it->second);
        EndPair(it);
    }
    removing_.clear();
    // Hands the grown buffer back to the collider, so its capacity is kept for the next time it
    // joins.
    removing_.swap(collider.touchingIds_);
    removing_.clear();
    b2Body* body = collider.fixture_->GetBody();
    auto* record = reinterpret_cast<BodyRecord*>(body->GetUserData().pointer);
    // Destroying the fixture makes Box2D report the same ends again; they are already in ended_,
    // so the collector ignores them.
    collector_->muted = true;
    body->DestroyFixture(collider.fixture_);
    collector_->muted = false;
    collider.fixture_ = nullptr;
    auto& list = record->colliders;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Collider2D>& r) { return r.Address() == &collider; }),
               list.end());
    ReleaseIfEmpty(*record);
    // By index: a delivery may end more pairs, which go on top and are gone again when it returns.
    const size_t endedTo = ended_.size();
    for (size_t i = endedFrom; i < endedTo; ++i) {
        // A copy, because a nested removal can grow ended_ and move its elements during the
        // callbacks.
        const TouchingPair pair = ended_[i];
        Deliver(pair.a, pair.b, pair.trigger, false);
        Deliver(pair.b, pair.a, pair.trigger, false);
    }
    ended_.resize(endedFrom);
}

// Removes the pair from both colliders' id lists and from the map, so the iterator is invalid
// afterwards. A collider whose handle is already empty is skipped.
void PhysicsWorld::EndPair(TouchingMap::iterator it) {
    const auto [first, second] = it->first;
    for (Collider2D* c : {it->second.a.Get(), it->second.b.Get()}) {
        if (!c) continue;
        // For the key (4, 9), collider 4 drops id 9 and collider 9 drops id 4.
        const uint64_t other = c->GetInstanceID() == first ? second : first;
        auto& ids = c->touchingIds_;
        auto found = std::find(ids.begin(), ids.end(), other);
        if (found != ids.end()) {
            *found = ids.back();
            ids.pop_back();
        }
    }
    auto node = touching_.extract(it);
    // Clears the handles so that a spare node doesn't hold on to the old colliders.
    node.mapped() = TouchingPair{};
    spareNodes_.push_back(std::move(node));
}

void PhysicsWorld::RefreshCollider(Collider2D& collider) {
    if (!collider.fixture_) return;
    b2Body* body = collider.fixture_->GetBody();
    auto* record = reinterpret_cast<BodyRecord*>(body->GetUserData().pointer);
    RebuildShape(collider, *record);
    collider.fixture_->SetSensor(collider.IsTrigger());
    b2Filter filter = collider.fixture_->GetFilterData();
    filter.categoryBits = static_cast<uint16>(1u << collider.GetLayer());
    collider.fixture_->SetFilterData(filter);
    // The shape's area may have changed, and with a density of 1 the mass depends on it.
    body->ResetMassData();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase bounds
}

void PhysicsWorld::AttachRigidbody(Rigidbody2D& rigidbody) {
    BodyRecord& record = RecordFor(rigidbody.GetObject());
    // An object has one rigid body slot: a second one attached to it replaces the first, whose
    // later detach is then ignored.
    record.rigidbody = Ref<Rigidbody2D>(&rigidbody);
    rigidbody.world_ = this;
    ApplyBodyType(record);
}

// Leaves the rigid body's world_ as it is; the caller clears it. The type is applied after the
// handle is reset, so a body that still has colliders turns static.
void PhysicsWorld::DetachRigidbody(Rigidbody2D& rigidbody) {
    auto it = bodies_.find(rigidbody.GetObject().GetInstanceID());
    if (it == bodies_.end() || it->second->rigidbody.Address() != &rigidbody) return;
    BodyRecord& record = *it->second;
    record.rigidbody.Reset();
    ApplyBodyType(record);
    ReleaseIfEmpty(record);
}

void PhysicsWorld::RefreshBodyType(Rigidbody2D& rigidbody) {
    auto it = bodies_.find(rigidbody.GetObject().GetInstanceID());
    if (it != bodies_.end()) ApplyBodyType(*it->second);
}

// Only bodies whose transform differs from the record are touched. Static, kinematic and dynamic
// bodies are treated alike, so a dynamic body moved by the game jumps to its new place.
void PhysicsWorld::SyncTransforms() {
    syncedFrame_ = FrameTime::FrameCount();
    for (auto& [id, slot] : bodies_) {
        BodyRecord& record = *slot;
        SceneObject* object = record.object.Get();
        if (!object) continue;
        const Transform& t = object->GetTransform();
        const Vector3 p = t.GetPosition();
        const Vector3 s = t.GetLossyScale();
        const float angle = t.GetRotation();
        bool moved = Differs(p.x, record.position.x) || Differs(p.y, record.position.y) || Differs(angle, record.angle);
        if (Differs(s.x, record.scale.x) || Differs(s.y, record.scale.y)) {
            record.scale = {s.x, s.y};
            for (auto& ref : record.colliders)
                if (Collider2D* c = ref.Get()) RebuildShape(*c, record);
            record.body->ResetMassData();
            // A new scale changes the bounds even if the object stayed put, and SetTransform is
            // what passes them to the broad phase.
            moved = true;
        }
        if (moved) {
            record.position = {p.x, p.y};
            record.angle = angle;
            record.body->SetTransform(b2Vec2(p.x, p.y), angle * Mathf::Deg2Rad);
        }
    }
}

void PhysicsWorld::SyncIfStale() {
    // A transform changed after the frame's first query is not seen by later queries in that frame
    // unless Step or SyncTransforms runs.
    if (syncedFrame_ != FrameTime::FrameCount()) SyncTransforms();
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    // With a dt of zero the simulation stands still, but transforms are still synced and waiting
    // contacts delivered.
    if (dt > 0.f) world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (auto& [id, slot] : bodies_) {
        BodyRecord& record = *slot;
        if (record.body->GetType() != b2_dynamicBody) continue;
        const b2Vec2 p = record.body->GetPosition();
        if (!Differs(p.x, record.position.x) && !Differs(p.y, record.position.y)) continue;
        if (SceneObject* object = record.object.Get()) {
            Transform& t = object->GetTransform();
            // The physics knows only x and y, so the object's z is kept. Rotation is fixed and
            // needs no write-back.
            t.SetPosition(Vector3(p.x, p.y, t.GetPosition().z));
            // Without this the next sync would take the physics' own move for one made by the
            // game.
            record.position = {p.x, p.y};
        }
    }
    DeliverContacts();
}

std::pair<uint64_t, uint64_t> PhysicsWorld::PairKey(const Collider2D& a, const Collider2D& b) {
    const uint64_t x = a.GetInstanceID();
    const uint64_t y = b.GetInstanceID();
    // The smaller id comes first, so ids 9 and 4 give (4, 9) in either argument order.
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

void PhysicsWorld::DeliverContacts() {
    delivering_.clear();
    // The swap leaves the collector an empty list, so contacts reported by type changes inside
    // callbacks wait for the next step instead of altering the list being walked.
    delivering_.swap(collector_->events);
    for (const Contact& e : delivering_) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        const auto key = PairKey(*a, *b);
        if (e.begin) {
            // An earlier callback may have taken a collider out of the world since the step; such
            // a begin is dropped, as is one for a pair already touching.
            if (!a->IsInWorld() || !b->IsInWorld() || touching_.contains(key)) continue;
            if (spareNodes_.empty()) {
                touching_.emplace(key, TouchingPair{e.a, e.b, e.trigger});
            } else {
                auto node = std::move(spareNodes_.back());
                spareNodes_.pop_back();
                node.key() = key;
                node.mapped() = TouchingPair{e.a, e.b, e.trigger};
                touching_.insert(std::move(node));
            }
            // Both lists are filled before the callbacks, so a callback that disables a collider
            // finds this pair and ends it.
            a->touchingIds_.push_back(b->GetInstanceID());
            b->touchingIds_.push_back(a->GetInstanceID());
        } else {
            auto it = touching_.find(key);
            // The pair was already ended by RemoveCollider, or its begin was dropped, so there is
            // nothing to report.
            if (it == touching_.end()) continue;
            EndPair(it);
        }
        Deliver(e.a, e.b, e.trigger, e.begin);
        Deliver(e.b, e.a, e.trigger, e.begin);
    }
    delivering_.clear();
}

void PhysicsWorld::Deliver(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool trigger, bool enter) {
    Collider2D* mine = self.Get();
    if (!mine || !other) return;
    SceneObject& object = mine->GetObject();
    if (object.IsDestroying()) return;
    // Handles on top of the shared stack; a nested delivery works above them.
    const size_t from = receivers_.size();
    found_.clear();
    object.AppendComponents<Component>(found_);
    // Copied out of found_ before the first callback, because a nested delivery refills that list.
    for (Component* c : found_) receivers_.emplace_back(c);
    const size_t to = receivers_.size();
    for (size_t i = from; i < to; ++i) {
        // Looked up again each time: the previous callback may have destroyed the other collider
        // or the next receiver. Indexing also survives growth of the stack.
        Collider2D* with = other.Get();
        if (!with) break;
        Component* c = receivers_[i].Get();
        if (!c || c->IsDestroying()) continue;
        if (trigger) {
            enter ? c->OnTriggerEnter(*with) : c->OnTriggerExit(*with);
        } else {
            enter ? c->OnCollisionEnter(*with) : c->OnCollisionExit(*with);
        }
    }
    receivers_.resize(from);
}

namespace {
// Gathers the fixtures whose bounds meet a query box.
struct BoundsQuery final : b2QueryCallback {
    std::vector<Collider2D*>* out = nullptr;
    int mask = 0;
    const b2Shape* shape = nullptr;
    b2Transform xf;
    bool circle = false;
    b2Vec2 center;
    float radius = 0.f;

    bool ReportFixture(b2Fixture* fixture) override {
        // The fixture's category is the collider's layer bit, kept current by SetLayer.
        if (!(mask & fixture->GetFilterData().categoryBits)) return true;
        const b2Shape* other = fixture->GetShape();
        const b2Transform& bodyXf = fixture->GetBody()->GetTransform();
        bool overlaps;
        if (circle && other->GetType() == b2Shape::e_circle) {
            const auto* c = static_cast<const b2CircleShape*>(other);
            const b2Vec2 d = b2Mul(bodyXf, c->m_p) - center;
            const float r = radius + c->m_radius;
            // Squared lengths avoid a square root: radii 1 and 0.5 at distance 1.2 give 1.44 <=
            // 2.25, an overlap. Circles that just touch count as well.
            overlaps = b2Dot(d, d) <= r * r;
        } else {
            overlaps = b2TestOverlap(shape, 0, other, 0, xf, bodyXf);
        }
        if (overlaps) out->push_back(ColliderOf(fixture));
        // True tells Box2D to carry on with the search.
        return true;
    }
};
}  // namespace

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& results) {
    results.clear();
    SyncIfStale();
    b2CircleShape shape;
    shape.m_radius = radius;
    BoundsQuery query;
    query.out = &results;
    query.mask = layerMask;
    query.shape = &shape;
    query.xf.Set(b2Vec2(center.x, center.y), 0.f);
    query.circle = true;
    query.center.Set(center.x, center.y);
    query.radius = radius;
    b2AABB bounds;
    // The box only narrows the candidates; ReportFixture makes the exact test, so colliders in the
    // corners outside the circle are left out.
    bounds.lowerBound.Set(center.x - radius, center.y - radius);
    bounds.upperBound.Set(center.x + radius, center.y + radius);
    world_->QueryAABB(&query, bounds);
    return static_cast<int>(results.size());
}

int PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask,
                             std::vector<Collider2D*>& results) {
    results.clear();
    SyncIfStale();
    b2PolygonShape shape;
    // SetAsBox takes half sizes, so (2, -4) becomes 1 by 2. The lower limit keeps a zero size from
    // making a degenerate polygon.
    shape.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
    BoundsQuery query;
    query.out = &results;
    query.mask = layerMask;
    query.shape = &shape;
    query.xf.Set(b2Vec2(center.x, center.y), angleDegrees * Mathf::Deg2Rad);
    b2AABB bounds;
    shape.ComputeAABB(&bounds, query.xf, 0);
    world_->QueryAABB(&query, bounds);
    return static_cast<int>(results.size());
}

namespace {
int ToObjects(const std::vector<Collider2D*>& colliders, std::vector<SceneObject*>& results) {
    results.clear();
    for (Collider2D* c : colliders) {
        SceneObject* object = &c->GetObject();
        // Keeps the order of first discovery. The linear search makes the cost grow with the
        // square of the number of objects found.
        if (std::find(results.begin(), results.end(), object) == results.end()) results.push_back(object);
    }
    return static_cast<int>(results.size());
}
}  // namespace

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<SceneObject*>& results) {
    // The collider list is only needed until it is converted, so one shared buffer serves both
    // object queries.
    OverlapCircle(center, radius, layerMask, scratch_);
    return ToObjects(scratch_, results);
}

int PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask,
                             std::vector<SceneObject*>& results) {
    OverlapBox(center, size, angleDegrees, layerMask, scratch_);
    return ToObjects(scratch_, results);
}

}  // namespace engine
