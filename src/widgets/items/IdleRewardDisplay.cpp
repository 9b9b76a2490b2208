/*
 * Writes a reward amount in its prettified short form and swaps the sprite only when an icon is
 * given, skipping unset widgets.
 */
#include "src/widgets/items/IdleRewardDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/TextPrettifier.h"

namespace Code::UI {

void IdleRewardDisplay::SetData(int32_t amount, std::optional<std::string> icon) {
    if (auto* text = AmountText.Get())
        text->SetText(Code::Core::TextPrettifier::Prettify(static_cast<float>(amount), false));
    if (icon)
        if (auto* image = Icon.Get()) image->sprite = *icon;
}

}  // namespace Code::UI
