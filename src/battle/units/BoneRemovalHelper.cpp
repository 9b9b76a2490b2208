/*
 * Sets the alpha of the slot named boneName to zero; without a skeleton or slot it does nothing.
 */
#include "src/battle/units/BoneRemovalHelper.h"

namespace Code::Gameplay::Units {

void BoneRemovalHelper::OnFirstFrame() {
    engine::Skeleton* picture = skeleton.Get();
    if (!picture) return;
    if (engine::Skeleton::Slot* slot = picture->FindSlot(boneName)) slot->alpha = 0.f;
}

}  // namespace Code::Gameplay::Units
