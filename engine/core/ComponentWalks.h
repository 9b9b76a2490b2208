#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The repeating walks of a frame (first frame, fixed step, frame, end of frame) each keep the
// list of components that have work in them, in object order and then attach order, so a walk
// visits nothing else. A component joins or leaves a list at once; the lists take in who
// joined and drop who left only when a walk starts, so a walk never sees its list move: one who
// leaves during it is passed over, one who joins waits for the next walk.
class ComponentWalks {
public:
    enum Walk : uint8_t { FirstFrame, FixedStep, Frame, EndOfFrame, kCount };

    // One place in a walk; the component is nullptr once it has left.
    struct Entry {
        uint64_t objectOrder;
        uint64_t attachOrder;
        Component* component;
    };

    ComponentWalks() = default;
    ComponentWalks(const ComponentWalks&) = delete;
    ComponentWalks& operator=(const ComponentWalks&) = delete;

    // Puts the component in or out of each walk as its state asks.
    void Sync(Component& component);
    // Takes the component out of every walk (before it goes).
    void Leave(Component& component);
    // The walk's list with those who joined since merged in and those who left dropped. Valid
    // until the next Begin of the same walk; entries may turn nullptr meanwhile.
    const std::vector<Entry>& Begin(Walk walk);
    // Whether the component is in the walk's list (joined, not left).
    bool Contains(const Component& component, Walk walk) const;

private:
    struct List {
        std::vector<Entry> entries;
        std::vector<Entry> joined;
        std::vector<Entry> scratch;
        bool holes = false;
    };
    void Join(Component& component, Walk walk);
    void Drop(Component& component, Walk walk);

    List lists_[kCount];
};

}  // namespace engine
