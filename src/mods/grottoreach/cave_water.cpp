// Cave water: a second water that glows at light 7 and tints the view dark blue. It cools
// lava as water does, drops nothing, and is never cut by caves; in generated caves it comes
// only from the pools' schematics.
#include "base/default/node_sounds.h"
#include "mods/grottoreach/cave_families.h"

namespace wh::mods {

namespace {

constexpr int frames = 16;  // of 16 by 16 pixels, stacked vertically
constexpr double source_loop_seconds = 2.0;
constexpr double flowing_loop_seconds = 0.5;
constexpr int glow = 7;
constexpr std::uint32_t underwater_tint = 0x671E3C5A;  // alpha 103, red 30, green 60, blue 90

tile animated(const char* image, double seconds, bool backface_culling) {
    tile t(image, backface_culling);
    t.animation_frames = frames;
    t.animation_length = seconds;
    return t;
}

item_def cave_water(bool source) {
    item_def d{
        .description = source ? "Cave Water Source" : "Flowing Cave Water",
        .groups = {{"water", 3}, {"liquid", 3}, {"cools_lava", 1}},
        .drawtype = source ? drawtype::liquid : drawtype::flowingliquid,
        .use_texture_alpha = texture_alpha::blend,
        .paramtype_light = true,
        .paramtype2 = source ? paramtype2::none : paramtype2::flowingliquid,
        .light_source = glow,
        .walkable = false,
        .pointable = false,
        .diggable = false,
        .buildable_to = true,
        .is_ground_content = false,
        .waving = 3,
        .liquidtype = source ? liquid_kind::source : liquid_kind::flowing,
        .liquid_alternative_flowing = "grottoreach:water_flowing",
        .liquid_alternative_source = "grottoreach:water_source",
        .liquid_viscosity = 1,
        .drowning = 1,
        .post_effect_color = underwater_tint,
        .drop = "",
        .sounds = base::sounds::water(),
    };
    if (source) {
        d.tiles = {animated("grottoreach_water_source_animated.png", source_loop_seconds, false),
                   animated("grottoreach_water_source_animated.png", source_loop_seconds, true)};
    } else {
        d.tiles = {tile("grottoreach_water_source_animated.png")};
        d.special_tiles = {animated("grottoreach_water_flowing_animated.png", flowing_loop_seconds, false),
                           animated("grottoreach_water_flowing_animated.png", flowing_loop_seconds, true)};
        d.groups["not_in_creative_inventory"] = 1;
    }
    return d;
}

}  // namespace

void register_cave_water(const cave_context& c) {
    c.p.registry.register_node("grottoreach:water_source", cave_water(true));
    c.p.registry.register_node("grottoreach:water_flowing", cave_water(false));
}

}  // namespace wh::mods
