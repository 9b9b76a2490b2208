/*
 * Paints a rarity row from its record in one pass: colours first, then icon and texts, then the
 * choice between the two fills. Both branches of that choice set the same three objects, so a row
 * can be filled again after its level reaches or leaves the maximum.
 */
#include "src/widgets/items/SummonProbabilityItemUI.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Code::UI {

namespace {

void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (auto* i = image.Get()) i->color = color;
}
void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SummonProbabilityItemUI::SetData(const Items::SummonProbabilityItemData& data) {
    Tint(ImgBg, data.colorData.backgroundColor);
    Tint(ImgArrow, data.colorData.backgroundColor);
    for (auto* image : {&ImgPartialFill, &ImgFrame, &ImgArrowBg, &ImgDecoration}) Tint(*image, data.colorData.frameColor);
    // The full-level wash takes the frame colour at its own strength, so it tints the row
    // without hiding its name and chance.
    if (auto* fill = ImgCompleteFill.Get()) {
        // Read before the colour is overwritten: a wash with alpha 0.3 under an opaque frame
        // colour stays at 0.3, also when SetData runs again.
        const float strength = fill->color.a;
        fill->color = data.colorData.frameColor;
        fill->color.a = strength;
    }
    if (auto* icon = ImgAltarIcon.Get()) icon->sprite = data.altarIcon;
    if (auto* name = probabilityNameText.Get()) name->SetText(data.rarityName);
    if (auto* current = currentProbabilityText.Get()) current->SetText(fmt::format("{}%", data.currentProbability));
    // The fills are switched through the objects that own their images; an unset image gives null,
    // which Show skips.
    engine::SceneObject* partial = ImgPartialFill ? &ImgPartialFill->GetObject() : nullptr;
    engine::SceneObject* complete = ImgCompleteFill ? &ImgCompleteFill->GetObject() : nullptr;
    if (!data.isMax) {
        // The chance is already in percent, so 12.5 becomes "12.5%" without scaling.
        if (auto* next = nextProbabilityText.Get()) next->SetText(fmt::format("{}%", data.nextProbability));
        Show(nextProbabilityTextObject.Get(), true);
        Show(partial, true);
        Show(complete, false);
    } else {
        Show(nextProbabilityTextObject.Get(), false);
        Show(partial, false);
        Show(complete, true);
    }
}

}  // namespace Code::UI
