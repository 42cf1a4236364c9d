/*
 * Builds the main menu's page and carries out its button presses. The drawing and the handling
 * share the fixed_worlds table: each entry becomes a button, and a press leads back to its entry,
 * which is found or created and then started. World positions count from 1, with -1 for none, so
 * every use as an index subtracts 1. A new button also needs its field in handled_fields, or its
 * press goes unnoticed.
 */
#include "builtin/mainmenu/main_tab.h"

namespace wh::builtin {
namespace {

const vec2 page_size{15.5, 10};
const vec2 logo_size{12, 2.5};
const vec2 world_button_size{4.5, 4.5};
const vec2 small_button_size{3.5, 0.9};
constexpr double button_gap = 0.5;

// The fields the handler looks for, in the order it looks: the flat world first.
constexpr std::string_view handled_fields[] = {"flatworld", "btn_survival", "btn_creative", "btn_reset_save",
                                               "btn_privacy_policy"};

// Reset deletes in this order.
constexpr std::string_view reset_order[] = {"flatworld", "survival", "creative"};

ui::button image_button(vec2 pos, vec2 size, std::string_view field, std::string_view image) {
    // The stem names two textures: "survival" gives "survival_button1.png" and, while pressed,
    // "survival_button2.png". World buttons pass the world's name as the stem, so the two are tied
    // together.
    std::string stem(image);
    return {.pos = pos,
            .size = size,
            .name = std::string(field),
            .type = ui::button::kind::image,
            .image = stem + "_button1.png",
            .pressed_image = stem + "_button2.png",
            .border = false};
}

const fixed_world* world_for_button(std::string_view field) {
    for (const auto& w : fixed_worlds)
        if (w.button == field) return &w;
    return nullptr;
}

void reset_worlds(menu_env& env) {
    for (auto name : reset_order) {
        // Searched afresh for each name, because an earlier deletion can shift the positions of
        // the worlds left. A world that does not exist is skipped.
        int at = find_world(env, name);
        if (at != -1) env.delete_world(env.worlds()[size_t(at - 1)].name);
    }
}

void start_world(menu_env& env, int at, bool creative) {
    // All three settings are written for every start, so a survival world does not inherit what a
    // creative one left behind. They must be set before the world starts, since packages read them
    // at load.
    env.set_setting("free_move", creative ? "true" : "false");
    env.set_setting("creative_mode", creative ? "true" : "false");
    env.set_setting("enable_damage", creative ? "false" : "true");
    env.start_world(env.worlds()[size_t(at - 1)].name, true);
}

}  // namespace

int find_world(const menu_env& env, std::string_view name) {
    auto list = env.worlds();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i + 1);
    return -1;
}

int find_or_create_world(menu_env& env, const fixed_world& world) {
    int at = find_world(env, world.name);
    if (at != -1) return at;
    // What creation reports is not trusted: only a second search tells.
    env.create_world(world.name, first_game, world.mg_name);
    return find_world(env, world.name);
}

screen build_main_page() {
    screen s{.size = page_size, .no_prepend = true};
    s.add(ui::background_color{.color = 0x00000000, .fullscreen = true});
    s.add(ui::image{.pos = {(page_size.x - logo_size.x) / 2, 0}, .size = logo_size, .texture = "logo_menu.png"});
    // The row is 3 * 4.5 + 2 * 0.5 = 14.5 wide, so the buttons start at x = 0.5, 5.5 and 10.5. The
    // 3 stands for the entries of fixed_worlds and must change with them.
    const double row_width = 3 * world_button_size.x + 2 * button_gap;
    double x = (page_size.x - row_width) / 2;
    const double world_y = logo_size.y + button_gap;
    for (const auto& w : fixed_worlds) {
        s.add(image_button({x, world_y}, world_button_size, w.button, w.name));
        x += world_button_size.x + button_gap;
    }
    // This puts the small buttons at y = 3 + 4.5 + 0.5 = 8, with x = 4 and 8.
    const double small_y = world_y + world_button_size.y + button_gap;
    const double small_x = (page_size.x - 2 * small_button_size.x - button_gap) / 2;
    s.add(image_button({small_x, small_y}, small_button_size, "btn_reset_save", "reset_save"));
    s.add(image_button({small_x + small_button_size.x + button_gap, small_y}, small_button_size, "btn_privacy_policy",
                       "privacy_policy"));
    // The version is a fixed mark of the page, never translated.
    s.add(ui::label{.pos = {0.2, page_size.y - 0.4}, .text = "VER. 3.0.0"});
    return s;
}

bool handle_main_buttons(menu_env& env, const screen_fields& fields) {
    env.sound_play({.name = "touchclick"}, false);
    // Stays empty when no known field arrived; then no branch below applies and the event ends
    // with just the click sound.
    std::string_view pressed;
    for (auto f : handled_fields) {
        if (fields.contains(f)) {
            pressed = f;
            break;
        }
    }
    if (const fixed_world* w = world_for_button(pressed)) {
        int at = find_or_create_world(env, *w);
        // If the world could neither be found nor created, the menu simply stays, and no setting
        // has been touched.
        if (at != -1) start_world(env, at, w->creative);
    } else if (pressed == "btn_reset_save") {
        reset_worlds(env);
    } else if (pressed == "btn_privacy_policy") {
        env.open_privacy_policy();
    }
    return true;
}

}  // namespace wh::builtin
