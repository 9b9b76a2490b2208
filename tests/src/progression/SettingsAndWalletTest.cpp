/*
 * Checks the currency wallet against the exact text it saves, the events it raises and the limits
 * of its counts, after a short look at the settings that supply its starting amounts. Each test
 * starts a wallet on the fixture's store; a first run writes a full starting wallet, and a later
 * start reads the saved one back. A change goes to the count, the subscribers, the event bus and
 * the store, and a refused spend to none of them. Broken or out-of-range records are set aside
 * whole and replaced by the starting wallet.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "src/progression/CurrencyManager.h"
#include "src/progression/HeroManager.h"
#include "tests/src/progression/SummonFixture.h"

using Code::Data::GameplayData::CurrencyType;
using Code::Managers::CurrencyManager;

namespace {

// The list is in the order in which the wallet adds its entries, not sorted by key, and is
// compared as text, so a new currency or another order changes it. Coins (400) come first, Souls
// (500) start at 50 and TalentToken (300) at 2.
constexpr const char* FirstRunWallet =
    R"({"currencies":{"_serializedList":[{"Key":400,"Value":0},{"Key":500,"Value":50},{"Key":300,"Value":2},)"
    R"({"Key":640,"Value":0},{"Key":650,"Value":0},{"Key":610,"Value":0},{"Key":740,"Value":0},)"
    R"({"Key":720,"Value":0},{"Key":620,"Value":0},{"Key":750,"Value":0},{"Key":660,"Value":0},)"
    R"({"Key":670,"Value":0},{"Key":680,"Value":0},{"Key":690,"Value":0},{"Key":700,"Value":0},)"
    R"({"Key":710,"Value":0},{"Key":730,"Value":0},{"Key":630,"Value":0}]}})";

class WalletTest : public summontest::SummonTest {
protected:
    // The hero manager is left null, so these wallets have no hero to deal cards to. The test that
    // needs one builds its wallet by hand.
    std::unique_ptr<CurrencyManager> StartWallet() {
        auto wallet = std::make_unique<CurrencyManager>();
        wallet->SetDependencies(bus.get(), &settings, nullptr);
        wallet->Init();
        return wallet;
    }
    int Raised() const {
        int n = 0;
        // The comparison is 0 or 1, so the sum is the number of times the event was raised since
        // the journal began. Tests that change the wallet beforehand must compare with an earlier
        // value.
        for (const auto& e : journal->entries) n += e == "CurrencyChanged";
        return n;
    }
};

}  // namespace

TEST_F(WalletTest, SettingsAnswerTheAssetValuesUnchanged) {
    EXPECT_EQ(settings.InitialSoulCount(), 50);
    EXPECT_EQ(settings.SupportUtilityDropWight(), 12);
    // The accessor and the collection's field are spelled differently but have to give the same
    // number.
    EXPECT_EQ(settings.SupportUtilityDropWight(), settings.Collection().SupportUtilityDropWeight);
    EXPECT_FLOAT_EQ(settings.BaseCritDamage(), 1.5f);
    EXPECT_EQ(settings.ItemLevelWeightDecreasingAmount(), 30);
}

TEST_F(WalletTest, FirstRunWritesTheStartingWalletInItsOrder) {
    auto wallet = StartWallet();
    EXPECT_EQ(Stored(CurrencyManager::SaveKey), FirstRunWallet);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), 0);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Souls), 50);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::TalentToken), 2);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Juggernaut), 0);
    EXPECT_EQ(wallet->State().currencies.size(), 18u);
    EXPECT_FALSE(wallet->State().currencies.Contains(CurrencyType::Hero));
    // Hero has no entry of its own, and asking for it must answer 0 without failing.
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Hero), 0);
}

TEST_F(WalletTest, RestartReadsTheWalletBackWithItsOrder) {
    {
        auto wallet = StartWallet();
        wallet->AddCurrency(120, CurrencyType::Coins);
        EXPECT_TRUE(wallet->SpendCurrency(7, CurrencyType::Souls));
        wallet->ChangeCurrency(3, CurrencyType::Pirate);
    }
    const std::string saved = Stored(CurrencyManager::SaveKey);
    ReopenStore();
    auto wallet = StartWallet();
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), 120);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Souls), 43);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Pirate), 3);
    // Reading a good wallet must leave the text exactly as it was, order included. Souls went from
    // 50 to 43 before the restart, and the starting amounts may not be applied a second time.
    EXPECT_EQ(Stored(CurrencyManager::SaveKey), saved);
    EXPECT_EQ(wallet->State().currencies.begin()->first, CurrencyType::Coins);
    EXPECT_EQ((wallet->State().currencies.end() - 1)->first, CurrencyType::Commander);
}

TEST_F(WalletTest, UnreadableWalletStartsFreshAndKeepsTheOldTextAside) {
    // {"x":1} reads as JSON but holds none of the wallet's members.
    for (const char* text : {"{not json", R"({"currencies":{"_serializedList":[{"Key":"coins","Value":1}]}})", "[]",
                             R"({"x":1})"}) {
        SCOPED_TRACE(text);
        // Overwrites the fresh wallet that the round before left behind. The copy kept aside must
        // also be replaced each time, as it is compared with the latest text.
        Store().SetString(CurrencyManager::SaveKey, text);
        auto wallet = StartWallet();
        EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Souls), 50);
        EXPECT_EQ(Stored(CurrencyManager::SaveKey), FirstRunWallet);
        EXPECT_EQ(Stored(std::string(CurrencyManager::SaveKey) + ".unreadable"), text);
        EXPECT_TRUE(LoggedContaining("CurrencyManager: the saved record under \"CurrencySaveData\" does not read"));
    }
}

TEST_F(WalletTest, ACountPastThe32BitRangeSetsTheWalletAsideInsteadOfWrapping) {
    // Shared tail of the records: a valid third entry and the closing brackets, so the one count
    // out of range is the sole reason for a refusal.
    const std::string rest = R"(,{"Key":300,"Value":2}]}})";
    // The first and last counts lie one step outside the range: 2147483648 cut to 32 bits would
    // turn into -2147483648. In the fourth record the coins are a valid 5, yet they must read 0
    // afterwards, because a single bad entry sets the whole wallet aside.
    const std::string texts[] = {
        R"({"currencies":{"_serializedList":[{"Key":400,"Value":2147483648},{"Key":500,"Value":9})" + rest,
        R"({"currencies":{"_serializedList":[{"Key":400,"Value":1e30},{"Key":500,"Value":9})" + rest,
        R"({"currencies":{"_serializedList":[{"Key":400,"Value":9223372036854775807},{"Key":500,"Value":9})" + rest,
        R"({"currencies":{"_serializedList":[{"Key":400,"Value":5},{"Key":500,"Value":9223372036854775807})" + rest,
        R"({"currencies":{"_serializedList":[{"Key":400,"Value":-2147483649},{"Key":500,"Value":9})" + rest,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Store().SetString(CurrencyManager::SaveKey, text);
        auto wallet = StartWallet();
        EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), 0);
        EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Souls), 50);
        EXPECT_EQ(Stored(CurrencyManager::SaveKey), FirstRunWallet);
        EXPECT_EQ(Stored(std::string(CurrencyManager::SaveKey) + ".unreadable"), text);
        EXPECT_TRUE(LoggedContaining("is outside the range of the field"));
    }
    // Counts within the range are the wallet's own, below 0 as well (the wallet has no floor).
    const std::string held =
        R"({"currencies":{"_serializedList":[{"Key":400,"Value":2147483647},{"Key":500,"Value":-7})" + rest;
    Store().SetString(CurrencyManager::SaveKey, held);
    auto wallet = StartWallet();
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), INT32_MAX);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Souls), -7);
    // The wallet already holds the largest count, so adding 35 has to stop there and not wrap to a
    // negative number.
    wallet->AddCurrency(35, CurrencyType::Coins);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), INT32_MAX);
    EXPECT_NE(Stored(CurrencyManager::SaveKey).find(R"({"Key":400,"Value":2147483647})"), std::string::npos);
}

// One spend: after is held minus spent if it happens, and held unchanged if not.
struct SpendCase {
    int32_t held;
    int32_t spent;
    bool happens;
    int32_t after;
};

// The row as its test name reads in the runner's list.
void PrintTo(const SpendCase& c, std::ostream* os) { *os << "held " << c.held << ", spend " << c.spent; }

class WalletSpendTest : public WalletTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(WalletSpendTest, SpendReportsWhetherItHappened) {
    const SpendCase c = GetParam();
    auto wallet = StartWallet();
    // A new wallet has 50 souls, so the difference brings it to the wanted amount: for 4 held it
    // is 4 - 50 = -46. This is done before the text and event count are noted and before
    // subscribing, so that only the spend is measured.
    wallet->ChangeCurrency(c.held - 50, CurrencyType::Souls);
    const std::string before = Stored(CurrencyManager::SaveKey);
    const int raisedBefore = Raised();
    std::vector<std::pair<int32_t, int32_t>> notified;
    wallet->CurrencyCountChanged.Subscribe(
        [&](CurrencyType type, std::pair<int32_t, int32_t> counts) {
            EXPECT_EQ(type, CurrencyType::Souls);
            notified.push_back(counts);
        });

    EXPECT_EQ(wallet->SpendCurrency(c.spent, CurrencyType::Souls), c.happens);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Souls), c.after);
    EXPECT_TRUE(Logged("CurrencyManager: Souls amount " + std::to_string(c.spent) + " before "));
    // The first log line is written even for a refused spend; the second appears only once the
    // amount was taken.
    EXPECT_EQ(Logged("CurrencyManager: Souls amount " + std::to_string(c.spent) + " after "), c.happens);
    if (c.happens) {
        EXPECT_EQ(notified, (std::vector<std::pair<int32_t, int32_t>>{{c.held, c.after}}));
        EXPECT_EQ(Raised(), raisedBefore + 1);
        EXPECT_NE(Stored(CurrencyManager::SaveKey), before);
    } else {
        EXPECT_TRUE(notified.empty());
        EXPECT_EQ(Raised(), raisedBefore);
        EXPECT_EQ(Stored(CurrencyManager::SaveKey), before);
    }
}

// 4 held against 5 and 4 marks the edge: one too many is refused, and spending everything down to
// 0 is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, WalletSpendTest,
                         ::testing::Values(SpendCase{4, 5, false, 4}, SpendCase{4, 4, true, 0},
                                           SpendCase{10, 3, true, 7}, SpendCase{0, 1, false, 0}));

TEST_F(WalletTest, ChangesHaveNoFloorAndStopAtTheLimits) {
    auto wallet = StartWallet();
    wallet->AddCurrency(3, CurrencyType::Coins);
    // Adding a negative amount goes below zero, 3 - 10 = -7. Only SpendCurrency checks that the
    // amount is there.
    wallet->AddCurrency(-10, CurrencyType::Coins);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), -7);

    wallet->AddCurrency(INT32_MAX, CurrencyType::Coins);
    // The first large addition still fits, at 2147483640; the second would overflow and is held at
    // the limit. TalentToken mirrors this downwards: 2 + INT32_MIN fits, and the next step stops
    // at INT32_MIN.
    wallet->AddCurrency(INT32_MAX, CurrencyType::Coins);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::Coins), INT32_MAX);
    wallet->ChangeCurrency(INT32_MIN, CurrencyType::TalentToken);
    wallet->ChangeCurrency(INT32_MIN, CurrencyType::TalentToken);
    EXPECT_EQ(wallet->GetCurrencyCount(CurrencyType::TalentToken), INT32_MIN);
    EXPECT_TRUE(Stored(CurrencyManager::SaveKey).find(R"({"Key":400,"Value":2147483647})") != std::string::npos);
}

TEST_F(WalletTest, EveryChangeNotifiesAndSavesOnceEvenByZero) {
    auto wallet = StartWallet();
    int calls = 0;
    wallet->CurrencyCountChanged.Subscribe([&](CurrencyType, std::pair<int32_t, int32_t> counts) {
        ++calls;
        EXPECT_EQ(counts, std::make_pair(50, 50));
    });
    // With the key deleted, the text can come back only through the save made by the change of
    // zero, so a shortcut for zero amounts would fail here.
    Store().DeleteKey(CurrencyManager::SaveKey);
    wallet->ChangeCurrency(0, CurrencyType::Souls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Raised(), 1);
    EXPECT_EQ(Stored(CurrencyManager::SaveKey), FirstRunWallet);
}

TEST_F(WalletTest, HeroCardsWithoutAnUnlockedHeroDealNothing) {
    auto wallet = StartWallet();
    const std::string before = Stored(CurrencyManager::SaveKey);
    // The three cards are dropped: there is no event, no save and no count kept for later.
    wallet->AddHeroCurrency(3);
    EXPECT_EQ(Raised(), 0);
    EXPECT_EQ(Stored(CurrencyManager::SaveKey), before);
}

TEST_F(WalletTest, HeroCardsGoToUnlockedHeroesOneAtATime) {
    // Declared before the wallet that gets a pointer to it, so it is destroyed after it. With
    // Knight as the single category, the hero each card goes to is certain.
    Code::Managers::HeroManager heroes;
    heroes.heroCategories = {Code::Data::GameplayData::UnitType::Knight};
    CurrencyManager wallet;
    wallet.SetDependencies(bus.get(), &settings, &heroes);
    wallet.Init();
    int changes = 0;
    wallet.CurrencyCountChanged.Subscribe([&](CurrencyType type, std::pair<int32_t, int32_t>) {
        EXPECT_EQ(type, CurrencyType::Knight);
        ++changes;
    });
    wallet.AddHeroCurrency(3);
    // Three separate changes of one card each, not one change of three, so subscribers and the
    // store see every card on its own.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Knight), 3);
}
