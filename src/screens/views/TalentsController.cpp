/*
 * Builds and drives the talents page. SetData files the tree records by row, sizes the scroll
 * content and asks for the rows near the viewport; each scroll then creates views for rows that
 * come near, returns those that have left to their pools, and settles the lines between the nodes
 * that remain. Lines and searches work from nodesByRowIndex, so they see only the views listed
 * there. Selecting a talent fills the panel and decides what the buy button does, and a changed
 * talent goes through the same selection path after its node is refreshed. The tutorial step waits
 * on that button.
 */
#include "src/screens/views/TalentsController.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/FormatText.h"
#include "src/core/Main.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/instances/TalentInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/TalentManager.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/TutorialStepGate.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::ButtonType;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::TalentTreeNodePosition;

namespace {

constexpr int kPoolCapacity = 32;
constexpr int kPoolMax = 512;
constexpr float kTutorialDelay = 0.1f;
constexpr const char* kTutorialText = "Strengthen your army on\nthe Talent page!";

// Yields null while there is no Main, and the callers test for that: without a manager, new nodes
// keep the data from SetData and show as not raisable.
Code::Managers::TalentManager* Talents() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main ? main->TalentManager() : nullptr;
}

bool SameDefinition(const Code::UI::TalentConnectionDefinition& a, const Code::UI::TalentConnectionDefinition& b) {
    return a == b;
}

engine::RectTransform& NodeRect(Code::UI::TalentTreeNodeItemUI& node) {
    return node.nodeRt ? *node.nodeRt.Get() : engine::RectOf(node.GetObject());
}

// The shortest plain form of a price: 15, 2.5.
std::string PlainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void TalentsController::OnCreated() {
    GameStateController<TalentsController>::OnCreated();
    // The name must match the strings given to Invoke in SetData and to TryAgainLater in
    // CheckTutorial.
    RegisterOperation("CheckTutorial", [this] { CheckTutorial(); });
}

void TalentsController::OnDestroyed() {
    GameStateController<TalentsController>::OnDestroyed();
    // The views go with the scene; the pools only forget them.
    talentNodePool.reset();
    connectionLinePool.reset();
}

// ---------------------------------------------------------------- tree

void TalentsController::SetData(const Code::UI::TalentStateData& data) {
    // The pools come first, since the row update below takes its views from them. On a repeated
    // call the old tree is returned before its records are replaced.
    EnsurePoolsInitialized();
    ClearAllNodesAndLines();
    talentsByRowIndex.clear();
    connectionsByRowIndex.clear();
    nodesByRowIndex.clear();
    activeLinesByDefinition.clear();
    // The order of allTalents is kept inside a row, and connections rely on it, because their
    // index fields count along the row.
    for (const TalentTreeNodeData& node : data.allTalents) talentsByRowIndex[node.rowIndex].push_back(node);
    maxRowIndex = data.maxRowIndex;
    ResizeContentForRows(maxRowIndex + 1);
    // A connection is filed under the lower of its two rows, whichever end that is: one from row 4
    // to row 3 goes under 3. A null allConnections gives a tree without lines.
    if (data.allConnections)
        for (const TalentConnectionDefinition& connection : *data.allConnections)
            connectionsByRowIndex[std::min(connection.fromRowIndex, connection.toRowIndex)].push_back(connection);
    // Row heights are measured up from the content's pivot, so it must sit at the bottom edge
    // before the visible rows are worked out.
    SetContentPivotBottom();
    EnsureLinesContainerIsChildOfContent();
    RegisterScrollListener();
    UpdateVisibleRowsAndLines();
    UpdateTalentTokenCount();
    Invoke("CheckTutorial", kTutorialDelay);
}

// Makes each pool once and keeps it across rebuilds. The callbacks read the parent rectangles when
// they run, so a later change of those fields is followed.
void TalentsController::EnsurePoolsInitialized() {
    if (!talentNodePool) {
        talentNodePool = std::make_unique<engine::ObjectPool<TalentTreeNodeItemUI>>(
            [this] { return CreateTalentNode(); },
            [this](TalentTreeNodeItemUI& node) {
                Reparent(node.GetObject(), contentRectTransform.Get());
                node.GetObject().SetActive(true);
            },
            [this](TalentTreeNodeItemUI& node) {
                node.GetObject().SetActive(false);
                Reparent(node.GetObject(), contentRectTransform.Get());
            },
            [](TalentTreeNodeItemUI& node) {
                if (!node.GetObject().IsDestroying()) engine::Destroy(&node.GetObject());
            }, kPoolCapacity, kPoolMax);
    }
    if (!connectionLinePool) {
        connectionLinePool = std::make_unique<engine::ObjectPool<NodeConnectionLineUI>>(
            [this] { return CreateConnectionLine(); },
            [this](NodeConnectionLineUI& line) {
                Reparent(line.GetObject(), connectionContainerRectTransform.Get());
                line.GetObject().SetActive(true);
            },
            [this](NodeConnectionLineUI& line) {
                line.ResetView();
                line.GetObject().SetActive(false);
                Reparent(line.GetObject(), connectionContainerRectTransform.Get());
            },
            [](NodeConnectionLineUI& line) {
                if (!line.GetObject().IsDestroying()) engine::Destroy(&line.GetObject());
            }, kPoolCapacity, kPoolMax);
    }
}

void TalentsController::Reparent(engine::SceneObject& object, engine::RectTransform* parent) {
    if (parent && object.GetTransform().GetParent() != &parent->GetTransform())
        object.GetTransform().SetParent(&parent->GetTransform(), false);
}

engine::Ref<TalentsController::TalentTreeNodeItemUI> TalentsController::CreateTalentNode() {
    engine::RectTransform* content = contentRectTransform.Get();
    engine::SceneObject* object =
        engine::Templates::Instantiate(talentNodeTemplate, content ? &content->GetTransform() : nullptr);
    auto* node = object ? object->GetComponent<TalentTreeNodeItemUI>() : nullptr;
    if (!node) return {};
    // The hook gives a node's button the TalentSelection action. Only a GameActionButton can carry
    // one, so another kind of button is left without a click.
    node->bindButton = [](engine::Button& button, const TalentSelectionActionData& payload) {
        if (auto* action = dynamic_cast<GameActionButton*>(&button))
            action->RegisterClick(GameAction::TalentSelection, payload, SoundClipType::Btn_Click);
    };
    object->SetActive(false);
    return engine::Ref<TalentTreeNodeItemUI>(node);
}

engine::Ref<TalentsController::NodeConnectionLineUI> TalentsController::CreateConnectionLine() {
    engine::RectTransform* container = connectionContainerRectTransform.Get();
    engine::SceneObject* object =
        engine::Templates::Instantiate(connectionLineTemplate, container ? &container->GetTransform() : nullptr);
    auto* line = object ? object->GetComponent<NodeConnectionLineUI>() : nullptr;
    if (!line) return {};
    object->SetActive(false);
    return engine::Ref<NodeConnectionLineUI>(line);
}

engine::Ref<TalentsController::TalentTreeNodeItemUI> TalentsController::GetNodeInstance() { return talentNodePool->Get(); }

engine::Ref<TalentsController::NodeConnectionLineUI> TalentsController::GetLineInstance() {
    return connectionLinePool->Get();
}

void TalentsController::ReturnNodeToPool(const engine::Ref<TalentTreeNodeItemUI>& nodeInstance) {
    if (nodeInstance && talentNodePool) talentNodePool->Release(nodeInstance);
}

void TalentsController::ReturnLineToPool(const engine::Ref<NodeConnectionLineUI>& lineInstance) {
    if (lineInstance && connectionLinePool) connectionLinePool->Release(lineInstance);
}

// Empties the tree but keeps the pools. createdLines holds the same views as
// activeLinesByDefinition, and nodesByRowIndex those of createdNodes, so these two are only
// cleared: releasing from both would return a view twice.
void TalentsController::ClearAllNodesAndLines() {
    for (const auto& node : createdNodes) ReturnNodeToPool(node);
    createdNodes.clear();
    for (const auto& [definition, line] : activeLinesByDefinition) ReturnLineToPool(line);
    activeLinesByDefinition.clear();
    createdLines.clear();
    nodesByRowIndex.clear();
}

void TalentsController::ResizeContentForRows(int32_t totalRowCount) {
    engine::RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    // A fixed width that holds the left and right columns and the lines between them.
    const float width = 2.f * (horizontalOffset + rowHeight);
    // With the default sizes and ten rows the content is 2 * (220 + 120) = 680 wide and 120 * 10 +
    // 100 = 1300 high.
    content->SetSizeDelta({width, rowHeight * static_cast<float>(totalRowCount) + 100.f});
}

void TalentsController::SetContentPivotBottom() {
    engine::RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    content->SetPivot({0.5f, 0.f});
    content->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    content->SetAnchoredPosition({0.f, 0.f});
}

void TalentsController::EnsureLinesContainerIsChildOfContent() {
    engine::RectTransform* container = connectionContainerRectTransform.Get();
    engine::RectTransform* content = contentRectTransform.Get();
    if (!container || !content) return;
    if (container->GetTransform().GetParent() != &content->GetTransform())
        container->GetTransform().SetParent(&content->GetTransform(), false);
}

// SetData may run many times, and the flag keeps it to a single listener. Without a scroll view
// the flag stays false, so a later SetData tries again.
void TalentsController::RegisterScrollListener() {
    if (isScrollListenerRegistered) return;
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    engine::Ref<TalentsController> self(this);
    scroll->onValueChanged.AddListener([self](engine::Vector2) {
        if (TalentsController* view = self.Get()) view->OnScrollValueChanged();
    });
    isScrollListenerRegistered = true;
}

void TalentsController::OnScrollValueChanged() { UpdateVisibleRowsAndLines(); }

void TalentsController::PositionNode(engine::RectTransform& nodeRectTransform, const TalentTreeNodeData& talentData) const {
    float x = 0.f;
    if (talentData.position == TalentTreeNodePosition::Left) x = -horizontalOffset;
    else if (talentData.position == TalentTreeNodePosition::Right) x = horizontalOffset;
    nodeRectTransform.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    // A pivot of -0.5 lies half a node's height below its bottom edge, which lifts the node above
    // its row line. With rows of 120, a node 80 high in row 2 has its pivot at 240 and covers 280
    // to 360.
    nodeRectTransform.SetPivot({0.5f, -0.5f});
    nodeRectTransform.SetAnchoredPosition({x, rowHeight * static_cast<float>(talentData.rowIndex)});
}

// Compares the rows near the viewport with those that have views, creates what is new, returns
// what has left and then settles the lines. Rows that stay keep their views, so scrolling does not
// rebuild them.
void TalentsController::UpdateVisibleRowsAndLines() {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = contentRectTransform.Get();
    if (!scroll || !content) return;
    engine::RectTransform& viewport = scroll->viewport ? *scroll->viewport.Get() : engine::RectOf(scroll->GetObject());
    const float height = viewport.GetRect().height;
    const float margin = rowHeight * 1.2f;
    std::set<int32_t> visible;
    for (int32_t row = 0; row <= maxRowIndex; ++row) {
        if (!talentsByRowIndex.contains(row)) continue;
        const engine::Vector3 world = content->GetTransform().TransformPoint({0.f, rowHeight * static_cast<float>(row), 0.f});
        const float y = viewport.GetTransform().InverseTransformPoint(world).y;
        // y is measured from the viewport's pivot, which can sit at either edge, so a full height
        // is allowed both ways. With a height of 600 and rows of 120 the margin is 144, and rows
        // strictly between -744 and 744 are kept.
        if (y > -(height + margin) && y < height + margin) {
            visible.insert(row);
            if (!nodesByRowIndex.contains(row)) CreateRowNodes(row);
        }
    }
    // Erasing inside the loop would invalidate its iterator, so the rows are noted first and
    // erased afterwards.
    std::vector<int32_t> hidden;
    for (const auto& [row, nodes] : nodesByRowIndex) {
        if (visible.contains(row)) continue;
        for (const auto& node : nodes) {
            ReturnNodeToPool(node);
            std::erase(createdNodes, node);
        }
        hidden.push_back(row);
    }
    for (int32_t row : hidden) nodesByRowIndex.erase(row);
    UpdateVisibleLines();
}

void TalentsController::CreateRowNodes(int32_t rowIndex) {
    auto row = talentsByRowIndex.find(rowIndex);
    if (row == talentsByRowIndex.end()) return;
    Code::Managers::TalentManager* talents = Talents();
    std::vector<engine::Ref<TalentTreeNodeItemUI>> nodes;
    for (const TalentTreeNodeData& stored : row->second) {
        // The records from SetData may be older than the last upgrade, so the manager is asked for
        // current data; the stored record serves when it gives none.
        std::optional<TalentTreeNodeData> fresh = talents ? talents->TryBuildNodeData(stored.talentId) : std::nullopt;
        const TalentTreeNodeData& data = fresh ? *fresh : stored;
        engine::Ref<TalentTreeNodeItemUI> node = GetNodeInstance();
        if (!node) continue;
        node->SetData(data);
        PositionNode(NodeRect(*node), data);
        node->SetVisuals(talents && talents->CanIncreaseLevel(data.talentId));
        // A selected talent whose row scrolled away may come back in another view, so the mark and
        // selectedTreeNode move to the new one, and the view held before loses its mark.
        if (data.talentId == selectedTalentId) {
            if (TalentTreeNodeItemUI* previous = selectedTreeNode.Get(); previous && previous != node.Get())
                previous->SetSelected(false);
            selectedTreeNode = node;
            node->SetSelected(true);
        }
        createdNodes.push_back(node);
        nodes.push_back(node);
    }
    nodesByRowIndex[rowIndex] = std::move(nodes);
}

TalentsController::NodeConnectionLineUI* TalentsController::LineOf(const TalentConnectionDefinition& definition) const {
    for (const auto& [d, line] : activeLinesByDefinition)
        if (SameDefinition(d, definition)) return line.Get();
    return nullptr;
}

// A line lives only while both of its rows have views. Each pass moves live lines to the current
// node positions, takes new ones for pairs that have just appeared, and returns those whose
// definition is no longer in use.
void TalentsController::UpdateVisibleLines() {
    engine::RectTransform* container = connectionContainerRectTransform.Get();
    std::vector<TalentConnectionDefinition> inUse;
    for (const auto& [lowerRow, definitions] : connectionsByRowIndex) {
        for (const TalentConnectionDefinition& definition : definitions) {
            auto from = nodesByRowIndex.find(definition.fromRowIndex);
            auto to = nodesByRowIndex.find(definition.toRowIndex);
            if (from == nodesByRowIndex.end() || to == nodesByRowIndex.end()) continue;
            inUse.push_back(definition);
            // The indices count along the vectors that CreateRowNodes stored. For a row of three
            // nodes 0 to 2 pass, while -1 and 3 are skipped.
            if (definition.fromIndexInRow < 0 || definition.toIndexInRow < 0 ||
                definition.fromIndexInRow >= static_cast<int32_t>(from->second.size()) ||
                definition.toIndexInRow >= static_cast<int32_t>(to->second.size()))
                continue;
            TalentTreeNodeItemUI* parent = from->second[static_cast<size_t>(definition.fromIndexInRow)].Get();
            TalentTreeNodeItemUI* child = to->second[static_cast<size_t>(definition.toIndexInRow)].Get();
            if (!parent || !child || !container) continue;
            engine::RectTransform& start = NodeRect(*parent);
            engine::RectTransform& end = child->lowerPartRt ? *child->lowerPartRt.Get() : engine::RectOf(child->GetObject());
            NodeConnectionLineUI* line = LineOf(definition);
            const bool existed = line != nullptr;
            if (existed) {
                line->SetEndpoints(start, end, *container);
            } else {
                engine::Ref<NodeConnectionLineUI> fresh = GetLineInstance();
                if (!fresh) continue;
                line = fresh.Get();
                line->SetThickness(connectionThickness);
                line->SetEndpoints(start, end, *container);
                activeLinesByDefinition.emplace_back(definition, fresh);
                createdLines.push_back(fresh);
            }
            // The connection becomes active only at the parent's full level: 4 of 5 stays
            // inactive, 5 of 5 is active.
            const bool shouldBeActive = parent->level == parent->maxLevel;
            // The fill is played just for the upgrade that completes the parent: the line was
            // there before, the parent is the selected talent, and the line is not active yet. A
            // line newly taken for a parent already at its maximum gets its final look at once, so
            // scrolling does not replay the effect.
            if (existed && isUpgradeAnimationPhase && parent->TalentId == selectedTalentId && shouldBeActive &&
                !line->IsCurrentlyActive()) {
                engine::Ref<TalentTreeNodeItemUI> childRef(child);
                engine::Ref<NodeConnectionLineUI> lineRef(line);
                // The views or the manager may have gone by the time the callback runs, so it
                // holds Refs, tests them and looks the manager up anew. shouldBeActive is true
                // here by the condition above.
                line->PlayActivationAnimation(true, [childRef, lineRef, shouldBeActive] {
                    Code::Managers::TalentManager* manager = Talents();
                    if (TalentTreeNodeItemUI* node = childRef.Get()) {
                        node->SetVisuals(manager && manager->CanIncreaseLevel(node->TalentId));
                        node->AnimateNode();
                    }
                    if (NodeConnectionLineUI* l = lineRef.Get()) l->ApplyActiveInactiveVisibility(shouldBeActive);
                });
            } else {
                line->ApplyActiveInactiveVisibility(shouldBeActive);
            }
        }
    }
    // Walk a copy: the map is changed while the unused lines go back.
    const auto lines = activeLinesByDefinition;
    for (const auto& [definition, line] : lines) {
        if (std::any_of(inUse.begin(), inUse.end(), [&](const auto& d) { return SameDefinition(d, definition); })) continue;
        // A line between rows 3 and 4 comes here as soon as either row loses its views. The view
        // and both records of it go together, so LineOf cannot find a line that is back in the
        // pool.
        ReturnLineToPool(line);
        std::erase(createdLines, line);
        std::erase_if(activeLinesByDefinition, [&](const auto& entry) { return SameDefinition(entry.first, definition); });
    }
}

// Touches just the live nodes; a hidden row needs nothing, because CreateRowNodes asks for current
// data when it returns. A node whose data cannot be built keeps what it shows.
void TalentsController::RefreshVisibleNodes(const Code::Managers::TalentManager& talentManager) {
    for (const auto& ref : createdNodes) {
        TalentTreeNodeItemUI* node = ref.Get();
        if (!node) continue;
        if (auto data = talentManager.TryBuildNodeData(node->TalentId)) {
            node->SetData(*data);
            node->SetVisuals(talentManager.CanIncreaseLevel(node->TalentId));
        }
    }
}

void TalentsController::ScrollToRow(int32_t rowIndex) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    if (engine::RectTransform* content = contentRectTransform.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Row 0 is at the bottom, which is position 0, and the highest row is at 1: row 3 of 12 gives
    // 0.25. A row out of range goes to the nearest end, and a tree with one row gives 0 instead of
    // dividing by zero.
    const float position =
        maxRowIndex <= 0 ? 0.f
                         : static_cast<float>(std::clamp(rowIndex, 0, maxRowIndex)) / static_cast<float>(maxRowIndex);
    scroll->SetVerticalNormalizedPosition(position);
    if (engine::RectTransform* content = contentRectTransform.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

TalentsController::TalentTreeNodeItemUI* TalentsController::TryFindNodeByTalentId(int32_t talentId) const {
    for (const auto& [row, nodes] : nodesByRowIndex)
        for (const auto& node : nodes)
            if (node && node->TalentId == talentId) return node.Get();
    return nullptr;
}

// ---------------------------------------------------------------- selection panel

void TalentsController::OnTalentSelected(const TalentSelectionActionData& payload) {
    Code::Managers::TalentManager* talents = Talents();
    // The id is kept apart from the view, because the view may return to the pool while the talent
    // stays selected; CreateRowNodes uses the id to mark the talent again.
    selectedTalentId = payload.TalentId;
    if (TalentTreeNodeItemUI* previous = selectedTreeNode.Get(); previous && previous != payload.Node.Get())
        previous->SetSelected(false);
    if (TalentTreeNodeItemUI* node = payload.Node.Get()) {
        selectedTreeNode = payload.Node;
        node->SetSelected(true);
    }
    std::optional<TalentTreeNodeData> data = talents ? talents->TryBuildNodeData(payload.TalentId) : std::nullopt;
    // This also covers a missing manager, since data is empty then; below this line talents is not
    // null. The panel keeps its former texts.
    if (!data) return;
    const Code::Data::GameplayData::TalentInstance& talent = *talents->GetTalent(payload.TalentId);
    if (TalentTreeNodeItemUI* shown = selectedTalent.Get()) {
        shown->SetData(*data);
        shown->SetVisuals(talents->CanIncreaseLevel(payload.TalentId));
        shown->SetSelected(true);
    }
    const int32_t level = talent.CurrentLevel;
    const int32_t maximum = talent.MaxLevel;
    const std::string current = Code::Core::FormatText::FormatTalentValue(talent.BonusValue, level);
    // Capped at the maximum: level 4 of 5 previews 5, and level 5 of 5 stays at 5.
    const std::string next = Code::Core::FormatText::FormatTalentValue(talent.BonusValue, std::min(level + 1, maximum));
    SetText(talentTokenPriceText, PlainNumber(talent.Price));

    auto showSingle = [this](bool show) {
        if (engine::SceneObject* panel = descriptionTextFirstUpgradePanel.Get()) panel->SetActive(show);
    };
    if (level <= 0) {
        showSingle(true);
        SetText(descriptionTextFirstUpgrade, Code::Core::FormatText::Format(talent.Description, {next}));
        SetText(descriptionTextSecondUpgradeBefore, "");
        SetText(descriptionTextSecondUpgradeAfter, "");
    } else {
        showSingle(false);
        SetText(descriptionTextSecondUpgradeBefore, Code::Core::FormatText::Format(talent.Description, {current}));
        SetText(descriptionTextSecondUpgradeAfter, Code::Core::FormatText::Format(talent.CompareDescription, {next}));
    }
    // Must follow the block above, whose else branch has already hidden the panel and filled the
    // comparison for a talent at 5 of 5. With no next level, the single text shows the current
    // value instead.
    if (level == maximum) {
        showSingle(true);
        SetText(descriptionTextFirstUpgrade, Code::Core::FormatText::Format(talent.Description, {current}));
        SetText(descriptionTextSecondUpgradeBefore, "");
        SetText(descriptionTextSecondUpgradeAfter, "");
    }

    GameActionButton* buy = buyTalentButton.Get();
    if (!buy) return;
    // The button answers in both cases: it buys when the talent can be raised and paid for, and
    // otherwise it shows the block reason, or an empty text if none is given. CheckTutorial waits
    // for the BuyTalent action set here.
    if (talents->CanIncreaseLevel(payload.TalentId) && talents->IsAffordable(payload.TalentId)) {
        buy->SetButtonType(ButtonType::GreenButton, true);
        buy->RegisterClick(GameAction::BuyTalent, TalentSelectionActionData{selectedTalentId, selectedTreeNode},
                           SoundClipType::Btn_Click);
    } else {
        buy->SetButtonType(ButtonType::BlackButton, true);
        buy->RegisterClick(GameAction::FloatingInfoLine,
                           talents->GetIncreaseLevelBlockReason(payload.TalentId).value_or(std::string()),
                           SoundClipType::Btn_Click);
    }
}

// The order matters. Nodes get their new levels first, so the line pass sees a parent that has
// just reached its maximum. The flag is up for that one pass, so later scrolls do not animate. The
// panel comes last and takes its price, texts and button from the new level, even when the
// talent's row has no views.
void TalentsController::RefreshAfterTalentChanged() {
    Code::Managers::TalentManager* talents = Talents();
    if (!talents) return;
    RefreshVisibleNodes(*talents);
    isUpgradeAnimationPhase = true;
    UpdateVisibleLines();
    isUpgradeAnimationPhase = false;
    TalentTreeNodeItemUI* node = TryFindNodeByTalentId(selectedTalentId);
    OnTalentSelected({selectedTalentId, engine::Ref<TalentTreeNodeItemUI>(node)});
}

void TalentsController::UpdateTalentTokenCount() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* wallet = main ? main->CurrencyManager() : nullptr;
    SetText(talentTokenAmountText, std::to_string(wallet ? wallet->GetCurrencyCount(CurrencyType::TalentToken) : 0));
}

void TalentsController::CheckTutorial() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* tutorial = main ? main->TutorialManager() : nullptr;
    if (!tutorial || tutorial->IsTalentsCompleted()) return;
    engine::RectTransform* target = upgradeButtonRect.Get();
    if (!target) return;
    // The buy button must buy: with no talent selected, none that can be raised or no token
    // to pay with, it only says why not, and the darkened page would hold the tab bar with it.
    // The step waits for a button that buys, and for the page (no window open).
    if (!TutorialStepGate::PageIsFree() || !TutorialStepGate::Answers(buyTalentButton.Get(), GameAction::BuyTalent)) {
        TutorialStepGate::TryAgainLater(*this, "CheckTutorial");
        return;
    }
    // A target that already has a Canvas is not lifted again, as can happen when SetData runs
    // twice before the step is completed.
    if (!target->GetObject().GetComponent<engine::Canvas>()) Code::UI::TutorialLayer::Lift(&target->GetObject(), true);
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText(kTutorialText, Code::Core::TutorialTextType::Normal);
    }
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->ClickHand(target->GetWorldCenter());
    tutorialShown = true;
}

// Undoes what CheckTutorial set up. It does not record the step as completed; CheckTutorial reads
// that from the TutorialManager, so a later SetData can show the step again until then.
void TalentsController::DisableTutorial() {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
    if (engine::RectTransform* target = upgradeButtonRect.Get()) Code::UI::TutorialLayer::Drop(&target->GetObject());
    tutorialShown = false;
}

}  // namespace Code::StateManagement
