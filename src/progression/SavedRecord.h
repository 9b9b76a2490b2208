#pragma once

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
    template <class T>
    static Result<T> Read(std::string_view key, std::string_view owner) {
        Result<T> result;
        const std::string text = engine::Prefs::Current().GetString(key, "");
        if (text.empty()) return result;
        std::string error;
        result.record = engine::ReadJson<T>(text, &error);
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

    // Whether the object in text has at least one member of the record's form; true for a
    // record form without members.
    static bool HoldsAMember(const engine::Json& recordForm, const std::string& text);

    // Logs an unreadable text and copies it under key + UnreadableSuffix.
    static void KeepUnreadable(std::string_view key, std::string_view owner, const std::string& text,
                               const std::string& error);
};

}  // namespace Code::Managers
