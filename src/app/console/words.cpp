/*
 * Splits a console line in one pass from left to right, gathering characters into a current word
 * that a blank or the end of the line closes. Quotes and backslashes add to that word without
 * closing it, and an unfinished one stops the split with an error.
 */
#include "app/console/words.h"

namespace wh::app {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Inside double quotes a backslash only escapes these; before anything else it stays.
bool escapable_in_double_quotes(char c) { return c == '"' || c == '\\' || c == '$' || c == '`'; }

}  // namespace

// Leading blanks are passed over first, so an indented `//` is skipped too; a `//` after other
// text does not make the line a comment.
bool is_skipped_line(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    return i == line.size() || line.substr(i, 2) == "//";
}

// Pieces that touch form one word: a"b c"'d' gives `ab cd`. On an error `words` still holds the
// words closed before it, so callers must check ok() first.
split_line split_words(std::string_view line) {
    split_line out;
    std::string word;
    bool in_word = false;  // a word has begun, even an empty quoted one
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (is_blank(c)) {
            if (in_word) out.words.push_back(std::move(word));
            word.clear();
            in_word = false;
            ++i;
        } else if (c == '\'') {
            size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos) {
                out.error = "unterminated single quote";
                return out;
            }
            word.append(line.substr(i + 1, end - i - 1));
            in_word = true;
            i = end + 1;
        } else if (c == '"') {
            ++i;
            for (;;) {
                if (i >= line.size()) {
                    out.error = "unterminated double quote";
                    return out;
                }
                char d = line[i];
                if (d == '"') break;
                // Before any other character the backslash is kept: "a\nb" gives a, backslash, n,
                // b.
                if (d == '\\' && i + 1 < line.size() && escapable_in_double_quotes(line[i + 1])) {
                    word += line[i + 1];
                    i += 2;
                } else {
                    word += d;
                    ++i;
                }
            }
            in_word = true;
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= line.size()) {
                out.error = "a backslash ends the line";
                return out;
            }
            word += line[i + 1];
            in_word = true;
            i += 2;
        } else {
            word += c;
            in_word = true;
            ++i;
        }
    }
    // The last word has no blank after it to close it.
    if (in_word) out.words.push_back(std::move(word));
    return out;
}

}  // namespace wh::app
