#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/Prefs.h"

namespace Code::Managers {

// Reads and writes one saved record as JSON text under its key in the preference store.
// A text that does not read is never lost: it is copied aside under the key followed by
// UnreadableSuffix before the game goes on with first-run values, so a later save cannot
// overwrite the only copy.
class SavedRecord {
public:
    static constexpr const char* UnreadableSuffix = ".unreadable";

    enum class State { Missing, Loaded, Unreadable };

    template <class T>
    struct Result {
        State state = State::Missing;
        std::optional<T> record;
    };

    // The record under key; `owner` names the reader in the log lines. A missing or empty text
    // gives State::Missing, a text that does not read gives State::Unreadable (logged, kept aside).
    // So does a text that reads but holds none of the record's members: it is some other
    // record, and loading it as first-run values would let the next save overwrite it.
    //
    // A whole number past its field's range makes the text unreadable in the same way. A record
    // with a rule of its own that brings such a value back (a level to the highest level) gives
    // it as `mend`: it sees the parsed text before it is read into the record, may change it,
    // and answers an empty text, or the reason why the text cannot be taken.
    using Mend = std::function<std::string(engine::Json&)>;

    template <class T>
    static Result<T> Read(std::string_view key, std::string_view owner, const Mend& mend = {}) {
        Result<T> result;
        const std::string text = engine::Prefs::Current().GetString(key, "");
        if (text.empty()) return result;
        std::string error;
        result.record = ReadRecord<T>(text, mend, error);
        if (result.record && !HoldsAMember(engine::Json(T{}), text)) {
            result.record.reset();
            error = "it holds none of the record's members";
        }
        if (result.record) {
            result.state = State::Loaded;
            return result;
        }
        result.state = State::Unreadable;
        KeepUnreadable(key, owner, text, error);
        return result;
    }

    // Writes the record under key, then flushes the store when asked.
    template <class T>
    static void Write(std::string_view key, const T& record, bool flush) {
        engine::Prefs& prefs = engine::Prefs::Current();
        prefs.SetString(key, engine::WriteJson(record));
        if (flush) prefs.Flush();
    }

    // Brings the number under member into low..high when it lies outside (a number past the
    // range of any field included); the number it held, as text, when it did. Anything that is
    // not a number is left for the reader to judge.
    static std::optional<std::string> ClampMember(engine::Json& object, const char* member, int64_t low, int64_t high);

    // Whether the object in text has at least one member of the record's form; true for a
    // record form without members.
    static bool HoldsAMember(const engine::Json& recordForm, const std::string& text);

    // Logs an unreadable text and copies it under key + UnreadableSuffix.
    static void KeepUnreadable(std::string_view key, std::string_view owner, const std::string& text,
                               const std::string& error);

private:
    template <class T>
    static std::optional<T> ReadRecord(const std::string& text, const Mend& mend, std::string& error) {
        if (!mend) return engine::ReadJson<T>(text, &error);
        std::optional<engine::Json> json = engine::ParseJson(text, &error);
        if (!json) return std::nullopt;
        if (json->is_object()) {
            error = mend(*json);
            if (!error.empty()) return std::nullopt;
        }
        return engine::ReadJson<T>(engine::DumpJson(*json), &error);
    }
};

}  // namespace Code::Managers
