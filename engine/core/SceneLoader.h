#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"

namespace engine {

class ObjectRegistry;
class SceneObject;
class Transform;

// One engine's scenes and templates: the registered builders, the loaded scenes and the active
// one, the loads in progress, and the swap that tears down the old scenes before it builds the
// new one.
class SceneLoader {
public:
    struct SceneRecord {
        uint64_t id;
        std::string name;
    };

    explicit SceneLoader(ObjectRegistry& objects);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void RegisterScene(const std::string& name, Scenes::Builder builder) { sceneBuilders_[name] = std::move(builder); }
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
    void RegisterTemplate(const std::string& path, Templates::Builder builder) {
        templateBuilders_[path] = std::move(builder);
    }
    bool HasTemplate(const std::string& path) const { return templateBuilders_.count(path) > 0; }

    const SceneRecord* FindScene(uint64_t id) const;
    const std::vector<SceneRecord>& LoadedScenes() const { return scenes_; }
    uint64_t ActiveScene() const { return activeScene_; }
    void SetActiveScene(uint64_t id) { activeScene_ = id; }
    // The scene a new root object joins: the one being built, else the active one.
    uint64_t SceneForNewRoots() const { return buildingScene_ ? buildingScene_ : activeScene_; }

    // Throws std::invalid_argument for a name nobody registered.
    std::shared_ptr<SceneLoadOperation> StartLoad(const std::string& name, int loadFrames, bool allowActivation);
    // Moves the first load on by a frame; swaps the scenes once it is allowed to.
    void AdvanceLoads();
    void CancelLoads() { loads_.clear(); }
    // Throws std::invalid_argument naming the path when none is registered.
    SceneObject* BuildTemplate(const std::string& path, Transform* parent);

private:
    void SwapScene(const std::string& name);

    ObjectRegistry& objects_;
    std::vector<SceneRecord> scenes_;
    uint64_t activeScene_ = 0;
    uint64_t nextSceneId_ = 1;
    uint64_t buildingScene_ = 0;
    std::map<std::string, Scenes::Builder> sceneBuilders_;
    std::map<std::string, Templates::Builder> templateBuilders_;
    std::deque<std::shared_ptr<SceneLoadOperation>> loads_;
};

}  // namespace engine
