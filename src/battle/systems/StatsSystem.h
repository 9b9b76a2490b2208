#pragma once

// The stats system belongs with the army's abilities.
#include "src/abilities/StatsSystem.h"
