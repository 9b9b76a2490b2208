#pragma once

// The card inventory's init record lives with the other battle init records.
#include "src/battle/systems/BattleInitData.h"
