#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/core/NotificationType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Code::Core {

// Pooled red-dot badges on interface elements, at most one per element, each tagged with what
// it belongs to. Page badges go back to the pool whenever a page is left and window badges
// whenever a window closes. Elements and badges are known by their object ids, which are never
// reused, so a badge is never shown on an element that took a destroyed one's place.
class NotificationBadgeUIHelper {
public:
    NotificationBadgeUIHelper();
    ~NotificationBadgeUIHelper();
    NotificationBadgeUIHelper(const NotificationBadgeUIHelper&) = delete;
    NotificationBadgeUIHelper& operator=(const NotificationBadgeUIHelper&) = delete;

    // data: the badge's view template path (a text) or nothing; any other value throws
    // std::bad_any_cast. Pooled badges wait under redDotParent.
    void Init(const std::any& data, engine::Transform* redDotParent);
    void Dispose();

    void SetNotification(engine::Transform& parent, NotificationType notificationType);
    // Takes the badge off only when the element has one with that tag.
    void ReturnToPool(engine::Transform& parent, NotificationType notificationType);
    // A badge under the element, from the pool or newly made.
    engine::SceneObject* GetRedDot(engine::Transform& parent);

    void ClearNotificationsOnStateExit();
    void ClearNotificationOnWindowChange();

    // The badge on an element, or nullptr.
    engine::SceneObject* BadgeOf(const engine::Transform& parent) const;
    size_t PoolSize() const { return redDotPool.size(); }
    size_t InUse() const { return redDotByParent.size(); }

private:
    struct InUseBadge {
        engine::Ref<engine::Transform> parent;
        engine::Ref<engine::SceneObject> badge;
    };
    using BadgeSet = std::map<uint64_t, engine::Ref<engine::SceneObject>>;

    BadgeSet* SetOf(NotificationType type);
    void ReturnSetToPool(BadgeSet& redDotSet);
    void Park(engine::SceneObject& badge);

    std::string redDotTemplate;
    engine::Ref<engine::Transform> redDotParent;
    std::vector<engine::Ref<engine::SceneObject>> redDotPool;
    // Keyed by element id.
    std::map<uint64_t, InUseBadge> redDotByParent;
    // Badge id to element id.
    std::map<uint64_t, uint64_t> parentByRedDot;
    std::map<uint64_t, NotificationType> typeByParent;
    BadgeSet createdStateRedDots;
    BadgeSet createdWindowRedDots;
    uint64_t stateExitSubscription_ = 0;
    uint64_t windowExitSubscription_ = 0;
};

}  // namespace Code::Core
