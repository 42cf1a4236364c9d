#pragma once
// A reading position in a text, shared by the small readers of values (the table
// serialization and JSON). Reading never goes past the end.

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace wh {

class text_scanner {
protected:
    explicit text_scanner(std::string_view text) : s_(text) {}

    void skip_space() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
    }
    // Skips space, then takes the character if it is c.
    bool eat(char c) {
        skip_space();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Takes the word if the text continues with it, here and now.
    bool eat_word(std::string_view w) {
        if (s_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }
    // True when only space is left.
    bool at_end() {
        skip_space();
        return pos_ == s_.size();
    }
    // A number in the text's plain decimal form; nothing (and no move) when there is none.
    std::optional<double> read_double() {
        double d = 0;
        auto r = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), d);
        if (r.ec != std::errc{}) return std::nullopt;
        pos_ = std::size_t(r.ptr - s_.data());
        return d;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace wh
