/*
 * Gives each unit kind its animation controller, looked up by the kind's enum text in a library
 * loaded from the data folder. The library is loaded on the first request and kept until Unload is
 * called or the data root changes. A kind without a set gets one shared placeholder controller,
 * built in code, so a request still yields something to play.
 */
#include "src/battle/units/UnitAnimationSets.h"

#include <filesystem>
#include <optional>
#include <set>

#include "engine/anim/AnimationLibrary.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "src/data/enums/EnumText.h"

namespace Code::Gameplay::Units {

namespace {

using Code::Data::GameplayData::UnitType;
using engine::AnimatorParameterType;

// The state and its clip share one name, so it is copied into the state before being moved into
// the clip.
engine::AnimatorStateData State(std::string name, float length, bool loop, std::string trigger,
                                std::vector<engine::AnimationEventData> events = {}, std::string next = {}) {
    engine::AnimatorStateData state;
    state.name = name;
    state.clip.name = std::move(name);
    state.clip.length = length;
    state.clip.loop = loop;
    state.clip.events = std::move(events);
    state.trigger = std::move(trigger);
    state.next = std::move(next);
    return state;
}

// The sets read from one data folder, and the kinds already warned about.
struct Loaded {
    std::filesystem::path root;
    engine::AnimationLibrary library;
    std::set<UnitType> warned;
    bool missing = false;
};

std::optional<Loaded>& Cache() {
    static std::optional<Loaded> cache;
    return cache;
}

// The sets of the current data folder, read when the folder is new.
Loaded& Sets() {
    std::optional<Loaded>& cache = Cache();
    // The returned reference holds only until the cache is replaced or reset, so callers should
    // not keep it.
    if (cache && cache->root == engine::DataAssets::Root()) return *cache;
    Loaded loaded;
    loaded.root = engine::DataAssets::Root();
    if (engine::DataAssets::Exists(UnitAnimationSets::AssetPath)) {
        loaded.library = engine::AnimationLibrary::Load(UnitAnimationSets::AssetPath);
    } else {
        // A missing file is remembered too: it is not looked for again while this cache lasts, and
        // For then skips its warnings for single kinds, as the one below covers them all.
        loaded.missing = true;
        engine::Log::Warning("No unit animation sets at {}: every unit plays the placeholder clips",
                             UnitAnimationSets::AssetPath);
    }
    // The cache is replaced only after loading ends, so if Load throws, the next call tries again.
    cache = std::move(loaded);
    return *cache;
}

}  // namespace

std::shared_ptr<const engine::AnimatorControllerData> UnitAnimationSets::For(UnitType kind) {
    Loaded& sets = Sets();
    const std::string name = Code::Data::GameplayData::EnumToString(kind);
    if (auto set = sets.library.Find(name)) return set;
    // insert reports true only for a kind not yet in the set, which limits the warning to one per
    // kind and loaded folder.
    if (!sets.missing && sets.warned.insert(kind).second)
        engine::Log::Warning("{} has no animation set for {}: its units play the placeholder clips", AssetPath, name);
    return Placeholder();
}

void UnitAnimationSets::Unload() { Cache().reset(); }

std::shared_ptr<const engine::AnimatorControllerData> UnitAnimationSets::Placeholder() {
    // Built on the first call and shared by every later one; Unload does not drop it.
    static const std::shared_ptr<const engine::AnimatorControllerData> controller = [] {
        auto data = std::make_shared<engine::AnimatorControllerData>();
        data->name = "PlaceholderUnit";
        for (const char* trigger : {"IdleTrigger", "WalkTrigger", "AttackTrigger", "DeathTrigger", "CheeringTrigger",
                                    "ShieldTrigger", "SpecialAttackTrigger", "SpecialTrigger"})
            data->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0.f});
        data->parameters.push_back({"AimX", AnimatorParameterType::Float, 1.f});
        data->parameters.push_back({"AimY", AnimatorParameterType::Float, 0.f});
        data->parameters.push_back({"AttackSpeedMultiplier", AnimatorParameterType::Float, 1.f});
        data->states.push_back(State("Idle", 1.f, true, "IdleTrigger"));
        data->states.push_back(State("Walk", 0.8f, true, "WalkTrigger"));
        // The events fall at 0.05 and 0.3 of a clip 0.6 long, so OnAttack comes halfway through,
        // before the state moves on to Idle.
        auto attack = State("Attack", 0.6f, false, "AttackTrigger",
                            {{0.05f, "OnAttackBegin"}, {0.3f, "OnAttack"}}, "Idle");
        attack.canRetrigger = true;
        attack.speedParameter = "AttackSpeedMultiplier";
        data->states.push_back(attack);
        // Death neither loops nor names a next state, and its event comes at 0.55, just before the
        // clip's end at 0.6.
        data->states.push_back(State("Death", 0.6f, false, "DeathTrigger", {{0.55f, "OnDeath"}}));
        data->states.push_back(State("Cheering", 1.f, true, "CheeringTrigger"));
        data->states.push_back(State("Shield", 1.f, true, "ShieldTrigger"));
        data->states.push_back(State("SpecialAttack", 0.8f, false, "SpecialAttackTrigger",
                                     {{0.4f, "OnSpecialAttack"}}, "Idle"));
        data->states.push_back(State("Special", 0.8f, false, "SpecialTrigger", {{0.4f, "OnSpecialAttack"}}, "Idle"));
        data->defaultState = "Idle";
        return data;
    }();
    return controller;
}

}  // namespace Code::Gameplay::Units
