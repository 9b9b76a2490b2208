/*
 * Writes sprites, texts and visibility into the parts of small icon-and-label widgets. Each part
 * is looked up through its Ref and skipped when missing, so a template may leave some out.
 */
#include "src/widgets/cards/LabeledIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Code::UI {

std::string LabeledIcon::Icon() const {
    const engine::Image* image = ImgIcon.Get();
    return image ? image->sprite : std::string();
}

std::string LabeledIcon::Text() const {
    const engine::Label* label = TxtLabel.Get();
    return label ? label->GetText() : std::string();
}

void LabeledIcon::SetData(const std::string& icon, const std::string& text) {
    if (engine::Image* image = ImgIcon.Get()) image->sprite = icon;
    if (engine::Label* label = TxtLabel.Get()) label->SetText(text);
}

// An absent value keeps what is shown, while a present but empty string overwrites it.
void LabeledIcon::UpdateData(std::optional<std::string> icon, std::optional<std::string> text) {
    if (icon)
        if (engine::Image* image = ImgIcon.Get()) image->sprite = *icon;
    if (text)
        if (engine::Label* label = TxtLabel.Get()) label->SetText(*text);
}

// Without an unlock text the tier label keeps both its text and its visibility from earlier calls.
void AbilityShowcaseUI::ToggleLock(bool isLocked, std::optional<std::string> unlockText) {
    if (engine::Image* image = ImgIcon.Get()) image->GetObject().SetActive(!isLocked);
    if (engine::Label* label = TxtLabel.Get()) label->GetObject().SetActive(!isLocked);
    if (engine::SceneObject* lock = ObjLocked.Get()) lock->SetActive(isLocked);
    if (!unlockText) return;
    if (engine::Label* tier = TxtTier.Get()) {
        tier->SetText(*unlockText);
        tier->GetObject().SetActive(isLocked);
    }
}

// The base version would overwrite TxtLabel, where UpdateValue puts the stat. SetData is not
// virtual and still writes both parts.
void StatDisplay::UpdateData(std::optional<std::string>, std::optional<std::string>) {}

void StatDisplay::Toggle(bool isActive) {
    if (engine::Image* fill = ImgFill.Get()) fill->GetObject().SetActive(!isActive);
}

// An omitted delta leaves the previous change on display; pass an empty string to blank it.
void StatDisplay::UpdateValue(const std::string& stat, std::optional<std::string> delta) {
    if (engine::Label* label = TxtLabel.Get()) label->SetText(stat);
    if (delta)
        if (engine::Label* label = TxtDelta.Get()) label->SetText(*delta);
}

}  // namespace Code::UI
