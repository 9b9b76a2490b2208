#pragma once

#include <string>
#include <string_view>

namespace Code::Core {

// UTF-8 helpers for the text utilities: code points, Unicode letter case.
class Utf8 {
public:
    // Decodes the code point at pos and advances pos; malformed bytes come back one by one.
    static char32_t Next(std::string_view s, size_t& pos);
    static void Append(std::string& out, char32_t cp);
    static bool IsUpper(char32_t cp);
    static char32_t ToUpper(char32_t cp);
    static char32_t ToLower(char32_t cp);
};

}  // namespace Code::Core
