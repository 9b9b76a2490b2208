#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/widgets/items/SummonProbabilityItemData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// One rarity row of the altar upgrade window: the current summon chance and the next level's.
class SummonProbabilityItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> ImgBg, ImgFrame, ImgPartialFill, ImgCompleteFill, ImgArrowBg, ImgArrow, ImgDecoration,
        ImgAltarIcon;
    engine::Ref<engine::Label> probabilityNameText, currentProbabilityText, nextProbabilityText;
    engine::Ref<engine::SceneObject> nextProbabilityTextObject;

    void SetData(const Items::SummonProbabilityItemData& data);
};

}  // namespace Code::UI
