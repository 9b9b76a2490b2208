/*
 * Decodes and encodes UTF-8 one code point at a time and answers letter case questions from a
 * fixed locale. Callers loop with Next, which moves their position forward by at least one byte,
 * and write the results back with Append.
 */
#include "src/core/Utf8.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace Code::Core {

namespace {

// Letter case follows the Unicode tables of the C.UTF-8 locale, whatever the process locale.
locale_t UnicodeLocale() {
    // Created once on first use and kept for the life of the process. If C.UTF-8 is not installed,
    // the "C" locale takes its place.
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return loc;
}

}  // namespace

// pos must be below s.size(); an empty text is not checked for.
char32_t Utf8::Next(std::string_view s, size_t& pos) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    // The leading bits of the first byte tell how many bytes follow; -1 marks a byte that cannot
    // start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra <= 0 || pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return c;
    }
    // The mask keeps the payload bits of the first byte. For C3 A9 that is 3, and (3 << 6) | 0x29
    // gives 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char cc = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if ((cc & 0xC0) != 0x80) {
            // Only the first byte is used up, so decoding resumes at the very next one.
            ++pos;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool Utf8::IsUpper(char32_t cp) { return iswupper_l(static_cast<wint_t>(cp), UnicodeLocale()) != 0; }

char32_t Utf8::ToUpper(char32_t cp) { return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), UnicodeLocale())); }

char32_t Utf8::ToLower(char32_t cp) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), UnicodeLocale())); }

}  // namespace Code::Core
