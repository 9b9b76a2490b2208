/*
 * Numbers the button colour presets and pairs each with its name for the engine's enum helpers.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// Colour presets of the action buttons.
enum class ButtonType : int32_t {
    // A value-initialised ButtonType is None, not a colour.
    None = 0,
    YellowButton = 1,
    GreenButton = 2,
    RedButton = 3,
    BlueButton = 4,
    PurpleButton = 5,
    BlackButton = 6,
};

}  // namespace Code::Data::GameplayData

// Specialised at global scope because a template of namespace engine cannot be specialised from
// inside Code::Data::GameplayData.
template <>
struct engine::EnumNames<Code::Data::GameplayData::ButtonType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::ButtonType> entries[] = {
        {Code::Data::GameplayData::ButtonType::None, "None"},
        {Code::Data::GameplayData::ButtonType::YellowButton, "YellowButton"},
        {Code::Data::GameplayData::ButtonType::GreenButton, "GreenButton"},
        {Code::Data::GameplayData::ButtonType::RedButton, "RedButton"},
        {Code::Data::GameplayData::ButtonType::BlueButton, "BlueButton"},
        {Code::Data::GameplayData::ButtonType::PurpleButton, "PurpleButton"},
        {Code::Data::GameplayData::ButtonType::BlackButton, "BlackButton"},
    };
};
