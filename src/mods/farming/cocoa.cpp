// Cocoa grows in pods on the trunks of jungle trees: raw beans are set on any face of a trunk,
// the pod grows while a trunk stands next to it, whatever lies below, and new jungle trees
// come with a few pods on them. Roasted beans make cookies and chocolate.
#include <algorithm>

#include "base/default/node_sounds.h"
#include "mods/farming/crop_modules.h"
#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

constexpr int cocoa_stages = 4;
constexpr double refill_delay_s = 0.2;
const std::string jungle_trunk = "default:jungletree";
const std::string raw_beans = "farming:cocoa_beans_raw";

// Wild pods: one trunk in twenty next to leaves gets one, on a side drawn at random, where
// the light is brighter than 12.
constexpr int side_draw = 80;
constexpr int min_wild_light = 13;

std::string stage_name(int i) { return "farming:cocoa_" + std::to_string(i); }

// A pod grows while a jungle tree trunk is within one node of it, diagonals included; without
// one the check says "not now" and the timer waits for its next round.
bool trunk_missing(farming_package& f, node_pos pos) {
    return f.api().map.find_nodes_in_area(pos - node_pos{1, 1, 1}, pos + node_pos{1, 1, 1}, {jungle_trunk}).empty();
}

std::optional<item_stack> place_pod(farming_package& f, item_stack stack, player_ref placer,
                                    const pointed_thing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    platform& p = f.api();
    const node under = p.map.get_node(pointed.under);
    const item_def* under_def = p.registry.find(p.registry.name(under.id));
    if (!under_def) return std::nullopt;
    if (placer && !stack.empty() && under_def->on_rightclick)
        return under_def->on_rightclick(pointed.under, under, placer, std::move(stack), pointed);
    if (under_def->name != jungle_trunk || p.map.get_node(pointed.above).id != content_air) return std::nullopt;
    const std::string name = placer ? placer.name() : std::string();
    if (p.map.is_protected(pointed.above, name)) return std::nullopt;
    p.map.set_node(pointed.above, stage_name(1), 0);
    p.effects.sound_play({"default_place_node", 1.0}, {.pos = pointed.above.center()});
    if (placer && !f.is_creative(name)) {
        stack.take(1);
        if (stack.empty()) {
            const int slot = placer.wield_index();
            p.clock.after(refill_delay_s, [&f, placer, slot] { f.refill_plant(placer, raw_beans, slot); });
        }
    }
    return stack;
}

void register_stages(farming_package& f) {
    item_def def{
        .groups = {{"snappy", 3},
                   {"flammable", 2},
                   {"plant", 1},
                   {"growing", 1},
                   {"not_in_creative_inventory", 1},
                   {"leafdecay", 1},
                   {"leafdecay_drop", 1}},
        .drawtype = drawtype::plantlike,
        .paramtype_light = true,
        // Growth swaps each stage in with its place_param2: a pod is set with 0, on a trunk
        // and in new terrain alike, and keeps it as it ripens.
        .place_param2 = 0,
        .walkable = false,
        .selection_box = node_box::boxes({box6(-0.3, -0.5, -0.3, 0.3, 0.5, 0.3)}),
        .drop = drop_table{},
        .sounds = f.leaves_sounds(),
    };
    for (int i = 1; i <= cocoa_stages; ++i) {
        def.tiles = {"farming_cocoa_" + std::to_string(i) + ".png"};
        if (i == 3) def.drop = drops({always(raw_beans + " 1")});
        if (i == cocoa_stages) {
            def.groups.erase("growing");
            def.drop = drops({always(raw_beans + " 2"), one_in(2, raw_beans + " 1"), one_in(4, raw_beans + " 1")});
        }
        f.api().registry.register_node(stage_name(i), def);
        if (i < cocoa_stages)
            f.set_growth_check(stage_name(i), [&f](node_pos pos, std::string_view) { return trunk_missing(f, pos); });
    }
}

// clang-format off
const std::vector<product_row> cocoa_products = {
    {.name = "farming:cocoa_beans", .label = "Cocoa Beans", .groups = {{"food_cocoa", 1}, {"flammable", 2}}},
    {.name = "farming:cookie", .label = "Cookie", .eat = 2},
    {.name = "farming:chocolate_dark", .label = "Bar of Dark Chocolate", .eat = 3},
    {.name = "farming:chocolate_block", .label = "Chocolate Block",
     .groups = {{"cracky", 2}, {"oddly_breakable_by_hand", 2}}, .form = product_form::cube, .walkable = true,
     .ground_content = false, .sounds = product_row::feel::stone},
};

const std::vector<recipe_row> cocoa_recipes = {
    {"farming:cocoa_beans", "cooking 5: farming:cocoa_beans_raw"},
    {"dye:brown 2", "farming:cocoa_beans"},
    {"farming:cookie 8", "group:food_wheat, group:food_cocoa, group:food_wheat"},
    {"farming:chocolate_dark", "group:food_cocoa, group:food_cocoa, group:food_cocoa"},
    {"farming:chocolate_dark 9", "farming:chocolate_block"},
    {"farming:chocolate_block", "farming:chocolate_dark, farming:chocolate_dark, farming:chocolate_dark /"
                                " farming:chocolate_dark, farming:chocolate_dark, farming:chocolate_dark /"
                                " farming:chocolate_dark, farming:chocolate_dark, farming:chocolate_dark"},
};
// clang-format on

// A small stream of draws seeded by the chunk, so a world grows the same pods every time.
struct chunk_draws {
    std::uint64_t state;
    int range(int lo, int hi) {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return lo + int(z % std::uint64_t(hi - lo + 1));
    }
};

struct wild_pod_ids {
    content_id trunk = content_ignore;
    std::vector<content_id> leaves;
    std::vector<content_id> stages;
};

void place_wild_pods(chunk_context& chunk, const wild_pod_ids& ids) {
    if (chunk.maxp.y < 0 || ids.trunk == content_ignore) return;
    voxel_buffer& vb = chunk.buffer;
    chunk_draws draws{chunk.seed ^ 0xC0C0A};
    auto leaves_near = [&](node_pos t) {
        for (int z = -1; z <= 1; ++z)
            for (int y = -1; y <= 1; ++y)
                for (int x = -1; x <= 1; ++x)
                    if (std::ranges::find(ids.leaves, vb.get(t + node_pos{x, y, z}).id) != ids.leaves.end())
                        return true;
        return false;
    };
    const node_pos sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // Pods never grow on trunks, so the trunks found first are the trunks there are.
    for (const node_pos t : vb.find_nodes_in_area(chunk.minp, chunk.maxp, {ids.trunk})) {
        if (!leaves_near(t)) continue;
        const int side = draws.range(1, side_draw);
        if (side > 4) continue;
        const node_pos at = t + sides[side - 1];
        const node there = vb.get(at);
        if (there.id != content_air || day_light_of(there) < min_wild_light) continue;
        vb.set(at, {.id = ids.stages[draws.range(1, cocoa_stages) - 1]});
    }
}

void load_cocoa(farming_package& f) {
    registry& r = f.api().registry;
    r.register_craftitem(
        raw_beans, {
                       .description = f.S()("Raw Cocoa Beans"),
                       .groups = {{"seed", 1}, {"flammable", 2}},
                       .inventory_image = "farming_cocoa_beans.png^[brighten",
                       .on_place = [&f](item_stack s, player_ref placer,
                                        const pointed_thing& pt) { return place_pod(f, std::move(s), placer, pt); },
                   });
    register_products(f, cocoa_products);
    register_recipes(f, cocoa_recipes);
    register_stages(f);
    f.registered_plants().insert_or_assign("farming:cocoa_beans", plant_entry{.crop = "farming:cocoa",
                                                                              .seed = raw_beans,
                                                                              .steps = cocoa_stages,
                                                                              .minlight = farming_package::min_light,
                                                                              .maxlight = farming_package::max_light,
                                                                              .trellis = jungle_trunk});
    auto ids = std::make_shared<wild_pod_ids>();
    r.on_mods_loaded([&r, ids] {
        ids->trunk = r.is_registered(jungle_trunk) ? r.id(jungle_trunk) : content_ignore;
        for (const char* leaves : {"default:jungleleaves", "moretrees:jungletree_leaves_green"})
            if (r.is_registered(leaves)) ids->leaves.push_back(r.id(leaves));
        for (int i = 1; i <= cocoa_stages; ++i) ids->stages.push_back(r.id(stage_name(i)));
    });
    f.api().terrain.on_generated([ids](chunk_context& chunk) { place_wild_pods(chunk, *ids); });
}

}  // namespace

// Cocoa places its pods on jungle trees as chunks generate, by no noise, so its toggle is plain.
std::vector<crop_module> cocoa_modules() {
    return {{.toggle = {"cocoa", 9, toggle_defaults::plain}, .load = load_cocoa}};
}

}  // namespace wh::mods::crops
