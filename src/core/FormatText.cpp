/*
 * Builds descriptions in a fixed order: arguments, highlight spans, then arrows, so spans and
 * arrows brought in by an argument are converted too. Talent values take a separate path that
 * picks a percent, whole or fractional form.
 */
#include "src/core/FormatText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/core/CompositeFormat.h"
#include "src/core/NumberPattern.h"

namespace Code::Core {

namespace {

// The search resumes behind the inserted text, so a replacement is never searched again. An empty
// `from` would match forever and must not be passed.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// A whole number in float, in the plain integer form.
std::string WholeNumber(float value) { return NumberPattern::Format(value, 20, 1, 0, 0); }

}  // namespace

const std::regex& FormatText::FrTag() {
    // The lazy match ends at the nearest closing tag, so two spans in one text stay separate.
    static const std::regex tag("<fr>([\\s\\S]*?)</fr>", std::regex::optimize);
    return tag;
}

std::string FormatText::Format(const std::string& raw) { return Format(raw, {}); }

std::string FormatText::Format(const std::string& raw, const std::vector<FormatArg>& args) {
    if (raw.empty()) return raw;
    // Without arguments the braces stay exactly as written, doubled ones included.
    std::string text = args.empty() ? raw : CompositeFormat::Format(raw, args);

    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), FrTag());
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // For "a <fr>b</fr> c" the match starts at 2 and is 10 long: "a " is copied here, `last`
        // becomes 12, and " c" follows after the loop.
        out.append(text, last, static_cast<size_t>(m.position(0)) - last);
        out += OpenFmt;
        out += ReplaceArrows(m[1].str());
        out += CloseFmt;
        last = static_cast<size_t>(m.position(0) + m.length(0));
    }
    out.append(text, last, std::string::npos);
    if (ReplaceArrowsGlobally) out = ReplaceArrows(out);
    return out;
}

std::string FormatText::ReplaceArrows(const std::string& s) {
    if (s.empty()) return s;
    std::string out = s;
    ReplaceAll(out, "\xE2\x86\x92", ArrowSprite);
    ReplaceAll(out, "->", ArrowSprite);
    ReplaceAll(out, "=>", ArrowSprite);
    return out;
}

std::string FormatText::FormatTalentValue(float perLevelBonus, int32_t level) {
    // Single-precision arithmetic throughout, as the talent data is written.
    float a = static_cast<float>(level) * perLevelBonus;
    // The bonus per level decides, not the product: 0.5 at level 4 gives "200%". A zero bonus
    // takes the plain form.
    if (perLevelBonus != 0 && std::fabs(perLevelBonus) < 1) {
        float percent = a * 100.0f;
        return WholeNumber(std::nearbyint(percent)) + "%";
    }
    float value = a;
    float r = std::nearbyint(value);
    // The tiny lower bound keeps the tolerance above zero, so a value of 0 passes the strict
    // comparison below.
    float tolerance = std::max(1e-6f * std::max(std::fabs(value), std::fabs(r)),
                               std::numeric_limits<float>::denorm_min() * 8);
    if (std::fabs(value - r) < tolerance) return WholeNumber(r);
    return NumberPattern::Format(value, NumberPattern::FloatDigits, 1, 0, 2);
}

}  // namespace Code::Core
