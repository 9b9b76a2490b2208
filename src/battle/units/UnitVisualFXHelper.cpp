/*
 * Rebuilds the sprite list from empty, so a repeated OnCreated leaves no duplicates, and toggles
 * the shield object, doing nothing while that reference is empty.
 */
#include "src/battle/units/UnitVisualFXHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Code::Gameplay::Units {

void UnitVisualFXHelper::OnCreated() {
    allSpriteComponents.clear();
    for (engine::SpriteRenderer* sprite : GetObject().GetComponentsInChildren<engine::SpriteRenderer>(false))
        allSpriteComponents.emplace_back(sprite);
}

void UnitVisualFXHelper::ShieldVisualUpdate(bool enable) {
    if (engine::SceneObject* shield = shieldVisual.Get()) shield->SetActive(enable);
}

}  // namespace Code::Gameplay::Units
