/*
 * Puts the rule text on its label as given and replaces the sprite only when an icon is passed.
 */
#include "src/widgets/items/IdleRuleDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Code::UI {

void IdleRuleDisplay::SetData(const std::string& rule, std::optional<std::string> icon) {
    if (auto* text = RuleText.Get()) text->SetText(rule);
    if (icon)
        if (auto* image = Icon.Get()) image->sprite = *icon;
}

}  // namespace Code::UI
