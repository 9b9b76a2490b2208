#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/data/collections/TalentCollection.h"
#include "src/data/enums/TalentTreeNodeType.h"
#include "src/data/instances/TalentInstance.h"
#include "src/data/stats/ITalentValueSource.h"
#include "src/progression/TalentTreeRecords.h"

namespace Code::Managers {

class CurrencyManager;

// The talent tree: talents in rows, each raised level by level with talent tokens once every
// parent talent is at its maximum, the summed bonus of each talent kind for the army, the node
// and line records the talents page draws, and the levels saved and flushed as one text under
// "TalentLevels" ("id:level" pairs joined by "|", raised talents only).
class TalentManager : public BaseManager, public Code::Data::GameplayData::ITalentValueSource {
public:
    using TalentInstance = Code::Data::GameplayData::TalentInstance;
    using TalentTreeNodeType = Code::Data::GameplayData::TalentTreeNodeType;

    static constexpr const char* SaveKey = "TalentLevels";

    void SetDependencies(CurrencyManager* currencyManager) { currencyManager_ = currencyManager; }

    // Loads the tree and the saved levels; throws std::runtime_error without the talent data.
    void Init() override;
    void OnDestroy() override { SaveData(); }

    float GetTalentValue(TalentTreeNodeType type) const override;
    // Lives as long as the manager; nullptr for an unknown id.
    const TalentInstance* GetTalent(int32_t talentId) const;
    bool CanIncreaseLevel(int32_t talentId) const;
    // The price is at most the talent tokens held, compared as real numbers.
    bool IsAffordable(int32_t talentId) const;
    // The first reason the talent cannot be bought now, else none.
    std::optional<std::string> GetIncreaseLevelBlockReason(int32_t talentId) const;
    // Buys one level: only when it can be raised and the tokens cover its price, of which the
    // whole part is spent. False, with nothing spent or changed, otherwise.
    bool IncreaseLevel(int32_t talentId);
    int32_t GetHighestUpgradeableTalentId() const;
    bool IsTalentsUpgradeable() const;
    std::optional<Code::UI::TalentTreeNodeData> TryBuildNodeData(int32_t talentId) const;
    Code::UI::TalentStateData BuildTalentStateData() const;

    // The text the levels are saved as.
    std::string BuildSaveText() const;
    void SaveData() const;

    Code::Data::GameplayData::TalentCollection talentCollection;
    engine::OrderedMap<int32_t, TalentInstance> talentsById;
    // Row index to the ids of its talents, rows in order of first occurrence, each by position.
    engine::OrderedMap<int32_t, std::vector<int32_t>> talentsByRowIndex;
    std::vector<Code::UI::TalentConnectionDefinition> connections;
    std::map<TalentTreeNodeType, float> _talentTotals;
    int32_t maxRowIndex = 0;

private:
    // The saved pairs that read; anything that does not is reported and the text set aside.
    std::map<int32_t, int32_t> ReadSavedLevels();
    void SetLevel(TalentInstance& talent, int32_t level);
    // The talent's index within its row, or -1.
    int32_t IndexInRow(const TalentInstance& talent) const;

    CurrencyManager* currencyManager_ = nullptr;
};

}  // namespace Code::Managers
