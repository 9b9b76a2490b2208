#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "src/progression/TalentTreeRecords.h"
#include "src/screens/GameStateController.h"
#include "src/widgets/NodeConnectionLineUI.h"
#include "src/widgets/TalentSelectionActionData.h"
#include "src/widgets/TalentTreeNodeItemUI.h"

namespace engine {
class Label;
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace engine

namespace Code::Managers {
class TalentManager;
}

namespace Code::StateManagement {

class GameActionButton;

// The view of the talents page. The tree: rows of talent nodes from the bottom of a vertical
// scroll view, a line from each parent to each child, node and line views kept only for the
// rows near the viewport and taken from two pools, and a line that fills when its parent is
// bought to its maximum. The selection panel: the selected talent, its texts, its price, the
// buy button and the token count, with the tutorial step on the buy button.
class TalentsController : public GameStateController<TalentsController> {
public:
    using TalentTreeNodeItemUI = Code::UI::TalentTreeNodeItemUI;
    using NodeConnectionLineUI = Code::UI::NodeConnectionLineUI;
    using TalentTreeNodeData = Code::UI::TalentTreeNodeData;
    using TalentConnectionDefinition = Code::UI::TalentConnectionDefinition;
    using TalentSelectionActionData = Code::UI::TalentSelectionActionData;

    // Tree.
    std::string talentNodeTemplate;
    std::string connectionLineTemplate;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Ref<engine::RectTransform> connectionContainerRectTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    float rowHeight = 120.f;
    float horizontalOffset = 220.f;
    float connectionThickness = 6.f;

    // Selection panel.
    engine::Ref<TalentTreeNodeItemUI> selectedTalent;
    engine::Ref<engine::SceneObject> descriptionTextFirstUpgradePanel;
    engine::Ref<engine::Label> descriptionTextFirstUpgrade;
    engine::Ref<engine::Label> descriptionTextSecondUpgradeBefore;
    engine::Ref<engine::Label> descriptionTextSecondUpgradeAfter;
    engine::Ref<GameActionButton> buyTalentButton;
    engine::Ref<engine::Label> talentTokenAmountText;
    engine::Ref<engine::Label> talentTokenPriceText;
    engine::Ref<engine::RectTransform> upgradeButtonRect;
    engine::Ref<TalentTreeNodeItemUI> selectedTreeNode;
    int32_t selectedTalentId = -1;

    std::map<int32_t, std::vector<TalentTreeNodeData>> talentsByRowIndex;
    std::map<int32_t, std::vector<TalentConnectionDefinition>> connectionsByRowIndex;
    std::map<int32_t, std::vector<engine::Ref<TalentTreeNodeItemUI>>> nodesByRowIndex;
    std::vector<engine::Ref<TalentTreeNodeItemUI>> createdNodes;
    std::vector<engine::Ref<NodeConnectionLineUI>> createdLines;
    std::vector<std::pair<TalentConnectionDefinition, engine::Ref<NodeConnectionLineUI>>> activeLinesByDefinition;
    int32_t maxRowIndex = 0;
    bool isScrollListenerRegistered = false;
    bool isUpgradeAnimationPhase = false;

    void OnCreated() override;
    void OnDestroyed() override;

    // Tree.
    void SetData(const Code::UI::TalentStateData& data);
    void UpdateVisibleRowsAndLines();
    void UpdateVisibleLines();
    void RefreshVisibleNodes(const Code::Managers::TalentManager& talentManager);
    void ScrollToRow(int32_t rowIndex);
    TalentTreeNodeItemUI* TryFindNodeByTalentId(int32_t talentId) const;

    // Selection panel.
    void OnTalentSelected(const TalentSelectionActionData& talentSelectionActionData);
    void RefreshAfterTalentChanged();
    void UpdateTalentTokenCount();
    void CheckTutorial();
    void DisableTutorial();

    // The pools, made at the first rebuild.
    engine::ObjectPool<TalentTreeNodeItemUI>* NodePool() const { return talentNodePool.get(); }
    engine::ObjectPool<NodeConnectionLineUI>* LinePool() const { return connectionLinePool.get(); }
    // The live line of a definition, or nullptr.
    NodeConnectionLineUI* LineOf(const TalentConnectionDefinition& definition) const;
    bool TutorialShown() const { return tutorialShown; }

private:
    void EnsurePoolsInitialized();
    void ClearAllNodesAndLines();
    void ResizeContentForRows(int32_t totalRowCount);
    void SetContentPivotBottom();
    void EnsureLinesContainerIsChildOfContent();
    void RegisterScrollListener();
    void OnScrollValueChanged();
    void CreateRowNodes(int32_t rowIndex);
    void PositionNode(engine::RectTransform& nodeRectTransform, const TalentTreeNodeData& talentData) const;
    engine::Ref<TalentTreeNodeItemUI> GetNodeInstance();
    engine::Ref<NodeConnectionLineUI> GetLineInstance();
    void ReturnNodeToPool(const engine::Ref<TalentTreeNodeItemUI>& nodeInstance);
    void ReturnLineToPool(const engine::Ref<NodeConnectionLineUI>& lineInstance);
    engine::Ref<TalentTreeNodeItemUI> CreateTalentNode();
    engine::Ref<NodeConnectionLineUI> CreateConnectionLine();
    void Reparent(engine::SceneObject& object, engine::RectTransform* parent);

    std::unique_ptr<engine::ObjectPool<TalentTreeNodeItemUI>> talentNodePool;
    std::unique_ptr<engine::ObjectPool<NodeConnectionLineUI>> connectionLinePool;
    bool tutorialShown = false;
};

}  // namespace Code::StateManagement
