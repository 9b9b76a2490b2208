#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "src/core/GameStateType.h"
#include "src/progression/UnlockMetaFeature.h"

namespace Code::StateManagement {

// What kind of content an announcement shows.
enum class ContentType : int32_t { Unit = 0, Item = 1, Content = 2, Dungeon = 3 };

// One unlock announcement: the content, its kind, its key and its display name.
struct UnlockDataUI {
    Code::Managers::UnlockMetaFeature unlockedMetaState = Code::Managers::UnlockMetaFeature::None;
    GameStateType gameStateType = GameStateType::None;
    ContentType contentType = ContentType::Unit;
    std::string contentValue;
    std::string contentDescription;

    UnlockDataUI() = default;
    UnlockDataUI(Code::Managers::UnlockMetaFeature unlockedMetaState, ContentType contentType, std::string contentValue,
                 std::string contentDescription)
        : unlockedMetaState(unlockedMetaState),
          contentType(contentType),
          contentValue(std::move(contentValue)),
          contentDescription(std::move(contentDescription)) {}
};

}  // namespace Code::StateManagement
