#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Code::Core {

// Case conversions and small checks on texts.
class StringExtension {
public:
    // The positions of the non-overlapping occurrences of a search text, found one by one as the
    // sequence is walked.
    class IndexSequence {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = int32_t;
            using difference_type = std::ptrdiff_t;
            using pointer = const int32_t*;
            using reference = int32_t;

            iterator() = default;
            iterator(const IndexSequence* owner, size_t from) : owner_(owner) { Seek(from); }
            int32_t operator*() const { return static_cast<int32_t>(pos_); }
            iterator& operator++() {
                Seek(pos_ + owner_->search_.size());
                return *this;
            }
            bool operator==(const iterator& o) const { return AtEnd() == o.AtEnd() && (AtEnd() || pos_ == o.pos_); }

        private:
            bool AtEnd() const { return owner_ == nullptr || pos_ == std::string::npos; }
            void Seek(size_t from) { pos_ = owner_->str_.find(owner_->search_, from); }
            const IndexSequence* owner_ = nullptr;
            size_t pos_ = std::string::npos;
        };

        IndexSequence(std::string str, std::string search) : str_(std::move(str)), search_(std::move(search)) {}
        iterator begin() const { return iterator(this, 0); }
        iterator end() const { return iterator(); }

    private:
        std::string str_;
        std::string search_;
    };

    static constexpr char OpenBraces[3] = {'{', '[', '('};
    static constexpr char CloseBraces[3] = {'}', ']', ')'};

    static IndexSequence AllIndexesOf(const std::string& str, const std::string& searchString) {
        return IndexSequence(str, searchString);
    }
    // "snake_case_text" -> "snakeCaseText" (lowerFirst) or "SnakeCaseText". Throws
    // std::out_of_range when a "_" ends the text.
    static std::string SnakeCaseToCamelCase(const std::string& str, bool lowerFirst);
    // Splits at every "_", puts the first character of each piece in lower case and joins the
    // pieces with nothing between them.
    static std::string CamelCaseToSnakeCase(const std::string& str);
    // Removes every "{ \"<layerName>\" : " and then the closing braces at the end of the text.
    static std::string UnwrapJsonLayer(const std::string& str, const std::string& layerName);
    // Whether the braces, brackets and parentheses pair up; a stray or mismatched closing one
    // logs "Braces are not valid".
    static bool ValidateBraces(const std::string& str);
};

}  // namespace Code::Core
