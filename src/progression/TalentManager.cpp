/*
 * Builds the talent tree from its table, restores the saved levels onto it and derives from it the
 * sorted rows, the connecting lines and a running bonus total per talent kind. A purchase goes
 * through IncreaseLevel, which checks parents and tokens, spends, raises the level and saves.
 * Level changes pass through the manager's SetLevel so that _talentTotals stays in step with the
 * talents. Init has to run before the queries mean anything, and buying also needs the currency
 * manager from SetDependencies.
 */
#include "src/progression/TalentManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SoundManager.h"

namespace Code::Managers {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::TalentCollection;
using Code::Data::GameplayData::TalentTreeNodePosition;
using Code::UI::TalentConnectionDefinition;
using Code::UI::TalentStateData;
using Code::UI::TalentTreeNodeData;

namespace {

// Succeeds only if the whole text is one number that fits: "12" and "-3" pass, while "12a", "+3",
// " 3" and an overflowing number fail. On failure value may still have changed, as "12a" leaves 12
// in it, so callers must go by the result.
bool ParseWhole(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && rest == end;
}

// Left, centre and right; any other column sorts with the centre.
int HorizontalOrder(TalentTreeNodePosition position) {
    switch (position) {
        case TalentTreeNodePosition::Left: return 0;
        case TalentTreeNodePosition::Right: return 2;
        default: return 1;
    }
}

// The whole tokens a level costs.
int32_t WholePrice(float price) { return static_cast<int32_t>(std::max(std::trunc(price), 0.f)); }

}  // namespace

void TalentManager::Init() {
    if (!engine::DataAssets::Exists(TalentCollection::Path))
        throw std::runtime_error(std::string("TalentCollection not found at Resources path: ") + TalentCollection::Path);
    talentCollection = TalentCollection::Load();

    talentsById.clear();
    talentsByRowIndex.clear();
    _talentTotals.clear();
    maxRowIndex = 0;
    for (const auto& entry : engine::EnumNames<TalentTreeNodeType>::entries) _talentTotals[entry.value] = 0.f;

    // The rows first, so that the saved levels can be checked against them.
    for (const auto& row : talentCollection.talentSourceData) {
        // The first row with an id wins, and a skipped repeat does not count towards maxRowIndex
        // either.
        if (talentsById.Contains(row.ID)) continue;
        talentsById.Set(row.ID, TalentInstance(row, 0));
        maxRowIndex = std::max(maxRowIndex, row.RowIndex);
    }
    for (const auto& [id, level] : ReadSavedLevels())
        if (TalentInstance* talent = talentsById.Find(id)) SetLevel(*talent, level);

    for (const auto& [id, talent] : talentsById) talentsByRowIndex[talent.RowIndex].push_back(id);
    // The stable sort keeps talents of equal position in table order. It has to be done before the
    // connections are built, since IndexInRow reads the sorted rows.
    for (auto& [row, ids] : talentsByRowIndex)
        std::stable_sort(ids.begin(), ids.end(), [this](int32_t a, int32_t b) {
            return HorizontalOrder(talentsById.Find(a)->Position) < HorizontalOrder(talentsById.Find(b)->Position);
        });

    connections.clear();
    for (const auto& [id, talent] : talentsById) {
        if (talent.ParentTalentIds.empty()) continue;
        const int32_t toIndex = IndexInRow(talent);
        if (toIndex < 0) continue;
        // Ids of 0 or less stand for no parent. A line runs from parent to child: a parent first
        // in row 0 and a child second in row 1 give (0, 0, 1, 1). A parent absent from the tree
        // gets no line, though it still blocks the purchase in CanIncreaseLevel.
        for (int32_t parentId : talent.ParentTalentIds) {
            if (parentId <= 0) continue;
            const TalentInstance* parent = talentsById.Find(parentId);
            if (!parent) continue;
            const int32_t fromIndex = IndexInRow(*parent);
            if (fromIndex < 0) continue;
            connections.emplace_back(parent->RowIndex, fromIndex, talent.RowIndex, toIndex);
        }
    }
}

std::map<int32_t, int32_t> TalentManager::ReadSavedLevels() {
    std::map<int32_t, int32_t> levels;
    engine::Prefs& prefs = engine::Prefs::Current();
    const std::string text = prefs.GetString(SaveKey, "");
    if (text.empty()) return levels;
    std::vector<std::string> faults;
    size_t start = 0;
    // For "3:2|7:1", seven characters long, the pieces start at 0 and 4; the second finds no bar,
    // so bar is clipped to 7 and start becomes 8, which ends the loop. A trailing bar only yields
    // an empty piece, which is skipped.
    while (start <= text.size()) {
        const size_t bar = std::min(text.find('|', start), text.size());
        const std::string_view piece(text.data() + start, bar - start);
        start = bar + 1;
        if (piece.empty()) continue;
        const size_t colon = piece.find(':');
        int32_t id = 0;
        int32_t level = 0;
        if (colon == std::string_view::npos || piece.find(':', colon + 1) != std::string_view::npos ||
            !ParseWhole(piece.substr(0, colon), id) || !ParseWhole(piece.substr(colon + 1), level)) {
            faults.push_back("\"" + std::string(piece) + "\" is no id:level pair");
            continue;
        }
        if (levels.contains(id)) {
            faults.push_back("talent " + std::to_string(id) + " is given twice");
            continue;
        }
        // Needs talentsById filled already, which is why Init adds the rows before reading the
        // levels.
        const TalentInstance* talent = talentsById.Find(id);
        if (!talent) {
            faults.push_back("no talent has the id " + std::to_string(id));
            continue;
        }
        // Unlike the faults above, this one does not drop the pair: the level is reported and
        // still passed on to the talent through SetLevel.
        if (level < 0 || level > talent->MaxLevel) {
            faults.push_back("talent " + std::to_string(id) + " has level " + std::to_string(level) + " outside 0.." +
                             std::to_string(talent->MaxLevel));
        }
        levels[id] = level;
    }
    if (!faults.empty()) {
        std::string reasons;
        for (const std::string& fault : faults) reasons += (reasons.empty() ? "" : "; ") + fault;
        const std::string aside = std::string(SaveKey) + SavedRecord::UnreadableSuffix;
        // The next SaveData rewrites SaveKey from the talents in the tree alone, so dropped pairs
        // survive only in this copy.
        prefs.SetString(aside, text);
        engine::Log::Error("TalentManager: the saved levels under \"{}\" do not all read ({}); the whole text is kept "
                           "under \"{}\" and the levels that read are used",
                           SaveKey, reasons, aside);
    }
    return levels;
}

void TalentManager::SetLevel(TalentInstance& talent, int32_t level) {
    // Takes out the old share and adds the new one: with a bonus of 0.5, going from level 2 to 3
    // subtracts 1.0 and adds 1.5. The second share reads CurrentLevel back, so the total follows
    // the level the talent really holds rather than the one asked for.
    _talentTotals[talent.Type] -= talent.BonusValue * static_cast<float>(talent.CurrentLevel);
    talent.SetLevel(level);
    _talentTotals[talent.Type] += talent.BonusValue * static_cast<float>(talent.CurrentLevel);
}

int32_t TalentManager::IndexInRow(const TalentInstance& talent) const {
    const std::vector<int32_t>* row = talentsByRowIndex.Find(talent.RowIndex);
    if (!row) return -1;
    auto it = std::find(row->begin(), row->end(), talent.Id);
    return it == row->end() ? -1 : static_cast<int32_t>(it - row->begin());
}

float TalentManager::GetTalentValue(TalentTreeNodeType type) const {
    auto it = _talentTotals.find(type);
    return it == _talentTotals.end() ? 0.f : it->second;
}

const TalentManager::TalentInstance* TalentManager::GetTalent(int32_t talentId) const {
    return talentsById.Find(talentId);
}

// Looks at levels and parents only; tokens are left to IsAffordable, so a talent can be raisable
// yet too dear.
bool TalentManager::CanIncreaseLevel(int32_t talentId) const {
    const TalentInstance* talent = GetTalent(talentId);
    if (!talent || talent->CurrentLevel >= talent->MaxLevel) return false;
    for (int32_t parentId : talent->ParentTalentIds) {
        if (parentId <= 0) continue;
        const TalentInstance* parent = GetTalent(parentId);
        if (!parent || parent->CurrentLevel < parent->MaxLevel) return false;
    }
    return true;
}

bool TalentManager::IsAffordable(int32_t talentId) const {
    const TalentInstance* talent = GetTalent(talentId);
    if (!talent || !currencyManager_) return false;
    // A float holds whole numbers exactly only up to 16777216; a double holds any 32-bit count
    // exactly, so large token counts are not rounded.
    return static_cast<double>(talent->Price) <=
           static_cast<double>(currencyManager_->GetCurrencyCount(CurrencyType::TalentToken));
}

std::optional<std::string> TalentManager::GetIncreaseLevelBlockReason(int32_t talentId) const {
    const TalentInstance* talent = GetTalent(talentId);
    if (!talent) return "Talent not found.";
    if (talent->CurrentLevel >= talent->MaxLevel) return "Talent is already at maximum level.";
    // Runs as a pass of its own so that a missing parent is reported ahead of an unfinished one,
    // and so that the next loop can use each parent without a null check.
    for (int32_t parentId : talent->ParentTalentIds)
        if (parentId > 0 && !GetTalent(parentId)) return "Required parent talent is missing.";
    for (int32_t parentId : talent->ParentTalentIds) {
        if (parentId <= 0) continue;
        const TalentInstance* parent = GetTalent(parentId);
        if (parent->CurrentLevel < parent->MaxLevel) return "Required parent talent is not fully upgraded.";
    }
    if (!IsAffordable(talentId)) return "Not enough talent tokens!";
    return std::nullopt;
}

bool TalentManager::IncreaseLevel(int32_t talentId) {
    if (!CanIncreaseLevel(talentId) || !IsAffordable(talentId)) return false;
    TalentInstance* talent = talentsById.Find(talentId);
    // IsAffordable compares the full price, but only its whole part is spent: a price of 12.9
    // needs 13 tokens and takes 12. A price of 0.5 needs one token and takes none, so the spending
    // is skipped.
    const int32_t price = WholePrice(talent->Price);
    if (price > 0 && !currencyManager_->SpendCurrency(price, CurrencyType::TalentToken)) return false;
    SoundManager::OnPlaySound.Publish(SoundClipType::UnitUpgrade, std::nullopt);
    // Comes after the spending, so a refused payment leaves level, totals and save untouched.
    SetLevel(*talent, talent->CurrentLevel + 1);
    SaveData();
    return true;
}

int32_t TalentManager::GetHighestUpgradeableTalentId() const {
    int32_t highest = -1;
    // Picks by id alone, whatever the price; -1 remains when nothing can be raised.
    for (const auto& [id, talent] : talentsById)
        if (id > highest && CanIncreaseLevel(id)) highest = id;
    return highest;
}

bool TalentManager::IsTalentsUpgradeable() const {
    const TalentInstance* talent = GetTalent(GetHighestUpgradeableTalentId());
    return talent && currencyManager_ && currencyManager_->HasCurrency(WholePrice(talent->Price), CurrencyType::TalentToken);
}

std::optional<TalentTreeNodeData> TalentManager::TryBuildNodeData(int32_t talentId) const {
    const TalentInstance* talent = GetTalent(talentId);
    if (!talent) return std::nullopt;
    return TalentTreeNodeData(talent->Id, talent->RowIndex, talent->Position, talent->Icon, talent->GetProgress01(),
                              talent->CurrentLevel, talent->MaxLevel);
}

TalentStateData TalentManager::BuildTalentStateData() const {
    TalentStateData data;
    // Nodes come out row by row in the sorted order, the same order the indices in connections
    // count by.
    for (const auto& [row, ids] : talentsByRowIndex)
        for (int32_t id : ids)
            if (auto node = TryBuildNodeData(id)) data.allTalents.push_back(std::move(*node));
    data.maxRowIndex = maxRowIndex;
    // Points into this manager, so the returned data must not be used after the manager is gone.
    data.allConnections = &connections;
    return data;
}

std::string TalentManager::BuildSaveText() const {
    std::string text;
    // Talents at levels 2, 0 and 1 with ids 3, 5 and 7 give "3:2|7:1"; an id left out reads back
    // as level 0, the level Init starts each talent at.
    for (const auto& [id, talent] : talentsById) {
        if (talent.CurrentLevel <= 0) continue;
        if (!text.empty()) text += '|';
        text += std::to_string(id) + ':' + std::to_string(talent.CurrentLevel);
    }
    return text;
}

void TalentManager::SaveData() const {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(SaveKey, BuildSaveText());
    prefs.Flush();
}

}  // namespace Code::Managers
