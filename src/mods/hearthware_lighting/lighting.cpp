// The lights: one row for each dimmable kind, a table of the lights that are only on or off,
// and plain rows for the lights that always shine. Switching looks a node up in a table made
// once loading is over; no name is taken apart on a click.
#include "mods/hearthware_lighting/lighting.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <variant>

#include "base/default/default_package.h"
#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

// The top level, so a dimmable kind has fifteen nodes, 0 to 14. The number is also built into the
// "14" and "_14" texts of the switch table and the aliases and into the factor 17 in brightness,
// which must change along with it.
constexpr int full_light = 14;
// The brightness a level word names, in the names of aliases.
constexpr std::pair<const char*, int> level_words[] = {{"off", 0}, {"low", 3},         {"med", 7},
                                                       {"hi", 11}, {"on", full_light}, {"max", full_light}};

// How a kind is put into the world.
enum class placing {
    // Needs no handler of its own; the switch in register_dimmable lets it fall to the default
    // case.
    engine,        // facing the placer
    wall_turned,   // wall-mounted, turned to the placer's look afterwards
    wall_only,     // the same, but always onto a wall, and the screwdriver keeps it there
    // Also falls to the default case there, so nothing is attached to the definition in this
    // package.
    colour_hook,   // the palette package's place hook makes it neutral white
    rotate_place,  // facing the pointed face
    standing,      // as colour_hook, and the screwdriver turns it about the vertical only
};

// A dimmable kind: everything but the name, description, light and tiles comes from `look`;
// its tiles are a function of the level. The kind is registered at each level 0 to 14.
struct dimmable_kind {
    // The kind is the stem of the node names: glowlight_half at level 7 is registered as
    // glowlight_half_7. The label is the same at each level.
    std::string kind, label;
    // A template that is copied afresh for each level, so what one level adds, such as a group,
    // does not reach the next.
    decor_row look;
    // Called once for each level while registering, never on a click: switching a light swaps in
    // another node whose tiles are already fixed.
    std::function<std::vector<tile>(int level)> tiles;
    placing how = placing::engine;
    bool direct = false;          // registered with the engine, not through the decor core
    // The two big lamps use 11, the level that the word "hi" names and that their recipes and
    // colour crafts give, so digging returns what crafting made.
    int drop_level = full_light;  // the level of the item it digs into (a coloured one only, for palette kinds)
    bool wall_signal = false;     // takes circuit signals by the wall-mounted rules
    bool wall_wire = false;       // and wire messages too
};

// One picture serves for levels 1 to 14 and another for 0. Level 7 with "white" gives
// hearthware_generic_light_source_white.png; level 0 gives the off image whatever colour is asked
// for. Finer steps come from tinting it with brightness().
std::string source_image(int level, const char* lit) {
    return level == 0 ? "hearthware_generic_light_source_off.png"
                      : std::string("hearthware_generic_light_source_") + lit + ".png";
}

// Opaque grey, black when dark and white at full light.
std::uint32_t brightness(int level) {
    // Seventeen times fifteen is 255, so level 14 is pure white. Level 7 gives 17 * 8 = 136, or
    // 0x88 in each channel. Level 0 is set apart, as the formula would give 17 there and not
    // black.
    const std::uint32_t g = level == 0 ? 0 : 17u * std::uint32_t(level + 1);
    // The grey goes into red, green and blue alike, under an alpha byte of ff.
    return 0xff000000u | (g << 16) | (g << 8) | g;
}

// The edges word picks the overlay that outlines the sides for a half, a quarter or a cube. The
// faces know just dark and lit: levels 1 to 14 look alike, and the difference between them lies in
// the light the node gives.
std::vector<tile> glowlight_tiles(int level, const char* edges) {
    const std::string face = std::string("hearthware_glowlight_base.png^hearthware_glowlight_") + edges + ".png";
    const std::string sides = level == 0 ? face : "(" + face + ")^[brighten";
    const std::string top = level == 0 ? "hearthware_glowlight_base.png^hearthware_glowlight_top_edges.png"
                                       : "(hearthware_glowlight_base.png^hearthware_glowlight_top_edges.png)^[brighten";
    // Top and bottom share one image, and the four sides share the other.
    return {top, top, sides, sides, sides, sides};
}

// An empty list means no overlay, so a dark glowlight shows no glare. The full white tint gives
// the glare a colour of its own, apart from the node's palette colour.
std::vector<tile> glare(int level) {
    if (level == 0) return {};
    return {tinted("hearthware_glowlight_glare.png", 0xffffffff)};
}

// "[combine:16x16^[noalpha^[colorize:#" and a colour: a square of it, for a missing base texture.
std::string square(const char* hex) { return std::string("[combine:16x16^[noalpha^[colorize:#") + hex; }

// Where a free-standing light takes signals from: beside it, and above and below.
circuit_api::rules alldir_rules() {
    // Fourteen offsets: the four neighbours at the light's own height, the same four one above and
    // one below, and the cells straight up and down. The node is ignored, so the way a light faces
    // makes no difference here.
    return [](node) {
        return std::vector<node_pos>{{0, 0, 1},   {-1, 0, 0}, {1, 0, 0},  {0, 0, -1}, {0, 1, 1},
                                     {-1, 1, 0},  {0, 1, 0},  {1, 1, 0},  {0, 1, -1}, {0, -1, 1},
                                     {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {0, -1, -1}};
    };
}

// These names must match the kinds in register_dimmable. A kind that is missing here would be
// registered, but would get no alias for its bare name and no entry in the switch table, so a
// click would leave it as it is.
constexpr const char* dimmable_names[] = {
    "glowlight_half",  "glowlight_quarter", "glowlight_small_cube",  "plasma_lamp",           "ground_lantern",
    "hanging_lantern", "ceiling_lantern",   "lattice_lantern_large", "lattice_lantern_small", "desk_lamp",
    "ceiling_lamp",    "table_lamp",        "standing_lamp"};
// The counterpart for register_two_state: index_switches adds "_on" and "_off" to each of these.
constexpr const char* two_state_names[] = {"plasma_ball", "rope_light_on_floor", "rope_light_on_ceiling", "wall_lamp"};

}  // namespace

// The common package must be loaded, since its pointer is dereferenced here. The palette, default,
// circuit and wire packages are optional, and each later use tests for them. They are looked up
// before the body runs, because the registering calls choose handlers, groups and drops by what is
// present.
hearthware_lighting::hearthware_lighting(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      S_(p.translator_for("hearthware_lighting")),
      has_darkage_(loaded.find("darkage") != nullptr),
      has_wool_(loaded.find("wool") != nullptr),
      tw_(loaded.find_as<tintwheel>()),
      default_(loaded.find_as<base::default_package>()),
      circuits_(find_optional<circuit_api>(loaded)),
      wire_(find_optional<wire_api>(loaded)) {
    register_dimmable();
    register_two_state();
    register_fixed();
    register_recipes();
    register_aliases();
    register_conversions();
    // The node ids are collected after loading, when the names have been registered. The callback
    // and the handlers hold a pointer to this object, so it must stay at its address and outlive
    // them.
    p_.registry.on_mods_loaded([this] { index_switches(); });
    // The channel form is opened by punching, and the punch handler is attached only with a wire
    // package, so without one there is no submission to listen for.
    if (wire_)
        p_.screens.on_receive_fields([this](player_ref player, std::string_view form, const screen_fields& fields) {
            return on_channel_form(player, form, fields);
        });
}

// Turns each kind into fifteen nodes. For each level it copies the look, fills in the name, light,
// tiles, drop and handlers, has the common package make a definition, adjusts the placing, and
// then registers it through the decor core or straight with the engine.
void hearthware_lighting::register_dimmable() {
    // clang-format off
    const auto snappy_glass = group_map{{"snappy", 3}, {"dig_glass", 1}};
    const group_map glowing{{"snappy", 3}, {std::string(colorable_group), 1}};
    const group_map lamp_groups{{"cracky", 2}, {"oddly_breakable_by_hand", 1}, {std::string(colorable_group), 1}};
    // A texture of another package can be used only if that package is loaded; otherwise a plain
    // square of a similar colour stands in for it.
    const std::string shade = has_wool_ ? "wool_grey.png" : square("A9A9A9");
    const std::string gold = default_ ? "default_gold_block.png" : square("FFD700");
    const std::string metal = "hearthware_generic_metal.png";
    // The shade is washed with white by 15 for each level, from 0 when dark to 210 at level 14, so
    // its own pattern still shows through at full light. The bulb takes its grey from
    // brightness(), and the two parts of the foot do not change.
    auto lamp_tiles = [shade, metal](int level) {
        return std::vector<tile>{shade + "^[colorize:#ffffff:" + std::to_string(15 * level),
                                 tinted(source_image(level, "white"), brightness(level)),
                                 tinted("hearthware_generic_wood_red.png", 0xffffffff), tinted(metal, color_black)};
    };
    // A function that makes a function: the outer call fixes the kind, and the inner one is asked
    // for each level. The inner one keeps a bare pointer, which is sound for the string literals
    // passed here, since these last as long as the program.
    auto lantern = [](const char* kind) {
        return [kind](int level) {
            return std::vector<tile>{std::string("hearthware_") + kind + ".png", source_image(level, "yellow")};
        };
    };
    // In this table a level function that ignores small differences is normal: most kinds show one
    // dark and one lit look, and the level is carried by the node's light value.
    const dimmable_kind kinds[] = {
        {.kind = "glowlight_half", .label = "Thick Glowlight",
         .look = {.groups = glowing, .palette = palette_type::wallmounted, .box = {{-8, -8, -8, 8, 0, 8}},
                  .alpha = texture_alpha::blend},
         .tiles = [](int l) { return glowlight_tiles(l, "thick_edges"); }, .how = placing::wall_turned, .direct = true, .wall_signal = true, .wall_wire = true},
        {.kind = "glowlight_quarter", .label = "Thin Glowlight",
         .look = {.groups = glowing, .palette = palette_type::wallmounted, .box = {{-8, -8, -8, 8, -4, 8}},
                  .alpha = texture_alpha::blend},
         .tiles = [](int l) { return glowlight_tiles(l, "thin_edges"); }, .how = placing::wall_turned, .direct = true, .wall_signal = true, .wall_wire = true},
        {.kind = "glowlight_small_cube", .label = "Small Glowlight Cube",
         .look = {.groups = glowing, .palette = palette_type::wallmounted, .box = {{-4, -8, -4, 4, 0, 4}},
                  .alpha = texture_alpha::blend},
         .tiles = [](int l) { return glowlight_tiles(l, "cube_edges"); }, .how = placing::wall_turned, .direct = true, .wall_signal = true, .wall_wire = true},
        {.kind = "plasma_lamp", .label = "Plasma Lamp/Light",
         .look = {.groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}}, .mesh = "plasma_lamp.obj", .select = {{-6, -8, -6, 6, 8, 6}},
                  .alpha = texture_alpha::blend},
         .tiles = [gold](int l) {
             // The dark lamp has a still image, so the animation runs only while it is lit.
             if (l == 0) return std::vector<tile>{gold, "hearthware_plasma_lamp_off.png"};
             // Levels 1 to 6 share the tint of level 6, which keeps the storm visible in a dim
             // lamp.
             const int b = std::max(l, 6);
             // One hexadecimal digit for the level, repeated six times below: level 11 gives 'b'
             // and the tint #bbbbbb, level 14 gives 'e' and #eeeeee. The index stays between 6 and
             // 14, inside the sixteen digits.
             const char digit = "0123456789abcdef"[b];
             return std::vector<tile>{gold, animated("hearthware_plasma_storm.png^[multiply:#" + std::string(6, digit), 8, 2.0)};
         }},
        {.kind = "ground_lantern", .label = "Ground Lantern/Light",
         .look = {.groups = snappy_glass, .mesh = "hearthware_ground_lantern.obj", .select = {{-4, -8, -4, 4, 4, 4}}, .image = "hearthware_ground_lantern_inv.png",
                  .wield = true, .alpha = texture_alpha::blend, .walkable = false},
         .tiles = lantern("ground_lantern")},
        {.kind = "hanging_lantern", .label = "Hanging Lantern/Light",
         .look = {.groups = snappy_glass, .mesh = "hearthware_hanging_lantern.obj", .select = {{-4, -4, -4, 4, 8, 4}}, .image = "hearthware_hanging_lantern_inv.png",
                  .wield = true, .alpha = texture_alpha::blend, .walkable = false},
         .tiles = lantern("hanging_lantern")},
        {.kind = "ceiling_lantern", .label = "Ceiling Lantern/Light",
         .look = {.groups = snappy_glass, .mesh = "hearthware_ceiling_lantern.obj", .select = {{-4, -2, -4, 4, 8, 4}}, .image = "hearthware_ceiling_lantern_inv.png",
                  .alpha = texture_alpha::blend, .walkable = false},
         .tiles = lantern("ceiling_lantern")},
        {.kind = "lattice_lantern_large", .label = "Lattice lantern/Light (large)",
         .look = {.groups = snappy_glass, .alpha = texture_alpha::clip},
         .tiles = [](int l) { return std::vector<tile>{source_image(l, "yellow") + "^hearthware_lattice_lantern_large_overlay.png"}; }},
        {.kind = "lattice_lantern_small", .label = "Lattice lantern/light (small)",
         .look = {.groups = snappy_glass, .box = {{-4, -8, -4, 4, 0, 4}}, .alpha = texture_alpha::clip},
         .tiles = [](int l) {
             // When lit, the ends and the sides have light images of their own, and when dark they
             // share the off image. The overlays with the lattice lie on top in both cases.
             const std::string top = l == 0 ? "hearthware_generic_light_source_off.png" : "hearthware_lattice_lantern_small_tb_light.png";
             const std::string side = l == 0 ? "hearthware_generic_light_source_off.png" : "hearthware_lattice_lantern_small_sides_light.png";
             // Top, bottom and one side image; the engine repeats the last tile for the remaining
             // faces.
             return std::vector<tile>{top + "^hearthware_lattice_lantern_small_tb_overlay.png",
                                      top + "^hearthware_lattice_lantern_small_tb_overlay.png",
                                      side + "^hearthware_lattice_lantern_small_sides_overlay.png"};
         },
         .how = placing::rotate_place},
        {.kind = "desk_lamp", .label = "Desk Lamp/Light",
         .look = {.groups = {{"snappy", 3}, {std::string(colorable_group), 1}, {"dig_glass", 1}},
                  .palette = palette_type::wallmounted, .mesh = "hearthware_desk_lamp.obj",
                  .select = {{-4, -8, 0, 4, 6, 8}}, .image = "hearthware_desk_lamp_inv.png", .walkable = false},
         .tiles = [metal](int l) {
             // The middle tile is the bulb and the one that follows the level; the metal parts
             // stay the same.
             return std::vector<tile>{metal, tinted(source_image(l, "white"), brightness(l)), tinted(metal, color_med_grey)};
         },
         .how = placing::wall_only},
        {.kind = "ceiling_lamp", .label = "Ceiling Lamp/Light",
         .look = {.groups = snappy_glass, .mesh = "hearthware_ceiling_lamp.obj", .select = {{-5, 0, -5, 5, 8, 5}}, .image = "hearthware_ceiling_lamp_inv.png",
                  .walkable = false},
         .tiles = [](int l) {
             // Just the third tile reacts to the level, and it knows only dark and lit.
             return std::vector<tile>{"hearthware_generic_metal_brass.png", "hearthware_ceiling_lamp_glass.png",
                                      source_image(l, "white"), tinted("hearthware_generic_plastic.png", 0xff442d04)};
         }},
        {.kind = "table_lamp", .label = "Table Lamp/Light",
         .look = {.groups = lamp_groups, .palette = palette_type::extended, .mesh = "hearthware_table_lamp.obj",
                  .select = {{-5, -8, -5, 5, 6, 5}},
                  .image = "hearthware_table_lamp_foot_inv.png^hearthware_table_lamp_top_inv.png", .walkable = false},
         .tiles = lamp_tiles, .how = placing::colour_hook, .drop_level = 11, .wall_signal = true},
        {.kind = "standing_lamp", .label = "Standing Lamp/Light",
         .look = {.groups = lamp_groups, .palette = palette_type::extended, .mesh = "hearthware_standing_lamp.obj",
                  .select = {{-5, -8, -5, 5, 24, 5}},
                  .image = "hearthware_standing_lamp_foot_inv.png^hearthware_standing_lamp_top_inv.png", .walkable = false},
         .tiles = lamp_tiles, .how = placing::standing, .drop_level = 11, .wall_signal = true},
    };
    // clang-format on
    for (const dimmable_kind& k : kinds) {
        // With darkage loaded its lamp takes the place of this kind: no node is registered here,
        // and register_aliases leads the names of all fifteen levels to darkage:lamp.
        if (k.kind == "lattice_lantern_large" && has_darkage_) continue;
        for (int level = 0; level <= full_light; ++level) {
            // Starts again from the template, so the creative group set for a lower level is gone
            // when level 14 is reached.
            decor_row row = k.look;
            row.name = k.kind + "_" + std::to_string(level);
            row.label = k.label;
            row.light = level;
            row.tiles = k.tiles(level);
            // Only the glowlights are direct, and only they carry the glare.
            if (k.direct) row.overlay = glare(level);
            // Fifteen near-identical entries would flood the creative inventory, so levels 0 to 13
            // are hidden and the full light stands for the kind.
            if (level < full_light) row.groups["not_in_creative_inventory"] = 1;
            // Neutral palette lights dig as their own level (through the palette dig); a
            // coloured one, and every other kind, gives its drop level.
            row.drop = "hearthware:" + k.kind + "_" + std::to_string(k.drop_level);
            // The dug item keeps its colour for the kinds that have a palette; the others have no
            // colour to keep.
            row.drop_colour = row.palette.has_value();
            row.click = [this](node_pos pos, node n, player_ref clicker) { toggle_light(pos, n, clicker); };
            // Punching opens the form for the channel, which has a use only when a wire package
            // can send messages.
            if (wire_) row.punch = [this](node_pos pos, node n, player_ref puncher) { punch_light(pos, n, puncher); };
            // The controls are declared for each level by its full name, because a light has to
            // react to signals at whatever level it stands.
            declare_controls("hearthware:" + row.name, k.wall_signal, k.wall_wire);
            decor_def def = hw_.piece(row, S_);
            // A reference into def, so the changes below are part of what is moved into the
            // registry at the end. It must not be used after that move.
            item_def& d = def.node;
            // Fills in the row's item picture where the definition came back without one, and
            // leaves a picture that is already there.
            if (d.inventory_image.empty() && !k.look.image.empty()) d.inventory_image = k.look.image;
            if (k.kind.starts_with("plasma_lamp")) d.sunlight_propagates = true;
            switch (k.how) {
                // The handler runs after placing, when the node already stands on its wall.
                // Without the palette package the engine's own wall placing remains.
                case placing::wall_turned:
                    if (tw_) d.after_place_node = tw_->fix_rotation_handler();
                    break;
                case placing::wall_only:
                    // Placing and the screwdriver need the matching pair of handlers: with the
                    // first alone, a turn of the screwdriver could take the lamp off its wall
                    // position.
                    if (tw_) {
                        d.after_place_node = tw_->fix_rotation_nsew_handler();
                        d.on_rotate = tw_->fix_after_screwdriver_nsew_handler();
                    }
                    break;
                case placing::rotate_place:
                    // The pointer is copied into the handler, which depends on the default package
                    // and on nothing else of this object.
                    if (base::default_package* dp = default_)
                        d.on_place = [dp](item_stack s, player_ref placer, const pointed_thing& pointed) {
                            return dp->rotate_and_place(std::move(s), placer, pointed);
                        };
                    break;
                case placing::standing:
                    // The standing lamp's selection reaches up to 24 sixteenths, one cell and a
                    // half above its foot at -8, so tipping it over makes no sense and turning is
                    // limited to the simple kind.
                    if (hw_.has_screwdriver()) d.on_rotate = &base::screwdriver_package::rotate_simple;
                    break;
                default:
                    break;
            }
            // Kinds of the decor core are finished here. What follows is for the three glowlights,
            // which must set for themselves what they need as plain box-shaped nodes.
            if (!k.direct) {
                hw_.register_decor(row.name, std::move(def));
                continue;
            }
            d.paramtype_light = true;
            d.drawtype = drawtype::nodebox;
            d.groups["dig_glass"] = 1;
            d.groups["axey"] = 5;
            d.fields["_dig_hardness"] = 1.6;
            // The leading colon belongs to the registering call and not to the name: drops,
            // aliases and the switch table use the name without it.
            p_.registry.register_node(":hearthware:" + row.name, std::move(d));
        }
    }
}

// A light that is only on or off: one row for both forms, with the tiles and light of each.
struct two_state_kind {
    // Copied for each form, which then adds "_on" or "_off" to the name and sets its tiles, light
    // and drop.
    decor_row look;  // name and label of the kind, the rest of the off form
    std::vector<tile> off, on;
    // The light of the on form; the off form is registered with 0.
    int light = 0;
    // Ropes take another path at three points below: their signals, their shape and the way they
    // are registered.
    bool rope = false;  // registered with the engine, a strip that joins its own kind
};

// A strip an eighth wide and an eighth high at height y1 to y2 (sixteenths), from the centre
// to each side it joins; alone, a small square ring.
node_box rope_box(double y1, double y2) {
    // Lets the boxes below be written in sixteenths, with the cell running from -8 to 8.
    auto b = [](double x1, double ya, double z1, double x2, double yb, double z2) {
        return in_sixteenths({x1, ya, z1, x2, yb, z2});
    };
    node_box box{.type = node_box::kind::connected};
    // The centre is 2 by 2 sixteenths. Each arm starts at its edge and runs 7 further to the side
    // of the cell, where it meets the arm of the neighbour without a gap.
    box.fixed = {b(-1, y1, -1, 1, y2, 1)};
    box.connect_front = {b(-1, y1, -8, 1, y2, -1)};
    box.connect_back = {b(-1, y1, 1, 1, y2, 8)};
    box.connect_left = {b(-8, y1, -1, -1, y2, 1)};
    box.connect_right = {b(1, y1, -1, 8, y2, 1)};
    // Four pieces laid around the centre, from 1 out to 3 on each side: the front and back ones
    // take the full width of 6, and the left and right ones fill the 2 between them, so that no
    // two overlap.
    box.disconnected = {b(-3, y1, -3, 3, y2, -1), b(-3, y1, 1, 3, y2, 3), b(-3, y1, -1, -1, y2, 1),
                        b(1, y1, -1, 3, y2, 1)};
    return box;
}

// Registers each kind twice, dark and lit. The main choice is who switches a rope: with a circuit
// package it is a conductor that follows its signal, and without one it is clicked by hand like
// the other lights.
void hearthware_lighting::register_two_state() {
    const std::string metal = "hearthware_generic_metal.png";
    const std::string off_source = "hearthware_generic_light_source_off.png";
    const std::string white_source = "hearthware_generic_light_source_white.png";
    // clang-format off
    const two_state_kind kinds[] = {
        {.look = {.name = "plasma_ball", .label = "Plasma Ball/light", .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
                  .mesh = "hearthware_plasma_ball.obj", .select = {{-6, -8, -6, 6, 6, 6}},
                  .image = "hearthware_plasma_ball_inv.png", .alpha = texture_alpha::blend, .walkable = false},
         .off = {tinted("hearthware_generic_plastic.png", color_black), "hearthware_blanktile.png", "hearthware_plasma_ball_glass.png"},
         .on = {tinted("hearthware_generic_plastic.png", color_black), animated("hearthware_plasma_ball_streamers.png", 8, 2.0),
                "hearthware_plasma_ball_glass.png"},
         .light = full_light - 5},
        {.look = {.name = "rope_light_on_floor", .label = "Rope lighting (on floor)",
                  .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"axey", 5}},
                  .image = "hearthware_rope_light_on_floor.png", .walkable = false},
         .off = {off_source}, .on = {white_source}, .light = full_light, .rope = true},
        {.look = {.name = "rope_light_on_ceiling", .label = "Rope lighting (on ceiling)",
                  .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"axey", 5}},
                  .image = "hearthware_rope_light_on_ceiling.png", .walkable = false},
         .off = {off_source}, .on = {white_source}, .light = full_light, .rope = true},
        {.look = {.name = "wall_lamp", .label = "Wall Lamp/light", .groups = {{"snappy", 3}, {"dig_glass", 1}},
                  .mesh = "hearthware_wall_lamp.obj", .select = {{-8, -8, 0, 8, 8, 8}},
                  .image = "hearthware_wall_lamp_inv.png", .alpha = texture_alpha::blend, .walkable = false},
         .off = {tinted(metal, color_med_grey), "lux_wood", off_source, "hearthware_generic_metal_wrought_iron.png"},
         .on = {tinted(metal, color_med_grey), "lux_wood", "hearthware_generic_light_source_yellow.png",
                "hearthware_generic_metal_wrought_iron.png"},
         .light = full_light - 3},
    };
    // clang-format on
    for (const two_state_kind& k : kinds) {
        for (const bool on : {false, true}) {
            decor_row row = k.look;
            row.name = k.look.name + (on ? "_on" : "_off");
            row.tiles = on ? k.on : k.off;
            row.light = on ? k.light : 0;
            // With a circuit package a rope is switched by its signal alone, and is handed out
            // unlit.
            const bool wired_rope = k.rope && circuits_;
            // Hides one form of the pair. When the light is clicked, the off form is hidden, as on
            // is false and so is wired_rope. For a rope on a circuit both are true for the on
            // form, and that one is hidden.
            if (on == wired_rope) row.groups["not_in_creative_inventory"] = 1;
            // The drop is the form that stays visible in the creative inventory, so digging never
            // yields the hidden one.
            row.drop = "hearthware:" + k.look.name + (wired_rope ? "_off" : "_on");
            // A click must not change a wired rope, since its state belongs to the circuit and
            // would no longer agree with its signal.
            if (!wired_rope)
                row.click = [this](node_pos pos, node n, player_ref clicker) { toggle_light(pos, n, clicker); };
            const std::string kind = "hearthware:" + k.look.name;
            // Each form names both itself and its partner, so the circuit can swap the node in
            // either direction. The rule list is the fourteen-cell one, which also lets ropes
            // climb a step.
            if (wired_rope) {
                circuits_->declare_conductor(
                    kind + (on ? "_on" : "_off"),
                    {.on = on, .on_form = kind + "_on", .off_form = kind + "_off", .along = alldir_rules()});
            } else if (!k.rope) {
                // The plasma ball and the wall lamp take part in wire messages and circuit signals
                // as receivers. A rope without a circuit package gets neither and is left to
                // clicks.
                if (wire_)
                    row.punch = [this](node_pos pos, node n, player_ref puncher) { punch_light(pos, n, puncher); };
                // Neither light uses the wall-mounted rules here, so signals are taken from all
                // the cells that alldir_rules lists.
                declare_controls(kind + (on ? "_on" : "_off"), false, false);
            }
            decor_def def = hw_.piece(row, S_);
            item_def& d = def.node;
            // Three of the four kinds let the sun pass; the wall lamp is the exception.
            d.sunlight_propagates = k.look.name != "wall_lamp";
            if (!k.rope) {
                hw_.register_decor(row.name, std::move(def));
                continue;
            }
            // The height comes from the end of the kind's name: "floor" puts the strip at -8 to
            // -6, and anything else puts it at 6 to 8 under the ceiling. A new rope kind must be
            // named with this in mind.
            const bool floor = k.look.name.ends_with("floor");
            d.drawtype = drawtype::nodebox;
            d.paramtype_light = true;
            // A strip has no facing; its look follows from its neighbours alone.
            d.paramtype2 = paramtype2::none;
            d.node_box = floor ? rope_box(-8, -6) : rope_box(6, 8);
            d.selection_box.reset();
            // Both forms are listed, so that a lit rope still joins a dark one. Floor and ceiling
            // ropes do not name each other, as each list is built from its own kind. The group
            // adds conductors from outside this package.
            d.connects_to = {kind + "_on", kind + "_off", "group:mesecon_conductor_craftable"};
            d.fields["_dig_hardness"] = 1.6;
            p_.registry.register_node(":" + kind + (on ? "_on" : "_off"), std::move(d));
        }
    }
}

// These lights have a single node each, with no click, no signal and no entry in the switch table.
// The first table goes through the decor core, and the hanging pieces are made there but
// registered with the engine.
void hearthware_lighting::register_fixed() {
    const std::string flame = "hearthware_candle_flame.png";
    const auto snappy_glass = group_map{{"snappy", 3}, {"dig_glass", 1}};
    // The flame images all take the same frame size and period from here, so candles, sconces and
    // chandeliers flicker at one pace.
    auto flaming = [](const std::string& f) { return animated(f, 8, 3.0); };
    const std::string metal = "hearthware_generic_metal.png";
    // clang-format off
    const decor_row rows[] = {
        {.name = "candle", .label = "Thick Candle", .groups = snappy_glass,
         .tiles = {"hearthware_candle_sides.png", flaming(flame)}, .mesh = "hearthware_candle_thick.obj",
         .select = {{-3, -8, -3, 3, 4, 3}}, .image = "hearthware_candle_inv.png", .alpha = texture_alpha::clip,
         .walkable = false, .light = full_light - 4},
        {.name = "candle_thin", .label = "Thin Candle", .groups = snappy_glass,
         .tiles = {"hearthware_candle_sides.png", flaming(flame)}, .mesh = "hearthware_candle_thin.obj",
         .select = {{-2, -8, -2, 2, 4, 2}}, .image = "hearthware_candle_thin_inv.png", .alpha = texture_alpha::clip,
         .walkable = false, .light = full_light - 4},
        {.name = "candlestick_wrought_iron", .label = "Candlestick (wrought iron)", .groups = snappy_glass,
         .tiles = {"hearthware_candle_sides.png", flaming(flame), "hearthware_generic_metal_wrought_iron.png"},
         .mesh = "hearthware_candlestick.obj", .select = {{-3, -8, -3, 3, 8, 3}},
         .image = "hearthware_candlestick_wrought_iron_inv.png", .alpha = texture_alpha::clip, .walkable = false,
         .light = full_light - 4},
        {.name = "candlestick_brass", .label = "Candlestick (brass)", .groups = snappy_glass,
         .tiles = {"hearthware_candle_sides.png", flaming(flame), "hearthware_generic_metal_brass.png"},
         .mesh = "hearthware_candlestick.obj", .select = {{-3, -8, -3, 3, 8, 3}},
         .image = "hearthware_candlestick_brass_inv.png", .alpha = texture_alpha::clip, .walkable = false,
         .light = full_light - 4},
        {.name = "wall_sconce", .label = "Wall sconce", .groups = snappy_glass,
         .tiles = {"hearthware_candle_sides.png", flaming(flame), "hearthware_wall_sconce_back.png", "hearthware_generic_metal_wrought_iron.png"},
         .mesh = "hearthware_wall_sconce.obj", .box = {{-3, -8, 4, 3, 8, 8}}, .image = "hearthware_wall_sconce_inv.png",
         .alpha = texture_alpha::clip, .walkable = false, .light = full_light - 4},
        {.name = "oil_lamp", .label = "Oil lamp/Light (hurricane)", .groups = snappy_glass,
         .tiles = {"hearthware_generic_metal_brass.png", tinted(metal, color_black), tinted(metal, 0xffa00000),
                   tinted(metal, 0xffa00000), "hearthware_oil_lamp_wick.png", "hearthware_oil_lamp_glass.png"},
         .mesh = "hearthware_oil_lamp.obj", .select = {{-4, -8, -4, 4, 8, 4}}, .image = "hearthware_oil_lamp_inv.png",
         .alpha = texture_alpha::blend, .walkable = false, .light = full_light - 3},
        {.name = "oil_lamp_tabletop", .label = "Oil Lamp/Light (tabletop)", .groups = snappy_glass,
         .tiles = {"hearthware_oil_lamp_tabletop.png"}, .mesh = "hearthware_oil_lamp_tabletop.obj",
         .select = {{-4, -8, -4, 4, 4, 4}}, .collide = {{-4, -8, -4, 4, 4, 4}},
         .image = "hearthware_oil_lamp_tabletop_inv.png", .alpha = texture_alpha::clip, .light = full_light - 3},
        {.name = "torch_wall", .label = "Wall Torch", .groups = {{"cracky", 3}, {"dig_glass", 1}},
         .tiles = {animated("roomcraft_torch_flame.png", 8, 1.0), tinted(metal, color_black), tinted(metal, color_med_grey),
                   "roomcraft_coal.png"},
         .mesh = "roomcraft_torch.obj", .box = {{-2, -6, 2, 2, 8, 8}}, .image = "roomcraft_torch_inv.png",
         .alpha = texture_alpha::clip, .walkable = false, .light = full_light},
    };
    // The chains and chandeliers stand outside the decor core: climbable, letting the sun through.
    const group_map hanging{{"cracky", 3}, {"dig_glass", 1}, {"pickaxey", 5}};
    // Only the two chandeliers set a light, of 12; the chains stay dark.
    const decor_row hung[] = {
        {.name = "chain_steel_top", .label = "Hanging chain (ceiling mount, steel)", .groups = hanging,
         .tiles = {"basic_materials_chain_steel.png"}, .mesh = "hearthware_chains_top.obj", .select = {{-4, 4, -4, 4, 8, 4}},
         .image = "basic_materials_chain_steel_inv.png", .alpha = texture_alpha::clip, .walkable = false},
        {.name = "chain_brass_top", .label = "Hanging chain (ceiling mount, brass)", .groups = hanging,
         .tiles = {"basic_materials_chain_brass.png"}, .mesh = "hearthware_chains_top.obj", .select = {{-4, 4, -4, 4, 8, 4}},
         .image = "basic_materials_chain_brass_inv.png", .alpha = texture_alpha::clip, .walkable = false},
        {.name = "chandelier_steel", .label = "Chandelier (steel)", .groups = hanging,
         .tiles = {"basic_materials_chain_steel.png", "hearthware_candle_flat.png", flaming(flame)},
         .mesh = "hearthware_chandelier.obj", .select = {{-6, -8, -6, 6, 8, 6}}, .image = "hearthware_chandelier_inv.png",
         .alpha = texture_alpha::clip, .walkable = false, .light = 12},
        {.name = "chandelier_brass", .label = "Chandelier (brass)", .groups = hanging,
         .tiles = {"basic_materials_chain_brass.png", "hearthware_candle_flat.png", flaming(flame)},
         .mesh = "hearthware_chandelier.obj", .select = {{-6, -8, -6, 6, 8, 6}}, .image = "hearthware_chandelier_brass_inv.png",
         .alpha = texture_alpha::clip, .walkable = false, .light = 12},
    };
    // clang-format on
    hw_.register_pieces(rows, S_);
    for (const decor_row& row : hung) {
        // Takes just the engine's part of the definition and leaves the rest of what piece()
        // returns, since these nodes do not pass through register_decor.
        item_def d = hw_.piece(row, S_).node;
        d.drawtype = drawtype::mesh;
        d.paramtype_light = true;
        d.climbable = true;
        d.sunlight_propagates = true;
        d.fields["_dig_hardness"] = 1.6;
        // The fields above must be complete by now: the definition is moved out and does not exist
        // in this loop any more.
        p_.registry.register_node(":hearthware:" + row.name, std::move(d));
    }
}

// Recipes may name a light without its level, as "hearthware:candle" or
// "hearthware:glowlight_half". For dimmable kinds such a name is one of the aliases made in
// register_aliases, which leads to the node at level 14, or at 11 for the lamps written with
// "_hi".
void hearthware_lighting::register_recipes() {
    // Used by a single grid, the one for the ceiling rope; the other grids name their ingot
    // outright.
    const std::string steel = hw_.material("steel_ingot").value_or("");
    const std::string lantern = "hearthware:lattice_lantern_large";
    // clang-format off
    std::vector<decor_recipe> recipes = {
        {.grid = "default:steel_ingot/basic_materials:chainlink_steel", .output = "hearthware:chain_steel_top"},
        {.grid = ",basic_materials:chainlink_steel,/default:torch,basic_materials:chainlink_steel,default:torch/"
                 "default:steel_ingot,default:steel_ingot,default:steel_ingot", .output = "hearthware:chandelier_steel"},
        {.grid = "basic_materials:brass_ingot/basic_materials:chainlink_brass", .output = "hearthware:chain_brass_top"},
        {.grid = ",basic_materials:chainlink_brass,/default:torch,basic_materials:chainlink_brass,default:torch/"
                 "basic_materials:brass_ingot,basic_materials:brass_ingot,basic_materials:brass_ingot",
         .output = "hearthware:chandelier_brass"},
        {.grid = "farming:string/basic_materials:paraffin", .makes = 4, .output = "hearthware:candle_thin"},
        {.grid = "farming:string/basic_materials:paraffin/basic_materials:paraffin", .makes = 2, .output = "hearthware:candle"},
        {.grid = "default:iron_lump,,/default:iron_lump,hearthware:candle,/default:iron_lump,,", .makes = 2,
         .output = "hearthware:wall_sconce"},
        {.grid = "/hearthware:candle_thin/default:iron_lump", .output = "hearthware:candlestick_wrought_iron"},
        {.grid = "/hearthware:candle_thin/basic_materials:brass_ingot", .output = "hearthware:candlestick_brass"},
        {.grid = ",vessels:glass_bottle,/,farming:string,/default:steel_ingot,basic_materials:oil_extract,default:steel_ingot",
         .output = "hearthware:oil_lamp"},
        {.grid = ",vessels:glass_bottle,/,farming:string,/default:iron_lump,basic_materials:oil_extract,default:iron_lump",
         .output = "hearthware:oil_lamp_tabletop"},
        {.grid = "default:coal_lump/default:steel_ingot", .makes = 10, .output = "hearthware:torch_wall"},
        {.grid = "default:iron_lump,default:iron_lump,default:iron_lump/default:iron_lump,default:torch,default:iron_lump/"
                 ",default:iron_lump,", .output = "hearthware:ground_lantern"},
        {.grid = "default:iron_lump,default:iron_lump,/default:iron_lump," + lantern + ",/default:iron_lump,,", .makes = 2,
         .output = "hearthware:hanging_lantern"},
        {.grid = "default:iron_lump,default:iron_lump,default:iron_lump/default:iron_lump," + lantern + ",default:iron_lump/"
                 ",default:iron_lump,", .makes = 2, .output = "hearthware:ceiling_lantern"},
        {.grid = "," + lantern + ",/default:iron_lump,group:stick,/default:iron_lump,group:stick,", .makes = 2,
         .output = "hearthware:wall_lamp"},
        {.grid = "default:glass,basic_materials:energy_crystal_simple,default:glass", .makes = 6, .output = "hearthware:glowlight_half"},
        {.grid = "moreblocks:super_glow_glass,moreblocks:glow_glass,moreblocks:super_glow_glass", .makes = 6,
         .output = "hearthware:glowlight_half"},
        {.grid = "hearthware:glowlight_small_cube,hearthware:glowlight_small_cube/hearthware:glowlight_small_cube,"
                 "hearthware:glowlight_small_cube", .output = "hearthware:glowlight_half"},
        {.grid = "hearthware:glowlight_quarter,hearthware:glowlight_quarter", .output = "hearthware:glowlight_half",
         .shapeless = true},
        {.grid = "hearthware:glowlight_half,hearthware:glowlight_half,hearthware:glowlight_half", .makes = 6,
         .output = "hearthware:glowlight_quarter"},
        {.grid = "dye:white/default:glass/basic_materials:energy_crystal_simple", .makes = 8,
         .output = "hearthware:glowlight_small_cube"},
        {.grid = "dye:white/moreblocks:super_glow_glass", .makes = 8, .output = "hearthware:glowlight_small_cube"},
        {.grid = "hearthware:glowlight_half", .makes = 4, .output = "hearthware:glowlight_small_cube"},
        {.grid = ",default:glass,/default:glass,basic_materials:energy_crystal_simple,default:glass/,default:glass,",
         .output = "hearthware:plasma_lamp"},
        {.grid = ",default:glass,/default:glass,default:copper_ingot,default:glass/"
                 "basic_materials:plastic_sheet,basic_materials:energy_crystal_simple,basic_materials:plastic_sheet",
         .makes = 2, .output = "hearthware:plasma_ball"},
        {.grid = ",default:steel_ingot,hearthware:glowlight_small_cube/,basic_materials:steel_strip,/"
                 "basic_materials:plastic_sheet,basic_materials:copper_wire,basic_materials:plastic_sheet",
         .makes = 2, .output = "hearthware:desk_lamp"},
        {.grid = ",basic_materials:brass_ingot,/,basic_materials:chainlink_brass,/"
                 "default:glass,hearthware:glowlight_small_cube,default:glass", .output = "hearthware:ceiling_lamp"},
        // This chain is no item of any package: the recipe stands, and cannot be made.
        {.grid = ",basic_materials:chain_steel_top_brass,/default:glass,hearthware:glowlight_small_cube,default:glass",
         .output = "hearthware:ceiling_lamp"},
        {.grid = steel + ",hearthware:ceiling_lamp", .output = "hearthware:rope_light_on_ceiling_off", .shapeless = true},
        {.grid = "hearthware:rope_light_on_ceiling_off", .output = "hearthware:rope_light_on_floor_off", .shapeless = true},
        {.grid = "hearthware:table_lamp_hi/group:stick/group:stick", .output = "hearthware:standing_lamp_hi"},
    };
    // Two kinds of wool and two kinds of slab give four recipes for the same lamp. The grid takes
    // the same wool on both sides of the torch.
    for (const char* wool : {"wool:white", "cottages:wool"})
        for (const char* slab : {"stairs:slab_wood", "moreblocks:slab_wood"})
            recipes.push_back({.grid = std::string(wool) + ",default:torch," + wool + "/,group:stick,/," + slab + ",",
                               .output = "hearthware:table_lamp_hi"});
    // Eight small lattice lanterns make one large one (or the other package's lamp).
    std::string eight = "hearthware:lattice_lantern_small";
    // The text already holds one lantern, so seven more make eight. The count has to agree with
    // the recipes that turn one large lantern back into eight, or lanterns could be gained by
    // crafting to and fro.
    for (int i = 1; i < 8; ++i) eight += ",hearthware:lattice_lantern_small";
    // With darkage its lamp and eight small lanterns turn into each other, and the large lantern
    // gets no recipe of its own, as it is not registered. Grids above that ask for the large
    // lantern reach the lamp through the alias.
    if (has_darkage_) {
        recipes.push_back({.grid = "darkage:lamp", .makes = 8, .output = "hearthware:lattice_lantern_small"});
        recipes.push_back({.grid = eight, .output = "darkage:lamp", .shapeless = true});
    } else {
        recipes.push_back({.grid = "dye:black,dye:yellow,dye:black/group:stick,building_blocks:woodglass,group:stick/"
                                   "group:stick,basic_materials:energy_crystal_simple,group:stick",
                           .makes = 2,
                           .output = lantern});
        recipes.push_back({.grid = lantern, .makes = 8, .output = "hearthware:lattice_lantern_small"});
        recipes.push_back({.grid = eight, .output = lantern, .shapeless = true});
    }
    // clang-format on
    hw_.register_recipes(recipes);
    // Names the lamp at level 11 by its alias.
    p_.registry.register_craft(fuel_recipe{.recipe = "hearthware:table_lamp_hi", .burntime = 10});

    // A light and a dye make one light of that colour.
    if (!tw_) return;
    // The palette beside each light must be the one its kind was registered with in
    // register_dimmable, because the colour index means something different in each palette.
    const std::pair<const char*, palette_type> coloured[] = {
        {"hearthware:glowlight_half", palette_type::wallmounted},
        {"hearthware:glowlight_quarter", palette_type::wallmounted},
        {"hearthware:glowlight_small_cube", palette_type::wallmounted},
        {"hearthware:desk_lamp", palette_type::wallmounted},
        {"hearthware:table_lamp_hi", palette_type::extended},
        {"hearthware:standing_lamp_hi", palette_type::extended}};
    // The light is both what goes in and what comes out, so NEUTRAL_NODE stands for the undyed
    // light itself and MAIN_DYE for the dye that picks the colour.
    for (const auto& [light, palette] : coloured)
        tw_->register_color_craft({.output = light,
                                   .palette = palette,
                                   .type = craft_kind::shapeless,
                                   .neutral_node = light,
                                   .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
}

// Leads old and short names to the nodes that exist now. The forced form replaces what an alias
// said before, so the order counts: the plain table first, then the level words, and the darkage
// names last.
void hearthware_lighting::register_aliases() {
    registry& r = p_.registry;
    const std::pair<const char*, const char*> plain[] = {
        {"chains:chain_top", "hearthware:chain_steel_top"},
        {"chains:chain_top_brass", "hearthware:chain_brass_top"},
        {"chains:chandelier", "hearthware:chandelier_steel"},
        {"chains:chandelier_steel", "hearthware:chandelier_steel"},
        {"chains:chandelier_brass", "hearthware:chandelier_brass"},
        {"3radarerezo:torch_wall", "hearthware:torch_wall"},
        {"torch_wall", "hearthware:torch_wall"},
        {"hearthware:plasma_ball", "hearthware:plasma_ball_on"},
        {"hearthware:wall_lamp", "hearthware:wall_lamp_on"},
        {"hearthware:rope_light_on_floor_0", "hearthware:rope_light_on_floor_off"},
        {"hearthware:rope_light_on_floor_14", "hearthware:rope_light_on_floor_on"},
        {"hearthware:rope_light_on_ceiling_0", "hearthware:rope_light_on_ceiling_off"},
        {"hearthware:rope_light_on_ceiling_14", "hearthware:rope_light_on_ceiling_on"},
        // The bathroom leads this old name to the dark lamp; the lamp's own alias wins.
        {"3radarerezo:table_lamp", "hearthware:table_lamp_14"},
    };
    for (const auto& [from, to] : plain) r.register_alias_force(from, to);
    // Makes six names for one kind: "hearthware:table_lamp_med" leads to hearthware:table_lamp_7,
    // and "_on" and "_max" both lead to "_14". The two stems are separate, so that names from
    // another package can lead to a kind of this one.
    auto words = [&r](const std::string& from, const std::string& kind) {
        for (const auto& [word, level] : level_words)
            r.register_alias_force(from + "_" + word, kind + "_" + std::to_string(level));
    };
    // The bare name of a dimmable kind means full light. This also covers the large lattice
    // lantern when it is not registered; the lines at the end then point its names elsewhere.
    for (const char* kind : dimmable_names) {
        const std::string name = std::string("hearthware:") + kind;
        r.register_alias_force(name, name + "_14");
        words(name, name);
    }
    words("3radarerezo:table_lamp", "hearthware:table_lamp");
    // From here on the names just given to the large lantern are replaced, which works only
    // because this comes after the loop.
    if (!has_darkage_) return;
    // Registered after the others, replacing them.
    const std::string large = "hearthware:lattice_lantern_large";
    r.register_alias_force(large, "darkage:lamp");
    // These fifteen names would be real nodes without darkage. With it, lanterns already standing
    // in a world at any level become the lamp.
    for (int level = 0; level <= full_light; ++level)
        r.register_alias_force(large + "_" + std::to_string(level), "darkage:lamp");
    for (const auto& [word, level] : level_words) r.register_alias_force(large + "_" + word, "darkage:lamp");
}

// Coloured lights used to be separate nodes with the colour in the name. Both conversions read the
// colour from that name, turn it into a palette index in param2, and put one node in its place
// that keeps the colour in its data.
void hearthware_lighting::register_conversions() {
    // Six glowlights, from three forms and two colours, and sixty lamps, from two lamps, six
    // colours and five powers. The list is both the input of the table below and the set of names
    // the conversion is run for.
    std::vector<std::string> olds;
    for (const char* form : {"quarter", "half", "small_cube"})
        for (const char* colour : {"white", "yellow"})
            olds.push_back(std::string("hearthware:glowlight_") + form + "_" + colour);
    for (const char* lamp : {"table_lamp", "standing_lamp"})
        for (const char* colour : {"white", "blue", "green", "pink", "red", "violet"})
            for (const char* power : {"off", "low", "med", "hi", "max"})
                olds.push_back(std::string("hearthware:") + lamp + "_" + colour + "_" + power);
    // Each old name knows at load what it becomes: the node, its colour and whether it is a lamp.
    struct old_light {
        // The full name of the new node, which for lamps includes the power, and the dye's name
        // without its package.
        std::string into, colour;
        bool lamp = false;
        bool glowlight = false;
    };
    // Shared ownership keeps the table alive: the conversion runs long after this function has
    // returned, and its action holds a share.
    auto table = std::make_shared<std::unordered_map<std::string, old_light>>();
    for (const std::string& old : olds) {
        old_light o;
        // The tests look for a piece of the name and rely on each old name containing just one of
        // these forms.
        if (old.find("small_cube") != std::string::npos)
            o.into = "hearthware:glowlight_small_cube";
        else if (old.find("glowlight_half") != std::string::npos)
            o.into = "hearthware:glowlight_half";
        else if (old.find("glowlight_quarter") != std::string::npos)
            o.into = "hearthware:glowlight_quarter";
        // Has to be read here, before the lamp names are filled in: up to this point a non-empty
        // target can only be a glowlight.
        o.glowlight = !o.into.empty();
        if (old.find("standing_lamp") != std::string::npos)
            o.into = "hearthware:standing_lamp";
        else if (old.find("table_lamp") != std::string::npos)
            o.into = "hearthware:table_lamp";
        o.lamp = !o.glowlight;
        if (o.lamp)
            for (const char* power : {"_off", "_low", "_med", "_hi", "_max"})
                if (old.find(power) != std::string::npos) {
                    // The underscore in the search text is needed, as "hi" alone is also found
                    // inside "white". So hearthware:table_lamp_white_max becomes
                    // hearthware:table_lamp_max, which the aliases lead to level 14.
                    o.into += power;
                    break;
                }
        // White is the starting value and is therefore not in the list that is searched.
        o.colour = "white";
        for (const char* colour : {"red", "pink", "green", "blue", "yellow", "violet"})
            if (old.find(colour) != std::string::npos) {
                o.colour = colour;
                break;
            }
        (*table)[old] = o;
    }
    p_.node_actions.register_lbm(
        {.label = "Convert hearthware glowlights, table lamps, and standing lamps to use param2 color",
         .name = "hearthware:convert_lighting",
         .nodenames = olds,
         .action = [this, table](node_pos pos, node n, double) {
             // Asks the map for the name, because the table is keyed by name, and does nothing to
             // a node it does not list.
             const auto it = table->find(p_.map.node_name(pos));
             if (it == table->end()) return;
             const old_light& o = it->second;
             const std::string dye = "tintwheel:" + o.colour;
             int param2 = 0;
             if (o.glowlight) {
                 // The old facedir's axis gives the wall.
                 constexpr int wall_of_axis[] = {1, 5, 4, 3, 2, 0};
                 // A facedir value has four turns for each of six axes, so dividing by 4 gives the
                 // axis: param2 13 gives axis 3 and wall 3. Values from 24 up give no valid axis
                 // and take wall 1, as axis 0 does.
                 const int axis = n.param2 / 4;
                 const int wall = axis < 6 ? wall_of_axis[axis] : 1;
                 param2 =
                     tintwheel::getpaletteidx(dye, palette_type::wallmounted).value_or(palette_colour{}).index + wall;
             } else {
                 // In the extended palette the whole of param2 is colour, so a lamp's former
                 // facing is not carried over. If the dye has no entry, a default colour is used.
                 param2 = tintwheel::getpaletteidx(dye, palette_type::extended).value_or(palette_colour{}).index;
             }
             // The node is set before its metadata is written, because setting a node starts it
             // with empty metadata; the other way round, the dye would be lost.
             p_.map.set_node(pos, o.into, param2);
             p_.map.meta(pos).set_string("dye", dye);
             // Marks the lamps as using the extended palette; glowlights use the wall-mounted one
             // and get no mark.
             if (o.lamp) p_.map.meta(pos).set_string("palette", "ext");
         }});

    const std::vector<std::string> desk_lamps = {"hearthware:desk_lamp_red", "hearthware:desk_lamp_blue",
                                                 "hearthware:desk_lamp_green", "hearthware:desk_lamp_violet"};
    // Kept apart from the first conversion because desk lamps turned differently: their wall comes
    // from the four level directions and not from the axis.
    p_.node_actions.register_lbm(
        {.label = "Convert hearthware desk lamps to use param2 color",
         .name = "hearthware:convert_desk_lamps",
         .nodenames = desk_lamps,
         .action = [this](node_pos pos, node n, double) {
             const std::string old = p_.map.node_name(pos);
             // The colour is what follows the last underscore, so hearthware:desk_lamp_red gives
             // "red".
             std::string colour = old.substr(old.rfind('_') + 1);
             // Two of the old colour words are not the dye names used now, so they are translated
             // before the dye's name is put together.
             if (colour == "green") colour = "medium_green";
             if (colour == "violet") colour = "magenta";
             const std::string dye = "tintwheel:" + colour;
             constexpr int wall_of_facedir[] = {3, 4, 2, 5};
             // The remainder by 32 keeps the facing and drops whatever is stored above it: param2
             // 34 gives 2, which is wall 2. Facings of 4 and more are tipped over and fall back to
             // wall 3.
             const int facedir = n.param2 % 32;
             const int wall = facedir < 4 ? wall_of_facedir[facedir] : 3;
             const int index =
                 tintwheel::getpaletteidx(dye, palette_type::wallmounted).value_or(palette_colour{}).index;
             // The bare name is an alias, so a converted lamp starts at level 14. Colour index and
             // wall are added into one param2, and as above the dye is written after the node is
             // set.
             p_.map.set_node(pos, "hearthware:desk_lamp", index + wall);
             p_.map.meta(pos).set_string("dye", dye);
         }});
}

// Builds the two tables that switching reads. kinds_ lists for each kind its full and dark node
// and the node for each word; switches_ leads from any node id to its kind and to what a click
// turns it into.
void hearthware_lighting::index_switches() {
    registry& r = p_.registry;
    auto add_kind = [&](const std::string& base, const std::vector<std::string>& words, const std::string& on,
                        const std::string& off) {
        // Tests for the off form, and leaves out a kind that was not registered. The caller
        // notices this by the unchanged size of kinds_.
        if (!r.is_registered(base + off)) return;
        light_kind k{.on = r.id(base + on), .off = r.id(base + off)};
        // The words are the ends of the names, so a message can be looked up directly: "7" for a
        // dimmable kind, "on" for the others.
        for (const std::string& w : words) k.forms[w] = r.id(base + w);
        kinds_.push_back(std::move(k));
    };
    std::vector<std::string> levels;
    for (int level = 0; level <= full_light; ++level) levels.push_back(std::to_string(level));
    for (const char* kind : dimmable_names) {
        const std::size_t before = kinds_.size();
        add_kind(std::string("hearthware:") + kind + "_", levels, "14", "0");
        if (kinds_.size() == before) continue;
        // This reference holds until the next kind is appended, and is used only within this turn
        // of the loop. The table below stores the index instead, which stays right as the list
        // grows.
        const light_kind& k = kinds_.back();
        // A click turns levels 4 to 14 off and takes 0 to 3 to full light. So a light at 3, the
        // level called "low", goes up to 14 first and is dark after a second click.
        for (int level = 0; level <= full_light; ++level)
            switches_[k.forms.at(levels[level])] = {
                .level = level, .toggled = level > 3 ? k.off : k.on, .kind = kinds_.size() - 1};
    }
    for (const char* kind : two_state_names) {
        const std::size_t before = kinds_.size();
        add_kind(std::string("hearthware:") + kind + "_", {"on", "off"}, "on", "off");
        if (kinds_.size() == before) continue;
        const light_kind& k = kinds_.back();
        // These lights have no level, which -1 records. Each form is the other's target for a
        // click.
        switches_[k.off] = {.level = -1, .toggled = k.on, .kind = kinds_.size() - 1};
        switches_[k.on] = {.level = -1, .toggled = k.off, .kind = kinds_.size() - 1};
    }
}

// Null means the node is not a light from the table. The callers test for it, since a signal or
// click can reach them with a node that has been left out.
const hearthware_lighting::light_state* hearthware_lighting::state_of(content_id id) const {
    const auto it = switches_.find(id);
    return it == switches_.end() ? nullptr : &it->second;
}

// Asks whether the place is protected against this player, and a refusal is also recorded as a
// violation. Without a valid player the question is put with an empty name, so the protection
// still has the last word.
bool hearthware_lighting::may_change(node_pos pos, player_ref player) {
    const std::string who = player.valid() ? player.name() : std::string();
    if (!p_.map.is_protected(pos, who)) return true;
    p_.map.record_protection_violation(pos, who);
    return false;
}

// A click looks up the partner node and swaps it in, with no reading of names. Protection is asked
// first, so a refused click is recorded even before the node is looked up.
void hearthware_lighting::toggle_light(node_pos pos, node n, player_ref clicker) {
    if (!may_change(pos, clicker)) return;
    const light_state* state = state_of(n.id);
    if (!state) return;
    // Swapping keeps the metadata, where the dye, the channel and the signal mark are stored, and
    // param2 is passed on because it holds the facing and the colour.
    p_.map.swap_node(pos, node{.id = state->toggled, .param2 = n.param2});
}

// Called for one node name at a time, while nodes are being registered. Each optional package gets
// the callbacks of its own kind, and with neither loaded the call does nothing.
void hearthware_lighting::declare_controls(const std::string& node_name, bool wall_signal, bool wall_wire) {
    if (circuits_)
        circuits_->declare_effector(node_name, {.along = wall_signal ? circuits_->wallmounted_rules() : alldir_rules(),
                                                .on = [this](node_pos pos, node n) { circuit_on(pos, n); },
                                                .off = [this](node_pos pos, node n) { circuit_off(pos, n); }});
    // The wall-mounted rules belong to the circuit package, so a wire package without it has to
    // use the fourteen-cell list, even for a light that asks for the wall rules.
    if (wire_)
        wire_->declare_receiver(node_name, wall_wire && circuits_ ? circuits_->wallmounted_rules() : alldir_rules(),
                                [this](node_pos pos, node n, const std::optional<std::string>& channel,
                                       const wire_api::message& msg) { receive_message(pos, n, channel, msg); });
}

// A signal takes the light to full, whatever level it stood at; the former level is not kept.
void hearthware_lighting::circuit_on(node_pos pos, node n) {
    const light_state* state = state_of(n.id);
    if (!state) return;
    // Remembers that a signal has lit this light at least once. circuit_off looks for this mark,
    // and it survives the swap below because swapping keeps the metadata.
    p_.map.meta(pos).set_int("toggled", 1);
    p_.map.swap_node(pos, node{.id = kinds_[state->kind].on, .param2 = n.param2});
}

void hearthware_lighting::circuit_off(node_pos pos, node n) {
    const light_state* state = state_of(n.id);
    // An off signal counts only after an on signal has been seen. Otherwise a lamp lit by hand
    // would go dark as soon as an idle circuit beside it reported off.
    if (!state || p_.map.meta(pos).get_int("toggled") <= 0) return;
    p_.map.swap_node(pos, node{.id = kinds_[state->kind].off, .param2 = n.param2});
}

// Sorts a message in steps, and the first match wins: an exact form of the kind, then a level
// word, then a rough bright or dim for the lights with two states. A message that matches none of
// them changes nothing.
void hearthware_lighting::receive_message(node_pos pos, node n, const std::optional<std::string>& channel,
                                          const wire_api::message& msg) {
    const light_state* state = state_of(n.id);
    // Empty messages and those sent without a channel are dropped before the metadata is read.
    if (!state || !channel || std::holds_alternative<std::monostate>(msg)) return;
    // The light answers only to the channel stored on it by the form, compared letter for letter.
    if (*channel != p_.map.meta(pos).get_string("channel")) return;
    // A number is read in its decimal form, as a text would give it.
    std::string text;
    if (const double* d = std::get_if<double>(&msg)) {
        char buf[32];
        // The format drops needless zeros, so the number 7.0 becomes "7" and finds the form of
        // that name, while 3.5 stays "3.5" and finds none.
        std::snprintf(buf, sizeof buf, "%.14g", *d);
        text = buf;
    } else {
        text = std::get<std::string>(msg);
    }
    if (text.empty()) return;
    std::optional<double> number;
    {
        char* end = nullptr;
        // Counts as a number only if the whole text was used up and at least one character was
        // read. "7x" stops early and is no number, nor is "on".
        const double v = std::strtod(text.c_str(), &end);
        if (end && *end == '\0' && end != text.c_str()) number = v;
    }
    std::optional<int> word;
    // "on" and "max" both give 14, so on a dimmable light either word means full light.
    for (const auto& [w, level] : level_words)
        if (text == w) word = level;
    const light_kind& k = kinds_[state->kind];
    auto swap_to = [&](content_id id) { p_.map.swap_node(pos, node{.id = id, .param2 = n.param2}); };
    // Comes first so that a kind's own words have priority: "on" reaches the plasma ball's lit
    // form here, and "7" the seventh level of a lamp.
    if (const auto it = k.forms.find(text); it != k.forms.end()) return swap_to(it->second);
    // For dimmable kinds, "med" becomes "7" and is found. A light with two states has no numbered
    // form, so the word passes on to the rough test below.
    if (word)
        if (const auto it = k.forms.find(std::to_string(*word)); it != k.forms.end()) return swap_to(it->second);
    // Meant for the two-state lights, with the limit a click uses: above 3 is bright. Between 3
    // and 4 both tests hold, and the order below decides for on, so 3.5 lights the lamp.
    const bool bright = text == "med" || text == "hi" || text == "max" || (number && *number > 3);
    const bool dim = text == "low" || (number && *number < 4);
    // Dimmable kinds have no form called "on" or "off". For them a number such as 20 or 3.5
    // therefore ends here without effect.
    if (const auto it = k.forms.find("on"); it != k.forms.end() && bright) return swap_to(it->second);
    if (const auto it = k.forms.find("off"); it != k.forms.end() && dim) return swap_to(it->second);
}

// Opens the channel form on a punch with sneak held. Protection is tested before the key, so a
// plain punch at a protected light is recorded as a violation too.
void hearthware_lighting::punch_light(node_pos pos, node, player_ref puncher) {
    if (!may_change(pos, puncher) || !puncher.controls().sneak) return;
    const std::string who = puncher.name();
    // The submitted form does not say which light it is about, so the place is kept here for each
    // player. Punching another light replaces it.
    player_last_clicked_[who] = pos;
    screen form{.size = {8, 4}};
    form.add(ui::field{.pos = {0.5, 1}, .size = {7, 0.8}, .name = "channel", .label = "Channel"});
    form.add(ui::button{.pos = {2.5, 2.5}, .size = {3, 0.8}, .name = "proceed", .text = "Proceed", .exit = true});
    p_.screens.show(who, "hearthware:lamp_set_channel", std::move(form));
}

// Stores the channel that receive_message later compares with. It returns false on each path, also
// after storing, so the result never claims the submission.
bool hearthware_lighting::on_channel_form(player_ref player, std::string_view form, const screen_fields& fields) {
    if (form != "hearthware:lamp_set_channel" || !player.valid()) return false;
    const auto last = player_last_clicked_.find(player.name());
    // A player who has not punched a light has no place on record, and there is nothing to write
    // to.
    if (last == player_last_clicked_.end()) return false;
    // Asked again, because the protection may have changed while the form was open.
    if (!may_change(last->second, player)) return false;
    // A submission without this field leaves the stored channel as it was.
    if (const auto channel = fields.find("channel"); channel != fields.end())
        p_.map.meta(last->second).set_string("channel", channel->second);
    // Other handlers still see the submission.
    return false;
}

}  // namespace wh::mods
