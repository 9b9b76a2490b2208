/*
 * Checks that a draw list sorts by layer, then order, then depth with the larger depth first, and
 * that equal keys stay as submitted. Each case adds its items, sorts them and compares the names
 * in drawing order. The last test covers reuse of one list from frame to frame.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

struct Submitted {
    std::string name;
    int layer;
    int order;
    float depth;
};

struct OrderCase {
    const char* what;
    std::vector<Submitted> items;
    std::vector<std::string> expected;
};

// The row as its test name reads in the runner's list.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class DrawListOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawListOrder, SortsBackToFront) {
    DrawList list;
    // The name travels in the text field, which is not a sort key, so the result can be read back
    // from it.
    for (const auto& s : GetParam().items) list.Add({.layer = s.layer, .order = s.order, .depth = s.depth, .text = s.name});
    list.Sort();
    std::vector<std::string> drawn;
    for (const auto& item : list.Items()) drawn.push_back(item.text);
    EXPECT_EQ(drawn, GetParam().expected) << GetParam().what;
}

// In the first case order -5 and depth 100 would both draw ui first; only layer 4 against 0 puts
// it last.
INSTANTIATE_TEST_SUITE_P(
    Keys, DrawListOrder,
    ::testing::Values(
        OrderCase{"layer beats order and depth", {{"ui", 4, -5, 100.f}, {"ground", 0, 50, -100.f}}, {"ground", "ui"}},
        OrderCase{"order within a layer beats depth", {{"high", 1, 2, 9.f}, {"low", 1, 1, -9.f}}, {"low", "high"}},
        OrderCase{"larger depth (higher y) is drawn first", {{"front", 1, 0, -2.f}, {"back", 1, 0, 3.f}, {"mid", 1, 0, 0.f}},
                  {"back", "mid", "front"}},
        OrderCase{"equal keys keep submission order", {{"a", 1, 0, 0.f}, {"b", 1, 0, 0.f}, {"c", 1, 0, 0.f}}, {"a", "b", "c"}},
        OrderCase{"negative layers and orders", {{"x", 0, 0, 0.f}, {"y", -1, 3, 0.f}, {"z", 0, -3, 0.f}}, {"y", "z", "x"}}));

TEST(DrawList, ClearStartsTheNextFrameAfresh) {
    DrawList list;
    list.Add({.text = "old"});
    list.Clear();
    list.Add({.text = "second"});
    list.Add({.text = "first"});
    EXPECT_EQ(list.Size(), 2u);
    // Clear restarts the numbering, so the first item added afterwards gets sequence 0.
    EXPECT_EQ(list.Items()[0].sequence, 0u);
}

}  // namespace
}  // namespace engine
