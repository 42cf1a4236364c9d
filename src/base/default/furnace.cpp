// The furnace: fuel burns down while something cooks, and what is cooked goes to the
// output. The work is done by the node timer, which is given the whole time that passed,
// so a furnace far away finishes its batch when its land is loaded again.
#include <algorithm>
#include <memory>
#include <string>

#include "base/default/default_package.h"
#include "base/default/families.h"
#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// Registers the cold and the burning furnace with their screen, inventory rules and recipe.
// Moving, putting or taking an item starts the node timer. Each tick builds a short-lived
// furnace_work, which reads the clocks from the metadata, runs fuel and cooking through the
// elapsed seconds, then writes back the clocks, the infotext and the node id. The screen and the
// next tick both work from that metadata, and ticking ends once the total fuel time is left at 0.
constexpr double tick_s = 1.0;  // the timer's interval while the furnace works
// The screen shows these as a grid 2 wide and 2 high, so the dst list in furnace_screen must
// change with this number.
constexpr int output_slots = 4;
constexpr int active_light = 8;

// What the furnace keeps between ticks, in its metadata.
struct burn_state {
    double fuel_time = 0;       // seconds the current fuel has burnt
    double fuel_totaltime = 0;  // seconds the current fuel burns in all
    double src_time = 0;        // seconds the current item has cooked

    static burn_state read(const node_meta_ref& m) {
        return {m.get_float("fuel_time"), m.get_float("fuel_totaltime"), m.get_float("src_time")};
    }
    void write(const node_meta_ref& m) const {
        m.set_float("fuel_time", fuel_time);
        m.set_float("fuel_totaltime", fuel_totaltime);
        m.set_float("src_time", src_time);
    }
    bool burning() const { return fuel_time < fuel_totaltime; }
};

// The two faces of the furnace, cold and burning.
struct furnace_kinds {
    loaded_id idle, burning;
    translator S;
};

// Made for one call of run and dropped after it. It refers to the platform and the kinds without
// owning them; the node callbacks keep the kinds alive through their shared pointer.
class furnace_work {
public:
    furnace_work(platform& p, const furnace_kinds& k, node_pos pos)
        : p_(p), k_(k), pos_(pos), meta_(p.map.meta(pos)), inv_(meta_.inventory()) {}

    // Runs the furnace through `elapsed` seconds; true while it still burns.
    bool run(double elapsed);

private:
    void put_aside(const std::vector<item_stack>& leftovers);
    std::string status(bool cookable, bool output_full) const;

    platform& p_;
    const furnace_kinds& k_;
    node_pos pos_;
    node_meta_ref meta_;
    inventory_ref inv_;
    // Must stay declared after meta_, which it reads: members are set up in order of declaration.
    burn_state s_ = burn_state::read(meta_);
};

// Replacements that have no cell (a bucket emptied as fuel) go to the output, else to the ground.
void furnace_work::put_aside(const std::vector<item_stack>& leftovers) {
    for (const item_stack& left : leftovers) {
        const item_stack rest = inv_.add_item("dst", left);
        if (!rest.empty()) p_.objects.add_item(pos_.center() + vec3{0, 0.5, 0}, rest);
    }
}

// Cuts the elapsed time into steps, each ending when the time, the fuel or the item's cooking runs
// out first. Given 5 s, 2 s of fuel left and an item at 1 of 3 s, the first step takes 2 s and
// finishes both item and fuel. The second takes no time and lights new fuel if another item can
// cook. The third has the other 3 s to spend.
bool furnace_work::run(double elapsed) {
    bool output_full = false;
    bool cookable = false;
    // A pass that neither cooks nor lights fuel ends the loop even with time left, since a step of
    // 0 would otherwise repeat for ever. With elapsed at 0 the body is skipped and only the
    // closing part runs.
    for (bool progressed = true; elapsed > 0 && progressed;) {
        progressed = false;
        const craft_result cooked = p_.registry.craft(craft_method::cooking, 1, {inv_.stack("src", 0)});
        cookable = cooked.time > 0 && !cooked.output.empty();
        double step = std::min(elapsed, s_.fuel_totaltime - s_.fuel_time);
        if (cookable) step = std::min(step, cooked.time - s_.src_time);
        // The fuel or cooking time left can come out below 0, and no clock may run backwards.
        step = std::max(0.0, step);

        if (s_.burning()) {
            s_.fuel_time += step;
            if (cookable) {
                s_.src_time += step;
                if (s_.src_time >= cooked.time) {
                    // With no room the item stays in src, its cooking time complete. While it
                    // waits there the steps are 0 long, so burning fuel is held, and the item
                    // comes out on the first tick that finds room.
                    if (inv_.room_for_item("dst", cooked.output)) {
                        inv_.add_item("dst", cooked.output);
                        inv_.set_stack(
                            "src", 0,
                            cooked.decremented_input.empty() ? item_stack{} : cooked.decremented_input.front());
                        // Comes after the output is stored, so that a replacement cannot take the
                        // room just checked for.
                        put_aside(cooked.replacements);
                        s_.src_time -= cooked.time;
                        progressed = true;
                    } else {
                        output_full = true;
                    }
                } else {
                    progressed = true;
                }
            }
        } else {
            // Out of fuel: light the next piece only when there is something to cook.
            if (cookable) {
                const craft_result fuel = p_.registry.craft(craft_method::fuel, 1, {inv_.stack("fuel", 0)});
                if (fuel.time <= 0) {
                    // Without usable fuel the total goes to 0, which marks the furnace as cold
                    // below, and a half-cooked item loses its progress.
                    s_.fuel_totaltime = 0;
                    s_.src_time = 0;
                } else {
                    inv_.set_stack("fuel", 0,
                                   fuel.decremented_input.empty() ? item_stack{} : fuel.decremented_input.front());
                    put_aside(fuel.replacements);
                    progressed = true;
                    // The bracket is 0 when the old piece ended exactly, and negative when its
                    // clock ran past the end. The overrun is taken off the new piece: 40 s of fuel
                    // after 0.5 s too many counts as 39.5 s.
                    s_.fuel_totaltime = fuel.time + (s_.fuel_totaltime - s_.fuel_time);
                }
            } else {
                s_.fuel_totaltime = 0;
                s_.src_time = 0;
            }
            s_.fuel_time = 0;
        }
        elapsed -= step;
    }
    // An item taken out halfway must not leave its cooking time to the next one.
    if (inv_.stack("src", 0).empty()) s_.src_time = 0;

    // Tests the total and not burning(): a piece that ends exactly with the elapsed time, at 40 of
    // 40 s, keeps the furnace active for one more tick, which lights the next piece or goes cold.
    const bool active = s_.fuel_totaltime != 0;
    meta_.set_string("infotext", status(cookable, output_full));
    s_.write(meta_);
    // Only the id changes in the node just read, so the furnace keeps its facing. The metadata
    // written above has to outlast the swap, because the next tick reads it.
    node n = p_.map.get_node(pos_);
    n.id = active ? *k_.burning : *k_.idle;
    p_.map.swap_node(pos_, n);
    if (!active) p_.map.timer(pos_).stop();
    return active;
}

// The order of the tests matters: a full output is reported even while fuel burns. What lies in
// dst plays no part in calling the furnace empty.
std::string furnace_work::status(bool cookable, bool output_full) const {
    const translator& S = k_.S;
    if (output_full) return S("Furnace output bin full");
    if (s_.burning()) return cookable ? S("Furnace active") : S("Furnace is burning");
    if (!cookable && inv_.stack("src", 0).empty() && inv_.stack("fuel", 0).empty()) return S("Furnace is empty");
    if (cookable) return S("Furnace out of fuel");
    return S("Furnace inactive");
}

screen furnace_screen(platform& p, node_pos pos) {
    const node_meta_ref meta = p.map.meta(pos);
    const burn_state s = burn_state::read(meta);
    // The share of fuel still left, cut to a whole number: 10 of 40 s burnt gives 75. The test
    // avoids dividing by 0 in a cold furnace.
    const int fire_percent = s.fuel_totaltime > 0 ? int(100 - 100 * s.fuel_time / s.fuel_totaltime) : 0;
    const inventory_location here{.type = inventory_location::kind::node, .pos = pos};
    screen sc{.size = {8, 8.5}};
    sc.add(ui::list{.location = here, .list_name = "src", .pos = {2.75, 0.5}, .width = 1, .height = 1})
        .add(ui::list{.location = here, .list_name = "fuel", .pos = {2.75, 2.5}, .width = 1, .height = 1})
        .add(ui::image{.pos = {2.75, 1.5},
                       .size = {1, 1},
                       .texture = "default_furnace_fire_bg.png^[lowpart:" + std::to_string(fire_percent) +
                                  ":default_furnace_fire_fg.png"})
        .add(ui::image{.pos = {3.75, 1.5}, .size = {1, 1}, .texture = "gui_furnace_arrow_bg.png^[transformR270"})
        .add(ui::list{.location = here, .list_name = "dst", .pos = {4.75, 0.96}, .width = 2, .height = 2})
        .add(ui::list{.list_name = "main", .pos = {0, 4.25}, .width = 8, .height = 1})
        .add(ui::list{.list_name = "main", .pos = {0, 5.5}, .width = 8, .height = 3, .start = 8})
        .add(ui::list_ring{.location = here, .list_name = "dst"})
        .add(ui::list_ring{.list_name = "main"})
        .add(ui::list_ring{.location = here, .list_name = "src"})
        .add(ui::list_ring{.list_name = "main"})
        .add(ui::list_ring{.location = here, .list_name = "fuel"})
        .add(ui::list_ring{.list_name = "main"});
    return sc;
}

// Builds either kind. They differ only in front tile, light and creative listing, so the callbacks
// work alike on both, and both drop the cold one.
item_def furnace_node(const family_context& c, const std::shared_ptr<const furnace_kinds>& kinds, bool active) {
    platform& p = c.p;
    auto wake = [&p](node_pos pos) {
        const node_timer_ref t = p.map.timer(pos);
        // A running timer is left alone, or steady handling of the items would keep putting off
        // the tick.
        if (!t.is_started()) t.start(tick_s);
    };
    auto may_reach = [&p](node_pos pos, player_ref player) {
        // More than a test: a refusal is also recorded, so call it once for each attempt.
        if (!p.map.is_protected(pos, player.name())) return true;
        p.map.record_protection_violation(pos, player.name());
        return false;
    };
    item_def def{
        .description = c.S("Furnace"),
        .groups = {{"cracky", 2}},
        .tiles = {"default_furnace_top.png", "default_furnace_bottom.png", "default_furnace_side.png",
                  "default_furnace_side.png", "default_furnace_side.png",
                  active ? "default_furnace_front_active.png" : "default_furnace_front.png"},
        .paramtype2 = paramtype2::facedir,
        .light_source = active ? active_light : 0,
        .is_ground_content = false,
        .drop = "default:furnace",
        .sounds = sounds::stone(),
        .on_construct =
            [&p, kinds](node_pos pos) {
                const node_meta_ref meta = p.map.meta(pos);
                meta.set_string("formspec", "default:furnace");
                const inventory_ref inv = meta.inventory();
                inv.set_size("src", 1);
                inv.set_size("fuel", 1);
                inv.set_size("dst", output_slots);
                inv.set_width("dst", 2);
                // Running for 0 s cooks nothing but sets the first infotext, clocks and node id.
                furnace_work(p, *kinds, pos).run(0);
            },
        .can_dig =
            [&p](node_pos pos, player_ref) {
                const inventory_ref inv = p.map.meta(pos).inventory();
                return inv.is_empty("fuel") && inv.is_empty("dst") && inv.is_empty("src");
            },
        .on_timer = [&p, kinds](node_pos pos, double elapsed) { return furnace_work(p, *kinds, pos).run(elapsed); },
        .allow_metadata_inventory_move =
            [&p, may_reach](node_pos pos, std::string_view from, int from_index, std::string_view to, int, int count,
                            player_ref player) {
                // Players may take from dst but not place into it; run fills it.
                if (!may_reach(pos, player) || to == "dst") return 0;
                if (to == "fuel") {
                    // The move callback is given no stack, so the item is looked up where it comes
                    // from.
                    const item_stack s = p.map.meta(pos).inventory().stack(from, from_index);
                    return p.registry.craft(craft_method::fuel, 1, {s}).time > 0 ? count : 0;
                }
                return count;
            },
        .allow_metadata_inventory_put =
            [&p, may_reach](node_pos pos, std::string_view list, int, const item_stack& s, player_ref player) {
                if (!may_reach(pos, player) || list == "dst") return 0;
                if (list == "fuel") return p.registry.craft(craft_method::fuel, 1, {s}).time > 0 ? s.count : 0;
                return s.count;
            },
        .allow_metadata_inventory_take = [may_reach](
                                             node_pos pos, std::string_view, int, const item_stack& s,
                                             player_ref player) { return may_reach(pos, player) ? s.count : 0; },
        .on_metadata_inventory_move = [wake](node_pos pos, std::string_view, int, std::string_view, int, int,
                                             player_ref) { wake(pos); },
        .on_metadata_inventory_put = [wake](node_pos pos, std::string_view, int, const item_stack&,
                                            player_ref) { wake(pos); },
        .on_metadata_inventory_take = [wake](node_pos pos, std::string_view, int, const item_stack&,
                                             player_ref) { wake(pos); },
        .on_blast =
            [&p](node_pos pos, double) {
                // The contents are thrown out before the node is removed, as they are read through
                // its metadata.
                const inventory_ref inv = p.map.meta(pos).inventory();
                for (const char* list : {"src", "fuel", "dst"})
                    for (const item_stack& s : inv.list(list))
                        if (!s.empty()) p.objects.add_item(pos.center(), s);
                p.objects.add_item(pos.center(), item_stack("default:furnace"));
                p.map.remove_node(pos);
            },
    };
    if (active) def.groups["not_in_creative_inventory"] = 1;
    return def;
}

}  // namespace

void register_furnace(const family_context& c) {
    platform& p = c.p;
    p.screens.register_node_screen("default:furnace",
                                   [&p](node_pos pos, player_ref) { return furnace_screen(p, pos); });
    // Made before the two names are registered below, so the ids must not be looked up here; run
    // does that when a furnace works. Both nodes share this one copy.
    const auto kinds = std::make_shared<const furnace_kinds>(furnace_kinds{
        .idle = loaded_id(p.registry, "default:furnace"),
        .burning = loaded_id(p.registry, "default:furnace_active"),
        .S = c.S,
    });
    p.registry.register_node("default:furnace", furnace_node(c, kinds, false));
    p.registry.register_node("default:furnace_active", furnace_node(c, kinds, true));
    const std::string st = "group:stone";
    p.registry.register_craft(
        shaped_recipe{.output = "default:furnace", .recipe = {{st, st, st}, {st, "", st}, {st, st, st}}});
}

}  // namespace wh::base
