#pragma once
// What went wrong, told to the player in the window rather than only on standard error: why
// a world did not start, that saving the world failed, that leaving lost the last minutes.
// A notice is a short box of wrapped text; with WH_WINDOW_TRACE set, each notice is also
// printed once, as it first appears, so that a test can read what the player was shown.

#include <imgui.h>

#include <string>
#include <string_view>

namespace wh::window {

// The reason a world did not start, in one line: a damaged file is said to be one, without
// the database's own findings, which can run over many lines.
std::string start_failure_line(std::string_view error);

// The notice for a save that failed, from the world file's own error.
std::string save_failure_notice(std::string_view error);
// The notice for a world left while its saves failed; `minutes` since saving last worked.
std::string unsaved_leave_notice(std::string_view world, int minutes);

// Draws a notice centred on `centre_x`, its top at `top`, wrapped to `max_width`.
void draw_notice(ImDrawList* dl, float centre_x, float top, float max_width, float px, const std::string& text);

// Prints "On screen: TEXT" once for each notice as it first shows, when WH_WINDOW_TRACE is set.
class notice_trace {
public:
    void shown(const std::string& text);
    void cleared() { last_.clear(); }

private:
    std::string last_;
};

}  // namespace wh::window
