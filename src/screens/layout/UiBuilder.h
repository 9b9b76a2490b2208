#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine {
class Canvas;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Slider;
}  // namespace engine

namespace Code::StateManagement {

// Small helpers that lay out the placeholder interface in code: rectangles anchored in their
// parent, images, labels, buttons and sliders.
class UiBuilder {
public:
    // A rectangle of a size at a position from an anchor point of the parent (centre by default).
    static engine::RectTransform& Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                       engine::Vector2 position = {}, engine::Vector2 anchor = {0.5f, 0.5f});
    static engine::RectTransform& Stretch(const std::string& name, engine::SceneObject* parent);
    static engine::Image& Image(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color, const std::string& sprite = {},
                                engine::Vector2 anchor = {0.5f, 0.5f});
    static engine::Label& Text(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                               engine::Vector2 position, const std::string& text, float fontSize,
                               engine::Color color = engine::Color::White(),
                               engine::Alignment alignment = engine::Alignment::MiddleCenter,
                               engine::Vector2 anchor = {0.5f, 0.5f});
    // A button of type T on a coloured image with a caption; returns the button.
    template <class T>
    static T& Button(const std::string& name, engine::SceneObject* parent, engine::Vector2 size, engine::Vector2 position,
                     engine::Color color, const std::string& caption, float fontSize = 24.f,
                     engine::Vector2 anchor = {0.5f, 0.5f});
    // A horizontal slider with a track, a fill and an optional handle.
    static engine::Slider& Slider(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                  engine::Vector2 position, engine::Color track, engine::Color fill, bool handle,
                                  engine::Vector2 anchor = {0.5f, 0.5f});
    static engine::Color Hex(const char* rgb, float alpha = 1.f);
    // The canvas of a page's scene: drawn by the interface camera, scaled and taking presses.
    static engine::Canvas& PageCanvas(const std::string& name);
};

}  // namespace Code::StateManagement

#include "src/screens/layout/UiBuilder.inl"
