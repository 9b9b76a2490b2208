#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// An icon with a label beside it.
class LabeledIcon : public engine::Component {
public:
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Label> TxtLabel;

    // The icon's sprite and the label's text, empty when the part is missing.
    std::string Icon() const;
    std::string Text() const;

    void SetData(const std::string& icon, const std::string& text);
    // Sets only what is given.
    virtual void UpdateData(std::optional<std::string> icon, std::optional<std::string> text);
};

// An ability's icon and name, or its lock and the tier that unlocks it.
class AbilityShowcaseUI : public LabeledIcon {
public:
    engine::Ref<engine::SceneObject> ObjLocked;
    engine::Ref<engine::Label> TxtTier;

    // Icon and label only when unlocked, the lock only when locked; a given text goes to the tier
    // label, which shows only while locked.
    void ToggleLock(bool isLocked, std::optional<std::string> unlockText = std::nullopt);
};

// One stat line: its value in the label, a change beside it, and a fill shown while inactive.
class StatDisplay : public LabeledIcon {
public:
    engine::Ref<engine::Image> ImgBackground;
    engine::Ref<engine::Image> ImgFill;
    engine::Ref<engine::Image> ImgFrame;
    engine::Ref<engine::Label> TxtName;
    engine::Ref<engine::Label> TxtDelta;

    // The stat line keeps its icon and value; this does nothing.
    void UpdateData(std::optional<std::string> icon, std::optional<std::string> text) override;
    // The fill hides while active and shows while not.
    void Toggle(bool isActive);
    void UpdateValue(const std::string& stat, std::optional<std::string> delta = std::nullopt);
};

}  // namespace Code::UI
