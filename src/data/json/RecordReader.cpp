/*
 * Raises record errors that carry a field path and reads colours from text or objects. An error
 * starts at the faulty value, and each level that catches it calls Rethrow to put its own name in
 * front.
 */
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData::RecordReader {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float ReadChannel(const Json& object, const char* name, float fallback) {
    auto it = object.find(name);
    // Only an absent channel takes the fallback; a null one is present and fails the number check.
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(name, "expected a number");
    return it->get<float>();
}

}  // namespace

void Fail(const std::string& field, const std::string& message) {
    throw RecordError(field, message);
}

void Rethrow(const std::string& field, const RecordError& inner) {
    std::string path = field;
    if (!inner.Path().empty()) {
        // An index joins without a dot: "units" and "[3].health" give "units[3].health", while
        // "tint" and "r" give "tint.r".
        if (inner.Path().front() != '[') path += ".";
        path += inner.Path();
    }
    throw RecordError(path, inner.Detail());
}

engine::Color ReadColor(const Json& value) {
    if (value.is_object()) {
        return {ReadChannel(value, "r", 0.f), ReadChannel(value, "g", 0.f), ReadChannel(value, "b", 0.f),
                ReadChannel(value, "a", 1.f)};
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // These lengths leave three or four digit pairs after the '#', so text[i + 1] stays in
        // bounds and c never passes 3.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channels[4] = {0.f, 0.f, 0.f, 1.f};
            bool ok = true;
            // "#FF8000" gives 1, 128 / 255 (about 0.502) and 0, with alpha left at 1. A bad digit
            // clears ok and leads to the error below.
            for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
                int hi = HexDigit(text[i]);
                int lo = HexDigit(text[i + 1]);
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
            }
            if (ok) return {channels[0], channels[1], channels[2], channels[3]};
        }
    }
    throw RecordError("expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or {\"r\", \"g\", \"b\", \"a\"}");
}

}  // namespace Code::Data::GameplayData::RecordReader
