// The talent tree's node and line views and the tree view of the talents page, on the shipped
// talents with the real managers.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/TalentManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/layout/TalentsScreenLayout.h"
#include "src/screens/views/TalentsController.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::TalentTreeNodePosition;
using Code::StateManagement::GameAction;
using Code::StateManagement::GameActionButton;
using Code::StateManagement::TalentsController;
using Code::StateManagement::TalentsScreenLayout;
using Code::UI::NodeConnectionLineUI;
using Code::UI::TalentConnectionDefinition;
using Code::UI::TalentSelectionActionData;
using Code::UI::TalentStateData;
using Code::UI::TalentTreeNodeData;
using Code::UI::TalentTreeNodeItemUI;

// Makes single nodes and lines from the page's templates under the fixture's canvas, without the
// tree view that normally places and binds them.
class TalentViews : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        TalentsScreenLayout::RegisterTemplates();
    }
    TalentTreeNodeItemUI& Node() {
        engine::SceneObject* object = engine::Templates::Instantiate(TalentsScreenLayout::kNodeTemplate, &canvas_->GetObject());
        return *object->GetComponent<TalentTreeNodeItemUI>();
    }
    NodeConnectionLineUI& Line() {
        engine::SceneObject* object = engine::Templates::Instantiate(TalentsScreenLayout::kLineTemplate, &canvas_->GetObject());
        return *object->GetComponent<NodeConnectionLineUI>();
    }
    // An end for a line: a small element with a known position, so that the expected length and
    // angle can be worked out by hand.
    engine::RectTransform& Box(engine::Vector2 position, engine::Vector2 size = {40.f, 40.f}) {
        engine::RectTransform& rect = engine::RectOf(*Element("Box"));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    Code::Managers::TalentManager& Talents() { return *Game().TalentManager(); }
    // Grants ten tokens before each level, which must cover its price, so callers need not fill
    // the wallet. A failed purchase stops this helper but not the calling test.
    void Buy(int32_t id, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Game().CurrencyManager()->ChangeCurrency(10, CurrencyType::TalentToken);
            ASSERT_TRUE(Talents().IncreaseLevel(id));
        }
    }
};

TEST_F(TalentViews, NodeShowsItsLevelColoursSelectionAndBindsItsPress) {
    TalentTreeNodeItemUI& node = Node();
    // Set before SetData, which calls it to bind the press. The node knows its button as a plain
    // engine button; the unchecked cast relies on the template having put a GameActionButton
    // there.
    node.bindButton = [](engine::Button& button, const TalentSelectionActionData& payload) {
        static_cast<GameActionButton&>(button).RegisterClick(GameAction::TalentSelection, payload,
                                                             Code::Data::GameplayData::SoundClipType::Btn_Click);
    };
    // Talent 3 in row 1 at level 2 of 5. The progress of 0.4 is 2 divided by 5, and the label is
    // expected as "2/5".
    node.SetData(TalentTreeNodeData(3, 1, TalentTreeNodePosition::Center, "Talent_AllHealth", 0.4f, 2, 5));
    EXPECT_EQ(node.levelText->GetText(), "2/5");
    EXPECT_EQ(node.talentIcon->sprite, "Icon_Talent_AllHealth") << "the icon comes from the item icon table";
    EXPECT_EQ(node.TalentId, 3);
    auto* press = static_cast<GameActionButton*>(node.talentButton.Get());
    EXPECT_EQ(press->ClickAction(), GameAction::TalentSelection);
    const auto* payload = std::any_cast<TalentSelectionActionData>(&press->ClickData());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->TalentId, 3);
    // The payload carries the node as well as the id, so whoever handles the press can mark the
    // node without searching for it.
    EXPECT_EQ(payload->Node.Get(), &node);

    node.SetData(TalentTreeNodeData(4, 1, TalentTreeNodePosition::Left, "", 0.f, 0, 5));
    EXPECT_EQ(node.talentIcon->sprite, "Icon_Talent_AllHealth") << "no icon name keeps the icon shown";

    node.SetVisuals(false);
    EXPECT_FALSE(node.IsDrawnActive());
    EXPECT_EQ(node.talentIcon->color, (engine::Color{0.f, 0.f, 0.f, 1.f}));
    // The palettes are indexed by part. The checks fix 2 for the background and 3 for the
    // decoration here, then 0 for the border and 1 for the inner outline in the active palette, so
    // reordering the colours would repaint other parts.
    EXPECT_EQ(node.bgs[0]->color, node.inactiveColors[2]);
    EXPECT_EQ(node.decoration->color, node.inactiveColors[3]);
    node.SetVisuals(true);
    EXPECT_EQ(node.talentIcon->color, engine::Color::White());
    EXPECT_EQ(node.outlines[2]->color, node.activeColors[0]);
    EXPECT_EQ(node.innerOutlines[0]->color, node.activeColors[1]);

    // Level 5 of 5 makes the talent full, and that overrules the false passed on the next line.
    node.SetData(TalentTreeNodeData(4, 1, TalentTreeNodePosition::Left, "", 1.f, 5, 5));
    node.SetVisuals(false);
    EXPECT_TRUE(node.IsDrawnActive()) << "a full talent is drawn active whatever is asked";

    node.SetSelected(true);
    // Outlines 0 and 1 are the selection marks and switch together; outline 2 has to stay on
    // through both calls.
    EXPECT_TRUE(node.outlines[0]->GetObject().IsActiveSelf());
    EXPECT_TRUE(node.outlines[1]->GetObject().IsActiveSelf());
    node.SetSelected(false);
    EXPECT_FALSE(node.outlines[0]->GetObject().IsActiveSelf());
    EXPECT_FALSE(node.outlines[1]->GetObject().IsActiveSelf());
    EXPECT_TRUE(node.outlines[2]->GetObject().IsActiveSelf()) << "the border is no selection mark";
}

// One pair of ends with the length and angle expected. The width is the distance between the
// centres and the angle that of the direction from the first to the second, so swapping the ends
// turns the line by 180 degrees.
struct LineCase {
    const char* name;
    engine::Vector2 from;
    engine::Vector2 to;
    float width;
    float degrees;
};

TEST_F(TalentViews, LineLiesBetweenTheCentresOfItsEnds) {
    // The diagonal runs by -30 and -40: its length is the root of 900 + 1600, which is 50, and its
    // angle lies in the third quadrant at about -126.87 degrees. A plain arc tangent of the ratio
    // would give 53.13 instead.
    const LineCase cases[] = {{"Across", {-50.f, 0.f}, {50.f, 0.f}, 100.f, 0.f},
                              {"Up", {0.f, -30.f}, {0.f, 50.f}, 80.f, 90.f},
                              {"Diagonal", {0.f, 0.f}, {-30.f, -40.f}, 50.f, -126.8699f}};
    engine::RectTransform& parent = engine::RectOf(canvas_->GetObject());
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        NodeConnectionLineUI& line = Line();
        // Set before the ends, to show that SetEndpoints changes the length and leaves the height
        // of 6 alone.
        line.SetThickness(6.f);
        line.SetEndpoints(Box(c.from), Box(c.to), parent);
        engine::RectTransform& rect = line.RectTransform();
        EXPECT_NEAR(rect.GetSizeDelta().x, c.width, 1e-3f);
        EXPECT_EQ(rect.GetSizeDelta().y, 6.f);
        EXPECT_NEAR(line.GetTransform().GetLocalRotation(), c.degrees, 1e-3f);
        // The centre is taken back into the parent's space, where the ends were given. For "Up" it
        // must lie at (0, 10), halfway between -30 and 50.
        const engine::Vector3 middle = parent.GetTransform().InverseTransformPoint(rect.GetWorldCenter());
        EXPECT_NEAR(middle.x, (c.from.x + c.to.x) * 0.5f, 1e-3f);
        EXPECT_NEAR(middle.y, (c.from.y + c.to.y) * 0.5f, 1e-3f);
    }
    // Two ends at one place: no length, the rotation as it was.
    NodeConnectionLineUI& line = Line();
    // An angle other than zero, so that a rotation left alone can be told from one reset to zero.
    // Two equal points have no direction to turn to.
    line.GetTransform().SetLocalRotation(33.f);
    line.SetEndpoints(Box({10.f, 10.f}), Box({10.f, 10.f}), parent);
    EXPECT_EQ(line.RectTransform().GetSizeDelta().x, 0.f);
    EXPECT_EQ(line.GetTransform().GetLocalRotation(), 33.f);
}

TEST_F(TalentViews, LineFillsOverItsDurationAndCanBeCutShort) {
    NodeConnectionLineUI& line = Line();
    EXPECT_FALSE(line.IsCurrentlyActive());
    EXPECT_EQ(line.lineImage->color, line.inactiveColor);
    int completed = 0;
    // The callback counts its calls, so the test can tell one completion from none or two.
    line.PlayActivationAnimation(true, [&] { ++completed; });
    // At 0.2 seconds the fill is under way and at 0.45 it is over, so the duration has to lie
    // between the two.
    Run(0.2f);
    EXPECT_TRUE(line.IsAnimating());
    EXPECT_GT(line.activationSlider->GetValue(), 0.3f);
    EXPECT_LT(line.activationSlider->GetValue(), 1.f);
    EXPECT_EQ(completed, 0);
    Run(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(line.IsCurrentlyActive());
    EXPECT_EQ(line.activationSlider->GetValue(), 1.f);
    EXPECT_EQ(line.lineImage->color, line.activeColor);

    // Setting the state during a fill stops it without its callback.
    line.PlayActivationAnimation(true, [&] { ++completed; });
    // The fill is stopped while still running. The half second after that would be enough for it
    // to finish, so a callback that had survived would raise the count to 2.
    Run(0.1f);
    line.ApplyActiveInactiveVisibility(false);
    Run(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(line.IsCurrentlyActive());

    // Without a slider the end state and the callback come at once.
    line.activationSlider.Reset();
    // No frames run after this call, so the callback has to come before it returns. Code waiting
    // for the callback therefore goes on even when a line has no slider.
    line.PlayActivationAnimation(true, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(line.IsCurrentlyActive());
}

// Adds the whole talents page to the helpers above. The view starts without data from the test;
// each test passes its own through SetData.
class TalentTree : public TalentViews {
protected:
    void SetUp() override {
        TalentViews::SetUp();
        view = TalentsScreenLayout::BuildTalentsScreen();
        // Lets a few frames pass so that the page is laid out before rows are culled against the
        // viewport's size.
        Run(0.05f);
    }
    // The rows that have live node views.
    std::vector<int32_t> LiveRows() const {
        std::vector<int32_t> rows;
        // The tests compare this with ascending lists, so it relies on the map giving its rows in
        // order.
        for (const auto& [row, nodes] : view->nodesByRowIndex) rows.push_back(row);
        return rows;
    }
    // The connections of the manager whose both rows are live.
    size_t ConnectionsBetweenLiveRows() {
        size_t count = 0;
        for (const auto& c : Game().TalentManager()->connections)
            if (view->nodesByRowIndex.contains(c.fromRowIndex) && view->nodesByRowIndex.contains(c.toRowIndex)) ++count;
        return count;
    }
    TalentsController* view = nullptr;
};

TEST_F(TalentTree, RowsFromTheBottomInTheirColumnsCulledToTheViewport) {
    view->SetData(Talents().BuildTalentStateData());
    for (const auto& [row, nodes] : view->nodesByRowIndex) {
        const auto& data = view->talentsByRowIndex.at(row);
        // A live row has to have a view for each of its talents, and the loop below pairs the two
        // by index.
        ASSERT_EQ(nodes.size(), data.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->TalentId, data[i].talentId) << "nodes in the record's order";
            const float x = data[i].position == TalentTreeNodePosition::Left    ? -165.f
                            : data[i].position == TalentTreeNodePosition::Right ? 165.f
                                                                                 : 0.f;
            engine::RectTransform& rect = *nodes[i]->nodeRt.Get();
            EXPECT_EQ(rect.GetAnchoredPosition(), (engine::Vector2{x, 120.f * static_cast<float>(row)}));
            // A pivot of -0.5 lies below the node: its bottom edge stands half its own height
            // above the anchored point.
            EXPECT_EQ(rect.GetPivot(), (engine::Vector2{0.5f, -0.5f}));
        }
    }
    // Both containers are counted, so a line that was drawn but not filed under its definition, or
    // kept twice, would show.
    EXPECT_EQ(view->activeLinesByDefinition.size(), ConnectionsBetweenLiveRows());
    EXPECT_EQ(view->createdLines.size(), ConnectionsBetweenLiveRows());

    // A tall chain of twenty rows: only the rows within the viewport's height and 1.2 rows of it
    // have views (the viewport is 430 high, its origin at its centre, row 0 at its bottom).
    TalentStateData tall;
    // The state data holds this by pointer, so it is declared outside the loop and stays alive
    // while scrolling makes more lines from it.
    std::vector<TalentConnectionDefinition> chain;
    for (int32_t row = 0; row < 20; ++row) {
        tall.allTalents.emplace_back(1000 + row, row, TalentTreeNodePosition::Center, "", 0.f, 0, 1);
        // A connection is given as from-row, index in that row, to-row, index in that row. Twenty
        // rows give nineteen of them.
        if (row > 0) chain.emplace_back(row - 1, 0, row, 0);
    }
    tall.maxRowIndex = 19;
    tall.allConnections = &chain;
    view->SetData(tall);
    // Measured from the viewport's centre, row n lies at 120n - 215, and the limit is 430 + 1.2 *
    // 120 = 574. Row 6 at 505 gets a view, row 7 at 625 does not.
    EXPECT_EQ(LiveRows(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(view->activeLinesByDefinition.size(), 6u) << "lines only between live rows";
    const int made = view->NodePool()->CountAll();

    // At the top the lower rows go back to the pool and the upper ones are made from it.
    view->ScrollToRow(19);
    // The culling follows the scroll position during the frames run here.
    Run(0.05f);
    EXPECT_EQ(LiveRows(), (std::vector<int32_t>{15, 16, 17, 18, 19}));
    EXPECT_EQ(view->activeLinesByDefinition.size(), 4u);
    // Nodes in use by the pool's count must match those the view has on its books, or views would
    // be leaking while scrolling.
    EXPECT_EQ(view->NodePool()->CountActive(), static_cast<int>(view->createdNodes.size()));
    EXPECT_EQ(view->NodePool()->CountAll(), made) << "views are reused while scrolling";
    view->ScrollToRow(10);
    Run(0.05f);
    EXPECT_EQ(view->TryFindNodeByTalentId(1010)->TalentId, 1010);
    // Talent 1000 exists in the data, but its row is out of view. Callers have to expect null for
    // a talent that is merely scrolled away.
    EXPECT_EQ(view->TryFindNodeByTalentId(1000), nullptr);
}

TEST_F(TalentTree, RebuildsKeepTheContentSizeAndReuseEveryView) {
    view->SetData(Talents().BuildTalentStateData());
    const engine::Vector2 size = view->contentRectTransform->GetSizeDelta();
    // The width is the column offset of 165 plus 120 on either side, 570 in all; the height is
    // eight rows of 120 plus 100, which is 1060.
    EXPECT_EQ(size, (engine::Vector2{2.f * (165.f + 120.f), 120.f * 8.f + 100.f}));
    const int nodes = view->NodePool()->CountAll();
    const int lines = view->LinePool()->CountAll();
    for (int i = 0; i < 3; ++i) {
        view->SetData(Talents().BuildTalentStateData());
        Run(0.05f);
    }
    EXPECT_EQ(view->contentRectTransform->GetSizeDelta(), size) << "the content does not grow with rebuilds";
    // Equal totals mean that each rebuild returns its views before it takes new ones; the other
    // order would need a second set.
    EXPECT_EQ(view->NodePool()->CountAll(), nodes);
    EXPECT_EQ(view->LinePool()->CountAll(), lines);
    EXPECT_EQ(view->connectionContainerRectTransform->GetTransform().GetParent(), &view->contentRectTransform->GetTransform())
        << "the lines scroll with the nodes";
}

TEST_F(TalentTree, OddTreesSingleRowAndALineToANodeThatIsNotThere) {
    // The first line joins talent 901 to 903. The second starts at 902 and asks for index 7 in a
    // row that has index 0 alone, so it has to be skipped without disturbing the first.
    const std::vector<TalentConnectionDefinition> connections{{0, 0, 1, 0}, {0, 1, 1, 7}};
    TalentStateData data;
    data.allTalents = {TalentTreeNodeData(901, 0, TalentTreeNodePosition::Left, "", 0.f, 1, 1),
                       TalentTreeNodeData(902, 0, TalentTreeNodePosition::Right, "", 0.f, 0, 1),
                       TalentTreeNodeData(903, 1, TalentTreeNodePosition::Center, "", 0.f, 0, 1)};
    data.maxRowIndex = 1;
    data.allConnections = &connections;
    view->SetData(data);
    ASSERT_EQ(view->activeLinesByDefinition.size(), 1u) << "the index 7 of a one-node row draws nothing";
    // Talent 901 is at level 1 of 1. After SetData its line is active at once, with no fill to
    // wait for.
    EXPECT_TRUE(view->LineOf(connections[0])->IsCurrentlyActive()) << "its parent shows its maximum";
    EXPECT_EQ(view->LineOf(connections[1]), nullptr);

    TalentStateData single;
    single.allTalents = {TalentTreeNodeData(901, 0, TalentTreeNodePosition::Center, "", 0.f, 0, 1)};
    single.maxRowIndex = 0;
    view->SetData(single);
    // Row 5 does not exist, and a single row leaves nothing to scroll through; the position has to
    // come out as exactly 0.
    view->ScrollToRow(5);
    EXPECT_EQ(view->scrollRect->GetVerticalNormalizedPosition(), 0.f);
}

TEST_F(TalentTree, BuyingTheLastLevelFillsTheLinesAndThenWakesTheChildren) {
    // Four levels of five: the next purchase is the one that completes the talent.
    Buy(1, 4);
    view->SetData(Talents().BuildTalentStateData());
    view->OnTalentSelected({1, engine::Ref<TalentTreeNodeItemUI>(view->TryFindNodeByTalentId(1))});
    TalentTreeNodeItemUI* child = view->TryFindNodeByTalentId(3);
    ASSERT_NE(child, nullptr);
    // The child waits for its parent's maximum, so level 4 leaves it inactive.
    EXPECT_FALSE(child->IsDrawnActive());
    EXPECT_EQ(view->selectedTreeNode.Get(), view->TryFindNodeByTalentId(1));
    EXPECT_TRUE(view->selectedTreeNode->IsSelected());

    Buy(1);
    // Updates the views in place and starts the fills, unlike SetData, which shows the end state
    // directly. The child pointer taken above is still used after it.
    view->RefreshAfterTalentChanged();
    std::vector<NodeConnectionLineUI*> filling;
    for (const auto& [definition, line] : view->activeLinesByDefinition)
        if (definition.fromRowIndex == 0) filling.push_back(line.Get());
    ASSERT_EQ(filling.size(), 3u);
    for (auto* line : filling) EXPECT_TRUE(line->IsAnimating());
    // Longer than a fill, so the callbacks that wake the children have run as well.
    Run(0.5f);
    for (auto* line : filling) EXPECT_TRUE(line->IsCurrentlyActive());
    EXPECT_TRUE(child->IsDrawnActive());
    EXPECT_EQ(view->TryFindNodeByTalentId(1)->levelText->GetText(), "5/5");

    // Out of view and back: made again from fresh data, with the selection marks, lines at once.
    view->ScrollToRow(Talents().maxRowIndex);
    // Row 0 has left the viewport and its views are back in the pool, so pointers taken earlier
    // may now belong to other talents. The node and the lines are looked up again below.
    Run(0.05f);
    view->ScrollToRow(0);
    Run(0.05f);
    TalentTreeNodeItemUI* again = view->TryFindNodeByTalentId(1);
    ASSERT_NE(again, nullptr);
    // The selection is kept by the tree and applied to the new view, since a pooled node may have
    // shown another talent before.
    EXPECT_TRUE(again->IsSelected());
    for (const auto& [definition, line] : view->activeLinesByDefinition)
        if (definition.fromRowIndex == 0) {
            // The fill marks the moment of buying; a line that merely comes back into view must
            // not play it again.
            EXPECT_FALSE(line->IsAnimating());
            EXPECT_TRUE(line->IsCurrentlyActive());
        }
}

}  // namespace
