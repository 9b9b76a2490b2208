/*
 * Copies one row of altar art onto the two images, leaving them alone if the row is missing.
 */
#include "src/widgets/AltarVisualsController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "src/data/records/AltarVisualData.h"

void AltarVisualsController::SetVisuals(const Code::Data::GameplayData::AltarVisualData* visualData) {
    if (!visualData) return;
    if (engine::Image* base = altarBaseImg.Get()) {
        base->GetObject().SetActive(visualData->altarBaseActive);
        // Depends on the SetActive before it; under an inactive parent the sprite is emptied too.
        base->sprite = base->GetObject().IsActiveInHierarchy() ? visualData->altarBaseSprite : std::string();
    }
    if (engine::Image* altar = altarImg.Get()) altar->sprite = visualData->altarSprite;
}
