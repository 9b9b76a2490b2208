/*
 * Fills a parent object with reward cells made from a named template. Add only appends, so a
 * refill needs Clear first.
 */
#include "src/screens/windows/RewardCells.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "src/widgets/items/RewardItemUI.h"

namespace Code::StateManagement {

void RewardCells::Clear(engine::SceneObject* parent) {
    if (!parent) return;
    // The children are gathered before any is destroyed: removing index 0 inside the index loop
    // would move the next child to 0, and the loop would step past it.
    std::vector<engine::SceneObject*> cells;
    engine::Transform& transform = parent->GetTransform();
    for (size_t i = 0; i < transform.GetChildCount(); ++i) cells.push_back(&transform.GetChild(i).GetObject());
    for (engine::SceneObject* cell : cells) engine::DestroyImmediate(cell);
}

Code::UI::RewardItemUI* RewardCells::Add(const std::string& templatePath, engine::SceneObject* parent,
                                         const Code::UI::Items::RewardData& data) {
    if (!parent || !engine::Templates::Has(templatePath)) return nullptr;
    engine::SceneObject* cell = engine::Templates::Instantiate(templatePath, parent);
    // Null also comes back when the made cell has no RewardItemUI, so check the result before use.
    auto* view = cell ? cell->GetComponent<Code::UI::RewardItemUI>() : nullptr;
    if (view) view->SetData(data);
    return view;
}

}  // namespace Code::StateManagement
