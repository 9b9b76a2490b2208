/*
 * Holds the registered builders and the loaded scenes, and turns a queued load into a scene swap.
 * StartLoad queues an operation that the caller shares, and AdvanceLoads moves the front one until
 * SwapScene replaces the scenes. Swaps and template builds both run their builder between
 * BeginConstruction and EndConstruction, which must stay paired even when the builder throws.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Starts with one unnamed active scene of id 1; ids count up from there, leaving 0 to mean no
// scene.
SceneLoader::SceneLoader(ObjectRegistry& objects) : objects_(objects) {
    scenes_.push_back({nextSceneId_, ""});
    activeScene_ = nextSceneId_++;
}

const SceneLoader::SceneRecord* SceneLoader::FindScene(uint64_t id) const {
    for (const auto& s : scenes_)
        if (s.id == id) return &s;
    return nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::StartLoad(const std::string& name, int loadFrames,
                                                          bool allowActivation) {
    if (!sceneBuilders_.count(name)) throw std::invalid_argument(fmt::format("no scene registered as \"{}\"", name));
    auto op = std::make_shared<SceneLoadOperation>(name);
    op->loadFrames_ = loadFrames;
    op->allowActivation_ = allowActivation;
    loads_.push_back(op);
    return op;
}

void SceneLoader::AdvanceLoads() {
    if (loads_.empty()) return;
    std::shared_ptr<SceneLoadOperation> op = loads_.front();
    if (op->progress_ < 0.9f) {
        ++op->framesLoading_;
        // With loadFrames_ 2 the calls give 0.45, then 0.9; with 1 the first call reaches 0.9 and
        // can swap at once.
        op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoading_) / static_cast<float>(op->loadFrames_));
    }
    if (op->progress_ >= 0.9f && op->allowActivation_) {
        // Leaves the queue before the swap, so a builder that throws is not run again next frame.
        loads_.pop_front();
        SwapScene(op->sceneName_);
        op->progress_ = 1.f;
        op->done_ = true;
    }
}

void SceneLoader::SwapScene(const std::string& name) {
    // The old scenes' objects go before any object of the new scene is made.
    objects_.TearDownRoots(false);
    scenes_.clear();
    const uint64_t id = nextSceneId_++;
    scenes_.push_back({id, name});
    activeScene_ = id;
    // Copied, so a builder that registers its own name again does not replace the function being
    // run.
    Scenes::Builder builder = sceneBuilders_.at(name);
    objects_.BeginConstruction();
    const uint64_t previousBuilding = buildingScene_;
    buildingScene_ = id;
    try {
        builder(Scene(id));
    } catch (...) {
        buildingScene_ = previousBuilding;
        objects_.EndConstruction();
        throw;
    }
    buildingScene_ = previousBuilding;
    objects_.EndConstruction();
}

SceneObject* SceneLoader::BuildTemplate(const std::string& path, Transform* parent) {
    auto it = templateBuilders_.find(path);
    if (it == templateBuilders_.end())
        throw std::invalid_argument(fmt::format("no template registered at \"{}\"", path));
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Templates::Builder builder = it->second;
    objects_.BeginConstruction();
    SceneObject* root = nullptr;
    try {
        root = objects_.NewObject(std::move(name), parent, SceneForNewRoots());
        builder(*root);
    } catch (...) {
        // root is still null if NewObject itself threw; otherwise the half-built tree goes before
        // construction ends.
        if (root) objects_.TearDownObject(*root);
        objects_.EndConstruction();
        throw;
    }
    // Ending construction can run component callbacks that destroy the new object; the Ref then
    // yields nullptr instead of a dangling pointer.
    Ref<SceneObject> ref(root);
    objects_.EndConstruction();
    return ref.Get();
}

}  // namespace engine
