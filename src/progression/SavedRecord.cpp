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

void SavedRecord::KeepUnreadable(std::string_view key, std::string_view owner, const std::string& text,
                                 const std::string& error) {
    const std::string aside = std::string(key) + UnreadableSuffix;
    engine::Prefs::Current().SetString(aside, text);
    engine::Log::Error("{}: the saved record under \"{}\" does not read ({}); it is kept under \"{}\" and "
                       "first-run values are used",
                       owner, key, error, aside);
}

}  // namespace Code::Managers
