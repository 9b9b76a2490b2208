/*
 * Animates a number label by stepping through a precomputed table of twenty values. StartCount
 * builds the shared wait and count, and the two public tweens add their ending and the optional
 * callback to the sequence it returns. The label is held through a reference that is checked on
 * each update, so the count itself copes with a label that goes away.
 */
#include "src/widgets/TweenHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Label.h"
#include "src/core/TextPrettifier.h"
#include "src/data/Rounding.h"

using Code::Core::TextPrettifier;

// Counting 0 to 100 gives 0, 5, 10 and so on up to 90, then 100: the last entry is set directly,
// so it skips 95 and carries no error from the repeated step.
std::array<float, 20> TweenHelper::StepTable(int32_t from, int32_t to) {
    std::array<float, 20> steps{};
    const float step = static_cast<float>(to - from) / 20.f;
    for (int i = 0; i < 19; ++i) steps[i] = static_cast<float>(from) + step * static_cast<float>(i);
    steps[19] = static_cast<float>(to);
    return steps;
}

// Halves round to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. The clamp is needed at the
// end of the count, where v reaches 20 but the last index is 19.
int TweenHelper::StepIndex(float v) {
    return std::clamp(Code::Data::GameplayData::RoundHalfEvenToInt(v), 0, 19);
}

engine::Sequence TweenHelper::StartCount(int32_t from, int32_t to, engine::Label& text) {
    const std::array<float, 20> steps = StepTable(from, to);
    engine::Ref<engine::Label> label(&text);
    engine::Tween count = engine::Tweens::Value(0.f, 20.f, 0.25f, [label, steps](float v) {
                              if (engine::Label* l = label.Get()) {
                                  // Fractions are cut, not rounded: for 0 to 7 the step is 0.35,
                                  // and entry 5, about 1.75, shows as 1.
                                  const float shown = std::trunc(steps[StepIndex(v)]);
                                  l->SetText(TextPrettifier::Prettify(shown, false));
                              }
                          }).SetEase(engine::Ease::Linear);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(0.1f).Append(count).SetEase(engine::Ease::Linear).SetIgnoreTimeScale(true);
    return sequence;
}

engine::Sequence TweenHelper::CountValueTween(int32_t from, int32_t to, engine::Label& text, Callback callback) {
    engine::Sequence sequence = StartCount(from, to, text);
    if (callback) sequence.OnComplete(std::move(callback));
    return sequence;
}

engine::Sequence TweenHelper::CombatPowerTween(int32_t from, int32_t to, engine::Label& text, Callback callback) {
    engine::Sequence sequence = StartCount(from, to, text);
    engine::Transform& transform = text.GetTransform();
    // The punch is appended, so it starts only after the final number is shown. It ends at scale
    // 1, whatever scale the label had before.
    sequence.Append(engine::Tweens::Scale(transform, 0.9f, 0.025f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(transform, 1.5f, 0.05f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.1f)
        .Append(engine::Tweens::Scale(transform, 1.f, 0.1f).SetEase(engine::Ease::Linear));
    if (callback) sequence.OnComplete(std::move(callback));
    return sequence;
}
