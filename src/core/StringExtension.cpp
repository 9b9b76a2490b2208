/*
 * Rewrites identifier texts and checks bracket pairing, returning new strings and leaving the
 * input alone. Both case conversions go through one helper that decodes a whole UTF-8 character,
 * so a multi-byte first letter is changed as one unit. The brace check works on bytes and needs
 * the opening and closing lists to be in the same order.
 */
#include "src/core/StringExtension.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "src/core/Utf8.h"

namespace Code::Core {

namespace {

// The text with its first character put in the given case.
std::string WithFirstCase(const std::string& s, bool upper) {
    if (s.empty()) return s;
    size_t pos = 0;
    char32_t cp = Utf8::Next(s, pos);
    std::string out;
    Utf8::Append(out, upper ? Utf8::ToUpper(cp) : Utf8::ToLower(cp));
    out.append(s, pos, std::string::npos);
    return out;
}

int IndexOf(const char (&list)[3], char c) {
    for (int i = 0; i < 3; ++i)
        if (list[i] == c) return i;
    return -1;
}

}  // namespace

std::string StringExtension::SnakeCaseToCamelCase(const std::string& str, bool lowerFirst) {
    std::string s = str;
    for (int32_t index : AllIndexesOf(str, "_")) {
        // In "my_item" the mark is at 2 and next is 3, so "item" becomes "Item". The marks stay in
        // s until the loop ends because the positions count them.
        size_t next = static_cast<size_t>(index) + 1;
        if (next >= s.size()) throw std::out_of_range("Index was outside the bounds of the array.");
        std::string tail = WithFirstCase(s.substr(next), true);
        s = s.substr(0, next) + tail;
    }
    std::string joined;
    for (char c : s)
        if (c != '_') joined.push_back(c);
    return WithFirstCase(joined, !lowerFirst);
}

std::string StringExtension::CamelCaseToSnakeCase(const std::string& str) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t cut = str.find('_', start);
        out += WithFirstCase(str.substr(start, cut == std::string::npos ? std::string::npos : cut - start), false);
        // Leaving here also keeps npos + 1, which wraps to 0, from restarting the scan.
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return out;
}

std::string StringExtension::UnwrapJsonLayer(const std::string& str, const std::string& layerName) {
    const std::string wrapper = "{ \"" + layerName + "\" : ";
    std::string out = str;
    // pos stays put after an erase, since the text behind the cut slides into it and may begin
    // with another wrapper.
    size_t pos = 0;
    while ((pos = out.find(wrapper, pos)) != std::string::npos) out.erase(pos, wrapper.size());
    while (!out.empty() && out.back() == '}') out.pop_back();
    return out;
}

bool StringExtension::ValidateBraces(const std::string& str) {
    std::vector<char> open;
    for (char c : str) {
        if (IndexOf(OpenBraces, c) >= 0) {
            open.push_back(c);
            continue;
        }
        int closing = IndexOf(CloseBraces, c);
        if (closing < 0) continue;
        if (open.empty() || IndexOf(OpenBraces, open.back()) != closing) {
            engine::Log::Error("Braces are not valid");
            return false;
        }
        open.pop_back();
    }
    // Openers left unclosed give false without a log entry.
    return open.empty();
}

}  // namespace Code::Core
