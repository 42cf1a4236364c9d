#pragma once
// The chat as the HUD shows it: each line fades a while after it arrived, unless the chat is
// open, and a long line wraps to the room it has, in its own colours.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/marked_text.h"

namespace wh::window {

// When each line of a player's chat arrived. The chat keeps only its newest texts, dropping
// the oldest, so new lines are found as those that follow the longest run of lines seen before
// (in a full chat of one text repeated, a new line of that text cannot be told apart).
class chat_arrivals {
public:
    static constexpr double shown_s = 10, fade_s = 2;

    void update(const std::deque<std::string>& lines, double now_s);
    // How opaque the line `from_newest` lines back is now, 0 .. 1 (1 while the chat is open).
    float opacity(std::size_t from_newest, double now_s, bool chat_open) const;

private:
    std::deque<std::string> seen_;
    std::deque<double> arrived_s_;
};

struct chat_piece {
    std::uint32_t rgb = 0xFFFFFF;
    std::string text;
    float x = 0;
};
using chat_row = std::vector<chat_piece>;

// A marked line in rows no wider than `width`, broken between words where it can and within a
// word longer than a row. `measure` gives a text's width.
std::vector<chat_row> wrap_marked(std::string_view line, float width,
                                  const std::function<float(std::string_view)>& measure);

}  // namespace wh::window
