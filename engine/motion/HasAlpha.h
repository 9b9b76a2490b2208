#pragma once

namespace engine {

// Something drawn with an overall opacity that fades can drive: sprites, labels, groups.
class HasAlpha {
public:
    virtual ~HasAlpha() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
