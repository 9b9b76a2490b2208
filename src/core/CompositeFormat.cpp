/*
 * Replaces numbered items such as {0,5:D3} in a pattern with the text of the arguments. Format
 * scans the pattern once, splits each item into index, alignment and format, and pads what
 * FormatArg::ToString returns. ToString writes plain values and D formats of integers itself and
 * hands other number formats to NumberPattern. A malformed item or an index out of range throws
 * std::invalid_argument, so no partial text is returned.
 */
#include "src/core/CompositeFormat.h"

#include <cstdlib>
#include <stdexcept>

#include "src/core/NumberPattern.h"

namespace Code::Core {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte é counts as one and padding follows
// characters instead of bytes.
size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Zeros go in before the sign and the sign isn't counted: 7, negative, with 3 digits gives -007.
std::string DecimalDigits(const std::string& digits, bool negative, int minDigits) {
    std::string out = digits;
    while (static_cast<int>(out.size()) < minDigits) out.insert(out.begin(), '0');
    if (negative) out.insert(out.begin(), '-');
    return out;
}

// False means the format isn't a D format and the caller may try it as a pattern; a D followed by
// anything but digits throws. D alone leaves minDigits at 0, which adds no zeros.
bool ParseDFormat(std::string_view format, int& minDigits) {
    if (format.empty() || (format[0] != 'D' && format[0] != 'd')) return false;
    minDigits = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') throw std::invalid_argument(kBadFormat);
        minDigits = minDigits * 10 + (format[i] - '0');
        // Tested after each digit, so a long run of digits throws before the int can overflow.
        if (minDigits > 999) throw std::invalid_argument(kBadFormat);
    }
    return true;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    if (const auto* text = std::get_if<std::string>(&value_)) {
        // Text ignores the format, so {0:D3} with a string argument prints the string unchanged.
        return *text;
    }
    int minDigits = 0;
    if (const auto* i = std::get_if<int64_t>(&value_)) {
        bool negative = *i < 0;
        // Negating as unsigned also works for the lowest int64_t, whose magnitude of 2^63 doesn't
        // fit the signed type.
        uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i);
        if (format.empty()) return DecimalDigits(std::to_string(magnitude), negative, 0);
        if (ParseDFormat(format, minDigits)) return DecimalDigits(std::to_string(magnitude), negative, minDigits);
    } else if (const auto* u = std::get_if<uint64_t>(&value_)) {
        if (format.empty()) return std::to_string(*u);
        if (ParseDFormat(format, minDigits)) return DecimalDigits(std::to_string(*u), false, minDigits);
    } else if (format.empty()) {
        if (const auto* f = std::get_if<float>(&value_)) return NumberPattern::Shortest(*f);
        return NumberPattern::Shortest(std::get<double>(value_));
    }
    int minInteger = 0, minFraction = 0, maxFraction = 0;
    if (!NumberPattern::ParsePattern(std::string(format), minInteger, minFraction, maxFraction))
        throw std::invalid_argument(kBadFormat);
    if (const auto* f = std::get_if<float>(&value_))
        return NumberPattern::Format(*f, NumberPattern::FloatDigits, minInteger, minFraction, maxFraction);
    if (const auto* d = std::get_if<double>(&value_))
        return NumberPattern::Format(*d, NumberPattern::DoubleDigits, minInteger, minFraction, maxFraction);
    // Integers pass through double here, which holds each whole number exactly only up to 2^53;
    // the empty and D formats above print every digit.
    if (const auto* i = std::get_if<int64_t>(&value_))
        return NumberPattern::Format(static_cast<double>(*i), 19, minInteger, minFraction, maxFraction);
    return NumberPattern::Format(static_cast<double>(std::get<uint64_t>(value_)), 20, minInteger, minFraction,
                                 maxFraction);
}

std::string CompositeFormat::Format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    const size_t n = pattern.size();
    while (i < n) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            // A closing brace outside an item has to be doubled; a single one is an error.
            throw std::invalid_argument(kBadFormat);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // An item ends at the first closing brace, so its format can't contain one.
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) throw std::invalid_argument(kBadFormat);
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        i = close + 1;

        std::string_view format;
        // The format is cut off before the comma is looked for, so the comma in {0:#,0} stays in
        // the format and isn't read as an alignment.
        size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            std::string_view align = item.substr(comma + 1);
            item = item.substr(0, comma);
            while (!align.empty() && align.front() == ' ') align.remove_prefix(1);
            while (!align.empty() && align.back() == ' ') align.remove_suffix(1);
            bool negative = !align.empty() && align.front() == '-';
            if (negative) align.remove_prefix(1);
            if (align.empty()) throw std::invalid_argument(kBadFormat);
            for (char d : align) {
                if (d < '0' || d > '9') throw std::invalid_argument(kBadFormat);
                alignment = alignment * 10 + (d - '0');
                if (alignment > 1000000) throw std::invalid_argument(kBadFormat);
            }
            if (negative) alignment = -alignment;
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Spaces after the index were trimmed, so {0 } is accepted, while { 0} fails the digit
        // test below.
        if (item.empty()) throw std::invalid_argument(kBadFormat);
        size_t index = 0;
        for (char d : item) {
            if (d < '0' || d > '9') throw std::invalid_argument(kBadFormat);
            index = index * 10 + static_cast<size_t>(d - '0');
            // The limit is tested at each digit, which keeps a long index from overflowing and
            // wrapping round to a valid one.
            if (index > 1000000) throw std::invalid_argument(kBadIndex);
        }
        if (index >= args.size()) throw std::invalid_argument(kBadIndex);

        std::string text = args[index].ToString(format);
        size_t width = static_cast<size_t>(std::abs(alignment));
        size_t length = CodePointCount(text);
        // Alignment is a minimum width and longer text is never cut. With "abc", {0,5} puts two
        // spaces in front and {0,-5} puts them behind.
        if (length < width) {
            std::string pad(width - length, ' ');
            text = alignment < 0 ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

}  // namespace Code::Core
