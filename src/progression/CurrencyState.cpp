/*
 * Builds the wallet of a new player entry by entry; the order of the calls becomes the order of
 * the entries in the saved record.
 */
#include "src/progression/CurrencyState.h"

namespace Code::Managers {

CurrencyState CurrencyState::FirstRun() {
    using Code::Data::GameplayData::CurrencyType;
    CurrencyState state;
    state.currencies.Set(CurrencyType::Coins, 0);
    state.currencies.Set(CurrencyType::Souls, 0);
    state.currencies.Set(CurrencyType::TalentToken, 2);
    // None and Hero get no entry here; CurrencyManager reads a currency without an entry as 0.
    for (CurrencyType hero :
         {CurrencyType::Catapult, CurrencyType::Ballista, CurrencyType::Hunter, CurrencyType::Spartan,
          CurrencyType::Juggernaut, CurrencyType::Knight, CurrencyType::Pirate, CurrencyType::Pope,
          CurrencyType::BladeRunner, CurrencyType::Infernal, CurrencyType::DruidKing, CurrencyType::Arcane,
          CurrencyType::Zeus, CurrencyType::IceCube, CurrencyType::Commander}) {
        state.currencies.Set(hero, 0);
    }
    return state;
}

}  // namespace Code::Managers
