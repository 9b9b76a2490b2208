#pragma once

// The stats system's init record lives with the other battle init records.
#include "src/battle/systems/BattleInitData.h"
