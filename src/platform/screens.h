#pragma once
// Screens are values: a size and a list of typed elements, never markup pasted together,
// so no text needs escaping.
//
// Rules the packages count on:
// - One open screen a player; showing one from its own handler replaces it.
// - Only exit buttons and Escape close; Escape sends `quit` alone.
// - A dropdown sends on change and with every button. Field names hold any character.
// - Image names are expressions (see the engine's image rules); players can type them,
//   so a malformed or huge one is harmless.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/inventory.h"
#include "platform/math.h"

namespace wh {

struct vec2 {
    double x = 0, y = 0;
    bool operator==(const vec2&) const = default;
};

namespace ui {
struct label {
    vec2 pos;
    std::string text;
    bool vertical = false;
    std::optional<double> font_size;     // pixels at the usual window size; absent: the usual text's
    std::optional<std::uint32_t> color;  // ARGB; absent: the usual text's
};
// Text with markup: <global ...> sets the whole text's colour, size and alignment, wherever
// it stands; <style color=... size=...>, <b>, <i>, <u>, <mono>, <big>, <bigger>, <left>,
// <center>, <right> and <justify> mark a stretch up to their closing tag; a backslash makes
// the next character plain. Unknown or malformed tags show nothing and change nothing.
struct rich_text {
    vec2 pos, size;
    std::string name;
    std::string text;
};
struct image {
    vec2 pos, size;
    std::string texture;
};
struct item_image {
    vec2 pos, size;
    std::string item;
};
// A mesh drawn as the window draws it in the world, with the element's textures.
struct model {
    vec2 pos, size;
    std::string name, mesh;
    std::vector<std::string> textures;
    vec2 rotation;               // degrees about the horizontal axis, then the upright one
    bool continuous = false;     // turns about its upright axis by itself
    bool mouse_control = true;   // the player turns it by dragging
    vec2 frames;                 // the animation's frame range
    double animation_speed = 0;  // frames a second; 0 holds the first frame
};
struct button {
    enum class kind { plain, image, item };
    vec2 pos, size;
    std::string name, text;
    kind type = kind::plain;
    std::string image;          // texture for image buttons, item name for item buttons
    std::string pressed_image;  // image buttons: shown while pressed; empty: the same image
    bool border = true;
    bool exit = false;  // closes the screen after sending
};
struct field {
    vec2 pos, size;
    std::string name, label, text;
    bool password = false;
    bool close_on_enter = true;
};
struct text_area {
    vec2 pos, size;
    std::string name, label, text;
    bool readonly = false;
};
struct dropdown {
    vec2 pos, size;
    std::string name;
    std::vector<std::string> items;
    int selected = 1;  // from 1
    bool send_index = false;
};
struct checkbox {
    vec2 pos;
    std::string name, label;
    bool selected = false;
};
// Shown while the pointer rests on the element of that name, or, with no name, on the area.
struct tooltip {
    std::string element;
    std::string text;
    vec2 pos, size;
};
struct background {
    vec2 pos, size;
    std::string texture;
    bool fullscreen = false;
};
struct background_color {
    std::uint32_t color = 0x8C000000;
    bool fullscreen = false;
};
struct list {
    inventory_location location;  // none: the current player's
    std::string list_name;
    vec2 pos;
    int width = 8, height = 1;
    int start = 0;
};
struct list_ring {
    inventory_location location;
    std::string list_name;
};  // empty: the defaults
}  // namespace ui

using screen_element = std::variant<ui::label, ui::rich_text, ui::image, ui::item_image, ui::model, ui::button,
                                    ui::field, ui::text_area, ui::dropdown, ui::checkbox, ui::tooltip, ui::background,
                                    ui::background_color, ui::list, ui::list_ring>;

struct screen {
    vec2 size{8, 9};
    std::vector<screen_element> elements;
    bool no_prepend = false;

    template <class E>
    screen& add(E e) {
        elements.emplace_back(std::move(e));
        return *this;
    }
};

using screen_fields = std::map<std::string, std::string, std::less<>>;

class player_ref;

// Builds a node's screen when a player opens it (the node's metadata key "formspec"
// holds the name it was registered under).
using node_screen_fn = std::function<screen(node_pos pos, player_ref player)>;

class screen_service {
public:
    virtual ~screen_service() = default;
    // Shows a screen, replacing whatever the player had open (also from that screen's own handler).
    virtual void show(std::string_view player, std::string_view screen_name, screen s) = 0;
    // Closes the player's screen, or only the one of that name. Sends no fields.
    virtual void close(std::string_view player, std::string_view screen_name = {}) = 0;
    // What a player has open, if anything.
    virtual std::optional<std::string> open_screen(std::string_view player) const = 0;
    // Runs for every submission of a screen shown with show(), in registration order,
    // until one returns true. Node screens go to the node's on_receive_fields instead.
    virtual void on_receive_fields(
        std::function<bool(player_ref, std::string_view screen_name, const screen_fields&)> f) = 0;

    virtual void register_node_screen(std::string_view name, node_screen_fn build) = 0;
    virtual bool has_node_screen(std::string_view name) const = 0;
    // Opens the screen named in the node's "formspec" metadata; false when it names none.
    virtual bool show_node_screen(std::string_view player, node_pos pos) = 0;
};

}  // namespace wh
