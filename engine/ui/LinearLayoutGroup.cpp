/*
 * Measures and arranges children in a row or a column, using one routine for both directions. Each
 * axis is either the one the children follow, where sizes and spacing add up, or the cross axis,
 * where children are handled independently. Arrange settles x before y, and sizes come from
 * LayoutRebuilder or from the children's current rectangles, depending on the control flags.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float LinearLayoutGroup::Total(int axis, bool preferred) {
    // True for x in a row and for y in a column.
    bool along = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    std::vector<RectTransform*> children = LayoutChildren();
    float total = 0.f;
    for (RectTransform* c : children) {
        LayoutSizes s = LayoutRebuilder::SizesOf(*c);
        // Children whose size is not controlled count with their present size, for the minimum as
        // well as the preferred total.
        float size = control ? At(preferred ? s.preferred : s.min, axis) : At(c->GetSize(), axis);
        if (along) total += size;
        else total = std::max(total, size);
    }
    // Three children of 50 with spacing 10 and padding 20 total 190 along the axis; across it, the
    // largest child plus padding counts.
    if (along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + pad;
}

Vector2 LinearLayoutGroup::PreferredSize() { return {Total(0, true), Total(1, true)}; }

Vector2 LinearLayoutGroup::MinSize() { return {Total(0, false), Total(1, false)}; }

void LinearLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    // Also keeps children.size() - 1 below from wrapping round.
    if (children.empty()) return;
    Vector2 size = GetRectTransform().GetSize();
    Vector2 share = AlignmentShares(childAlignment);
    for (int axis = 0; axis < 2; ++axis) {
        bool along = (axis == 1) == vertical_;
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        float padStart = axis == 0 ? padding.left : padding.top;
        float padTotal = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
        float inner = At(size, axis) - padTotal;
        // Along y, position counts downward from the top, so the alignment share flips.
        float alignShare = axis == 0 ? share.x : 1.f - share.y;

        // Read again for each axis: a wrapping label's preferred height depends on the width just
        // given to it in the x pass.
        std::vector<LayoutSizes> sizes;
        for (RectTransform* c : children) sizes.push_back(LayoutRebuilder::SizesOf(*c));
        if (!along) {
            for (size_t i = 0; i < children.size(); ++i) {
                float childSize = At(children[i]->GetSize(), axis);
                if (control) {
                    float flexible = std::max(At(sizes[i].flexible, axis), expand ? 1.f : 0.f);
                    childSize = std::clamp(inner, At(sizes[i].min, axis), flexible > 0.f ? inner : At(sizes[i].preferred, axis));
                    childSize = std::max(childSize, At(sizes[i].min, axis));
                } else if (expand) {
                    childSize = inner;
                }
                // With 200 inside, a child of 100, padding 10 and a centred share, the offset is
                // 10 + 100 * 0.5 = 60.
                float offset = padStart + (inner - childSize) * alignShare;
                PlaceChild(*children[i], axis, offset, childSize);
            }
            continue;
        }
        std::vector<float> childSizes;
        float used = spacing * static_cast<float>(children.size() - 1);
        float flexTotal = 0.f;
        for (size_t i = 0; i < children.size(); ++i) {
            float s = control ? At(sizes[i].preferred, axis) : At(children[i]->GetSize(), axis);
            childSizes.push_back(s);
            used += s;
            // Forced expansion gives a child a weight of at least 1, while a larger flexible value
            // of its own still counts.
            float flexible = std::max(At(sizes[i].flexible, axis), expand ? 1.f : 0.f);
            flexTotal += flexible;
        }
        // Negative when the children need more than there is. No branch below applies then, and
        // they are placed from the start edge at the sizes gathered above.
        float free = inner - used;
        float pos = padStart;
        if (free > 0.f && control && flexTotal > 0.f) {
            for (size_t i = 0; i < children.size(); ++i) {
                float flexible = std::max(At(sizes[i].flexible, axis), expand ? 1.f : 0.f);
                // Free space is shared by weight: 90 left over with weights 1 and 2 adds 30 and
                // 60.
                childSizes[i] += free * flexible / flexTotal;
            }
        } else if (free > 0.f && !control && expand) {
            // Uncontrolled children keep their size; the free space goes between their slots.
            float slot = free / static_cast<float>(children.size());
            for (size_t i = 0; i < children.size(); ++i) {
                // With 60 free among three children each slot is 20, and a centred child sits 10
                // into its own. The positions are final here, so the common placing loop is
                // skipped.
                PlaceChild(*children[i], axis, pos + slot * alignShare, childSizes[i]);
                pos += childSizes[i] + slot + spacing;
            }
            continue;
        } else if (free > 0.f) {
            // Nobody takes the free space, so the whole block is shifted by the alignment.
            pos += free * alignShare;
        }
        for (size_t i = 0; i < children.size(); ++i) {
            PlaceChild(*children[i], axis, pos, childSizes[i]);
            pos += childSizes[i] + spacing;
        }
    }
}

}  // namespace engine
