#pragma once

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Code::Gameplay::Units {

// Hides one named slot of a skeletal picture in the world when it starts.
class BoneRemovalHelper : public engine::Component {
public:
    engine::Ref<engine::Skeleton> skeleton;
    std::string boneName;

    void OnFirstFrame() override;
};

// The same for a skeletal picture drawn on the interface canvas.
class BoneRemovalHelperGraph : public BoneRemovalHelper {};

}  // namespace Code::Gameplay::Units
