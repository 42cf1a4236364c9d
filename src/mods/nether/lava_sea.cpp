// The lava sea of the mantle: its own lava source, the walkable crust over it, and the hook
// that joins both to the base game's lava once every package is loaded.
#include <algorithm>

#include "base/bucket/bucket_package.h"
#include "mods/nether/nether_context.h"

namespace wh::mods {

namespace {

constexpr double crust_top = 0.39;  // under the node's top, so that its damage reaches the feet
const vertical_frames lava_sea_frames{.frame_w = 32, .frame_h = 32, .length = 3.0};

// Works on a copy of the base game's lava source, so whatever is not set below stays as in
// ordinary lava. If that node is not registered, a bare liquid source takes its place. The copied
// name is cleared because the new one is passed to register_node separately.
item_def lava_sea_source(const nether_context& c) {
    const item_def* lava = c.p.registry.find("default:lava_source");
    item_def def = lava ? *lava : item_def{.type = item_type::node, .liquidtype = liquid_kind::source};
    def.name.clear();
    tile sea("nether_lava_source_animated.png", false);
    sea.animation_frames = 16;
    sea.animation_length = lava_sea_frames.length;
    tile culled = sea;
    culled.backface_culling = true;
    def.tiles = {sea, culled};
    // The base lava's groups are laid over this starting entry, so its own value wins if it names
    // the same group. Groups of {lava 3, liquid 2} would come out as three entries, with the sea
    // also kept out of the creative inventory.
    group_map groups{{"not_in_creative_inventory", 1}};
    for (const auto& [g, r] : def.groups) groups[g] = r;
    def.groups = std::move(groups);
    // Its own source form; what flows from it is ordinary flowing lava.
    def.liquid_alternative_source = "nether:lava_source";
    def.inventory_image =
        "[inventorycube{nether_lava_source_animated.png^[sheet:2x16:0,0{nether_lava_source_animated.png^[sheet:2x16:0,1"
        "{nether_lava_source_animated.png^[sheet:2x16:1,1";
    return def;
}

// Sparks start in the top fifth of the node, 0.3 to 0.5 above its centre, and rise at 1.5 up to
// max_up. Against the pull of 10 set in spark_burst, a speed of 5 climbs 25 / 20 = 1.25 nodes and
// a speed of 3 climbs 0.45, so the two calls for a broken crust make a high dark spray and a low
// bright one.
void splash(platform& p, node_pos pos, const char* colour, double max_up, int glow) {
    const vec3 c = pos.center();
    spark_burst(p, {c.x - 0.5, c.y + 0.3, c.z - 0.5}, {c.x + 0.5, c.y + 0.5, c.z + 0.5}, {-1.5, 1.5, -1.5},
                {1.5, max_up, 1.5}, 1, colour, glow);
}

// A broken crust lets the ordinary lava under it out, and now and then a brief flame.
void smash_lava_crust(platform& p, node_pos pos, bool playsound) {
    splash(p, pos, "#A00", 5, 8);
    splash(p, pos, "#FB0", 3, 12);
    p.map.set_node(pos, "default:lava_source");
    if (p.random.range(1, 3) == 1 && p.registry.is_registered("fire:basic_flame")) {
        const node_pos above = pos.above();
        // Only air gives way to the flame, so whatever was built or is flowing above the crust is
        // not overwritten.
        if (p.map.node_name(above) == "air") {
            p.map.set_node(above, "fire:basic_flame");
            // The flame's timer is started here with 0.7 to 1.5 seconds, which is what keeps it
            // brief.
            p.map.timer(above).start(p.random.range(7, 15) / 10.0);
        }
    }
    if (playsound)
        p.effects.sound_play({"nether_lava_bubble", 0.4, 0.3}, {.pos = pos.center(), .max_hear_distance = 8});
}

// Builds a node that is solid to walk on yet still burns, glows and ignites. The selection box is
// a full cube while the collision box ends at crust_top, so feet rest 0.5 - 0.39 = 0.11 below the
// top face, inside the node that deals the damage.
item_def lava_crust(const nether_context& c) {
    tile crust("nether_lava_crust_animated.png", true);
    crust.animation_frames = 48;
    crust.animation_length = 1.8;
    platform& p = c.p;
    item_def def{
        .description = c.S("Lava Crust"),
        .groups = {{"oddly_breakable_by_hand", 3}, {"cracky", 3}, {"explody", 1}, {"igniter", 1}},
        .inventory_image =
            "[inventorycube{nether_lava_crust_animated.png^[sheet:2x48:0,0"
            "{nether_lava_crust_animated.png^[sheet:2x48:0,1{nether_lava_crust_animated.png^[sheet:2x48:1,1",
        .tiles = {crust},
        .paramtype_light = true,
        .light_source = 11,
        .walkable = true,
        .buildable_to = false,
        .is_ground_content = true,
        .damage_per_second = 2,
        .selection_box = node_box::boxes({{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5}}),
        .collision_box = node_box::boxes({{-0.5, -0.5, -0.5, 0.5, crust_top, 0.5}}),
        // Only a preserving pickaxe keeps a crust, and the game has none.
        .drop = drop_table{.items = {{.items = {"nether:lava_crust"}, .tool_groups = {"pickaxe", "preservation"}}}},
    };
    def.fields["_doc_items_longdesc"] = c.S("A thin crust of cooled lava with liquid lava beneath");
    def.fields["_doc_items_usagehelp"] =
        c.S("Lava crust is strong enough to walk on, but still hot enough to inflict burns.");
    // The callbacks outlive the context, which is a local of the package's constructor, so they
    // capture the platform itself and not c.
    def.after_destruct = [&p](node_pos pos, node) { smash_lava_crust(p, pos, true); };
    def.on_blast = [&p](node_pos pos, double) { smash_lava_crust(p, pos, false); };
    return def;
}

// A list that names the base game's lava source gets the lava-sea source beside it.
void include_nether_lava(std::vector<std::string>& names) {
    // Only the exact name is looked for. A list that matches lava by group needs no entry, since
    // the sea source copies the groups of the base lava. A second pass over the same list would
    // add the name again.
    if (std::find(names.begin(), names.end(), "default:lava_source") != names.end())
        names.emplace_back("nether:lava_source");
}

}  // namespace

// Equal minimum and maximum lifetimes make the six sparks live equally long, and an alpha of 255
// replaces the texture's own colour entirely with the given one.
void spark_burst(platform& p, vec3 min, vec3 max, vec3 min_vel, vec3 max_vel, double life_s, const char* colour,
                 int glow) {
    p.effects.add_particlespawner({.amount = 6,
                                   .time = 0.1,
                                   .minpos = min,
                                   .maxpos = max,
                                   .minvel = min_vel,
                                   .maxvel = max_vel,
                                   .minacc = {0, -10, 0},
                                   .maxacc = {0, -10, 0},
                                   .minexptime = life_s,
                                   .maxexptime = life_s,
                                   .minsize = 0.2,
                                   .maxsize = 0.8,
                                   .texture = std::string("nether_particle.png^[colorize:") + colour + ":255",
                                   .glow = glow});
}

void register_lava_sea(const nether_context& c, lava_cooling& cooling) {
    c.p.registry.register_node("nether:lava_source", lava_sea_source(c));
    // The hook waits for the other packages because install edits what they have registered:
    // bucket liquids, ABMs and LBMs. It holds references to the cooling object and the package, so
    // both must still exist when it runs.
    c.p.registry.on_mods_loaded([&cooling, &pkg = c.pkg] { cooling.install(pkg); });
    c.p.registry.register_node("nether:lava_crust", lava_crust(c));
}

// Must run once only. A second run would move the wrapper set below into previous, and cool_lava
// would then call itself without end for ordinary lava.
void lava_cooling::install(nether& pkg) {
    // A bucket takes up the sea and gives the filled bucket of ordinary lava, which it pours.
    if (bucket_) {
        auto& liquids = bucket_->liquids();
        if (auto it = liquids.find("default:lava_source"); it != liquids.end()) {
            // The entry is copied before the new key is inserted, so the insertion cannot disturb
            // what is being read. Only the source changes; the copy keeps the rest of the ordinary
            // lava's entry.
            base::bucket_liquid sea = it->second;
            sea.source = "nether:lava_source";
            liquids["nether:lava_source"] = std::move(sea);
        }
    }
    for (abm_def& a : p_.node_actions.abms()) {
        include_nether_lava(a.nodenames);
        include_nether_lava(a.neighbors);
        if (a.label == "Lava cooling" && a.action) {
            // The original action has to be moved out before it is replaced, because cool_lava
            // hands ordinary lava back to it. The crust is added to this ABM alone; the other
            // lists gain just the sea source.
            previous = std::move(a.action);
            a.action = [&pkg](node_pos pos, node n, int, int) { pkg.cool_lava(pos, n); };
            a.nodenames.emplace_back("nether:lava_crust");
        }
    }
    for (lbm_def& l : p_.node_actions.lbms()) include_nether_lava(l.nodenames);
}

}  // namespace wh::mods

namespace wh::mods {

// Replaces the action of the base game's lava cooling ABM. Steam rises for whichever node is
// cooling, then the name decides: sea source and crust become basalt here, and anything else goes
// to the saved action.
void nether::cool_lava(node_pos pos, node n) {
    const node_pos above = pos.above();
    // Both limits are exclusive. Inside them the water directly above is removed as it cools the
    // lava; elsewhere it stays.
    const bool in_realm = pos.y < depth_ceiling() && pos.y > depth_floor_layers_;
    if (in_realm && p_.registry.def(p_.map.get_node(above).id).group("water") > 0) p_.map.swap_node(above, "air");
    const vec3 c = pos.center();
    p_.effects.add_particlespawner({.amount = 20,
                                    .time = 0.15,
                                    .minpos = {c.x - 0.4, c.y, c.z - 0.4},
                                    .maxpos = {c.x + 0.4, c.y + 0.5, c.z + 0.4},
                                    .minvel = {-0.5, 0.5, -0.5},
                                    .maxvel = {0.5, 1.5, 0.5},
                                    .minacc = {0, 0.1, 0},
                                    .maxacc = {0, 0.2, 0},
                                    .minexptime = 0.5,
                                    .maxexptime = 1.3,
                                    .minsize = 1.5,
                                    .maxsize = 3.5,
                                    .texture = "nether_particle_anim4.png",
                                    .animation = vertical_frames{.frame_w = 7, .frame_h = 7, .length = 1.4}});
    const std::string& name = p_.registry.name(n.id);
    if (name == "nether:lava_source" || name == "nether:lava_crust") {
        // A swap: a cooled crust makes no splash.
        p_.map.swap_node(pos, "nether:basalt");
        p_.effects.sound_play({"default_cool_lava", 0.25}, {.pos = c, .max_hear_distance = 16}, true);
    } else if (lava_cooling_ && lava_cooling_->previous) {
        // The wrapper drops the two object counts it receives, so the saved action sees zeros in
        // their place.
        lava_cooling_->previous(pos, n, 0, 0);
    }
}

}  // namespace wh::mods
