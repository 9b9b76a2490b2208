/*
 * Shows red-dot badges on interface elements and recycles them through a pool. SetNotification
 * takes a badge from GetRedDot and records it under the element's id, under its own id and, for
 * page and window tags, in that tag's set. ReturnToPool undoes this for one element, while the
 * page and window exit notifications that Init subscribes to empty a whole set through
 * ReturnSetToPool. Both ways end in Park, which hides a live badge for reuse. Init has to supply a
 * template before the first badge is made.
 */
#include "src/core/NotificationBadgeUIHelper.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "src/core/PageNotifications.h"

namespace Code::Core {

NotificationBadgeUIHelper::NotificationBadgeUIHelper() = default;

// The callbacks capture this, so they must be unsubscribed before the object goes.
NotificationBadgeUIHelper::~NotificationBadgeUIHelper() { Dispose(); }

void NotificationBadgeUIHelper::Init(const std::any& data, engine::Transform* parent) {
    // The cast runs before any member changes, so data of a wrong type throws and leaves the
    // helper as it was. The type must match exactly: a std::any holding a const char* throws too.
    redDotTemplate = data.has_value() ? std::any_cast<std::string>(data) : std::string();
    redDotParent = engine::Ref<engine::Transform>(parent);
    // Ends the subscriptions of an earlier Init; their ids would otherwise be overwritten and the
    // callbacks could no longer be removed.
    Dispose();
    stateExitSubscription_ = PageNotifications::OnPageExit.Subscribe([this] { ClearNotificationsOnStateExit(); });
    windowExitSubscription_ = PageNotifications::OnWindowExit.Subscribe([this] { ClearNotificationOnWindowChange(); });
}

void NotificationBadgeUIHelper::Dispose() {
    // Subscribe hands out ids from 1, so 0 stands for no subscription and a repeated Dispose does
    // nothing.
    if (stateExitSubscription_) PageNotifications::OnPageExit.Unsubscribe(stateExitSubscription_);
    if (windowExitSubscription_) PageNotifications::OnWindowExit.Unsubscribe(windowExitSubscription_);
    stateExitSubscription_ = windowExitSubscription_ = 0;
}

NotificationBadgeUIHelper::BadgeSet* NotificationBadgeUIHelper::SetOf(NotificationType type) {
    if (type == NotificationType::StateNotification) return &createdStateRedDots;
    if (type == NotificationType::WindowNotification) return &createdWindowRedDots;
    // Untagged badges belong to no set, so neither exit clears them; callers test for null.
    return nullptr;
}

engine::SceneObject* NotificationBadgeUIHelper::BadgeOf(const engine::Transform& parent) const {
    auto it = redDotByParent.find(parent.GetInstanceID());
    return it == redDotByParent.end() ? nullptr : it->second.badge.Get();
}

void NotificationBadgeUIHelper::SetNotification(engine::Transform& parent, NotificationType type) {
    uint64_t key = parent.GetInstanceID();
    auto it = redDotByParent.find(key);
    if (it != redDotByParent.end() && !it->second.badge) {
        // The badge went with a destroyed subtree; the element gets a fresh one.
        if (BadgeSet* old = SetOf(typeByParent[key])) std::erase_if(*old, [](const auto& e) { return !e.second; });
        typeByParent.erase(key);
        redDotByParent.erase(it);
        it = redDotByParent.end();
    }
    if (it != redDotByParent.end()) {
        engine::SceneObject* badge = it->second.badge.Get();
        uint64_t badgeId = badge->GetInstanceID();
        NotificationType old = typeByParent[key];
        if (old != type) {
            // Changing the tag moves the badge to the other set: one going from window to page
            // outlives the window's exit and leaves with the page.
            if (BadgeSet* s = SetOf(old)) s->erase(badgeId);
            if (BadgeSet* s = SetOf(type)) (*s)[badgeId] = engine::Ref<engine::SceneObject>(badge);
            typeByParent[key] = type;
        }
        if (badge->GetTransform().GetParent() != &parent) badge->GetTransform().SetParent(&parent, false);
        if (!badge->IsActiveSelf()) badge->SetActive(true);
        return;
    }
    engine::SceneObject* badge = GetRedDot(parent);
    // A pooled badge arrives inactive from Park.
    badge->SetActive(true);
    uint64_t badgeId = badge->GetInstanceID();
    redDotByParent[key] = InUseBadge{engine::Ref<engine::Transform>(&parent), engine::Ref<engine::SceneObject>(badge)};
    parentByRedDot[badgeId] = key;
    typeByParent[key] = type;
    if (BadgeSet* s = SetOf(type)) (*s)[badgeId] = engine::Ref<engine::SceneObject>(badge);
}

void NotificationBadgeUIHelper::ReturnToPool(engine::Transform& parent, NotificationType type) {
    uint64_t key = parent.GetInstanceID();
    auto it = redDotByParent.find(key);
    // The lookup comes first because typeByParent[key] would insert an entry for an element
    // without a badge.
    if (it == redDotByParent.end() || typeByParent[key] != type) return;
    engine::SceneObject* badge = it->second.badge.Get();
    redDotByParent.erase(it);
    typeByParent.erase(key);
    if (!badge) return;
    uint64_t badgeId = badge->GetInstanceID();
    if (BadgeSet* s = SetOf(type)) s->erase(badgeId);
    parentByRedDot.erase(badgeId);
    if (!badge->IsDestroying()) Park(*badge);
}

engine::SceneObject* NotificationBadgeUIHelper::GetRedDot(engine::Transform& parent) {
    // Pooled badges may have been destroyed while waiting; their empty references are dropped
    // until a live one turns up.
    while (!redDotPool.empty()) {
        engine::Ref<engine::SceneObject> last = redDotPool.back();
        redDotPool.pop_back();
        if (engine::SceneObject* badge = last.Get()) {
            badge->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
            badge->GetTransform().SetParent(&parent, false);
            return badge;
        }
    }
    if (redDotTemplate.empty()) throw std::invalid_argument("NotificationBadgeUIHelper: no badge template");
    return engine::Templates::Instantiate(redDotTemplate, &parent);
}

void NotificationBadgeUIHelper::Park(engine::SceneObject& badge) {
    badge.SetActive(false);
    badge.GetTransform().SetParent(redDotParent.Get(), false);
    redDotPool.emplace_back(&badge);
}

void NotificationBadgeUIHelper::ReturnSetToPool(BadgeSet& redDotSet) {
    for (auto& [badgeId, ref] : redDotSet) {
        // Goes by ids, since the element may already be destroyed. The set stays filled during the
        // loop, and the caller clears it afterwards.
        auto owner = parentByRedDot.find(badgeId);
        if (owner != parentByRedDot.end()) {
            redDotByParent.erase(owner->second);
            typeByParent.erase(owner->second);
            parentByRedDot.erase(owner);
        }
        // A badge destroyed with its element is skipped.
        if (engine::SceneObject* badge = ref.Get(); badge && !badge->IsDestroying()) Park(*badge);
    }
}

void NotificationBadgeUIHelper::ClearNotificationsOnStateExit() {
    ReturnSetToPool(createdStateRedDots);
    createdStateRedDots.clear();
}

void NotificationBadgeUIHelper::ClearNotificationOnWindowChange() {
    ReturnSetToPool(createdWindowRedDots);
    createdWindowRedDots.clear();
}

}  // namespace Code::Core
