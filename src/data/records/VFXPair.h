#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "src/data/enums/VFXRenderMode.h"
#include "src/data/enums/VFXType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The setting of one visual effect kind: its templates and, for line effects, how the line is drawn.
struct VFXPair {
    VFXType type{};
    // Path of the particle effect template.
    std::string asset;
    // Path of the effect object template.
    std::string vfxObject;
    VFXRenderMode renderMode{};
    // Path of the line effect template.
    std::string lineVfxObject;
    std::string lineMaterial;
    float lineWidth = 0.1f;
    float lineLifetime = 0.2f;
    // Kept as written for the line renderer.
    Json lineWidthCurve;
    // Kept as written for the line renderer.
    Json lineGradient;
    engine::Color lineColor = engine::Color::White();
};

inline void from_json(const Json& j, VFXPair& r) {
    RecordReader::Fields(j, "type", r.type, "asset", r.asset, "vfxObject", r.vfxObject, "renderMode",
                         r.renderMode, "lineVfxObject", r.lineVfxObject, "lineMaterial", r.lineMaterial,
                         "lineWidth", r.lineWidth, "lineLifetime", r.lineLifetime, "lineWidthCurve",
                         r.lineWidthCurve, "lineGradient", r.lineGradient, "lineColor", r.lineColor);
}

}  // namespace Code::Data::GameplayData
