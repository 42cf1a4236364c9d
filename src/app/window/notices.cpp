/*
 * Shortens error text to what a player can read, draws it as a filled and framed box, and traces
 * it to standard error. The text builders share one cutter, so that a long database report cannot
 * flood the window. Only the trace keeps state, the last text it was given.
 */
#include "app/window/notices.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>

#include "app/window/screen_view.h"

namespace wh::window {
namespace {

// What the world file says of a file that is not a readable world, past "World 'name': ".
constexpr std::string_view damage_reasons[] = {
    "the file is damaged",
    "it has no table",
    "it has no format version",
    "its format version is unreadable",
};
constexpr std::string_view damaged_line = "world.sqlite is damaged or not a world file";
constexpr std::size_t longest_line = 200;

// Text without a line break is kept whole up to 200 bytes; a longer line is cut there and "..."
// follows, so the result is at most 203 bytes.
std::string first_line(std::string_view text) {
    std::string line(text.substr(0, text.find('\n')));
    if (line.size() > longest_line) line = line.substr(0, longest_line) + "...";
    return line;
}

}  // namespace

// For "World 'old': it has no table", the match starts at byte 10; the cut at 13 keeps "World
// 'old': " and the plain reason follows. Any other error keeps its own first line.
std::string start_failure_line(std::string_view error) {
    // "World 'name': reason"; the name itself may hold "': ", so the reason is looked for whole.
    if (error.starts_with("World '"))
        for (std::string_view damage : damage_reasons)
            if (const std::size_t at = error.find("': " + std::string(damage)); at != std::string_view::npos)
                return first_line(error.substr(0, at + 3)) + std::string(damaged_line);
    return first_line(error);
}

std::string save_failure_notice(std::string_view error) {
    return first_line(error) + ". The game goes on, and saving is tried again every few seconds.";
}

// Zero or fewer minutes also read as "the last minute".
std::string unsaved_leave_notice(std::string_view world, int minutes) {
    const std::string lost = minutes <= 1 ? "the last minute of play is lost"
                                          : "the last " + std::to_string(minutes) + " minutes of play are lost";
    return "World '" + std::string(world) + "' was not saved: " + lost + ".";
}

// The wrap width leaves out the padding, so the box stays within max_width. Measuring and drawing
// must use the same font, size and wrap width, or the text leaves its box.
void draw_notice(ImDrawList* dl, float centre_x, float top, float max_width, float px, const std::string& text) {
    ImFont* font = gui_font(px);
    const float pad = px * 0.6f;
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, max_width - 2 * pad, text.c_str());
    const ImVec2 a{centre_x - size.x / 2 - pad, top}, b{centre_x + size.x / 2 + pad, top + size.y + 2 * pad};
    dl->AddRectFilled(a, b, IM_COL32(90, 24, 18, 235), pad / 2);
    dl->AddRect(a, b, IM_COL32(240, 150, 120, 255), pad / 2, 0, std::max(1.0f, px / 14));
    dl->AddText(font, px, {a.x + pad, a.y + pad}, IM_COL32(255, 236, 220, 255), text.c_str(), nullptr,
                max_width - 2 * pad);
}

void notice_trace::shown(const std::string& text) {
    if (text == last_) return;
    last_ = text;
    if (std::getenv("WH_WINDOW_TRACE")) std::fprintf(stderr, "On screen: %s\n", text.c_str());
}

}  // namespace wh::window
