/*
 * Checks JSON animation sets and turns them into AnimatorControllerData, throwing
 * AnimationDataError when a check fails. Load fetches a document, ReadAll walks its controllers
 * list, and a SetReader per entry reads parameters and states downwards from Set, passing along a
 * field path that ends up in the error text. Names that point at states or speed parameters are
 * checked once all of those have been read. Since the first error throws, a caller gets a complete
 * result or none.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string_view>

#include "engine/assets/DataAssets.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// Phrased with an article to complete the "must be ..., is ..." messages.
std::string JsonKind(const Json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    return "an object";
}

// Reads one set, naming the document, the set and the field in every error.
class SetReader {
public:
    SetReader(std::string source, std::string set) : source_(std::move(source)), set_(std::move(set)) {}

    // Builds texts such as: Anim/A: set "Tank": states: is missing. An empty field means the set
    // itself and is left out. Being noreturn, it lets callers use a value right after the check
    // that guards it.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        std::string text = source_ + ": " + set_;
        if (!field.empty()) text += ": " + field;
        throw AnimationDataError(text + ": " + message);
    }

    void RequireObject(const Json& json, const std::string& field) const {
        if (!json.is_object()) Fail(field, "must be an object, is " + JsonKind(json));
    }

    // Call RequireObject first: the iterator's key() is valid only for objects.
    void OnlyMembers(const Json& json, const std::string& field, std::initializer_list<std::string_view> known) const {
        for (auto it = json.begin(); it != json.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Fail(Join(field, it.key()), "is not a field of this record");
    }

    static std::string Join(const std::string& field, std::string_view member) {
        return field.empty() ? std::string(member) : field + "." + std::string(member);
    }

    // Returns a pointer into json, valid only as long as that value is. With required set the
    // result is never null. An explicit null in the document counts as present and then fails the
    // type checks of the readers.
    const Json* Member(const Json& json, const std::string& field, const char* name, bool required) const {
        auto it = json.find(name);
        if (it == json.end()) {
            if (required) Fail(Join(field, name), "is missing");
            return nullptr;
        }
        return &*it;
    }

    // An absent optional member leaves out as it was, so the default in the data struct stands. An
    // empty text is refused only for a required member; elsewhere it means the same as leaving the
    // member out.
    void ReadText(const Json& json, const std::string& field, const char* name, std::string& out, bool required = false) const {
        const Json* v = Member(json, field, name, required);
        if (!v) return;
        if (!v->is_string()) Fail(Join(field, name), "must be a text, is " + JsonKind(*v));
        out = v->get<std::string>();
        if (required && out.empty()) Fail(Join(field, name), "must not be empty");
    }

    void ReadFloat(const Json& json, const std::string& field, const char* name, float& out, bool required = false) const {
        const Json* v = Member(json, field, name, required);
        if (!v) return;
        if (!v->is_number()) Fail(Join(field, name), "must be a number, is " + JsonKind(*v));
        double d = v->get<double>();
        if (!std::isfinite(d)) Fail(Join(field, name), "must be a finite number");
        out = static_cast<float>(d);
    }

    void ReadBool(const Json& json, const std::string& field, const char* name, bool& out) const {
        const Json* v = Member(json, field, name, false);
        if (!v) return;
        if (!v->is_boolean()) Fail(Join(field, name), "must be true or false, is " + JsonKind(*v));
        out = v->get<bool>();
    }

    // Null comes back only for an absent optional list, so Set can use its required states list
    // unchecked.
    const Json* ReadList(const Json& json, const std::string& field, const char* name, bool required) const {
        const Json* v = Member(json, field, name, required);
        if (v && !v->is_array()) Fail(Join(field, name), "must be a list, is " + JsonKind(*v));
        return v;
    }

    AnimatorParameterData Parameter(const Json& json, const std::string& field) const {
        RequireObject(json, field);
        OnlyMembers(json, field, {"name", "type", "defaultValue"});
        AnimatorParameterData p;
        ReadText(json, field, "name", p.name, true);
        const Json* type = Member(json, field, "type", true);
        // 0 float, 1 integer, 2 bool, 3 trigger.
        if (!type->is_number_integer() || type->get<int64_t>() < 0 || type->get<int64_t>() > 3)
            Fail(Join(field, "type"), "must be 0 (float), 1 (integer), 2 (bool) or 3 (trigger), is " + type->dump());
        // Relies on AnimatorParameterType listing Float, Int, Bool and Trigger in this order from
        // 0; reordering the enum changes what existing documents mean.
        p.type = static_cast<AnimatorParameterType>(type->get<int>());
        ReadFloat(json, field, "defaultValue", p.defaultValue);
        return p;
    }

    AnimationClipData Clip(const Json& json, const std::string& field) const {
        RequireObject(json, field);
        OnlyMembers(json, field, {"name", "length", "loop", "events"});
        AnimationClipData clip;
        ReadText(json, field, "name", clip.name);
        ReadFloat(json, field, "length", clip.length, true);
        // Tested after narrowing to float, so a length too small for one is refused as 0.
        // Animator::Update loops a clip only when its length is above 0.
        if (!(clip.length > 0.f)) Fail(Join(field, "length"), "must be above 0, is " + Short(clip.length));
        ReadBool(json, field, "loop", clip.loop);
        if (const Json* events = ReadList(json, field, "events", false)) {
            for (size_t i = 0; i < events->size(); ++i) {
                const std::string at = Join(field, "events[" + std::to_string(i) + "]");
                const Json& e = (*events)[i];
                RequireObject(e, at);
                OnlyMembers(e, at, {"time", "function"});
                AnimationEventData event;
                ReadFloat(e, at, "time", event.time, true);
                ReadText(e, at, "function", event.function, true);
                // Both ends are allowed: Animator raises events over (from, to] starting from -1,
                // so an event at 0 and one at exactly length both belong to a full pass.
                if (event.time < 0.f || event.time > clip.length)
                    Fail(Join(at, "time"), "must lie within the clip (0 to " + Short(clip.length) + "), is " + Short(event.time));
                clip.events.push_back(std::move(event));
            }
        }
        return clip;
    }

    AnimatorStateData State(const Json& json, const std::string& field) const {
        RequireObject(json, field);
        OnlyMembers(json, field, {"name", "clip", "trigger", "canRetrigger", "speedParameter", "next"});
        AnimatorStateData state;
        ReadText(json, field, "name", state.name, true);
        // Member throws for a missing clip, so the dereference never meets null.
        state.clip = Clip(*Member(json, field, "clip", true), Join(field, "clip"));
        // Not checked against the parameters later: Animator::Rebind adds a trigger value for an
        // undeclared name.
        ReadText(json, field, "trigger", state.trigger);
        ReadBool(json, field, "canRetrigger", state.canRetrigger);
        ReadText(json, field, "speedParameter", state.speedParameter);
        ReadText(json, field, "next", state.next);
        return state;
    }

    AnimatorControllerData Set(const Json& json) const {
        RequireObject(json, "");
        OnlyMembers(json, "", {"name", "parameters", "states", "defaultState"});
        AnimatorControllerData data;
        ReadText(json, "", "name", data.name, true);
        if (const Json* list = ReadList(json, "", "parameters", false)) {
            std::set<std::string> names;
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string at = "parameters[" + std::to_string(i) + "]";
                data.parameters.push_back(Parameter((*list)[i], at));
                // The animator keys its values by name, so a second declaration would replace the
                // first one's value in Rebind.
                if (!names.insert(data.parameters.back().name).second)
                    Fail(at + ".name", Quoted(data.parameters.back().name) + " is declared twice");
            }
        }
        const Json* states = ReadList(json, "", "states", true);
        if (states->empty()) Fail("states", "must hold at least one state");
        // States are named in errors by place and name: states[2] "Attack".
        std::vector<std::string> labels;
        for (size_t i = 0; i < states->size(); ++i) {
            // Hides the outer json, the whole set, until the loop body ends.
            const Json& json = (*states)[i];
            std::string at = "states[" + std::to_string(i) + "]";
            // Runs before State has checked anything, so each test guards the next; a broken entry
            // keeps a plain label such as states[2], and State then reports the error.
            if (json.is_object() && json.contains("name") && json["name"].is_string() &&
                !json["name"].get_ref<const std::string&>().empty())
                at += " " + Quoted(json["name"].get<std::string>());
            data.states.push_back(State(json, at));
            const std::string& name = data.states.back().name;
            // Stops short of the state just added, which would match itself. labels[j] exists
            // because each earlier state has pushed its own.
            for (size_t j = 0; j + 1 < data.states.size(); ++j)
                if (data.states[j].name == name) Fail(at + ".name", Quoted(name) + " is already the name of " + labels[j]);
            labels.push_back(at);
        }
        ReadText(json, "", "defaultState", data.defaultState);
        // Names that refer to other parts of the set must find them.
        auto hasState = [&](const std::string& name) {
            return std::any_of(data.states.begin(), data.states.end(), [&](const auto& s) { return s.name == name; });
        };
        if (!data.defaultState.empty() && !hasState(data.defaultState))
            Fail("defaultState", "names no state of the set: " + Quoted(data.defaultState));
        // Done after all states are read, because next may name a later state.
        for (size_t i = 0; i < data.states.size(); ++i) {
            const AnimatorStateData& s = data.states[i];
            if (!s.next.empty() && !hasState(s.next)) Fail(labels[i] + ".next", "names no state of the set: " + Quoted(s.next));
            if (s.speedParameter.empty()) continue;
            // The type matters as well as the name: GetFloat answers 0 for any other type, which
            // would hold the state still.
            bool declared = std::any_of(data.parameters.begin(), data.parameters.end(), [&](const auto& p) {
                return p.name == s.speedParameter && p.type == AnimatorParameterType::Float;
            });
            if (!declared)
                Fail(labels[i] + ".speedParameter", Quoted(s.speedParameter) + " is not a float parameter of the set");
        }
        return data;
    }

private:
    // Strips zeros from the six decimals of to_string: 1.500000 gives 1.5, and 10.000000 stops at
    // the point to give 10.
    static std::string Short(float value) {
        std::string text = std::to_string(value);
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    std::string source_;
    std::string set_;
};

// Made before the set is checked, so it accepts any JSON. With where as controllers[2] it gives
// set "Tank" (controllers[2]), or controllers[2] alone for an entry without a usable name.
std::string SetLabel(const Json& json, const std::string& where) {
    if (json.is_object()) {
        auto name = json.find("name");
        if (name != json.end() && name->is_string() && !name->get<std::string>().empty()) {
            std::string label = "set " + Quoted(name->get<std::string>());
            return where.empty() ? label : label + " (" + where + ")";
        }
    }
    return where.empty() ? "set" : where;
}

}  // namespace

AnimatorControllerData AnimatorControllerReader::Read(const Json& json, const std::string& source) {
    return SetReader(source, SetLabel(json, "")).Set(json);
}

std::vector<AnimatorControllerData> AnimatorControllerReader::ReadAll(const Json& document, const std::string& source) {
    if (!document.is_object()) throw AnimationDataError(source + ": must be an object, is " + JsonKind(document));
    // Looked for before unknown members are refused, so a document that misspells controllers is
    // told that it is missing.
    auto list = document.find("controllers");
    if (list == document.end()) throw AnimationDataError(source + ": controllers: is missing");
    if (!list->is_array()) throw AnimationDataError(source + ": controllers: must be a list, is " + JsonKind(*list));
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "controllers") throw AnimationDataError(source + ": " + it.key() + ": is not a field of this document");
    std::vector<AnimatorControllerData> sets;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = "controllers[" + std::to_string(i) + "]";
        SetReader reader(source, SetLabel((*list)[i], where));
        sets.push_back(reader.Set((*list)[i]));
        // Refused here because AnimationLibrary would keep the first of two such sets and drop the
        // other without a word.
        if (!names.insert(sets.back().name).second) reader.Fail("name", "another set already has this name");
    }
    return sets;
}

std::vector<AnimatorControllerData> AnimatorControllerReader::Load(const std::string& assetPath) {
    return ReadAll(DataAssets::Load(assetPath), assetPath);
}

}  // namespace engine
