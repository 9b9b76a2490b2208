#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/widgets/items/RewardData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// One reward cell of the dungeon windows: icon on its background and the count.
class RewardItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Image> heroCardImage;
    engine::Ref<engine::SceneObject> rewardIconObject;
    engine::Ref<engine::SceneObject> heroIconObject;
    engine::Ref<engine::Label> rewardCount;

    void SetData(const Items::RewardData& data);
};

}  // namespace Code::UI
