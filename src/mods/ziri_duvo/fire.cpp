// The effects toggle: smoke (and for the ice fire its flames and crackle) start only with air
// above, and a second right-click ends them. The fancy fire always burns while it stands.
#include "mods/ziri_duvo/fire.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Shared by the looping crackle of the ice fire and the one-shot extinguish sound, so both fade
// out at the same distance.
constexpr double hearing = 5;
constexpr double soft_hardness = 0.6;
// Metadata keys for the spawner ids of the flames. Key i belongs to row i of fire_layers, and
// fire_particles_on counts to 3 by hand, so a new layer needs a new key, a new row and a new
// count.
const char* const layer_keys[] = {"layer_1", "layer_2", "layer_3"};
// Index 0 is stone and 1 is sandstone. The tops table in register_nodes, the reload action and the
// two recipes use the same order.
const char* const chimney_tops[] = {"ziri_duvo:chimney_top_stone", "ziri_duvo:chimney_top_sandstone"};

// The positions are offsets from the node's center, not world positions; spawner_at adds the
// center. Velocities and accelerations are passed on as they are.
struct spawner_row {
    int amount;
    vec3 minpos, maxpos, minvel, maxvel, minacc, maxacc;
    double life_min, life_max, size_min, size_max;
    bool collides, vertical;
    const char* texture;
    double loop_s;  // 0: not animated
};
// clang-format off
const spawner_row fire_layers[] = {
    {9, {-0.2, -0.4, -0.2}, {0.2, -0.1, 0.2}, {0, 0, 0}, {0, 0.1, 0}, {0, 0, 0}, {0, 0.7, 0}, 0.5, 0.7, 2, 5, false, true,
     "ziri_duvo_particle_anim_fire.png", 0.8},
    {1, {-0.1, 0, -0.1}, {0.1, 0.4, 0.1}, {0, 0, 0}, {0, 0.1, 0}, {0, 0, 0}, {0, 1, 0}, 0.4, 0.6, 0.5, 0.7, false, true,
     "ziri_duvo_particle_anim_fire.png", 0.7},
    {1, {-0.1, -0.2, -0.1}, {0.2, 0.4, 0.2}, {0, 0, 0}, {0, 0.1, 0}, {0, 0, 0}, {0, 1, 0}, 0.6, 0.8, 2, 4, true, true,
     "ziri_duvo_particle_anim_smoke.png", 0.9},
};
// With loop_s at 0 this row gets no animation. The smoke spawns from 0.4 to 5 above the node's
// center, so most of it starts outside the node itself.
const spawner_row chimney_smoke{4, {-0.25, 0.4, -0.25}, {0.25, 5, 0.25}, {-0.2, 0.3, -0.2}, {0.2, 1, 0.2}, {0, 0, 0},
                                {0, 0.5, 0}, 1, 3, 4, 8, true, false, "smoke_particle.png", 0};
// clang-format on

particlespawner_def spawner_at(node_pos pos, const spawner_row& r) {
    const vec3 c = pos.center();
    particlespawner_def d{.amount = r.amount,
                          .time = 0,
                          .minpos = c + r.minpos,
                          .maxpos = c + r.maxpos,
                          .minvel = r.minvel,
                          .maxvel = r.maxvel,
                          .minacc = r.minacc,
                          .maxacc = r.maxacc,
                          .minexptime = r.life_min,
                          .maxexptime = r.life_max,
                          .minsize = r.size_min,
                          .maxsize = r.size_max,
                          .collisiondetection = r.collides,
                          .vertical = r.vertical,
                          .texture = r.texture};
    // Without a loop time the animation stays unset and the texture is drawn whole, as for the
    // chimney smoke.
    if (r.loop_s > 0) d.animation = vertical_frames{.frame_w = 16, .frame_h = 16, .length = r.loop_s};
    return d;
}

}  // namespace

// Starts the three layers and writes their ids over whatever the keys held. On a fire that already
// burns, fire_particles_off has to run first, or the old ids are lost and those spawners can no
// longer be ended.
void ziri_duvo::fire_particles_on(node_pos pos) {
    const node_meta_ref meta = p_.map.meta(pos);
    for (std::size_t i = 0; i < 3; ++i)
        meta.set_int(layer_keys[i], (long long)p_.effects.add_particlespawner(spawner_at(pos, fire_layers[i])));
}

void ziri_duvo::fire_particles_off(node_pos pos) {
    const node_meta_ref meta = p_.map.meta(pos);
    // An id of 0 stands for no spawner, so a node whose flames were not started passes through
    // without a delete.
    for (const char* key : layer_keys)
        if (const long long id = meta.get_int(key); id != 0) p_.effects.delete_particlespawner(std::uint64_t(id));
}

void ziri_duvo::stop_sound_later(long long handle) {
    // Chimneys store 0 as their sound, so they leave here and no job is queued.
    if (handle == 0) return;
    // The stop runs from the clock, not within this call. The job holds the handle by value and
    // does not look at the node, so the caller may clear the metadata, or the node may be gone,
    // before it runs.
    p_.clock.after(0, [&fx = p_.effects, id = std::uint64_t(handle)] { fx.sound_stop(id); });
}

// Ends the smoke and the sound and marks the node as off. Calling it twice does no harm, as the
// second call finds 0 in both keys. The flame layers are not touched; the ice fire ends those
// separately.
void ziri_duvo::stop_smoke(node_pos pos) {
    const node_meta_ref meta = p_.map.meta(pos);
    // Despite its name the key holds the spawner's id, not a yes or no; any value but 0 means the
    // smoke is on.
    if (const long long smoky = meta.get_int("smoky"); smoky != 0)
        p_.effects.delete_particlespawner(std::uint64_t(smoky));
    // The handle must be read before the key is set to 0 below, or there would be nothing left to
    // stop.
    stop_sound_later(meta.get_int("sound"));
    meta.set_int("smoky", 0);
    meta.set_int("sound", 0);
}

// Works as a switch on the stored smoke id. First click on an ice fire under air: smoky goes from
// 0 to, say, 12, and crackle and flames start. Second click: 12 is found, everything ends and
// smoky is 0 again.
void ziri_duvo::start_fire_effects(node_pos pos, bool chimney) {
    const node_meta_ref meta = p_.map.meta(pos);
    if (const long long smoky = meta.get_int("smoky"); smoky != 0) {
        stop_sound_later(meta.get_int("sound"));
        p_.effects.delete_particlespawner(std::uint64_t(smoky));
        // A chimney has no flame layers, so there is nothing to end for it.
        if (!chimney) fire_particles_off(pos);
        meta.set_int("smoky", 0);
        meta.set_int("sound", 0);
        return;
    }
    // This check comes after the branch that switches off, so effects that already run can still
    // be ended once a block has been put on top.
    if (p_.map.node_name(pos.above()) != "air") return;
    meta.set_int("smoky", (long long)p_.effects.add_particlespawner(spawner_at(pos, chimney_smoke)));
    if (chimney) {
        meta.set_int("sound", 0);
        return;
    }
    // The sound loops, so its handle is kept in the metadata as the only means to stop it.
    const std::uint64_t sound = p_.effects.sound_play(
        {.name = "fire_small"}, {.pos = pos.center(), .max_hear_distance = hearing, .loop = true});
    meta.set_int("sound", (long long)sound);
    fire_particles_on(pos);
}

void ziri_duvo::extinguish_sound(node_pos pos) {
    p_.effects.sound_play({.name = "fire_extinguish"}, {.pos = pos.center(), .max_hear_distance = hearing});
}

void ziri_duvo::register_nodes(const package_set& loaded) {
    // Null when that package is not loaded; it is needed only for the junglewood texture below.
    const hearthware* hw = loaded.find_as<hearthware>();
    const bool base_game = loaded.has("default");
    registry& r = p_.registry;
    // Builds the right-click handler for the ice fire and the chimneys. The flag is copied into
    // the handler because it outlives this call, and the stack goes back unchanged, so a click
    // uses up no item.
    auto click = [this](bool chimney) {
        return [this, chimney](node_pos pos, node, player_ref, item_stack stack,
                               const pointed_thing&) -> std::optional<item_stack> {
            start_fire_effects(pos, chimney);
            return stack;
        };
    };
    const value_map soft{{"_dig_hardness", soft_hardness}};

    tile ice = animated("ice_fire_animated.png", 8, 1.5);
    r.register_node(
        "ziri_duvo:ice_fire",
        {.description = S_("Ice fire"),
         .groups = {{"dig_immediate", 3}, {"not_in_creative_inventory", 1}, {"dig_generic", 3}, {"handy", 1}},
         .inventory_image = "ice_fire_inv.png",
         .drawtype = drawtype::plantlike,
         .tiles = {ice},
         .paramtype_light = true,
         .paramtype2 = paramtype2::facedir,
         .light_source = 14,
         .sunlight_propagates = true,
         .walkable = false,
         .buildable_to = true,
         .waving = 1,
         .drop = std::string(),
         .fields = soft,
         .on_destruct =
             [this](node_pos pos) {
                 // The ids live in the node's metadata, so the effects have to be ended here,
                 // while the node can still be read.
                 stop_smoke(pos);
                 fire_particles_off(pos);
                 extinguish_sound(pos);
             },
         .on_rightclick = click(false)});

    const std::string junglewood = hw ? hw->textures().default_junglewood : "default_junglewood.png";
    r.register_node(
        "ziri_duvo:fancy_fire",
        {.description = S_("Fancy Fire"),
         .groups = {{"oddly_breakable_by_hand", 3}, {"flammable", 0}, {"handy", 1}},
         .inventory_image = "fancy_fire_inv.png",
         .drawtype = drawtype::mesh,
         .tiles = {"basic_materials_concrete_block.png", junglewood, "ziri_duvo_empty_tile.png"},
         .use_texture_alpha = texture_alpha::clip,
         .mesh = "fancy_fire.obj",
         .paramtype_light = true,
         .paramtype2 = paramtype2::facedir,
         .light_source = 13,
         .sunlight_propagates = true,
         .walkable = false,
         .damage_per_second = 3,
         .selection_box = nodebox::slab_y(2.0 / 16),
         .drop = drop_table{.max_items = 3, .items = {{.items = {"default:torch 2", "building_blocks:sticks"}}}},
         .fields = soft,
         .on_construct = [this](node_pos pos) { fire_particles_on(pos); },
         .on_destruct =
             [this](node_pos pos) {
                 fire_particles_off(pos);
                 extinguish_sound(pos);
             },
         .on_rightclick = [this](node_pos pos, node, player_ref, item_stack stack,
                                 const pointed_thing&) -> std::optional<item_stack> {
             // This fire has no off state: a click restarts its layers. Ending them first keeps a
             // second set from burning beside the old one.
             fire_particles_off(pos);
             fire_particles_on(pos);
             return stack;
         }});

    r.register_node("ziri_duvo:embers", {.description = S_("Glowing Embers"),
                                         .groups = {{"crumbly", 3}, {"dig_stone", 2}, {"handy", 1}},
                                         .tiles = {animated("embers_animated.png", 4, 2)},
                                         .paramtype_light = true,
                                         .light_source = 9,
                                         .fields = soft});

    // The chimney tops are cut from the map generator's stone and from sandstone.
    const item_def* stone = r.find("mapgen_stone");
    const std::string stone_tile = stone && !stone->tiles.empty() ? stone->tiles.front().name : "";
    // A plain colored square, kept when neither branch below finds a real sandstone texture.
    std::string sandstone_tile = "[combine:16x16^[noalpha^[colorize:#fefebe";
    if (base_game) {
        sandstone_tile = "default_sandstone.png";
    } else if (stone) {
        // The map generator's name is an alias; its real name is needed to derive the name of the
        // sandstone.
        std::string name = r.resolve("mapgen_stone");
        const std::size_t colon = name.find(':');
        // The search starts at the colon so that a package name containing the word is left alone:
        // "redstone:stone" becomes "redstone:sandstone". Without a match the name stays as it is.
        if (const std::size_t at = name.find("stone", colon); at != std::string::npos) name.replace(at, 5, "sandstone");
        if (const item_def* sand = r.find(name); sand && !sand->tiles.empty())
            sandstone_tile = sand->tiles.front().name;
    }
    const std::pair<const char*, std::string> tops[] = {{"Stone chimney top", stone_tile},
                                                        {"Sandstone chimney top", sandstone_tile}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& look = tops[i].second;
        r.register_node(chimney_tops[i], {.description = S_(tops[i].first),
                                          .groups = {{"snappy", 3}, {"dig_stone", 2}, {"handy", 1}},
                                          .drawtype = drawtype::nodebox,
                                          .tiles = {look + "^chimney_top.png", look},
                                          .paramtype_light = true,
                                          .node_box = nodebox::slab_y(0.5),
                                          .fields = soft,
                                          .on_destruct = [this](node_pos pos) { stop_smoke(pos); },
                                          .on_rightclick = click(true)});
    }
    if (base_game)
        r.override_item("default:ice", [this](item_def& ice_def) {
            // Igniting ice puts the fire in the node above, and only into air, so no other block
            // is replaced. The new fire has no smoke, crackle or flame particles until it is
            // right-clicked.
            ice_def.on_ignite = [this](node_pos pos, player_ref) {
                if (p_.map.node_name(pos.above()) == "air") p_.map.set_node(pos.above(), "ziri_duvo:ice_fire");
            };
        });
}

void ziri_duvo::register_reloads() {
    p_.node_actions.register_lbm({.label = "restart fire particles on reload",
                                  .name = "ziri_duvo:reload_particles",
                                  .nodenames = {"ziri_duvo:fancy_fire"},
                                  .run_at_every_load = true,
                                  .action = [this](node_pos pos, node, double) {
                                      // The metadata is saved with the map while running spawners
                                      // are not, so the layers are started anew at each load.
                                      // Ending the stored ids first covers a block that was only
                                      // unloaded and comes back while they still run.
                                      fire_particles_off(pos);
                                      fire_particles_on(pos);
                                  }});
    p_.node_actions.register_lbm({.label = "restart chimney smoke on reload",
                                  .name = "ziri_duvo:reload_particles_chimney",
                                  .nodenames = {chimney_tops[0], chimney_tops[1]},
                                  .run_at_every_load = true,
                                  .action = [this](node_pos pos, node, double) {
                                      // Only chimneys that were smoking resume; one that was
                                      // switched off stays off.
                                      if (p_.map.meta(pos).get_int("smoky") == 0) return;
                                      // This must come first because it sets smoky to 0. With the
                                      // old id still there, start_fire_effects would take the call
                                      // as a second click and switch the smoke off.
                                      stop_smoke(pos);
                                      start_fire_effects(pos, true);
                                  }});
}

ziri_duvo::ziri_duvo(platform& p, const package_set& loaded) : p_(p), S_(p.translator_for("ziri_duvo")) {
    // The node handlers and load actions capture this object, so it has to live as long as the
    // platform may call them.
    register_nodes(loaded);
    register_reloads();
    registry& r = p_.registry;
    const std::pair<const char*, const char*> aliases[] = {
        {"ziri_duvo:ziri_duvo", "fire:permanent_flame"},
        {"ziri_duvo:flint_and_steel", "fire:flint_and_steel"},
        {"ziri_duvo:smokeless_fire", "ziri_duvo:ziri_duvo"},
        {"ziri_duvo:smokeless_ice_fire", "ziri_duvo:ice_fire"},
        {"ziri_duvo:smokeless_chimney_top_stone", "ziri_duvo:chimney_top_stone"},
        {"ziri_duvo:smokeless_chimney_top_sandstone", "ziri_duvo:chimney_top_sandstone"},
        {"ziri_duvo:flint", "ziri_duvo:flint_and_steel"}};
    for (const auto& [old, now] : aliases) r.register_alias(old, now);
    // The recipes below need the base game's torch; nodes and aliases are registered without it
    // too.
    if (!loaded.has("default")) return;
    const std::string torch = "default:torch";
    r.register_craft(shapeless_recipe{.output = "ziri_duvo:embers", .recipe = {torch, "group:wood", torch}});
    r.register_craft(
        shapeless_recipe{.output = "ziri_duvo:fancy_fire", .recipe = {torch, "building_blocks:sticks", torch}});
    r.register_craft(shapeless_recipe{.output = chimney_tops[0], .recipe = {torch, "stairs:slab_stone"}});
    r.register_craft(shapeless_recipe{.output = chimney_tops[1], .recipe = {torch, "stairs:slab_sandstone"}});
}

}  // namespace wh::mods
