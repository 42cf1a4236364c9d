#pragma once
// Draws a screen value with the GUI library and collects what the player sends: a pressed
// button, a changed dropdown, Enter in a field, stacks dragged between inventory lists.

#include <imgui.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/gui_textures.h"
#include "app/window/item_look.h"
#include "assets/models/body_plan.h"
#include "assets/models/model_maker.h"
#include "platform/screens.h"

namespace wh::window {

// What a screen needs from the world it belongs to.
struct screen_backend {
    std::function<item_picture(const std::string& item)> item_image;  // how an item looks in a list
    std::function<std::vector<item_stack>(const inventory_location&, const std::string& list)> stacks;
    // Moves `count` items (0: all) between two slots.
    std::function<void(const inventory_location&, const std::string&, int, const inventory_location&,
                       const std::string&, int, int)>
        move;
    std::function<std::string(const std::string& item)> description;
    // Shift-click: the whole stack from a slot into a list, filling what it can.
    std::function<void(const inventory_location&, const std::string&, int, const inventory_location&,
                       const std::string&)>
        shift_move;
    // The collision box of the creatures that wear a mesh, which its body fits; nothing
    // when none does.
    std::function<std::optional<assets::box3>(const std::string& mesh)> model_box;
};

class screen_models;

// Where a screen stands in a window: `unit` pixels a unit of its own, its origin at (ox, oy),
// and its panel (its size, with the inventory lists and a dropdown that reach past it) `w` by
// `h` pixels. The panel and a background that reaches past it stay in view, with a margin of
// half a unit each side and a unit more above for tabs.
struct screen_frame {
    float unit, ox, oy, w, h;
};
screen_frame frame_of(const screen& s, float window_w, float window_h);

// The window size at which screens, the HUD and their text have their usual size.
inline constexpr float usual_window_w = 960, usual_window_h = 540;
// How far they grow with the window: never below their usual size, where small text would blur.
inline constexpr float least_gui_scale = 1.0f, most_gui_scale = 3.0f;
// How much the HUD and its text grow with the window's height.
float gui_scale(float window_h);

// The GUI's colours, in the game's warm palette, and its font at the sizes that the window's
// text takes as it grows, so that large text is drawn sharp rather than blown up. Call once
// the GUI library's context is made.
void style_gui();
// The loaded font nearest to `px` pixels high.
ImFont* gui_font(float px);

// Text `scale` times its usual size in the current GUI window, in the font nearest to that
// size, for as long as this lives; end it before the window ends.
class scaled_text {
public:
    explicit scaled_text(float scale);
    ~scaled_text();
    scaled_text(const scaled_text&) = delete;
    scaled_text& operator=(const scaled_text&) = delete;
};

struct list_place {
    inventory_location location;  // none: the player's own
    std::string list;
};

// Where a shift-click in `from` sends the stack: the list that follows from's first place
// in the screen's ring, wrapping around. An empty ring entry stands for the screen's own
// lists in the order shown. Nothing when the ring doesn't hold `from`. `self` is the
// player's name, so that their inventory matches however it is named.
std::optional<list_place> next_in_ring(const screen& s, const list_place& from, const std::string& self);

struct screen_result {
    screen_fields fields;
    bool close = false;  // an exit button or Escape
};

class screen_view {
public:
    // Without model rows, model elements show their first texture flat.
    explicit screen_view(gui_textures& textures, const assets::model_maker* models = nullptr);
    ~screen_view();
    screen_view(const screen_view&) = delete;
    screen_view& operator=(const screen_view&) = delete;

    // Call when a new screen is shown, so fields start from the screen's own texts, with
    // nothing held.
    void reset() {
        held_.reset();
        texts_.clear();
        checks_.clear();
        drops_.clear();
        turns_.clear();
        focus_first_field_ = true;
        enter_pressed_ = false;
    }
    // Enter was pressed: the field being typed in sends it at the next frame. Taken from the
    // key's own event, since the GUI library misses a tap that is over within a frame.
    void press_enter() { enter_pressed_ = true; }
    // Draws the screen centred in a window of that size; a result when the player sent something.
    std::optional<screen_result> draw(const screen& s, float window_w, float window_h, const screen_backend& backend,
                                      const std::string& self);

private:
    screen_fields current_fields(const screen& s) const;

    gui_textures& textures_;
    const assets::model_maker* model_rows_;
    std::unique_ptr<screen_models> models_;  // made at the first model shown, once GL is there
    std::map<int, vec2> turns_;              // what dragging turned each model by, in degrees
    std::map<std::string, std::string> texts_;
    std::map<std::string, bool> checks_;
    std::map<std::string, int> drops_;
    bool focus_first_field_ = true;  // a form opens ready to type into its first field
    bool enter_pressed_ = false;
    bool caret_to_end_ = false;
    // A stack picked up by a click, waiting for the slot it goes to.
    struct held_stack {
        inventory_location loc;
        std::string list;
        int index = 0;
        int count = 0;
        bool dragged = false;  // picked with the left button still down: release over a slot drops
    };
    std::optional<held_stack> held_;
};

}  // namespace wh::window
