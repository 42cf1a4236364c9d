// Fumaroles: hollow chimneys of netherrack that vent smoke at random. In the realm they also
// throw embers, hiss, and now and then set the gas at their mouth alight for a while.
#include <cmath>

#include "mods/nether/nether_context.h"

namespace wh::mods {

namespace {

// With a timeout of 30 s, a timer that reports 39 s still vents, and one that reports 41 s only
// restarts.
constexpr double late_slack_s = 10;      // a timer later than this after its timeout only restarts
constexpr double burning_factor = 0.22;  // the fire lasts 1.1 to 19.8 s
// Turns the 5 to 90 s between puffs into 2 to 36 s.
constexpr double surface_factor = 0.4;   // surface chimneys smoke more often
constexpr double surface_smoke = 1.3;    // and more heavily

// Four walls a quarter node thick around an open shaft from -0.25 to 0.25, without floor or lid.
// The top is 0.5 for the full chimney and 0 for the slab.
const std::vector<aabb> chimney_walls(double top) {
    return {{-0.5, -0.5, -0.5, -0.25, top, 0.5},
            {-0.5, -0.5, -0.5, 0.5, top, -0.25},
            {-0.5, -0.5, 0.25, 0.5, top, 0.5},
            {0.25, -0.5, -0.5, 0.5, top, 0.5}};
}

// Runs the venting of all fumaroles with a single object. It keeps nothing about any one of them:
// the expected timeout lies in the node's metadata, and whether it burns is read from the node at
// its mouth.
class fumarole_cycle {
public:
    // Only references are kept, so the platform and the package must outlive each handler that
    // holds this object.
    explicit fumarole_cycle(const nether_context& c) : p_(c.p), pkg_(c.pkg) {}

    // Picks 5 to 90 s in tenths, times the factor. The timeout is also written to the metadata,
    // because on_timer needs it to tell a timer that is merely due from one long overdue.
    void start_timer(node_pos pos, double factor = 1) {
        const double timeout = p_.random.range(50, 900) / 10.0 * factor;
        p_.map.meta(pos).set_float("expected_timeout", timeout);
        p_.map.timer(pos).start(timeout);
    }

    // One cycle: it either puts out or lights a fire, throws embers, hisses, or on the surface
    // does none of these, then always smokes and sets the next timer. The choice hangs on the
    // whole seconds elapsed, which vary with the random timeout.
    bool on_timer(node_pos pos, double elapsed) {
        if (elapsed > p_.map.meta(pos).get_float("expected_timeout") + late_slack_s) {
            // An area that has just become active again: its overdue fumaroles only restart.
            start_timer(pos);
            // False keeps the engine from repeating the old timeout; start_timer has already set a
            // new one.
            return false;
        }
        const bool in_nether = pos.y >= pkg_.depth_floor_layers() && pos.y <= pkg_.depth();
        const bool can_catch_fire = in_nether && p_.registry.is_registered("fire:permanent_flame");
        double smoke_offset = 0, timeout_factor = 1, smoke_time_adj = 1;
        // A lit flame is not air either, so the cycle after a lighting comes through here and puts
        // the fire out. A chimney capped with another node also takes this path and never catches
        // fire.
        const bool extinguish = p_.map.node_name(pos.above()) != "air";
        const long whole = long(std::floor(elapsed));
        // Fire needs a multiple of seven: 14.6 s counts as 14 and lights the gas, 15.2 s does not.
        if (extinguish || (can_catch_fire && whole % 7 == 0)) {
            if (!extinguish) {
                // The smoke starts one node higher, above the flame instead of inside it.
                smoke_offset = 1;
                timeout_factor = burning_factor;
            }
            const node_pos mouth = pos.above();
            // The mouth and its four neighbours, the same ring for lighting and for putting out,
            // so no flame of the ring is left behind.
            for (node_pos spot : {mouth, mouth + node_pos{1, 0, 0}, mouth + node_pos{-1, 0, 0},
                                  mouth + node_pos{0, 0, 1}, mouth + node_pos{0, 0, -1}})
                set_fire(spot, extinguish);
        } else if (in_nether) {
            // Adding 3 keeps the remainder within 0 to 2 for negative numbers too. Whole seconds
            // such as 1, 4 or 10 throw embers, and the others hiss.
            if (((whole % 3) + 3) % 3 == 1)
                embers(pos);
            else
                p_.effects.sound_play({"nether_fumarole", 0.24, p_.random.range(35, 95) / 100.0},
                                      {.pos = pos.center(), .max_hear_distance = 60});
        } else {
            timeout_factor = surface_factor;
            smoke_time_adj = surface_smoke;
        }
        smoke(pos, smoke_offset, smoke_time_adj);
        start_timer(pos, timeout_factor);
        return false;
    }

private:
    // Lights one spot of the ring (on the ground beside the mouth where that is open, else a
    // node up), or puts out a flame there and on the ground under it.
    void set_fire(node_pos pos, bool extinguish) {
        // For the mouth this is the chimney itself, which is not air, so the flame goes into the
        // mouth. For a neighbour it is the place beside the chimney.
        const node_pos below = pos.below();
        if (extinguish) {
            // Only flames are cleared; other nodes on these spots, such as a cap on the chimney,
            // stay.
            if (p_.map.node_name(pos) == "fire:permanent_flame") p_.map.set_node(pos, "air");
            if (p_.map.node_name(below) == "fire:permanent_flame") p_.map.set_node(below, "air");
        } else if (p_.map.node_name(below) == "air") {
            p_.map.set_node(below, "fire:permanent_flame");
        } else if (p_.map.node_name(pos) == "air") {
            p_.map.set_node(pos, "fire:permanent_flame");
        }
    }

    // Two bursts from the same small box: the dark red sparks rise at 4.5 to 7, and the orange
    // ones stay lower at 3 to 4.5 but glow more.
    void embers(node_pos pos) {
        const vec3 c = pos.center();
        auto burst = [&](const char* colour, double min_up, double max_up, int glow) {
            spark_burst(p_, {c.x - 0.1, c.y, c.z - 0.1}, {c.x + 0.1, c.y + 0.2, c.z + 0.1}, {-0.5, min_up, -0.5},
                        {0.5, max_up, 0.5}, 1.4, colour, glow);
        };
        burst("#A00", 4.5, 7, 8);
        burst("#A50", 3, 4.5, 12);
    }

    // The factor stretches both amount and duration: on the surface 12 * 1.3 gives 15 puffs after
    // rounding down, over 5.2 to 7.8 s instead of 4 to 6.
    void smoke(node_pos pos, double offset, double adj) {
        const vec3 c = pos.center();
        p_.effects.add_particlespawner({.amount = int(12 * adj),
                                        .time = p_.random.range(40, 60) / 10.0 * adj,
                                        .minpos = {c.x - 0.2, c.y + offset, c.z - 0.2},
                                        .maxpos = {c.x + 0.2, c.y + offset, c.z + 0.2},
                                        .minvel = {0, 0.7, 0},
                                        .maxvel = {0, 0.8, 0},
                                        .minacc = {0, 0, 0},
                                        .maxacc = {0, 0.1, 0},
                                        .minexptime = 5,
                                        .maxexptime = 5.5,
                                        .minsize = 1.5,
                                        .maxsize = 7,
                                        .texture = "nether_smoke_puff.png"});
    }

    platform& p_;
    nether& pkg_;
};

}  // namespace

void register_fumaroles(const nether_context& c) {
    // Shared by the handlers below, which hold copies of the pointer and so keep the object alive
    // after this function returns.
    auto cycle = std::make_shared<fumarole_cycle>(c);
    const group_map groups{{"cracky", 3}, {"level", 2}, {"fumarole", 1}};
    const std::string longdesc = c.S("A vent in the earth emitting steam and gas");
    const std::string usage = c.S("Can be repurposed to provide puffs of smoke in a chimney");
    // Captures by reference, which is fine because it is called only within this function. The
    // handlers it creates live on and therefore capture the cycle by value.
    auto chimney = [&](const char* description, double top) {
        item_def def{.description = c.S(description),
                     .groups = groups,
                     .drawtype = drawtype::nodebox,
                     .tiles = {"nether_rack.png"},
                     .paramtype_light = true,
                     .is_ground_content = true,
                     .node_box = node_box::boxes(chimney_walls(top))};
        // The slab gets a box of half height for both pointing and collision. The full chimney
        // sets only the box for pointing, a whole cube, so that its hollow can be clicked as well.
        if (top < 0.5) {
            def.selection_box = node_box::boxes({{-0.5, -0.5, -0.5, 0.5, 0, 0.5}});
            def.collision_box = def.selection_box;
        } else {
            def.selection_box = node_box::boxes({{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5}});
        }
        def.fields["_doc_items_longdesc"] = longdesc;
        def.fields["_doc_items_usagehelp"] = usage;
        def.on_timer = [cycle](node_pos pos, double elapsed) { return cycle->on_timer(pos, elapsed); };
        // Placed by a player, it vents at once.
        def.after_place_node = [cycle](node_pos pos, player_ref, item_stack&, const pointed_thing&) {
            // A new node has no expected timeout, and 1 s lies within the slack, so it vents
            // rather than just restarts. One second is no multiple of seven, so placing it never
            // lights a fire; in the realm it throws embers.
            cycle->on_timer(pos, 1);
            return false;
        };
        return def;
    };
    c.p.registry.register_node("nether:fumarole", chimney("Fumarolic Chimney", 0.5));
    c.p.registry.register_node("nether:fumarole_slab", chimney("Fumarolic Chimney Slab", 0));
    // Decoration only: it is in the fumarole group but has no timer handler, so it does not vent.
    c.p.registry.register_node(
        "nether:fumarole_corner",
        {.description = c.S("Fumarolic Chimney Corner"),
         .groups = groups,
         .drawtype = drawtype::nodebox,
         .tiles = {"nether_rack.png"},
         .paramtype_light = true,
         .paramtype2 = paramtype2::facedir,
         .is_ground_content = true,
         .node_box = node_box::boxes({{-0.25, -0.5, 0, 0, 0.5, 0.5},
                                      {-0.5, -0.5, 0, 0, 0.5, 0.25},
                                      {-0.5, -0.5, -0.5, 0, 0, 0.25},
                                      {0, -0.5, -0.5, 0.5, 0, 0.5}}),
         .selection_box = node_box::boxes({{-0.5, -0.5, -0.5, 0.5, 0, 0.5}, {-0.5, 0, 0, 0, 0.5, 0.5}})});
    // A generated fumarole starts venting when its area loads with its mouth open; a generated
    // slab never does.
    c.p.node_actions.register_lbm({.label = "Start fumarole smoke",
                                   .name = "nether:start_fumarole",
                                   .nodenames = {"nether:fumarole"},
                                   .run_at_every_load = true,
                                   .action = [cycle, &p = c.p](node_pos pos, node, double) {
                                       // A mouth with a flame in it is not air, so a burning
                                       // fumarole is passed over and keeps the timer that will put
                                       // its fire out.
                                       if (p.map.node_name(pos.above()) == "air") cycle->start_timer(pos);
                                   }});
}

}  // namespace wh::mods
