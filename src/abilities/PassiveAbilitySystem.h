#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "src/abilities/UnitCooldownTable.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/PassiveAbility.h"

namespace Code::Data::GameplayData {
class UnitInstance;
}

namespace Code::Gameplay::Units::PassiveAbilities {
class BasePassiveAbility;
}

namespace Code::Systems {

class IArmyServices;
struct BattleSystemFactory;

// Owns the passive abilities of every unit on the field, allies and enemies alike. A spawning
// unit's row and its kind's lower tiers are folded into one set of values per ability and one
// ability object is built for each; every frame the abilities tick, the ready ones start, those
// of dead units are destroyed, and each unit's cooldown is published in OnAbilitiesUpdated.
// Pushes and stuns interrupt running abilities, a won wave resets them, and a lost wave or the
// battle's end destroys them all.
class PassiveAbilitySystem : public IPassiveAbilitySystem, public Code::Core::IBaseEventReceiver {
public:
    using UnitController = Code::Gameplay::Units::UnitController;
    using UnitRef = engine::Ref<UnitController>;
    using UnitInstance = Code::Data::GameplayData::UnitInstance;
    using PassiveAbility = Code::Data::GameplayData::PassiveAbility;
    using AbilityPtr = std::shared_ptr<Code::Gameplay::Units::PassiveAbilities::BasePassiveAbility>;

    // One ability's values folded over a unit's tiers: the cooldown in whole seconds, the summed
    // ability value and the last non-zero context.
    struct FoldedAbility {
        PassiveAbility id{};
        float cooldown = 0.f;
        float value = 0.f;
        float context = 0.f;
    };

    // One unit's abilities in build order; the first built is the one whose cooldown is published.
    struct UnitAbilities {
        UnitRef unit;
        std::vector<AbilityPtr> abilities;
        AbilityPtr first;
    };

    // Without services of its own it reads the managers of Main.Instance.
    explicit PassiveAbilitySystem(IArmyServices* services = nullptr);
    ~PassiveAbilitySystem() override;

    // Puts this system in place of the battle's ability-less default.
    static void Install(BattleSystemFactory& factory);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnEvent(Code::Core::IEvent& event) override;

    bool IsTimeBasedPassiveAbilityExecuting(const UnitController& unit) const override;
    void SetTimeBasedPassiveAbilities(UnitController& unit);
    void ResetAbilities();
    void DestroyAllAbilitiesImmediate();
    void ClearAllCollections();

    // The timed abilities of the rows, lowest tier first, folded per ability in first-met order.
    static std::vector<FoldedAbility> FoldAbilities(const std::vector<std::shared_ptr<UnitInstance>>& rows);
    // The ability object for one folded ability, or nullptr for an id this system builds nothing
    // for. firstCooldown is the first cooldown of a row that clears cooldowns.
    AbilityPtr CreateAbility(const FoldedAbility& folded, const UnitRef& unit, float firstCooldown);

    // The unit's abilities, or nullptr.
    const UnitAbilities* AbilitiesOf(const UnitController& unit) const;
    const std::vector<UnitAbilities>& ActiveAbilities() const { return activeTimeBasedPassiveAbilities; }
    const UnitCooldownTable& Cooldowns() const { return *abilityCooldowns; }
    size_t PendingDestructions() const { return destroyedAbilities.size(); }
    // Destroyed abilities kept while work of theirs that outlives the owner goes on.
    size_t LingeringAbilities() const { return lingering_.size(); }

private:
    UnitAbilities* Find(const UnitController& unit);
    // Takes the unit's abilities off the field; they are destroyed at the next tick.
    void RetireUnit(const UnitController& unit);
    void ResetExecuting(const UnitController& unit);
    // Appends every listed ability, unit by unit in table order.
    void CollectActive(std::vector<AbilityPtr>& into) const;
    void Subscribe(bool on);

    std::vector<UnitAbilities> activeTimeBasedPassiveAbilities;
    std::unordered_map<const void*, size_t> index_;
    std::shared_ptr<UnitCooldownTable> abilityCooldowns;
    std::vector<AbilityPtr> destroyedAbilities;
    // Destroyed abilities whose strikes outlive their owners (a falling rain, a coming freeze),
    // kept until those end, and stopped when the armies are cleared.
    std::vector<AbilityPtr> lingering_;

    IArmyServices* services_ = nullptr;
    bool subscribed_ = false;
    // The frame's walks over copies of the tables, kept to save allocations.
    std::vector<AbilityPtr> frame_;
    std::vector<AbilityPtr> destroying_;
};

}  // namespace Code::Systems
