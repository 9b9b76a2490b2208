/*
 * Builds rows that each carry a fixed amount and currency to the wallet. The managers are looked
 * up at the press, not when the page is built, so a row always works on the wallet current at that
 * moment.
 */
#include "src/screens/debug/DebugPageCurrencies.h"

#include "src/core/Main.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/CurrencyType.h"

namespace Code::DebugTools {

void DebugPageCurrencies::InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) {
    using Code::Data::GameplayData::CurrencyType;
    // Does nothing while the game's main object or its currency manager is missing.
    auto add = [](int32_t amount, CurrencyType type) {
        if (auto* main = Code::Core::Main::Instance.Get())
            if (auto* wallet = main->CurrencyManager()) wallet->AddCurrency(amount, type);
    };
    // The amount goes on as it is: this page compares it with no balance and ignores any result of
    // SpendCurrency.
    auto spend = [](int32_t amount, CurrencyType type) {
        if (auto* main = Code::Core::Main::Instance.Get())
            if (auto* wallet = main->CurrencyManager()) wallet->SpendCurrency(amount, type);
    };
    // One call per hero card currency, in this order.
    auto addHeroCards = [add](int32_t amount) {
        // The amount is given to each of the fifteen currencies, not shared among them: the 1k row
        // makes fifteen calls of 1000. A new hero's currency has to be added here to be covered.
        for (CurrencyType type : {CurrencyType::Catapult, CurrencyType::Ballista, CurrencyType::Hunter, CurrencyType::Spartan,
                                  CurrencyType::Juggernaut, CurrencyType::Knight, CurrencyType::Pirate, CurrencyType::Pope,
                                  CurrencyType::BladeRunner, CurrencyType::Infernal, CurrencyType::DruidKing,
                                  CurrencyType::Arcane, CurrencyType::Zeus, CurrencyType::IceCube, CurrencyType::Commander})
            add(amount, type);
    };
    // The rows capture the helpers by value because these are locals of this method, gone long
    // before a button is pressed.
    buttonsData = {
        {"Add gold 1k", [add] { add(1000, CurrencyType::Coins); }},
        {"Add gold 10k", [add] { add(10000, CurrencyType::Coins); }},
        {"Add gold 100k", [add] { add(100000, CurrencyType::Coins); }},
        {"Add gold 1m", [add] { add(1000000, CurrencyType::Coins); }},
        {"Add Souls 5", [add] { add(5, CurrencyType::Souls); }},
        {"Add Unit Currency 1k", [addHeroCards] { addHeroCards(1000); }},
        {"Add Unit Currency 100k", [addHeroCards] { addHeroCards(100000); }},
        {"Add Unit Currency 1m", [addHeroCards] { addHeroCards(1000000); }},
        {"Remove gold", [spend] { spend(1000, CurrencyType::Coins); }},
        {"Remove Souls", [spend] { spend(5, CurrencyType::Souls); }},
    };
    CreateButtons(buttonsData, buttonTemplate, parent);
}

}  // namespace Code::DebugTools
