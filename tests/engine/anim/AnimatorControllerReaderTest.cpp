/*
 * Checks how animator controller sets are read from JSON, through the library with an asset name
 * and through the reader with a document held in memory. The first test pins the values read from
 * a good fixture. The fault table starts from that same fixture, changes or removes one member per
 * row and compares the entire error message, so the set, the list position and the field are all
 * held fixed. Rows and checks address the fixture by position, so reordering its sets, states or
 * parameters breaks them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/assets/DataAssets.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// Data assets read from this folder's fixtures while a test runs.
class AnimationDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SOULMARCH_TESTS_DIR has to be a string literal, because it is joined to the path by
        // placing the two side by side.
        env_.emplace(testsupport::TestEnvironment::Options{
            .label = "anim", .assets = SOULMARCH_TESTS_DIR "/engine/anim/fixtures", .openStore = false});
    }
    void TearDown() override { env_.reset(); }
    // Parses the document straight from disk, past the asset layer, and returns a fresh copy that
    // the caller may alter. If the file cannot be opened, the parse throws, since the stream
    // yields no input.
    static Json Fixture() {
        std::ifstream in(SOULMARCH_TESTS_DIR "/engine/anim/fixtures/Anim/TwoSets.json");
        return Json::parse(in);
    }

    // Optional so that it can be built in SetUp and ended in TearDown, while the fixture object
    // itself still exists.
    std::optional<testsupport::TestEnvironment> env_;
};

TEST_F(AnimationDataTest, ReadsEveryFieldAndLeavesMissingOnesAtTheirDefaults) {
    AnimationLibrary library = AnimationLibrary::Load("Anim/TwoSets");
    ASSERT_EQ(library.Size(), 2u);
    // An unknown name gives null rather than an exception.
    EXPECT_EQ(library.Find("Dragon"), nullptr);

    auto knight = library.Find("Knight");
    ASSERT_NE(knight, nullptr);
    // The count is asserted before the indexes below are used, so a short list ends the test
    // instead of being read past its end.
    ASSERT_EQ(knight->parameters.size(), 5u);
    EXPECT_EQ(knight->parameters[1].name, "AttackTrigger");
    EXPECT_EQ(knight->parameters[1].type, AnimatorParameterType::Trigger);
    EXPECT_EQ(knight->parameters[2].type, AnimatorParameterType::Float);
    EXPECT_FLOAT_EQ(knight->parameters[2].defaultValue, 1.f);
    EXPECT_EQ(knight->parameters[3].type, AnimatorParameterType::Bool);
    EXPECT_EQ(knight->parameters[4].type, AnimatorParameterType::Int);
    // Defaults are held as floats whatever the parameter's type, so the integer's 2 is compared as
    // 2.f.
    EXPECT_FLOAT_EQ(knight->parameters[4].defaultValue, 2.f);
    EXPECT_EQ(knight->defaultState, "Idle");
    ASSERT_EQ(knight->states.size(), 2u);
    const AnimatorStateData& attack = knight->states[1];
    EXPECT_EQ(attack.name, "Attack");
    EXPECT_EQ(attack.clip.name, "Knight_Attack");
    EXPECT_FLOAT_EQ(attack.clip.length, 0.5f);
    EXPECT_FALSE(attack.clip.loop);
    ASSERT_EQ(attack.clip.events.size(), 2u);
    EXPECT_FLOAT_EQ(attack.clip.events[1].time, 0.4f);
    EXPECT_EQ(attack.clip.events[1].function, "OnAttack");
    EXPECT_EQ(attack.trigger, "AttackTrigger");
    EXPECT_TRUE(attack.canRetrigger);
    EXPECT_EQ(attack.speedParameter, "AttackSpeedMultiplier");
    EXPECT_EQ(attack.next, "Idle");

    auto slime = library.Find("Slime");
    // This set carries the empty side of the checks: no parameters, no default state, and a state
    // without a clip name, trigger or next state.
    ASSERT_NE(slime, nullptr);
    EXPECT_TRUE(slime->parameters.empty());
    EXPECT_TRUE(slime->defaultState.empty());
    const AnimatorStateData& wobble = slime->states[0];
    EXPECT_TRUE(wobble.clip.name.empty());
    EXPECT_TRUE(wobble.clip.loop);
    EXPECT_TRUE(wobble.trigger.empty());
    EXPECT_FALSE(wobble.canRetrigger);
    EXPECT_TRUE(wobble.next.empty());
    // An event at the clip's very end is inside it.
    EXPECT_FLOAT_EQ(wobble.clip.events[0].time, 2.f);
}

TEST_F(AnimationDataTest, BrokenAssetNamesTheDocumentTheSetAndTheMisspeltField) {
    try {
        AnimationLibrary::Load("Anim/Broken");
        FAIL() << "a misspelt clip length was accepted";
    } catch (const AnimationDataError& e) {
        // The path runs from the asset through the set, its index and the state down to the key.
        // The key is misspelt in the fixture, so it has to stay misspelt in this text.
        EXPECT_STREQ(e.what(), "Anim/Broken: set \"Slime\" (controllers[1]): states[0] \"Wobble\".clip.lenght: "
                               "is not a field of this record");
    }
    // A document that is not there is expected as AssetError, while bad contents are reported as
    // AnimationDataError.
    EXPECT_THROW(AnimationLibrary::Load("Anim/Missing"), AssetError);
}

// One fault put into the good fixture, and the whole message it must give.
struct BrokenCase {
    // A JSON Pointer: keys and zero-based list indexes separated by slashes, so
    // "/controllers/0/states/1/name" is the name of the first set's second state.
    const char* pointer;
    Json value;  // null: the member is removed
    const char* message;
};

// The row as its test name reads in the runner's list.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.pointer; }

// The asset environment comes from one base and the row from the other. WithParamInterface adds
// only the parameter; TestWithParam would bring in a second Test base.
class BrokenSet : public AnimationDataTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSet, IsRefusedWithTheSetAndFieldNamed) {
    const BrokenCase& c = GetParam();
    // Parsed anew for each row, so one row's fault cannot leak into the next.
    Json doc = Fixture();
    Json::json_pointer at(c.pointer);
    // Removal goes through the parent: for "/controllers/1/name" the key "name" is erased from
    // "/controllers/1". Since null stands for removal, a row cannot put a literal null into the
    // document.
    if (c.value.is_null())
        doc[at.parent_pointer()].erase(at.back());
    else
        doc[at] = c.value;
    try {
        // The document is already in memory; the name passed here supplies the prefix of the
        // messages.
        AnimatorControllerReader::ReadAll(doc, "Anim/TwoSets");
        FAIL() << "accepted: " << c.pointer;
    } catch (const AnimationDataError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}


// Some rows depend on the rest of the fixture: 0.6 is refused because the Attack clip lasts 0.5,
// and "AttackTrigger" is refused as a speed parameter because it is declared as a trigger, not a
// float. Where a row changes a name, the message shows the new one, so states[1] appears as "Idle"
// and the second set as "Knight". With its name removed, a set is identified by its index alone.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSet,
    ::testing::Values(
        BrokenCase{"/controllers/0/states/1/clip/length", 0,
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Attack\".clip.length: must be above 0, is 0"},
        BrokenCase{"/controllers/0/states/1/clip/events/1/time", 0.6,
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Attack\".clip.events[1].time: must lie "
                   "within the clip (0 to 0.5), is 0.6"},
        BrokenCase{"/controllers/0/states/1/clip/events/0/time", -0.1,
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Attack\".clip.events[0].time: must lie "
                   "within the clip (0 to 0.5), is -0.1"},
        BrokenCase{"/controllers/0/states/1/clip/events/0/function", "",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Attack\".clip.events[0].function: must "
                   "not be empty"},
        BrokenCase{"/controllers/0/parameters/0/type", 4,
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): parameters[0].type: must be 0 (float), 1 (integer), "
                   "2 (bool) or 3 (trigger), is 4"},
        BrokenCase{"/controllers/0/parameters/4/name", "IdleTrigger",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): parameters[4].name: \"IdleTrigger\" is declared twice"},
        BrokenCase{"/controllers/0/states/0/clip/loop", "yes",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[0] \"Idle\".clip.loop: must be true or false, "
                   "is a text"},
        BrokenCase{"/controllers/0/states/1/next", "Iddle",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Attack\".next: names no state of the set: "
                   "\"Iddle\""},
        BrokenCase{"/controllers/0/states/1/speedParameter", "AttackTrigger",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Attack\".speedParameter: "
                   "\"AttackTrigger\" is not a float parameter of the set"},
        BrokenCase{"/controllers/0/defaultState", "Run",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): defaultState: names no state of the set: \"Run\""},
        BrokenCase{"/controllers/0/states/1/name", "Idle",
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states[1] \"Idle\".name: \"Idle\" is already the name "
                   "of states[0] \"Idle\""},
        BrokenCase{"/controllers/0/states", Json::array(),
                   "Anim/TwoSets: set \"Knight\" (controllers[0]): states: must hold at least one state"},
        BrokenCase{"/controllers/1/name", "Knight",
                   "Anim/TwoSets: set \"Knight\" (controllers[1]): name: another set already has this name"},
        BrokenCase{"/controllers/1/states/0/clip", nullptr,
                   "Anim/TwoSets: set \"Slime\" (controllers[1]): states[0] \"Wobble\".clip: is missing"},
        BrokenCase{"/controllers/1/name", nullptr, "Anim/TwoSets: controllers[1]: name: is missing"},
        BrokenCase{"/controllers", Json::object(), "Anim/TwoSets: controllers: must be a list, is an object"}));

}  // namespace
