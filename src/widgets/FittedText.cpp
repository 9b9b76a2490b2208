/*
 * Shrinks a label's font in whole steps until its text fits its rectangle. Fit remembers the text
 * and box it worked on, and the end-of-frame check compares against them to decide whether to fit
 * again.
 */
#include "src/widgets/FittedText.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

namespace {

// Half a pixel of slack, so that a text laid out exactly at the rectangle's size counts as fitting.
constexpr float kSlack = 0.5f;

}  // namespace

FittedText& FittedText::Attach(engine::Label& label, float smallestSize) {
    engine::SceneObject& object = label.GetObject();
    auto* fit = object.GetComponent<FittedText>();
    if (!fit) fit = object.AddComponent<FittedText>();
    fit->designedSize = label.fontSize;
    // Keeps the lower bound from exceeding the designed size, so fitting never enlarges the font.
    fit->smallestSize = std::min(smallestSize, label.fontSize);
    fit->Fit();
    return *fit;
}

void FittedText::Fit() {
    auto* label = GetObject().GetComponent<engine::Label>();
    if (!label) return;
    const engine::Rect box = label->GetRectTransform().GetRect();
    fittedText_ = label->GetText();
    fittedWidth_ = box.width;
    fittedHeight_ = box.height;
    // Each try starts again from the designed size, so a shorter text grows back. With 20.5 and a
    // smallest size of 14 it tries 20.5, 19.5 and so on to 14.5, then 13.5 is raised to 14 and
    // accepted unmeasured.
    for (float size = designedSize;; size -= 1.f) {
        label->fontSize = std::max(size, smallestSize);
        if (size <= smallestSize) return;
        const engine::Vector2 needed = label->GetPreferredValues();
        if (needed.x <= box.width + kSlack && needed.y <= box.height + kSlack) return;
    }
}

void FittedText::OnEndOfFrame() {
    auto* label = GetObject().GetComponent<engine::Label>();
    if (!label) return;
    const engine::Rect box = label->GetRectTransform().GetRect();
    if (label->GetText() == fittedText_ && box.width == fittedWidth_ && box.height == fittedHeight_) return;
    Fit();
}

}  // namespace Code::UI
