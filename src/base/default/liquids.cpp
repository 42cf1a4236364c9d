// Water, river water and lava, each a source and its flowing form; and lava cooling into
// stone where water touches it.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// One row makes two nodes: liquid_node reads it once for the source and once for the flowing form,
// so of what a row sets the two differ only in the label.
struct liquid_row {
    const char* name;  // <name>_source and <name>_flowing
    const char* source_label;
    const char* flowing_label;
    group_map groups;
    int viscosity;
    int range;  // nodes it flows from its source
    bool renewable;
    int light = 0;
    int damage_per_second = 0;
    int drowning = 1;
    // The top byte is the opacity: 0x67 is 103 of 255, about 40%, for both waters, and 0xBF is
    // 191, about 75%, for lava.
    std::uint32_t underwater_tint;  // ARGB
    texture_alpha alpha = texture_alpha::blend;
    bool water = true;  // lava makes no water sounds and drowns nothing
};

// clang-format off
const std::vector<liquid_row> liquid_rows = {
    {.name = "water", .source_label = "Water Source", .flowing_label = "Flowing Water",
     .groups = {{"water", 3}, {"liquid", 3}, {"cools_lava", 1}},
     .viscosity = 1, .range = 8, .renewable = true, .underwater_tint = 0x67005A5A},
    {.name = "river_water", .source_label = "River Water Source", .flowing_label = "Flowing River Water",
     .groups = {{"water", 3}, {"liquid", 3}, {"cools_lava", 1}},
     .viscosity = 1, .range = 2, .renewable = false, .underwater_tint = 0x673C503C},
    {.name = "lava", .source_label = "Lava Source", .flowing_label = "Flowing Lava",
     .groups = {{"lava", 3}, {"liquid", 2}, {"igniter", 1}},
     .viscosity = 7, .range = 8, .renewable = false, .light = 13, .damage_per_second = 4,
     .underwater_tint = 0xBFFF3C00, .alpha = texture_alpha::opaque, .water = false},
};
// clang-format on

constexpr int animation_frames = 16;
// Both forms have 16 frames, so 0.8 s against 2.0 s makes flowing liquid play 2.5 times as fast as
// a source.
constexpr double source_animation_s = 2.0;
constexpr double flowing_animation_s = 0.8;

// Builds one of a row's two nodes. Both carry the names of the source and the flowing form, so
// either leads to the other.
item_def liquid_node(const family_context& c, const liquid_row& row, bool source) {
    const std::string name = row.name;
    const std::string source_name = "default:" + name + "_source";
    const std::string flowing_name = "default:" + name + "_flowing";
    const std::string texture = "default_" + name + (source ? "_source_animated.png" : "_flowing_animated.png");
    tile animated(texture, false);
    animated.animation_frames = animation_frames;
    animated.animation_length = source ? source_animation_s : flowing_animation_s;

    // A source shows the animated tile throughout. A flowing node has the still image in tiles and
    // the animation in special_tiles.
    item_def def{
        .description = c.S(source ? row.source_label : row.flowing_label),
        .groups = row.groups,
        .inventory_image = "default_" + name + ".png",
        .drawtype = source ? drawtype::liquid : drawtype::flowingliquid,
        .tiles = {source ? animated : tile("default_" + name + ".png")},
        .special_tiles = {animated, animated},
        .use_texture_alpha = row.alpha,
        .paramtype_light = true,
        .paramtype2 = source ? paramtype2::none : paramtype2::flowingliquid,
        .light_source = row.light,
        .walkable = false,
        .pointable = false,
        .diggable = false,
        .buildable_to = true,
        .is_ground_content = false,
        .liquidtype = source ? liquid_kind::source : liquid_kind::flowing,
        .liquid_alternative_flowing = flowing_name,
        .liquid_alternative_source = source_name,
        .liquid_viscosity = row.viscosity,
        .liquid_renewable = row.renewable,
        .liquid_range = row.range,
        .drowning = row.drowning,
        .damage_per_second = row.damage_per_second,
        .post_effect_color = row.underwater_tint,
        .drop = "",
        .sounds = row.water ? sounds::water() : node_sounds{},
    };
    // def holds its own copy of the groups, so the extra one stays off the source and out of the
    // table.
    if (!source) def.groups["not_in_creative_inventory"] = 1;
    return def;
}

// Lava that water reaches sets: a source into obsidian, flowing lava into stone.
void register_lava_cooling(platform& p) {
    // Every 2 s a lava node with a cooling neighbour has one chance in two to set, so it lasts
    // about 4 s on average.
    constexpr double cooling_interval_s = 2;
    constexpr int cooling_chance = 2;
    constexpr double hiss_range = 16;  // nodes
    // The id of the lava source may not be known yet here: it is filled in when loading ends, and
    // the copy inside the action sees it. The action also keeps a reference to p, which therefore
    // has to outlive it.
    p.node_actions.register_abm({
        .label = "Lava cooling",
        .nodenames = {"default:lava_source", "default:lava_flowing"},
        .neighbors = {"group:cools_lava", "group:water"},
        .interval = cooling_interval_s,
        .chance = cooling_chance,
        .catch_up = false,
        .action =
            [&p, source = loaded_id(p.registry, "default:lava_source")](node_pos pos, node n, int, int) {
                // nodenames admits just the two forms of lava, so whatever is not the source here
                // is the flowing one.
                p.map.set_node(pos, source.is(n) ? "default:obsidian" : "default:stone");
                p.effects.sound_play({"default_cool_lava", 0.25},
                                     {.pos = pos.center(), .max_hear_distance = hiss_range}, true);
            },
    });
}

}  // namespace

void register_liquids(const family_context& c) {
    for (const liquid_row& row : liquid_rows) {
        const std::string name = row.name;
        // The suffixes repeat those in liquid_node and in the cooling rule; changing them here
        // alone would break the link between the two forms.
        c.p.registry.register_node("default:" + name + "_source", liquid_node(c, row, true));
        c.p.registry.register_node("default:" + name + "_flowing", liquid_node(c, row, false));
    }
    register_lava_cooling(c.p);
}

}  // namespace wh::base
