/*
 * Fills a reward cell from its record, skipping widgets that are unset.
 */
#include "src/widgets/items/RewardItemUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/TextPrettifier.h"

namespace Code::UI {

void RewardItemUI::SetData(const Items::RewardData& data) {
    // The two icon objects share the cell, so one is switched off as the other comes on, whatever
    // an earlier state left active.
    if (auto* o = heroIconObject.Get()) o->SetActive(false);
    if (auto* o = rewardIconObject.Get()) o->SetActive(true);
    if (auto* icon = rewardIcon.Get()) icon->sprite = data.rewardIcon;
    if (auto* bg = ImgBg.Get()) bg->color = data.backgroundColor;
    if (auto* count = rewardCount.Get())
        count->SetText(Code::Core::TextPrettifier::Prettify(static_cast<float>(data.rewardCount), false));
}

}  // namespace Code::UI
