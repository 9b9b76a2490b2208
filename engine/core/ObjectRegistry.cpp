/*
 * Owns the scene objects and carries their components from creation through the frame walks to
 * teardown. Attach hands a component to ApplyActivity, at once or when EndConstruction closes the
 * outermost build, and ApplyActivity compares the wanted state with the component's flags to
 * choose the hooks to call. Teardown runs the hooks over a whole tree, then empties its handles,
 * then frees memory, leaving null slots that Compact removes. Hooks may change or destroy objects,
 * so state and handles are read again after them.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Rounds of deferred destroys one frame runs (destroys requested by OnDestroyed included).
constexpr int kDestroyRounds = 16;

// Visits a parent before its children. Children that f adds to the visited object are still
// reached, because the copy is made after the call. The copy holds raw pointers, so f must not
// free objects of the tree.
template <class F>
void ForEachInTree(SceneObject& root, F&& f) {
    f(root);
    // Copy: f may reparent or add children.
    std::vector<Transform*> children = root.GetTransform().GetChildren();
    for (Transform* child : children) ForEachInTree(child->GetObject(), f);
}

}  // namespace

ObjectRegistry::~ObjectRegistry() = default;

size_t ObjectRegistry::LiveCount() const {
    size_t n = 0;
    for (const auto& o : objects_)
        if (o) ++n;
    return n;
}

// ---------------------------------------------------------------- creation

SceneObject* ObjectRegistry::NewObject(std::string name, Transform* parent, uint64_t rootScene) {
    auto made = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = made.get();
    if (parent) {
        SceneObject& p = parent->GetObject();
        raw->sceneId_ = p.sceneId_;
        // A child made under a dying parent is dying too, so Attach gives its components no
        // OnCreated, and the repeated pass in TearDownObject picks the child up.
        raw->destroying_ = p.destroying_;
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    } else {
        raw->sceneId_ = rootScene;
    }
    // The slot is the object's index in objects_; TearDownObject frees by it, and Compact must
    // renumber it whenever entries shift.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(made));
    return raw;
}

void ObjectRegistry::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.attachOrder_ = ++lastAttachOrder_;
    object.components_.push_back(std::move(component));
    object.ComponentsChanged();
    if (c.object_->destroying_) return;
    if (constructionDepth_ > 0) {
        c.pendingCreate_ = true;
        pendingCreate_.emplace_back(&c);
        return;
    }
    ApplyActivity(c);
}

void ObjectRegistry::EndConstruction() {
    // With two nested builds the inner end takes the depth from 2 to 1 and returns; only the step
    // from 1 to 0 creates the batch.
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<Component>> batch;
    // The batch is moved out first, so a build started by a hook below fills a fresh list instead
    // of the one being walked.
    batch.swap(pendingCreate_);
    // All flags are cleared before the first hook runs. An OnCreated may change the activity of a
    // later component in the batch, and ApplyActivity would ignore that one while its flag was
    // still set.
    for (auto& ref : batch)
        if (Component* c = ref.Get()) c->pendingCreate_ = false;
    for (auto& ref : batch)
        if (Component* c = ref.Get()) ApplyActivity(*c);
}

// ---------------------------------------------------------------- lifecycle

void ObjectRegistry::ApplyActivity(Component& c) {
    if (c.pendingCreate_) return;
    SceneObject& obj = *c.object_;
    if (c.IsDestroying()) return;
    const bool active = obj.IsActiveInHierarchy();
    Ref<Component> ref(&c);
    if (active && !c.created_) {
        // Set before the call, like enableCalled_ below, so that a hook which leads back here does
        // not run the same hook twice.
        c.created_ = true;
        c.OnCreated();
        if (!ref || c.IsDestroying()) return;
    }
    if (!c.created_) return;
    // Activity is read anew, since OnCreated may have switched the object off; then OnEnabled is
    // not called.
    const bool shouldRun = obj.IsActiveInHierarchy() && c.enabled_;
    if (shouldRun && !c.enableCalled_) {
        c.enableCalled_ = true;
        walks_.Sync(c);
        c.OnEnabled();
    } else if (!shouldRun && c.enableCalled_) {
        c.enableCalled_ = false;
        walks_.Sync(c);
        c.OnDisabled();
        // Routines end when the object becomes inactive. Disabling only the component on an active
        // object calls OnDisabled but leaves its routines running.
        if (ref && !obj.IsActiveInHierarchy()) routines_.StopAllOf(c);
    }
}

void ObjectRegistry::ApplyActivityToTree(SceneObject& root, bool wasActive) {
    if (wasActive == root.IsActiveInHierarchy()) return;
    // The handles go on top of a shared list: a call below may change activity again, and that
    // nested change works above them and leaves the list as it found it.
    const size_t from = activityAffected_.size();
    // This stack can be shared with nested calls because it is filled and emptied before the first
    // hook runs.
    activityStack_.clear();
    activityStack_.push_back(&root);
    while (!activityStack_.empty()) {
        SceneObject* o = activityStack_.back();
        activityStack_.pop_back();
        for (auto& c : o->components_) activityAffected_.emplace_back(c.get());
        const auto& children = o->transform_.GetChildren();
        // Pushed in reverse so that they pop in child order: for children A and B, B goes on
        // first, and A with its subtree is collected before B. A child that is itself switched off
        // is skipped with its subtree, as its activity does not depend on the ancestors now.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetObject().activeSelf_) activityStack_.push_back(&(*it)->GetObject());
    }
    const size_t to = activityAffected_.size();
    // Indexed, not iterated, because a nested change may grow the list and move its storage. The
    // end is fixed in advance, so entries that nested calls put above it are not handled here.
    for (size_t i = from; i < to; ++i)
        if (Component* c = activityAffected_[i].Get()) ApplyActivity(*c);
    activityAffected_.resize(from);
}

// ---------------------------------------------------------------- destruction

void ObjectRegistry::MarkDestroying(SceneObject& root) {
    ForEachInTree(root, [](SceneObject& o) { o.destroying_ = true; });
}

void ObjectRegistry::DeferDestroy(SceneObject& object) {
    MarkDestroying(object);
    // Asking twice does no harm: by the second entry the handle reads empty or TearDownObject
    // finds the object already torn.
    destroyObjects_.emplace_back(&object);
}

void ObjectRegistry::DeferDestroy(Component& component) {
    component.destroying_ = true;
    component.object_->ComponentsChanged();
    destroyComponents_.emplace_back(&component);
}

void ObjectRegistry::TearDownComponent(Component& c, bool removeFromObject) {
    // Stops a second teardown of the same component, for instance one requested from its own
    // OnDisabled or OnDestroyed.
    if (c.tearing_) return;
    c.tearing_ = true;
    Ref<Component> ref(&c);
    c.destroying_ = true;
    c.object_->ComponentsChanged();
    walks_.Leave(c);
    // A standard exception from a hook is logged and teardown goes on, so one failing component
    // does not keep the rest of the tree from being torn down.
    auto guarded = [&](auto&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("error while destroying a component of \"{}\": {}", c.object_->name_, e.what());
        }
    };
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        guarded([&] { c.OnDisabled(); });
    }
    if (!ref) return;
    // OnDestroyed is paired with OnCreated: a component that was never created, such as one on an
    // object that was never active, gets neither.
    if (c.created_) guarded([&] { c.OnDestroyed(); });
    if (!ref) return;
    routines_.StopAllOf(c);
    calls_.Cancel(c, nullptr);
    // Comes after the hooks, so that handles to the component still work inside OnDisabled and
    // OnDestroyed.
    c.MarkDead();
    if (removeFromObject) {
        auto& list = c.object_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // Taken out of the list before it is freed, so the component's destructor runs when
            // the list no longer holds it.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            c.object_->ComponentsChanged();
        }
    }
}

void ObjectRegistry::TearDownObject(SceneObject& root) {
    if (root.torn_) return;
    MarkDestroying(root);
    // Calls first, over the whole tree; OnDestroyed may add objects under it, so repeat.
    for (bool more = true; more;) {
        // If an OnDestroyed in the first pass adds an object, the second pass tears that one down,
        // and the third finds nothing new and ends the loop.
        more = false;
        std::vector<Ref<SceneObject>> tree;
        ForEachInTree(root, [&](SceneObject& o) {
            if (!o.torn_) tree.emplace_back(&o);
        });
        for (auto& ref : tree) {
            SceneObject* o = ref.Get();
            if (!o || o->torn_) continue;
            o->torn_ = true;
            o->destroying_ = true;
            more = true;
            std::vector<Ref<Component>> comps;
            for (auto& c : o->components_) comps.emplace_back(c.get());
            for (auto& cref : comps)
                if (Component* c = cref.Get()) TearDownComponent(*c, false);
        }
    }
    // Then the tree leaves its parent and every handle goes empty before memory is freed.
    if (Transform* parent = root.transform_.parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root.transform_), siblings.end());
        root.transform_.parent_ = nullptr;
    }
    // Collected again, because the hooks may have added objects since the last list was made.
    std::vector<SceneObject*> tree;
    ForEachInTree(root, [&](SceneObject& o) { tree.push_back(&o); });
    // The whole tree is marked dead before anything is freed, so a destructor that checks a handle
    // to another object of the tree reads it as empty.
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) c->MarkDead();
        o->transform_.Kill();
        o->MarkDead();
    }
    // Each object knows its slot, so freeing costs the size of the tree, not of the registry;
    // the slots are freed in creation order, as a walk over the registry would.
    std::vector<size_t> slots;
    slots.reserve(tree.size());
    for (SceneObject* o : tree)
        if (o->slot_ < objects_.size() && objects_[o->slot_].get() == o) slots.push_back(o->slot_);
    std::sort(slots.begin(), slots.end());
    for (size_t slot : slots) {
        // Only emptied, not erased: the slot numbers of the other objects stay right, and loops
        // over objects_ see a null they can skip.
        objects_[slot].reset();
        compactNeeded_ = true;
    }
}

void ObjectRegistry::TearDownRoots(bool keptAlive) {
    // Handles first: a teardown may free other roots.
    std::vector<Ref<SceneObject>> roots;
    // Scene id 0 marks the roots that are spared when keptAlive is false.
    for (auto& o : objects_)
        if (o && !o->transform_.parent_ && !o->torn_ && (keptAlive || o->sceneId_ != 0)) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) TearDownObject(*o);
}

void ObjectRegistry::RunDeferredDestroys() {
    // Each round swaps the lists out, so a destroy requested by a hook falls into the next round.
    // In a chain where each OnDestroyed requests one more destroy, 16 run here and the 17th stays
    // queued for the next call.
    for (int round = 0; round < kDestroyRounds && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents_);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(destroyObjects_);
        for (auto& ref : comps)
            if (Component* c = ref.Get()) TearDownComponent(*c, true);
        for (auto& ref : objs)
            if (SceneObject* o = ref.Get()) TearDownObject(*o);
    }
}

void ObjectRegistry::Compact() {
    if (!compactNeeded_) return;
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // From A, null, B the list becomes A, B, and B's slot changes from 2 to 1. With the old number
    // TearDownObject would not find B and would never free it.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    compactNeeded_ = false;
}

// ---------------------------------------------------------------- frame walks

std::vector<Ref<Component>> ObjectRegistry::SnapshotLiveComponents() const {
    std::vector<Ref<Component>> out;
    for (const auto& o : objects_) {
        // Objects and components waiting for a deferred destroy are left out, although their
        // memory is still there.
        if (!o || o->destroying_) continue;
        for (const auto& c : o->components_)
            if (c->created_ && !c->destroying_) out.emplace_back(c.get());
    }
    return out;
}

void ObjectRegistry::WalkComponents(Walk walk) {
    ComponentWalks::Walk list = ComponentWalks::FirstFrame;
    // Stays 0 for the first-frame walk, so the idle check at the end of the loop does not apply to
    // it.
    uint8_t idle = 0;
    switch (walk) {
        case Walk::FirstFrame: break;
        case Walk::FixedStep:
            list = ComponentWalks::FixedStep;
            idle = Component::kIdleFixedStep;
            break;
        case Walk::Frame:
            list = ComponentWalks::Frame;
            idle = Component::kIdleFrame;
            break;
        case Walk::EndOfFrame:
            list = ComponentWalks::EndOfFrame;
            idle = Component::kIdleEndOfFrame;
            break;
    }
    // The list stays put during the walk: who leaves turns its entry empty before it can go,
    // who joins waits for the next walk. So reading an entry again after a call is safe.
    const std::vector<ComponentWalks::Entry>& entries = walks_.Begin(list);
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = entries[i].component;
        // An earlier call in this same walk may have removed, disabled or destroyed this
        // component, so it is tested right before its turn.
        if (!c || !c->enableCalled_ || c->IsDestroying()) continue;
        switch (walk) {
            case Walk::FirstFrame:
                if (c->started_) break;
                // Set before the hook, so OnFirstFrame runs once per component even if it throws
                // or the component is later disabled and enabled again.
                c->started_ = true;
                walks_.Sync(*c);
                c->OnFirstFrame();
                break;
            case Walk::FixedStep:
                // A component enabled but not yet reached by the first-frame walk is passed over,
                // so OnFirstFrame comes before its other frame hooks.
                if (c->started_) c->OnFixedStep();
                break;
            case Walk::Frame:
                if (c->started_) c->OnFrame();
                break;
            case Walk::EndOfFrame:
                if (c->started_) c->OnEndOfFrame();
                break;
        }
        // A class without work at this call learns it on the first call and leaves the walk.
        if (idle && entries[i].component == c && (c->idleWalks_ & idle)) walks_.Sync(*c);
    }
}

}  // namespace engine
