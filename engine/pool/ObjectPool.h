#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/pool/PoolLog.h"

namespace engine {

// A pool of reusable engine objects (units, projectiles, floating numbers, effects). Objects are
// made on demand by the create callback, lent out by Get and taken back by Release; the pool
// remembers every object it made, so an object released twice, or one it never made, is refused
// and logged instead of being handed out twice. Objects are reached through checked handles:
// one destroyed from outside while pooled is dropped, never handed out. A pool may cap how many
// objects are out at once (SetLendLimit): the oldest lent object is then recycled first. Lending
// and taking back an object the pool made before allocates nothing.
template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<Object, T>, "pooled objects are engine objects");

public:
    using CreateFunc = std::function<Ref<T>()>;
    using Action = std::function<void(T&)>;
    using Test = std::function<bool(T&)>;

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

    // Caps the objects lent out at once: a Get at the cap first takes back the object lent
    // longest ago that canRecall allows (all when it is empty) through recall, which must give it
    // back (the pool releases it itself when recall did not, or when recall is empty). When
    // nothing lent may be recalled among the oldest kRecallLookAhead still out, Get lends beyond
    // the cap. 0 lends without limit.
    void SetLendLimit(int limit, Test canRecall = {}, Action recall = {}) {
        lendLimit_ = limit > 0 ? limit : 0;
        canRecall_ = std::move(canRecall);
        recall_ = std::move(recall);
        lent_.clear();
        lentHead_ = 0;
        if (lendLimit_ == 0) return;
        lent_.reserve(static_cast<size_t>(lendLimit_) * 2);
        // Objects out already are taken as lent now, in no particular order.
        for (auto& [id, made] : made_)
            if (!made.pooled && made.ref) {
                made.lendSeq = ++lendSeq_;
                lent_.push_back({made.ref, id, made.lendSeq});
            }
    }
    int LendLimit() const { return lendLimit_; }
    // How many lent objects were taken back to respect the cap.
    uint64_t RecalledCount() const { return recalled_; }

    // A pooled object, or a new one when none is pooled; empty when the create callback gives none.
    Ref<T> Get() {
        if (lendLimit_ > 0 && countActive_ >= lendLimit_) RecallOldest();
        Ref<T> item;
        while (!inactive_.empty() && !item) {
            Entry entry = inactive_.back();
            inactive_.pop_back();
            auto it = made_.find(entry.id);
            if (entry.ref) {
                item = entry.ref;
                if (it != made_.end()) it->second.pooled = false;
            } else if (it != made_.end()) {
                made_.erase(it);  // destroyed from outside while pooled
            }
        }
        if (!item) {
            item = create_ ? create_() : Ref<T>();
            if (!item) return {};
            made_[item->GetInstanceID()] = Made{item, false, 0};
        }
        ++countActive_;
        if (lendLimit_ > 0) Track(item);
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
        auto found = made_.find(id);
        if (found == made_.end()) {
            detail::PoolLogRefusal("ObjectPool: refused to release an object that is not from this pool (id " +
                                   std::to_string(id) + ")");
            return false;
        }
        if (found->second.pooled) {
            detail::PoolLogRefusal("ObjectPool: refused to release an object that is already in the pool (id " +
                                   std::to_string(id) + ")");
            return false;
        }
        if (countActive_ > 0) --countActive_;
        if (onRelease_) onRelease_(*target);
        // The release callback may have destroyed it, or changed the table.
        if (!item) {
            made_.erase(id);
            return true;
        }
        if (static_cast<int>(inactive_.size()) < maxSize_) {
            inactive_.push_back({item, id});
            if (auto it = made_.find(id); it != made_.end()) it->second.pooled = true;
        } else {
            made_.erase(id);
            if (onDestroy_) onDestroy_(*target);
        }
        return true;
    }

    // Destroys every pooled object. Objects still lent out stay this pool's: releasing one later
    // pools it again.
    void Clear() {
        std::vector<Entry> pooled;
        pooled.swap(inactive_);
        for (Entry& entry : pooled) {
            made_.erase(entry.id);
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
    // Every object the pool made and has not let go: whether it is pooled, and which lending it
    // is out on (so that an old entry of the lend order is told from the current one).
    struct Made {
        Ref<T> ref;
        bool pooled = false;
        uint64_t lendSeq = 0;
    };
    struct Lent {
        Ref<T> ref;
        uint64_t id;
        uint64_t seq;
    };

    bool StillLent(const Lent& entry) const {
        if (!entry.ref) return false;
        auto it = made_.find(entry.id);
        return it != made_.end() && !it->second.pooled && it->second.lendSeq == entry.seq;
    }

    void Track(const Ref<T>& item) {
        auto it = made_.find(item->GetInstanceID());
        if (it == made_.end()) return;
        it->second.lendSeq = ++lendSeq_;
        // The order list drops what went back before it grows: its room stays the same.
        if (lent_.size() == lent_.capacity()) {
            std::erase_if(lent_, [this](const Lent& e) { return !StillLent(e); });
            lentHead_ = 0;
        }
        lent_.push_back({item, it->first, it->second.lendSeq});
    }

    // Looks at most this many objects still out, oldest first: when as many in a row are kept by
    // their owners, the pool lends beyond its cap rather than walk every kept object on each lend.
    static constexpr int kRecallLookAhead = 32;

    void RecallOldest() {
        int lookedAt = 0;
        for (size_t i = lentHead_; i < lent_.size(); ++i) {
            const Lent entry = lent_[i];
            const bool current = StillLent(entry);
            if (i == lentHead_ && !current) {
                ++lentHead_;
                continue;
            }
            if (!current) continue;
            if (canRecall_ && !canRecall_(*entry.ref)) {
                if (++lookedAt >= kRecallLookAhead) return;
                continue;
            }
            if (i == lentHead_) ++lentHead_;
            ++recalled_;
            if (recall_) recall_(*entry.ref);
            if (StillLent(entry)) Release(entry.ref);
            return;
        }
    }

    CreateFunc create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    int maxSize_;
    int countActive_ = 0;
    std::vector<Entry> inactive_;
    std::unordered_map<uint64_t, Made> made_;
    int lendLimit_ = 0;
    Test canRecall_;
    Action recall_;
    // Lent objects in lend order from lentHead_ (older entries may have gone back already).
    std::vector<Lent> lent_;
    size_t lentHead_ = 0;
    uint64_t lendSeq_ = 0;
    uint64_t recalled_ = 0;
};

}  // namespace engine
