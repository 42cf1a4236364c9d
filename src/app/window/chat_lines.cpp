/*
 * Dates chat lines by comparing each new list with the last one seen, turns those times into
 * opacity, and breaks marked text into coloured rows. The arrival times run parallel to the lines,
 * so opacity speaks of the list given to the latest update. Wrapping keeps no state and takes its
 * widths from the caller's measure.
 */
#include "app/window/chat_lines.h"

#include <algorithm>

namespace wh::window {

void chat_arrivals::update(const std::deque<std::string>& lines, double now_s) {
    if (lines == seen_) return;
    // The most lines of what was seen, its newest ones, that now stand first.
    std::size_t kept = std::min(seen_.size(), lines.size());
    while (kept > 0 && !std::equal(seen_.end() - std::ptrdiff_t(kept), seen_.end(), lines.begin())) --kept;
    // Kept lines carry their old times over: with a, b, c seen and b, c, d now, two are kept and d
    // alone gets now_s.
    std::deque<double> times(arrived_s_.end() - std::ptrdiff_t(kept), arrived_s_.end());
    times.resize(lines.size(), now_s);
    seen_ = lines;
    arrived_s_ = std::move(times);
}

float chat_arrivals::opacity(std::size_t from_newest, double now_s, bool chat_open) const {
    if (from_newest >= arrived_s_.size()) return 0;
    if (chat_open) return 1;
    const double age = now_s - arrived_s_[arrived_s_.size() - 1 - from_newest];
    // Before shown_s the value is above 1 and clamps to full; at an age of 11 s it is 0.5, from 12
    // s on 0.
    return float(std::clamp(1 - (age - shown_s) / fade_s, 0.0, 1.0));
}

namespace {

// The length of the UTF-8 character that starts at `i`.
std::size_t char_length(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::vector<chat_row> wrap_marked(std::string_view line, float width,
                                  const std::function<float(std::string_view)>& measure) {
    std::vector<chat_row> rows(1);
    float x = 0;
    auto put = [&](std::uint32_t rgb, std::string_view text) {
        chat_row& row = rows.back();
        if (!row.empty() && row.back().rgb == rgb)
            row.back().text += text;
        else
            row.push_back({rgb, std::string(text), x});
        x += measure(text);
    };
    auto next_row = [&] {
        rows.emplace_back();
        x = 0;
    };
    for (const marked_run& run : marked_runs(line)) {
        std::string_view rest = run.text;
        while (!rest.empty()) {
            // A word with the spaces before it.
            std::size_t end = rest.find_first_not_of(' ');
            end = end == std::string_view::npos ? rest.size() : rest.find(' ', end);
            if (end == std::string_view::npos) end = rest.size();
            std::string_view word = rest.substr(0, end);
            rest.remove_prefix(end);
            // At the start of a row a word stays put whatever its width, else an empty row would
            // come before it.
            if (x > 0 && x + measure(word) > width) {
                next_row();
                // The spaces before the break are dropped; a word of spaces alone becomes empty.
                word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
            }
            // Longer than a whole row: as many characters as fit, row after row.
            while (measure(word) > width - x && !word.empty()) {
                std::size_t fit = 0;
                while (fit < word.size()) {
                    const std::size_t n = char_length(word, fit);
                    if (x + measure(word.substr(0, fit + n)) > width) break;
                    fit += n;
                }
                // Without this step a width too small for one character would loop for ever.
                if (fit == 0) fit = char_length(word, 0);  // a row holds one character at least
                put(run.rgb, word.substr(0, fit));
                word.remove_prefix(fit);
                next_row();
            }
            if (!word.empty()) put(run.rgb, word);
        }
    }
    // A long word cut up to its very end leaves an empty row behind; an empty line still keeps its
    // one row.
    if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace wh::window
