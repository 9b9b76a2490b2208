/*
 * Stores named float values and blends the effect strengths among them into one overlay colour, a
 * name that was not set counting as 0.
 */
#include "engine/anim/MaterialValues.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MaterialValues::SetFloat(std::string_view name, float value) { values_[std::string(name)] = value; }

float MaterialValues::GetFloat(std::string_view name) const {
    auto it = values_.find(std::string(name));
    return it != values_.end() ? it->second : 0.f;
}

bool MaterialValues::HasFloat(std::string_view name) const { return values_.count(std::string(name)) != 0; }

Color MaterialValues::Overlay() const {
    struct Layer {
        Color color;
        float strength;
    };
    // The sine below makes the flash rise and fall: its strength is 0 at 0, 0.8 at 0.5 and about 0
    // again at 1.
    float flash = Mathf::Clamp01(GetFloat("_HitFlash"));
    const Layer layers[] = {
        {{1.f, 0.45f, 0.1f, 1.f}, 0.45f * Mathf::Clamp01(GetFloat("_Burn"))},
        {{0.6f, 0.8f, 1.f, 1.f}, 0.35f * Mathf::Clamp01(GetFloat("_Charge"))},
        {{1.f, 0.9f, 0.2f, 1.f}, 0.5f * Mathf::Clamp01(GetFloat("_Stun"))},
        {{1.f, 1.f, 1.f, 1.f}, 0.8f * std::sin(Mathf::PI * flash)},
    };
    Color out = Color::Clear();
    for (const Layer& layer : layers) {
        if (layer.strength <= 0.f) continue;
        // Each layer goes over the ones before it.
        float a = layer.strength;
        // The resulting alpha: strength 0.5 over alpha 0.45 gives 0.5 + 0.45 * 0.5 = 0.725. mix
        // divides by it to keep colours unmultiplied, and it is above 0 because layers without
        // strength were skipped.
        float total = a + out.a * (1.f - a);
        auto mix = [&](float top, float under) { return (top * a + under * out.a * (1.f - a)) / total; };
        out = {mix(layer.color.r, out.r), mix(layer.color.g, out.g), mix(layer.color.b, out.b), total};
    }
    return out;
}

}  // namespace engine
