#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "src/data/enums/TalentTreeNodePosition.h"
#include "src/progression/TalentTreeRecords.h"
#include "src/widgets/TalentSelectionActionData.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Code::UI {

// One talent of the tree: icon, level out of maximum, the active or inactive colours, the
// selection outlines and a short pop. Its press selects the talent on the talents page.
class TalentTreeNodeItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> talentIcon;
    engine::Ref<engine::Label> levelText;
    Code::Data::GameplayData::TalentTreeNodePosition position{};
    int32_t rowIndex = 0;
    // The node's rectangle and its lower part: where the lines start and end.
    engine::Ref<engine::RectTransform> nodeRt;
    engine::Ref<engine::RectTransform> lowerPartRt;
    engine::Ref<engine::Button> talentButton;
    // Four colours each: outlines, inner outlines, backgrounds, decoration.
    std::vector<engine::Color> activeColors;
    std::vector<engine::Color> inactiveColors;
    // Entries 0 and 1 are also the selection outlines.
    std::vector<engine::Ref<engine::Image>> outlines;
    std::vector<engine::Ref<engine::Image>> innerOutlines;
    std::vector<engine::Ref<engine::Image>> bgs;
    engine::Ref<engine::Image> decoration;
    int32_t level = 0;
    int32_t maxLevel = 0;
    int32_t TalentId = 0;
    // Registers the node's button with the selection of its talent; set by whoever makes nodes.
    std::function<void(engine::Button&, const TalentSelectionActionData&)> bindButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void SetData(const TalentTreeNodeData& data);
    void SetLevel(int32_t currentLevel, int32_t maximum);
    void SetSelected(bool selected);
    // A node at its maximum level counts as active whatever is asked.
    void SetVisuals(bool active);
    void AnimateNode();
    void ResetView();

    bool IsSelected() const { return selected_; }
    bool IsDrawnActive() const { return drawnActive_; }

private:
    void StopTweens();

    engine::Sequence popSequence_;
    engine::Tween popDelay_;
    bool selected_ = false;
    bool drawnActive_ = false;
};

}  // namespace Code::UI
