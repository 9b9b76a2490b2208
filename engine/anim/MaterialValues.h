#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The named float values of one sprite renderer's material ("_Burn", "_Charge", "_HitFlash",
// "_Stun"). Put it on the renderer's object; the renderer lays Overlay() over the sprite.
class MaterialValues : public Component {
public:
    void SetFloat(std::string_view name, float value);
    // 0 for a value never set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

    // The colour laid over the sprite for the values now held (alpha = strength): a white
    // flash that rises and falls as "_HitFlash" goes from 0 to 1, an orange glow while
    // burning, a pale blue one while charging and a yellow one fading with "_Stun".
    Color Overlay() const;

private:
    std::unordered_map<std::string, float> values_;
};

}  // namespace engine
