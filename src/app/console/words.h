#pragma once
// Splitting a console line into words, the way a shell splits them: blanks separate words,
// single quotes keep everything literally, double quotes keep everything but a backslash
// before `"`, `\`, `$` or a backtick, and outside quotes a backslash keeps the next
// character. `""` is an empty word. Nothing is expanded.

#include <string>
#include <string_view>
#include <vector>

namespace wh::app {

struct split_line {
    std::vector<std::string> words;
    std::string error;  // empty when the line split cleanly
    bool ok() const { return error.empty(); }
};

// True for a line the console skips: blank, or a `//` comment.
bool is_skipped_line(std::string_view line);

split_line split_words(std::string_view line);

}  // namespace wh::app
