#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/pool/PoolLog.h"

namespace engine {

// A pool of reusable engine objects (units, projectiles, floating numbers, effects). Objects are
// made on demand by the create callback, lent out by Get and taken back by Release; the pool
// remembers every object it made, so an object released twice, or one it never made, is refused
// and logged instead of being handed out twice. Objects are reached through checked handles:
// one destroyed from outside while pooled is dropped, never handed out.
template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<Object, T>, "pooled objects are engine objects");

public:
    using CreateFunc = std::function<Ref<T>()>;
    using Action = std::function<void(T&)>;

    // defaultCapacity reserves room for that many pooled objects (none is made in advance);
    // beyond maxSize pooled objects a released object is destroyed instead of kept.
    explicit ObjectPool(CreateFunc createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, int defaultCapacity = 10, int maxSize = 10000)
        : create_(std::move(createFunc)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)),
          maxSize_(maxSize > 0 ? maxSize : 1) {
        inactive_.reserve(static_cast<size_t>(defaultCapacity > 0 ? defaultCapacity : 0));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    // A pooled object, or a new one when none is pooled; empty when the create callback gives none.
    Ref<T> Get() {
        Ref<T> item;
        while (!inactive_.empty() && !item) {
            Entry entry = inactive_.back();
            inactive_.pop_back();
            inactiveIds_.erase(entry.id);
            if (entry.ref) {
                item = entry.ref;
            } else {
                madeIds_.erase(entry.id);  // destroyed from outside while pooled
            }
        }
        if (!item) {
            item = create_ ? create_() : Ref<T>();
            if (!item) return {};
            madeIds_.insert(item->GetInstanceID());
        }
        ++countActive_;
        if (onGet_) onGet_(*item);
        return item;
    }

    // Takes an object back. Refused (false, logged) for an empty or destroyed handle, an object this
    // pool did not make, and one that is already pooled.
    bool Release(const Ref<T>& item) {
        T* target = item.Get();
        if (!target) {
            detail::PoolLogRefusal("ObjectPool: refused to release a destroyed or empty object");
            return false;
        }
        uint64_t id = target->GetInstanceID();
        if (!madeIds_.contains(id)) {
            detail::PoolLogRefusal("ObjectPool: refused to release an object that is not from this pool (id " +
                                   std::to_string(id) + ")");
            return false;
        }
        if (inactiveIds_.contains(id)) {
            detail::PoolLogRefusal("ObjectPool: refused to release an object that is already in the pool (id " +
                                   std::to_string(id) + ")");
            return false;
        }
        if (countActive_ > 0) --countActive_;
        if (onRelease_) onRelease_(*target);
        // The release callback may have destroyed it.
        if (!item) {
            madeIds_.erase(id);
            return true;
        }
        if (static_cast<int>(inactive_.size()) < maxSize_) {
            inactive_.push_back({item, id});
            inactiveIds_.insert(id);
        } else {
            madeIds_.erase(id);
            if (onDestroy_) onDestroy_(*target);
        }
        return true;
    }

    // Destroys every pooled object. Objects still lent out stay this pool's: releasing one later
    // pools it again.
    void Clear() {
        std::vector<Entry> pooled;
        pooled.swap(inactive_);
        inactiveIds_.clear();
        for (Entry& entry : pooled) {
            madeIds_.erase(entry.id);
            if (T* target = entry.ref.Get()) {
                if (onDestroy_) onDestroy_(*target);
            }
        }
    }
    void Dispose() { Clear(); }

    // Objects lent out and not yet released.
    int CountActive() const { return countActive_; }
    // Objects waiting in the pool (including any destroyed from outside and not yet noticed).
    int CountInactive() const { return static_cast<int>(inactive_.size()); }
    int CountAll() const { return CountActive() + CountInactive(); }
    int MaxSize() const { return maxSize_; }

private:
    struct Entry {
        Ref<T> ref;
        uint64_t id;
    };

    CreateFunc create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    int maxSize_;
    int countActive_ = 0;
    std::vector<Entry> inactive_;
    std::unordered_set<uint64_t> inactiveIds_;
    std::unordered_set<uint64_t> madeIds_;
};

}  // namespace engine
