/*
 * Supplies the parts of loading a record that do not depend on its type. Read runs HoldsAMember
 * once a text has been read into a record, and passes each refused text to KeepUnreadable together
 * with the reason. ClampMember works on parsed JSON, so a mend function can use it before any
 * field is filled.
 */
#include "src/progression/SavedRecord.h"

namespace Code::Managers {

bool SavedRecord::HoldsAMember(const engine::Json& recordForm, const std::string& text) {
    if (!recordForm.is_object() || recordForm.empty()) return true;
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return false;
    for (const auto& member : recordForm.items())
        if (json->contains(member.key())) return true;
    return false;
}

// With low 1 and high 100, 250 becomes 100 and the answer is "250"; 40 stays and the answer is
// nullopt.
std::optional<std::string> SavedRecord::ClampMember(engine::Json& object, const char* member, int64_t low,
                                                    int64_t high) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(member);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    int64_t to = 0;
    // Unsigned values are compared as uint64_t, because one past the int64_t range would not
    // survive a signed read. A negative high is below each of them, so they all become high.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        if (high >= 0 && value <= static_cast<uint64_t>(high)) {
            if (static_cast<int64_t>(value) >= low) return std::nullopt;
            to = low;
        } else {
            to = high;
        }
    } else if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        if (value >= low && value <= high) return std::nullopt;
        to = value < low ? low : high;
    } else {
        const double value = it->get<double>();
        if (value >= static_cast<double>(low) && value <= static_cast<double>(high)) return std::nullopt;
        to = value < static_cast<double>(low) ? low : high;
    }
    // The old text is taken before the assignment overwrites it.
    std::string was = it->dump();
    *it = to;
    return was;
}

void SavedRecord::KeepUnreadable(std::string_view key, std::string_view owner, const std::string& text,
                                 const std::string& error) {
    const std::string aside = std::string(key) + UnreadableSuffix;
    engine::Prefs::Current().SetString(aside, text);
    engine::Log::Error("{}: the saved record under \"{}\" does not read ({}); it is kept under \"{}\" and "
                       "first-run values are used",
                       owner, key, error, aside);
}

}  // namespace Code::Managers
