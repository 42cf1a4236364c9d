// Decor ovens: furnaces with a look of their own. A timed action once a second burns the
// fuel, cooks the source slot and turns the oven into its lit form while fuel burns.
#include <cmath>
#include <memory>

#include "base/default/loaded_id.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr int active_light = 8;
// oven_step::run adds 1 to fuel_time per call, so burn times count in seconds only while this
// stays at 1.
constexpr double action_interval_s = 1;
constexpr int fuel_slots = 1, src_slots = 1;

// The four forms of one oven, and what its action needs to know of it.
struct oven {
    // Ids are looked up by name. The oven's action compares them with the node it finds, to tell
    // lit from unlit and locked from unlocked.
    base::loaded_id plain, active, plain_locked, active_locked;
    std::string description;
    double cook_speed;
};

// Fills the first "%s" and then the next one: "x_%s%s.png" with "front" and "_active" gives
// "x_front_active.png". A pattern with fewer marks ignores the parts left over.
std::string filled(std::string pattern, std::string_view first, std::string_view second) {
    for (std::string_view part : {first, second})
        if (auto at = pattern.find("%s"); at != std::string::npos) pattern.replace(at, 2, part);
    return pattern;
}

std::vector<tile> tiles_from_format(const std::string& format, bool active) {
    const char* faces[] = {"top", "bottom", "side", "side", "side", "front"};
    std::vector<tile> tiles;
    // The faces follow the tile order of a node, with the front last. Only the front gets
    // "_active", so the lit form needs one extra texture and shares the other five.
    for (int f = 0; f < 6; ++f) tiles.emplace_back(filled(format, faces[f], active && f == 5 ? "_active" : ""));
    return tiles;
}

// Per cent of the fuel burnt, rounded down; 0 while nothing burns.
int burnt_percent(const node_meta_ref& meta) {
    const double burnt = meta.get_float("fuel_time"), total = meta.get_float("fuel_totaltime");
    // The comparison also guards the division: with both values at 0 it is false and the result is
    // 0. With 10 of 40 seconds burnt the result is 25.
    return burnt < total ? int(std::floor(burnt / total * 100)) : 0;
}

// One second of one oven, made for a single run. It holds references to the platform, the
// translator and the oven, so it must not outlive them.
class oven_step {
public:
    oven_step(platform& p, const translator& S, const oven& o, node_pos pos)
        : p_(p), S_(S), o_(o), pos_(pos), meta_(p.map.meta(pos)), inv_(meta_.inventory()) {}
    void run();

private:
    // Reads the source slot afresh at each call, so a second call within a run sees what the first
    // half of the run has left there.
    craft_result cooking() const { return p_.registry.craft(craft_method::cooking, 1, {inv_.stack("src", 0)}); }
    void show(std::string text, bool active) const;

    platform& p_;
    const translator& S_;
    const oven& o_;
    node_pos pos_;
    // Must stay before inv_: members are initialised in the order of declaration, and inv_ is
    // built from meta_.
    node_meta_ref meta_;
    inventory_ref inv_;
};

// Every metadata write marks the block changed, so an oven that says again what it already
// says writes nothing: an idle oven's block is not saved again at every autosave.
void oven_step::show(std::string text, bool active) const {
    if (meta_.get_string("infotext") != text) meta_.set_string("infotext", text);
    node n = p_.map.get_node(pos_);
    // The lock is read from the node itself, so a locked oven changes between its two locked forms
    // and does not lose its lock by being lit.
    const bool locked = n.id == *o_.plain_locked || n.id == *o_.active_locked;
    const content_id want =
        locked ? (active ? *o_.active_locked : *o_.plain_locked) : (active ? *o_.active : *o_.plain);
    if (n.id != want) {
        n.id = want;
        // A swap keeps metadata and inventory. Placing the node anew would empty the oven whenever
        // it is lit or goes out.
        p_.map.swap_node(pos_, n);
    }
}

void oven_step::run() {
    // A new oven has none of these values. Zeros make fuel_time equal to the total, which reads as
    // not burning.
    for (const char* key : {"fuel_totaltime", "fuel_time", "src_totaltime", "src_time"})
        if (!meta_.contains(key)) meta_.set_float(key, 0);
    double fuel_time = meta_.get_float("fuel_time");
    const double fuel_total = meta_.get_float("fuel_totaltime");
    double src_time = meta_.get_float("src_time");

    const craft_result cooked = cooking();
    // Taken before fuel_time is advanced: it tells whether fuel was burning during the second now
    // ending, and is needed again further down.
    const bool was_active = fuel_time < fuel_total;
    if (was_active) {
        fuel_time += 1;
        // With cook_speed 2 and a cooking time of 3 the progress goes 2, 4, and the item is done
        // at the second run. The surplus of 1 is not carried over.
        src_time += o_.cook_speed;
        // An empty or uncookable source has cooking time 0: its progress starts over each second.
        if (src_time >= cooked.time) {
            // If the output has no room the item stays in the source, but its progress still
            // starts over below.
            if (!cooked.output.empty() && inv_.room_for_item("dst", cooked.output)) {
                inv_.add_item("dst", cooked.output);
                // The craft result holds what is left of the input. Writing it back is what uses
                // up the source item.
                inv_.set_stack("src", 0, cooked.decremented_input.empty() ? item_stack{} : cooked.decremented_input[0]);
            }
            src_time = 0;
        }
        meta_.set_float("fuel_time", fuel_time);
        meta_.set_float("src_time", src_time);
    }

    const node here = p_.map.get_node(pos_);
    const bool locked = here.id == *o_.plain_locked || here.id == *o_.active_locked;
    const std::string description = locked ? S_("@1 (Locked)", {o_.description}) : o_.description;
    // The fuel lasts beyond this second, so nothing new is lit. The percentage is the part already
    // burnt: 10 of 40 shows 25%.
    if (fuel_time < fuel_total) {
        const int percent = int(std::floor(fuel_time / fuel_total * 100));
        show(S_("@1 (active: @2%)", {description, std::to_string(percent)}), true);
        return;
    }
    // Asked again because the source slot may have changed above; the earlier result could
    // describe an item that is already used up.
    const craft_result next = cooking();
    const craft_result fuel = p_.registry.craft(craft_method::fuel, 1, {inv_.stack("fuel", 0)});
    // Fuel is tested before the source, so an oven with neither says that it is out of fuel.
    if (fuel.time <= 0) return show(S_("@1 (out of fuel)", {description}), false);
    // Just an oven that has this moment stopped burning is set to empty. One that was idle keeps
    // its text, which is why putting fuel in writes the "empty" text itself, in the allowed check
    // below.
    if (next.time <= 0 || next.output.empty()) {
        if (was_active) show(S_("@1 (empty)", {description}), false);
        return;
    }
    // Checked before any fuel is taken, so none is burnt for an item that has nowhere to go.
    if (!inv_.room_for_item("dst", next.output)) return show(S_("@1 (output bins are full)", {description}), false);
    // The next piece of fuel is lit; the hover text and the form follow at the next run.
    meta_.set_float("fuel_totaltime", fuel.time);
    // Zero below the new total is what the next run reads as burning. src_time is left alone, so
    // an item half done when one piece of fuel ends goes on cooking with the next.
    meta_.set_float("fuel_time", 0);
    inv_.set_stack("fuel", 0, fuel.decremented_input.empty() ? item_stack{} : fuel.decremented_input[0]);
}

screen oven_form(platform& p, const furnace_def& def, node_pos pos) {
    const node_meta_ref meta = p.map.meta(pos);
    const int percent = burnt_percent(meta);
    // The flame picture is cut to its lowest part and shrinks as fuel burns: at 25 percent burnt
    // the lower 75 percent is drawn over the background. At 0 the plain background is shown.
    const std::string flame = percent > 0
                                  ? def.fire_bg + "^[lowpart:" + std::to_string(100 - percent) + ":" + def.fire_fg
                                  : std::string("default_furnace_fire_bg.png");
    const inventory_location here{.type = inventory_location::kind::node, .pos = pos};
    // Division rounded up, so a last row that is not full is still shown: 5 slots at width 2 give
    // 3 rows. The width must not be 0.
    const int rows = (def.output_slots + def.output_width - 1) / def.output_width;
    constexpr double usual_width = 8, slot_column = 2, dst_column = 4, player_y = 4.85;
    // The output starts at column 4, so the form grows once the output is wider than 2: width 2
    // gives 8, width 4 gives 10.
    screen s{.size = {std::max(usual_width, 6.0 + def.output_width), 9}};
    // The player's first 8 slots form a row of their own, and the second "main" list starts at
    // slot 8 so that none appears twice. In the ring "main" follows both "dst" and "src", so quick
    // moves from either go to the player.
    s.add(ui::list{.location = here, .list_name = "src", .pos = {slot_column, 0.5}, .width = 1, .height = 1})
        .add(ui::image{.pos = {slot_column, 1.5}, .size = {1, 1}, .texture = flame})
        .add(ui::list{.location = here, .list_name = "fuel", .pos = {slot_column, 2.5}, .width = 1, .height = 1})
        .add(ui::list{
            .location = here, .list_name = "dst", .pos = {dst_column, 0.96}, .width = def.output_width, .height = rows})
        .add(ui::list{.list_name = "main", .pos = {0, player_y}, .width = 8, .height = 1})
        .add(ui::list{.list_name = "main", .pos = {0, player_y + 1.2}, .width = 8, .height = 3, .start = 8})
        .add(ui::list_ring{.location = here, .list_name = "dst"})
        .add(ui::list_ring{.list_name = "main"})
        .add(ui::list_ring{.location = here, .list_name = "src"})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

}  // namespace

// Registers the unlit and the lit form, their shared screen and the action that runs them. The
// definition is taken by reference, and a missing description is filled in for the caller too.
void hearthware::register_furnace(std::string_view name, furnace_def& def) {
    if (def.description.empty()) def.description = S_("Furnace");
    const std::string plain_name = "hearthware:" + std::string(name);
    const std::string form = plain_name;
    {
        // The screen callbacks outlive this call, so they hold a copy of the definition and not a
        // reference to the caller's.
        furnace_def shown = def;
        p_.screens.register_node_screen(
            form, [&p = p_, shown](node_pos pos, player_ref) { return oven_form(p, shown, pos); });
        forms_[form] = [&p = p_, shown](node_pos pos, player_ref) { return oven_form(p, shown, pos); };
    }
    // Shared so that the action keeps it alive after this call. The names are given here before
    // the forms are registered below, and the ids are read when the action runs.
    const auto kinds = std::make_shared<const oven>(oven{
        .plain = base::loaded_id(p_.registry, plain_name),
        .active = base::loaded_id(p_.registry, plain_name + "_active"),
        .plain_locked = base::loaded_id(p_.registry, plain_name + "_locked"),
        .active_locked = base::loaded_id(p_.registry, plain_name + "_active_locked"),
        .description = def.description,
        .cook_speed = def.cook_speed,
    });

    // The callbacks hold references to the platform and the translator, so both have to outlive
    // the registered nodes.
    platform& p = p_;
    const translator& S = S_;
    const std::string description = def.description;
    const int output_slots = def.output_slots;
    auto burns = [&p](const item_stack& s) { return p.registry.craft(craft_method::fuel, 1, {s}).time > 0; };
    // Fuel that burns, anything to cook, nothing into the output.
    auto allowed = [&p, &S, description, burns](node_pos pos, std::string_view list, const item_stack& s) {
        // The returned number is how many items may go in: 0 refuses, s.count lets the whole
        // amount through. A list other than "dst" and "fuel" takes anything, including items that
        // cannot be cooked.
        if (list == "dst") return 0;
        if (list != "fuel") return s.count;
        if (!burns(s)) return 0;
        const node_meta_ref meta = p.map.meta(pos);
        // The action leaves the text of an idle oven with no source alone, so without this an oven
        // that has just been given fuel would go on saying that it is out of fuel.
        if (meta.inventory().is_empty("src")) meta.set_string("infotext", S("@1 (empty)", {description}));
        return s.count;
    };
    // Called once for each form. It captures by reference, so it must not be kept beyond this
    // function; the node callbacks inside name what they capture for that reason. The lit form
    // drops the plain one and is kept out of the creative inventory unless the definition sets its
    // own groups.
    auto make = [&](bool active) {
        item_def node{
            .description = active ? S_("@1 (active)", {def.description}) : def.description,
            .groups = def.groups.value_or(active ? group_map{{"cracky", 2}, {"not_in_creative_inventory", 1}}
                                                 : group_map{{"cracky", 2}}),
            .tiles = def.tile_format.empty() ? (active ? def.tiles_active : def.tiles)
                                             : tiles_from_format(def.tile_format, active),
            .light_source = active ? active_light : 0,
            .drop = active ? drop_spec(plain_name) : drop_spec(drops_itself{}),
            .sounds = def.sounds,
            .on_construct =
                [&p, form, description, output_slots](node_pos pos) {
                    const node_meta_ref meta = p.map.meta(pos);
                    // The metadata holds the name of the registered screen and not a layout; both
                    // forms use the same one.
                    meta.set_string("formspec", form);
                    meta.set_string("infotext", description);
                    const inventory_ref inv = meta.inventory();
                    // The slots must exist before anything can be put in.
                    inv.set_size("fuel", fuel_slots);
                    inv.set_size("src", src_slots);
                    inv.set_size("dst", output_slots);
                },
            .can_dig =
                [&p](node_pos pos, player_ref) {
                    // All three lists have to be empty, so digging an oven cannot destroy items
                    // still inside.
                    const inventory_ref inv = p.map.meta(pos).inventory();
                    return inv.is_empty("fuel") && inv.is_empty("src") && inv.is_empty("dst");
                },
            .allow_metadata_inventory_move =
                [&p, allowed](node_pos pos, std::string_view from, int from_index, std::string_view to, int, int count,
                              player_ref) {
                    // A move may take part of a stack, so the count is replaced by the number
                    // really moved. Only the target list is judged, so output can be taken out,
                    // while moving anything into "dst" is refused.
                    item_stack moved = p.map.meta(pos).inventory().stack(from, from_index);
                    moved.count = count;
                    return allowed(pos, to, moved);
                },
            .allow_metadata_inventory_put = [allowed](node_pos pos, std::string_view list, int, const item_stack& s,
                                                      player_ref) { return allowed(pos, list, s); },
        };
        // Runs last and can therefore replace any field set above. It is called for the unlit and
        // the lit form separately.
        if (def.extra_nodedef_fields) def.extra_nodedef_fields(node);
        return node;
    };
    // The short name is passed here, while the ids and the action use the name with its prefix.
    register_decor(name, {.node = make(false), .inventory = decor_inventory{.lockable = true}, .is_furnace = true});
    register_decor(std::string(name) + "_active",
                   {.node = make(true), .inventory = decor_inventory{.lockable = true}, .is_furnace = true});

    // The action covers all four forms, since an idle oven has to notice new fuel as well. With a
    // chance of 1 no interval is skipped at random, which the second counting in run() depends on.
    p_.node_actions.register_abm({
        .label = "furnaces",
        .nodenames = {plain_name, plain_name + "_active", plain_name + "_locked", plain_name + "_active_locked"},
        .interval = action_interval_s,
        .chance = 1,
        .action = [&p, &S, kinds](node_pos pos, node, int, int) { oven_step(p, S, *kinds, pos).run(); },
    });
}

}  // namespace wh::mods
