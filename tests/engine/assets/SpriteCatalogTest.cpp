/*
 * Checks how a sprite catalog is read from JSON: given and derived values, documents that must be
 * refused, the catalog the program ships with, and the colour parser. The documents are written
 * inline except for the shipped one. A refusal has to name both the asset and the faulty part.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/assets/SpriteCatalog.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

TEST(SpriteCatalog, ReadsEntriesWithDefaultsAndOverrides) {
    Json doc = Json::parse(R"({"pixelsPerUnit": 32, "sprites": {
        "Coin": {"shape": "circle", "fill": "#FFC10780", "outline": "#000000", "letter": "C", "size": [2, 1]},
        "Flag": {"shape": "banner", "fill": "#112233", "pixels": [40, 80], "pivot": [0.5, 0]}}})");
    SpriteCatalog catalog = SpriteCatalog::FromJson(doc, "test");
    ASSERT_EQ(catalog.Names().size(), 2u);
    EXPECT_EQ(catalog.Names()[0], "Coin");
    const SpriteDef* coin = catalog.Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, SpriteShape::Circle);
    // The last two hex digits are the alpha: 0x80 is 128, about 0.502 of full.
    EXPECT_NEAR(coin->fill.a, 128.f / 255.f, 1e-6f);
    ASSERT_TRUE(coin->outline.has_value());
    EXPECT_EQ(coin->letter, "C");
    // Texture resolution follows the world size when not given.
    EXPECT_EQ(coin->pixelWidth, 64);
    // A size of 2 by 1 at 32 pixels per unit gives 64 by 32.
    EXPECT_EQ(coin->pixelHeight, 32);
    const SpriteDef* flag = catalog.Find("Flag");
    ASSERT_NE(flag, nullptr);
    // Explicit pixels are taken as they stand, without the 32 per unit.
    EXPECT_EQ(flag->pixelWidth, 40);
    EXPECT_EQ(flag->pivot, (Vector2{0.5f, 0.f}));
    EXPECT_FALSE(flag->outline.has_value());
    EXPECT_EQ(catalog.Find("Nope"), nullptr);
}

struct BadCase {
    const char* document;
    // A fragment of the message. Where it includes quote marks, the message must put the name in
    // quotes as well.
    const char* mentions;
};

// The row as its test name reads in the runner's list.
void PrintTo(const BadCase& c, std::ostream* os) { *os << "refusal naming " << c.mentions; }

class SpriteCatalogRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(SpriteCatalogRefuses, BadDataWithAMessageNamingIt) {
    Json doc = Json::parse(GetParam().document);
    try {
        SpriteCatalog::FromJson(doc, "Art/Sprites");
        FAIL() << "accepted " << GetParam().document;
    } catch (const AssetError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
        // The name handed to FromJson must come back in the message, so that a reader knows which
        // document to open.
        EXPECT_NE(message.find("Art/Sprites"), std::string::npos) << message;
    }
}

// Each row breaks one thing in a small document. Among them, "Odd" has a colour of five digits,
// "Flat" a height of 0, and "NoFill" lacks the fill, which shows that a fill is required.
INSTANTIATE_TEST_SUITE_P(
    Documents, SpriteCatalogRefuses,
    ::testing::Values(BadCase{R"({"sprites": []})", "\"sprites\""},
                      BadCase{R"({"pixelsPerUnit": -1, "sprites": {}})", "pixelsPerUnit"},
                      BadCase{R"({"sprites": {"Blob": {"shape": "blob", "fill": "#FFFFFF"}}})", "Blob"},
                      BadCase{R"({"sprites": {"NoFill": {"shape": "box"}}})", "\"fill\""},
                      BadCase{R"({"sprites": {"Pink": {"shape": "box", "fill": "pink"}}})", "pink"},
                      BadCase{R"({"sprites": {"Odd": {"shape": "box", "fill": "#12345"}}})", "Odd"},
                      BadCase{R"({"sprites": {"Flat": {"shape": "box", "fill": "#123456", "size": [1, 0]}}})", "\"size\""},
                      BadCase{R"({"sprites": {"Huge": {"shape": "box", "fill": "#123456", "pixels": [99999, 4]}}})", "\"pixels\""},
                      BadCase{R"({"sprites": {"Round": {"shape": "roundedBox", "fill": "#123456", "cornerRadius": 2}}})", "cornerRadius"}));

TEST(SpriteCatalog, ShippedArtLoads) {
    // Drops the shared catalog first, so the check does not depend on what an earlier test left
    // there.
    SpriteCatalog::ResetShared();
    const SpriteCatalog& shipped = SpriteCatalog::Shared();
    // Without this check, an empty catalog would pass the loop below with nothing tested.
    EXPECT_FALSE(shipped.Names().empty());
    for (const auto& name : shipped.Names()) EXPECT_TRUE(shipped.Has(name)) << name;
}

TEST(ParseHexColor, ReadsBothLengthsAndRefusesTheRest) {
    auto c = ParseHexColor("#FF800040");
    ASSERT_TRUE(c.has_value());
    EXPECT_FLOAT_EQ(c->r, 1.f);
    EXPECT_NEAR(c->g, 128.f / 255.f, 1e-6f);
    // 0x40 is 64, about a quarter of full opacity.
    EXPECT_NEAR(c->a, 64.f / 255.f, 1e-6f);
    // Six digits carry no alpha, and the colour is then fully opaque.
    EXPECT_FLOAT_EQ(ParseHexColor("#000000")->a, 1.f);
    // The strings include one without the hash, one with a digit that is not hex, and lengths of 4
    // and 7 digits, next to the accepted 6 and 8.
    for (const char* bad : {"", "#", "FF0000", "#FF00", "#GG0000", "#FF0000F"}) EXPECT_FALSE(ParseHexColor(bad)) << bad;
}

}  // namespace
}  // namespace engine
