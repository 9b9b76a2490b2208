#pragma once

#include "src/data/stats/IUnitStatsHost.h"

namespace Code::Gameplay::Units {

// The battle's side of the health rules: units' positions and bars, floating numbers on the
// bus, sounds through the battle host and effects through the effect system.
class UnitStatsHost : public Code::Data::GameplayData::IUnitStatsHost {
public:
    float BaseCritDamage() const override;
    engine::Vector3 PositionOf(const UnitControllerRef& unit) const override;
    void RefreshHealthBar(const UnitControllerRef& unit) override;
    void ShowFloatingText(engine::Vector3 position, std::string text, Code::Data::GameplayData::PopUpType type) override;
    void PlaySound(Code::Data::GameplayData::SoundClipType type) override;
    void ShowEffect(Code::Data::GameplayData::VFXType type, std::string_view positionKey, engine::Vector3 position) override;
};

}  // namespace Code::Gameplay::Units
