#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/screens/views/DungeonItemData.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
}

namespace Code::UI {

// One dungeon card of the selection page: keys, progress and the lock of its line. An
// unlocked card opens the line's info window, a locked one tells its unlock condition.
class DungeonItemUI : public engine::Component {
public:
    engine::Ref<engine::Label> dungeonName;
    engine::Ref<engine::Image> dungeonBG;
    engine::Ref<engine::Label> dungeonCostText;
    engine::Ref<engine::Label> progressText;
    engine::Ref<Code::StateManagement::GameActionButton> gameActionButton;
    engine::Ref<engine::SceneObject> lockedState;
    engine::Ref<engine::SceneObject> headerObject;
    engine::Ref<engine::Label> unlockConditionText;
    engine::Ref<engine::SceneObject> notificationBadge;
    engine::Ref<engine::RectTransform> container;

    void SetData(const DungeonItemData& data);
};

}  // namespace Code::UI
