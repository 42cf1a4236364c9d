#pragma once
// Text that the packages mark up as the engine's chat does: ESC "(c@#RRGGBB)" starts a colour,
// any other ESC "(...)" or ESC and a letter is a mark that shows nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/images/image_expression.h"

namespace wh::window {

struct marked_run {
    std::uint32_t rgb = 0xFFFFFF;
    std::string text;
};

// The text in runs of one colour each, the marks left out; it starts in `base` (0xRRGGBB).
inline std::vector<marked_run> marked_runs(std::string_view text, std::uint32_t base = 0xFFFFFF) {
    constexpr char escape = '\x1b';
    std::vector<marked_run> runs{{base, {}}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != escape) {
            runs.back().text += text[i];
            continue;
        }
        if (i + 1 >= text.size()) break;
        if (text[i + 1] != '(') {
            ++i;
            continue;
        }
        const std::size_t close = text.find(')', i + 2);
        if (close == std::string_view::npos) break;
        const std::string_view mark = text.substr(i + 2, close - i - 2);
        i = close;
        if (!mark.starts_with("c@")) continue;
        const auto colour = assets::parse_color_text(mark.substr(2));
        if (!colour) continue;
        const std::uint32_t rgb = (std::uint32_t(colour->r) << 16) | (std::uint32_t(colour->g) << 8) | colour->b;
        if (runs.back().text.empty())
            runs.back().rgb = rgb;
        else
            runs.push_back({rgb, {}});
    }
    if (runs.size() > 1 && runs.back().text.empty()) runs.pop_back();
    return runs;
}

// The text alone, without its marks.
inline std::string unmarked(std::string_view text) {
    std::string out;
    for (const marked_run& r : marked_runs(text)) out += r.text;
    return out;
}

}  // namespace wh::window
