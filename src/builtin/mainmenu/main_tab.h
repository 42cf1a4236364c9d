#pragma once
// The main menu's one page, the tab "main": three fixed worlds (survival, creative and a flat
// world), a button that deletes all three, and one that shows the privacy policy. Choosing a
// world finds or creates it, writes the three mode settings that the packages read at load,
// and starts it in single-player mode. The player never sees a world list.

#include <functional>
#include <string>
#include <string_view>

#include "platform/native.h"
#include "platform/translate.h"

namespace wh::builtin {

struct fixed_world {
    std::string_view name;
    std::string_view button;   // the flat world's button has no `btn_` prefix
    bool creative = false;     // free_move and creative_mode on, damage off
    std::string_view mg_name;  // empty: the engine's default map generator
};

// Left to right on the page.
inline constexpr fixed_world fixed_worlds[] = {
    {.name = "survival", .button = "btn_survival", .creative = false},
    {.name = "creative", .button = "btn_creative", .creative = true},
    {.name = "flatworld", .button = "flatworld", .creative = true, .mg_name = "flat"},
};

// The only game the app ships: the first one the engine lists.
inline constexpr std::string_view first_game = "wildhearth";

enum class tab_change { entered, left };

// The record handed to the main-menu environment.
struct menu_tab {
    std::string name;
    std::string caption;
    std::function<screen()> build_page;
    std::function<bool(menu_env&, const screen_fields&)> handle_buttons;
    std::function<void(menu_env&, tab_change)> on_change;
};

// The main menu's one tab, named "main", as the menu environment hosts it.
menu_tab tab_simple_main(const translations& tr);

screen build_main_page();

// Handles every event of the page; always reports it handled.
bool handle_main_buttons(menu_env& env, const screen_fields& fields);

// The position (from 1) of the first world with exactly that name, or -1.
int find_world(const menu_env& env, std::string_view name);
// Finds the world, creating it once when missing; -1 when it still cannot be found.
int find_or_create_world(menu_env& env, const fixed_world& world);

}  // namespace wh::builtin
