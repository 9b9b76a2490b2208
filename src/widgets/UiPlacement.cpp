#include "src/widgets/UiPlacement.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

void UiPlacement::SetWorldPosition(engine::RectTransform& rect, engine::Vector3 world) {
    rect.SyncTransform();
    engine::Transform& transform = rect.GetTransform();
    const engine::Transform* parent = transform.GetParent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const engine::Vector3 now = transform.GetLocalPosition();
    const engine::Vector2 delta{local.x - now.x, local.y - now.y};
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + delta);
}

}  // namespace Code::UI
