#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace Code::UI {

// Keeps the label on its object inside its rectangle: whenever its text or width changes, the
// font steps down from the designed size until the text (wrapped, when the label wraps) fits,
// but never below the smallest size. Names and unlock conditions of any length then stay off
// the controls beside them.
class FittedText : public engine::Component {
public:
    float designedSize = 28.f;
    float smallestSize = 14.f;

    // Adds the fitting to the label's object, designed at the label's present size.
    static FittedText& Attach(engine::Label& label, float smallestSize);
    // Fits the label at once (the component also does so at the end of every frame that
    // changed its text).
    void Fit();

    void OnEndOfFrame() override;

private:
    std::string fittedText_;
    float fittedWidth_ = -1.f;
    float fittedHeight_ = -1.f;
};

}  // namespace Code::UI
