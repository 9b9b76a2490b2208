#pragma once

// The types of other parts of the game that event records carry. Records name them only through
// these declarations: things the engine can destroy travel as checked handles, shared data
// records as shared pointers, enumerations by value.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Tween;
class RectTransform;
}  // namespace engine

namespace Code::Data::GameplayData {
enum class DungeonType : int32_t;
enum class ItemType : int32_t;
enum class PopUpType : int32_t;
enum class RewardType : int32_t;
enum class StageEndReason : int32_t;
enum class StatusType : int32_t;
enum class UnitProjectileType : int32_t;

class DungeonInstance;
class ItemInstance;
class RewardPack;
class StageInstance;
class UnitInstance;
class UnitStatsState;
class WaveInstance;
}  // namespace Code::Data::GameplayData

namespace Code::StateManagement {
enum class GameStateType : int32_t;
}  // namespace Code::StateManagement

namespace Code::Gameplay::Units {
class IDamageable;
class UnitAttackData;
class UnitController;
class UnitInitData;
class UnitProjectile;
class UnitProjectileData;
}  // namespace Code::Gameplay::Units

namespace Code::Systems {
class FreezeStatus;
class PushStatus;
// The passive ability system's live table of ability cooldowns, one record per unit.
class UnitCooldownTable;
}  // namespace Code::Systems

namespace Code::UI {
class ItemInfoCompareWindowStateController;
class ItemInfoUI;
class ItemInfoWindowStateController;
}  // namespace Code::UI

namespace Code::Events {

using Code::Data::GameplayData::DungeonType;
using Code::Data::GameplayData::ItemType;
using Code::Data::GameplayData::PopUpType;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::StageEndReason;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::StateManagement::GameStateType;

using DamageableRef = engine::Ref<Code::Gameplay::Units::IDamageable>;
using UnitControllerRef = engine::Ref<Code::Gameplay::Units::UnitController>;

// A list the raiser makes or owns; receivers read it during the delivery and keep no reference.
using DamageableList = std::vector<DamageableRef>;
using StatusTypeList = std::vector<StatusType>;

}  // namespace Code::Events
