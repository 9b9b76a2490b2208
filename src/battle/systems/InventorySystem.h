#pragma once

// The card inventory belongs with the army's abilities.
#include "src/abilities/InventorySystem.h"
