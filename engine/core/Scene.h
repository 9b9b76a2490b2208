#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A handle to a loaded scene of the current engine; invalid when default-made or once unloaded.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    // The scene's registered name; empty for an invalid handle.
    std::string GetName() const;
    uint64_t GetId() const { return id_; }
    std::vector<SceneObject*> GetRootObjects() const;

    bool operator==(const Scene&) const = default;

private:
    friend class Engine;
    friend class SceneLoader;
    friend class SceneObject;
    friend class Scenes;
    explicit Scene(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

}  // namespace engine
