#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAssets.h"
#include "engine/store/Prefs.h"

namespace scenario {

// A saved game whose player has taken every unlock announcement so far: each content key of the
// unlock gates holds 1 and the three dungeon lines are recorded as unlocked, so that no unlock
// window waits on the main page. The gates still decide what is open.
inline void TakeEveryUnlock(engine::Prefs& store) {
    // A hero slot's key records that the slot is open for good, whatever its gate says, so the
    // slots are left to their gates.
    for (const auto& row : engine::DataAssets::Load("Data/SO/DataCollection/UnlockableCollection")["Unlockables"]) {
        const std::string content = row["contentValue"].get<std::string>();
        if (content == "FirstSlot" || content == "SecondSlot" || content == "ThirdSlot" || content == "FourthSlot")
            continue;
        store.SetInt(content, 1);
    }
    const std::string text = store.GetString("DungeonSaveData", "");
    nlohmann::ordered_json record = text.empty() ? nlohmann::ordered_json::object() : nlohmann::ordered_json::parse(text);
    record["isResourceUnlocked"] = true;
    record["isHeroUnlocked"] = true;
    record["isTalentUnlocked"] = true;
    store.SetString("DungeonSaveData", record.dump());
}

}  // namespace scenario
