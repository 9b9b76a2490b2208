#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// Colour presets of the action buttons.
enum class ButtonType : int32_t {
    None = 0,
    YellowButton = 1,
    GreenButton = 2,
    RedButton = 3,
    BlueButton = 4,
    PurpleButton = 5,
    BlackButton = 6,
};

template <>
struct EnumText<ButtonType> {
    static constexpr EnumEntry<ButtonType> entries[] = {
        {ButtonType::None, "None"},
        {ButtonType::YellowButton, "YellowButton"},
        {ButtonType::GreenButton, "GreenButton"},
        {ButtonType::RedButton, "RedButton"},
        {ButtonType::BlueButton, "BlueButton"},
        {ButtonType::PurpleButton, "PurpleButton"},
        {ButtonType::BlackButton, "BlackButton"},
    };
};

}  // namespace Code::Data::GameplayData
