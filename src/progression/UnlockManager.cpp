/*
 * Answers whether content is open by comparing designer gates with the campaign progress. Init
 * sorts the rows into one condition table per content type; queries find a condition there and
 * pass it, or nullptr, to FeatureRule or UnitRule, and both treat a missing condition as open.
 * Progress comes from the stage manager at each call and is not cached. The hero slots have a
 * second way to open, a record in the preferences. The text methods read the same tables but do
 * not check whether the gate has already passed.
 */
#include "src/progression/UnlockManager.h"

#include <climits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/data/collections/UnlockableCollection.h"
#include "src/data/enums/HeroType.h"
#include "src/progression/StageManager.h"

namespace Code::Managers {

using Code::Data::GameplayData::UnlockableCollection;
using Code::Data::GameplayData::UnlockableData;

namespace {

bool IsHeroSlotKey(std::string_view key) {
    for (const char* slot : UnlockManager::HeroSlotKeys)
        if (key == slot) return true;
    return false;
}

// Serves tables keyed by enumeration and by text alike. A repeated key throws, so the order of
// rows can never decide which gate counts.
template <class Map, class Key>
void AddCondition(Map& group, const Key& key, const UnlockableData& row) {
    if (group.Contains(key))
        throw std::runtime_error("UnlockManager: a second unlock row for \"" + row.contentValue + "\"");
    group.Set(key, UnlockCondition{row.unlockType, row.unlockValue, row.showUnlockWindow});
}

// Throws on an unknown name because a dropped row would leave its content without a condition, and
// so open.
template <class E>
E MemberOf(const UnlockableData& row) {
    auto value = engine::EnumFromName<E>(row.contentValue);
    if (!value)
        throw std::runtime_error("UnlockManager: \"" + row.contentValue + "\" names no member of its content type");
    return *value;
}

}  // namespace

void UnlockManager::Init() {
    const UnlockableCollection collection = UnlockableCollection::Load();
    for (const UnlockableData& row : collection.Unlockables) {
        switch (row.contentType) {
            case ContentType::ItemType: AddCondition(itemUnlockConditions, MemberOf<ItemType>(row), row); break;
            case ContentType::UnitType: AddCondition(unitUnlockConditions, MemberOf<UnitType>(row), row); break;
            // Feature and buff names are stored as text without a check against an enumeration, so
            // a row takes effect only for queries with exactly the same text.
            case ContentType::FeatureUnlock: AddCondition(metaFeatureUnlockConditions, row.contentValue, row); break;
            case ContentType::DungeonUnlock:
                AddCondition(dungeonUnlockConditions, MemberOf<DungeonType>(row), row);
                break;
            case ContentType::ItemBuff: AddCondition(itemBuffUnlockConditions, row.contentValue, row); break;
            default: break;
        }
    }
}

// Without a stage manager progress is 0: gates with a value above 0 stay shut, and those at 0 are
// open.
int32_t UnlockManager::LastStageID() const { return stageManager_ ? stageManager_->LastFinishedStageID() : 0; }

int32_t UnlockManager::LastWaveID() const { return stageManager_ ? stageManager_->LastFinishedWaveID() : 0; }

// The bound is inclusive: a StageFinished gate of 5 opens when the last finished stage is 5, not
// at 4. Ids are compared by size, so they have to rise with progress. Other unlock types count as
// met.
bool UnlockManager::IsConditionSatisfied(UnlockType type, int32_t value) const {
    switch (type) {
        case UnlockType::WaveFinished: return LastWaveID() >= value;
        case UnlockType::StageFinished: return LastStageID() >= value;
        default: return true;
    }
}

// The debug flag is tested here and not in UnitRule, so it leaves units, heroes and dungeons
// gated.
bool UnlockManager::FeatureRule(const UnlockCondition* condition) const {
    if (isAllSkillsUnlocked_debug || !condition) return true;
    return IsConditionSatisfied(condition->unlockType, condition->unlockValue);
}

// Differs from FeatureRule for types other than WaveFinished: each is compared with the last
// stage, where IsConditionSatisfied would accept an unlisted type outright.
bool UnlockManager::UnitRule(const UnlockCondition* condition) const {
    if (!condition) return true;
    if (condition->unlockType == UnlockType::WaveFinished) return LastWaveID() >= condition->unlockValue;
    return LastStageID() >= condition->unlockValue;
}

bool UnlockManager::IsFeatureAvailable(std::string_view key) const {
    if (FeatureRule(metaFeatureUnlockConditions.Find(std::string(key)))) return true;
    // Restricted to hero slots because UnlockContent also stores acknowledged announcements under
    // content keys; without the test, such an acknowledgement would open the feature itself.
    return IsHeroSlotKey(key) && IsContentUnlocked(key);
}

bool UnlockManager::IsMetaFeatureUnlocked(MetaFeatureType type) const {
    // The member name is the table key, so a gate applies only if its row spells the name the same
    // way.
    return IsFeatureAvailable(engine::EnumToName(type));
}

bool UnlockManager::IsItemUnlocked(ItemType type) const { return FeatureRule(itemUnlockConditions.Find(type)); }

bool UnlockManager::IsBuffUnlocked(std::string_view buffType) const {
    return FeatureRule(itemBuffUnlockConditions.Find(std::string(buffType)));
}

bool UnlockManager::IsUnitUnlocked(std::string_view unitTypeString) const {
    auto type = engine::EnumFromText<UnitType>(unitTypeString);
    // Text that names no unit type, and None itself, counts as open before any condition is looked
    // up.
    if (!type || *type == UnitType::None) return true;
    return UnitRule(unitUnlockConditions.Find(*type));
}

bool UnlockManager::IsHeroUnlocked(std::string_view unitTypeString) const { return IsUnitUnlocked(unitTypeString); }

bool UnlockManager::IsDungeonUnlocked(std::string_view dungeonTypeString) const {
    auto type = engine::EnumFromText<DungeonType>(dungeonTypeString);
    if (!type || *type == DungeonType::None) return true;
    return UnitRule(dungeonUnlockConditions.Find(*type));
}

// Looks only at units that have a condition. With no row besides the Archer's the answer is false,
// although a unit without a condition is itself open.
bool UnlockManager::IsSpecialUnitUnlocked() const {
    for (const auto& [type, condition] : unitUnlockConditions) {
        if (type == UnitType::Archer) continue;
        if (UnitRule(&condition)) return true;
    }
    return false;
}

bool UnlockManager::CanHeroesTakeCards() const {
    if (!IsMetaFeatureUnlocked(MetaFeatureType::Heroes)) return false;
    // Hero names are looked up as unit types, so a hero without a unit condition is enough for a
    // true answer.
    for (const auto& hero : engine::EnumNames<Code::Data::GameplayData::HeroType>::entries)
        if (IsHeroUnlocked(hero.name)) return true;
    return false;
}

// Falls back to "Locked" for a missing condition, one that is not StageFinished, no stage manager
// or an unknown stage id.
std::string UnlockManager::StageText(const UnlockCondition* condition, std::string_view beat) const {
    if (condition && condition->unlockType == UnlockType::StageFinished && stageManager_) {
        if (auto stage = stageManager_->GetStageInstance(condition->unlockValue))
            return std::string(beat) + stage->name;
    }
    return "Locked";
}

// Returns an empty text, not "Locked", when there is nothing to tell: another state, no condition,
// or one that is not tied to a stage.
std::string UnlockManager::GetUnlockConditionText(Code::StateManagement::GameStateType state) const {
    const char* feature = nullptr;
    switch (static_cast<int32_t>(state)) {
        case 60: feature = "Talents"; break;
        case 40: feature = "Dungeons"; break;
        case 30: feature = "Heroes"; break;
        default: return "";
    }
    const UnlockCondition* condition = metaFeatureUnlockConditions.Find(feature);
    if (!condition || condition->unlockType != UnlockType::StageFinished) return "";
    const std::string text = StageText(condition, "Beat\n");
    // Recognises the fallback of StageText by its wording, so the two literals must change
    // together.
    return text == "Locked" ? "" : text;
}

std::string UnlockManager::GetUnitUnlockText(UnitType specialUnit) const {
    const UnlockCondition* condition = unitUnlockConditions.Find(specialUnit);
    if (condition && condition->unlockType == UnlockType::WaveFinished && stageManager_) {
        // The gate holds a wave id, while the player is shown positions: a wave with progress 3 in
        // a stage with progress 2 reads "Clear Wave 3 of Stage 2".
        auto wave = stageManager_->GetWaveInstance(condition->unlockValue);
        auto stage = wave ? stageManager_->GetStageInstance(wave->stage) : nullptr;
        if (wave && stage)
            return "Clear Wave " + std::to_string(wave->progress) + " of Stage " + std::to_string(stage->progress);
        return "Locked";
    }
    return StageText(condition, "Beat\n");
}

std::string UnlockManager::GetItemUnlockText(ItemType type) const {
    return StageText(itemUnlockConditions.Find(type), "Beat\n");
}

std::string UnlockManager::GetMetaFeatureUnlockText(std::string_view metaFeatureType) const {
    return StageText(metaFeatureUnlockConditions.Find(std::string(metaFeatureType)), "Beat\n");
}

std::string UnlockManager::GetDungeonUnlockText(std::string_view dungeonTypeString) const {
    auto type = engine::EnumFromText<DungeonType>(dungeonTypeString);
    // An unknown dungeon name gives "Locked" here, though IsDungeonUnlocked calls it open. The
    // text stays on one line, with a space where the others break.
    return StageText(type ? dungeonUnlockConditions.Find(*type) : nullptr, "Beat ");
}

// Open slots need not be adjacent: with only the first and third open the result is 2, so it is no
// index of the last open slot.
int32_t UnlockManager::GetUnlockSlotCount() const {
    int32_t count = 0;
    for (const char* slot : HeroSlotKeys)
        if (IsFeatureAvailable(slot)) ++count;
    return count;
}

void UnlockManager::RecordHeroSlotUnlock(std::string_view slotKey) {
    // Other keys are ignored, so this call cannot mark an announcement as acknowledged.
    if (IsHeroSlotKey(slotKey)) UnlockContent(slotKey);
}

void UnlockManager::Debug_UnlockAll() {
    isAllSkillsUnlocked_debug = true;
    for (const char* slot : HeroSlotKeys) RecordHeroSlotUnlock(slot);
}

// The number alone does not tell whether it is a stage id or a wave id; that depends on the
// condition's unlockType.
int32_t UnlockManager::GetUnlockValue(UnitType type) const {
    const UnlockCondition* condition = unitUnlockConditions.Find(type);
    return condition ? condition->unlockValue : 0;
}

// With stage 4 finished and gates at 3, 6, 6 and 9, the nearest is 6: both items at 6 give true,
// those at 3 and 9 false. An item whose gate has passed can never match, since only values above
// the last stage are candidates.
bool UnlockManager::IsNextUnlocking(ItemType type) const {
    const UnlockCondition* own = itemUnlockConditions.Find(type);
    if (!own || own->unlockType != UnlockType::StageFinished) return false;
    const int32_t last = LastStageID();
    int32_t next = INT32_MAX;
    // Tells "no gate ahead" apart from a gate whose value happens to be INT32_MAX.
    bool found = false;
    for (const auto& [item, condition] : itemUnlockConditions) {
        if (condition.unlockType != UnlockType::StageFinished || condition.unlockValue <= last) continue;
        if (condition.unlockValue < next) next = condition.unlockValue;
        found = true;
    }
    return found && own->unlockValue == next;
}

// Reports the designer's flag alone, whether or not the gate has passed or the announcement was
// acknowledged. Unknown keys, content without a condition and item buffs give false.
bool UnlockManager::ShowUnlockWindow(std::string_view contentKey, ContentType contentType) const {
    const UnlockCondition* condition = nullptr;
    switch (contentType) {
        case ContentType::ItemType:
            if (auto type = engine::EnumFromText<ItemType>(contentKey)) condition = itemUnlockConditions.Find(*type);
            break;
        case ContentType::UnitType:
            if (auto type = engine::EnumFromText<UnitType>(contentKey)) condition = unitUnlockConditions.Find(*type);
            break;
        case ContentType::FeatureUnlock: condition = metaFeatureUnlockConditions.Find(std::string(contentKey)); break;
        case ContentType::DungeonUnlock:
            if (auto type = engine::EnumFromText<DungeonType>(contentKey))
                condition = dungeonUnlockConditions.Find(*type);
            break;
        default: break;
    }
    return condition && condition->showUnlockWindow;
}

bool UnlockManager::IsContentUnlocked(std::string_view contentKey) const {
    const engine::Prefs& prefs = engine::Prefs::Current();
    // A missing key and any value other than 1 both mean not unlocked.
    return prefs.HasKey(contentKey) && prefs.GetInt(contentKey, 0) == 1;
}

void UnlockManager::UnlockContent(std::string_view contentKey) { engine::Prefs::Current().SetInt(contentKey, 1); }

}  // namespace Code::Managers
