#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Code::Data::GameplayData {
struct AltarVisualData;
}

// The altar art of the main screen for the current altar level; its base is where the coins of
// an item sold at once burst from.
class AltarVisualsController : public engine::Component {
public:
    engine::Ref<engine::Image> altarBaseImg;
    engine::Ref<engine::Image> altarImg;
    engine::Ref<engine::RectTransform> altarBaseTransform;

    // Nothing for a missing row.
    void SetVisuals(const Code::Data::GameplayData::AltarVisualData* visualData);
};
