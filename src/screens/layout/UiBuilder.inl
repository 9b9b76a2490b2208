#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Code::StateManagement {

template <class T>
T& UiBuilder::Button(const std::string& name, engine::SceneObject* parent, engine::Vector2 size, engine::Vector2 position,
                     engine::Color color, const std::string& caption, float fontSize, engine::Vector2 anchor) {
    engine::Image& image = Image(name, parent, size, position, color, "", anchor);
    T* button = image.GetObject().AddComponent<T>();
    if (!caption.empty()) {
        engine::Label& label = Text("Caption", &image.GetObject(), size, {}, caption, fontSize);
        label.raycastTarget = false;
    }
    return *button;
}

}  // namespace Code::StateManagement
