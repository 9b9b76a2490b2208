#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasScaler;
}

namespace Code::UI {

// Chooses once how the interface canvas follows the screen: matching the reference width on
// tall narrow screens, its height on wide ones, and a blend of the two in between.
class UIDynamicScaler : public engine::Component {
public:
    // An aspect as width over height.
    struct Aspect {
        int width;
        int height;
        float Value() const { return static_cast<float>(width) / static_cast<float>(height); }
    };

    engine::Ref<engine::CanvasScaler> scaler;
    Aspect MinAspect{9, 22};
    Aspect MidPoint{9, 17};
    Aspect MaxAspect{3, 4};
    float currentScale = 0.f;

    // The width-or-height match for a screen aspect: 0 at or below the narrowest, 1 at or
    // above the widest, linear in between.
    float MatchFor(float aspect) const;
    void UpdateUIScaling();

    void OnCreated() override { UpdateUIScaling(); }
};

}  // namespace Code::UI
