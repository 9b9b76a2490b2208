#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Tools {

// An element placed from the canvas's upper-left corner (x right, y down) with its size.
inline engine::RectTransform& Place(engine::SceneObject* parent, const std::string& name, float x, float y, float w,
                                    float h) {
    engine::SceneObject* o = engine::CreateObject(name, parent);
    engine::RectTransform& r = engine::RectOf(*o);
    r.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    r.SetPivot({0.f, 1.f});
    r.SetSizeDelta({w, h});
    r.SetAnchoredPosition({x, -y});
    return r;
}

}  // namespace Tools
