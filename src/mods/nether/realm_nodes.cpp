// The realm's stone, sand, light stones, bricks and basalt, and the stairs, slabs and walls
// made of them.
#include "base/default/node_sounds.h"
#include "mods/nether/nether_context.h"

namespace wh::mods {

namespace {

enum class sound_kind { stone, glass, nethersand };
// plain leaves can_dig unset; transmogrified asks the nether package before each dig.
enum class dig_test { plain, transmogrified };

// One node as data, turned into a definition by register_row. The defaults describe a plain, dark,
// stone-sounding block that explosions can treat as usual, so a row names only what differs from
// that.
struct realm_node_row {
    const char* name;
    const char* description;
    // Null adds no long description to the definition at all, rather than an empty one.
    const char* longdesc = nullptr;
    std::vector<tile> tiles;
    group_map groups;
    bool ground = false;
    sound_kind sounds = sound_kind::stone;
    // Any value above 0 also switches on the light paramtype in register_row, as for the
    // glowstones' 14.
    int light = 0;
    bool facedir = false;
    bool blast_proof = false;
    dig_test digging = dig_test::plain;
    const char* inventory_image = "";
};

// Stone is both a case of its own and the fallback: it breaks out to the last return, which also
// catches any value the switch does not list.
node_sounds sounds_of(sound_kind k) {
    switch (k) {
        case sound_kind::glass:
            return base::sounds::glass();
        case sound_kind::nethersand:
            // Nethersand takes the gravel set, with a footstep given here at gain 0.45.
            return base::sounds::gravel({.footstep = {"default_gravel_footstep", 0.45}});
        case sound_kind::stone:
            break;
    }
    return base::sounds::stone();
}

// These group maps must stay above the tables that copy them: objects at namespace scope in one
// file are initialised in the order they are written, and a table placed earlier would copy a map
// that is not yet built.
const group_map netherrack_groups{{"cracky", 3}, {"level", 2}, {"workable_with_nether_tools", 3}};
// Shared well beyond the brick rows: the fence, the extra brick shapes and all stairs and slabs
// use it, those of netherrack included. Those therefore have cracky 2, where the netherrack block
// has 3, and a change here reaches all of them.
const group_map brick_groups{{"cracky", 2}, {"level", 2}};

// Up to the deep brick: the stairs and walls come between these and the basalt.
const realm_node_row stone_rows[] = {
    {.name = "nether:rack",
     .description = "Netherrack",
     .tiles = {"nether_rack.png"},
     .groups = netherrack_groups,
     .ground = true},
    {.name = "nether:rack_deep",
     .description = "Deep Netherrack",
     .longdesc = "Netherrack from deep in the mantle",
     .tiles = {"nether_rack_deep.png"},
     .groups = netherrack_groups,
     .ground = true},
    {.name = "nether:sand",
     .description = "Nethersand",
     .tiles = {"nether_sand.png"},
     .groups = {{"crumbly", 3}, {"level", 2}, {"falling_node", 1}},
     .ground = true,
     .sounds = sound_kind::nethersand},
    {.name = "nether:glowstone",
     .description = "Glowstone",
     .tiles = {"nether_glowstone.png"},
     .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
     .ground = true,
     .sounds = sound_kind::glass,
     .light = 14,
     .digging = dig_test::transmogrified},
    {.name = "nether:glowstone_deep",
     .description = "Deep Glowstone",
     .tiles = {"nether_glowstone_deep.png"},
     .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
     .ground = true,
     .sounds = sound_kind::glass,
     .light = 14,
     .digging = dig_test::transmogrified},
    {.name = "nether:brick", .description = "Nether Brick", .tiles = {"nether_brick.png"}, .groups = brick_groups},
    {.name = "nether:brick_compressed",
     .description = "Compressed Netherbrick",
     .tiles = {"nether_brick_compressed.png"},
     .groups = {{"cracky", 3}, {"level", 2}}},
    {.name = "nether:brick_cracked",
     .description = "Cracked Nether Brick",
     .tiles = {"nether_brick_cracked.png"},
     .groups = brick_groups},
    {.name = "nether:brick_deep",
     .description = "Deep Nether Brick",
     .tiles = {"nether_brick_deep.png"},
     .groups = brick_groups},
};

// Only the natural basalt counts as ground content, and it has level 3 where the two worked forms
// have level 2. All three are blast proof. The chiselled block is the one row here that can be
// turned, through facedir.
const realm_node_row basalt_rows[] = {
    {.name = "nether:basalt",
     .description = "Nether Basalt",
     .longdesc = "Columns of dark basalt found only in magma oceans deep within the Nether.",
     .tiles = {"nether_basalt.png", "nether_basalt.png", "nether_basalt_side.png"},
     .groups = {{"cracky", 1}, {"level", 3}},
     .ground = true,
     .blast_proof = true},
    {.name = "nether:basalt_hewn",
     .description = "Hewn Basalt",
     .longdesc = "A rough cut solid block of Nether Basalt.",
     .tiles = {"nether_basalt_hewn.png"},
     .groups = {{"cracky", 1}, {"level", 2}},
     .blast_proof = true,
     .inventory_image = "[inventorycube{nether_basalt_hewn.png^[sheet:2x2:0,0{nether_basalt_hewn.png^[sheet:2x2:0,1"
                        "{nether_basalt_hewn.png^[sheet:2x2:1,1"},
    {.name = "nether:basalt_chiselled",
     .description = "Chiselled Basalt",
     .longdesc = "A finely finished block of solid Nether Basalt.",
     .tiles = {"nether_basalt_chiselled_top.png", "nether_basalt_chiselled_top.png^[transformFY",
               "nether_basalt_chiselled_side.png"},
     .groups = {{"cracky", 1}, {"level", 2}},
     .facedir = true,
     .blast_proof = true,
     .inventory_image = "[inventorycube{nether_basalt_chiselled_top.png{nether_basalt_chiselled_side.png"
                        "{nether_basalt_chiselled_side.png"},
};

// Copies the row into a fresh definition, so the constant tables stay as they are. The description
// and the long description pass through the translator here, which is why the rows hold them as
// plain English text.
void register_row(const nether_context& c, const realm_node_row& row) {
    item_def def{
        .description = c.S(row.description),
        .groups = row.groups,
        .inventory_image = row.inventory_image,
        .tiles = row.tiles,
        .paramtype_light = row.light > 0,
        .paramtype2 = row.facedir ? paramtype2::facedir : paramtype2::none,
        .light_source = row.light,
        .is_ground_content = row.ground,
        .sounds = sounds_of(row.sounds),
    };
    if (row.longdesc) def.fields["_doc_items_longdesc"] = c.S(row.longdesc);
    // An explosion leaves these standing.
    if (row.blast_proof) def.on_blast = [](node_pos, double) {};
    // The callback outlives this call, so it captures the package by reference and not the context
    // it was reached through. The package must live as long as the node can be dug.
    if (row.digging == dig_test::transmogrified)
        def.can_dig = [&pkg = c.pkg](node_pos pos, player_ref digger) {
            return pkg.transmogrified_can_dig(pos, digger);
        };
    c.p.registry.register_node(row.name, std::move(def));
}

// Written out by hand because a realm_node_row has no place for a draw type, a wield image or a
// selection box.
void register_fence(const nether_context& c) {
    // Half the width of the selection box: it spans 2/7 of a node in x and z and the node's full
    // height, from -0.5 to 0.5.
    constexpr double post = 1.0 / 7;
    c.p.registry.register_node(
        "nether:fence_nether_brick",
        {.description = c.S("Nether Brick Fence"),
         .groups = brick_groups,
         .inventory_image =
             "default_fence_overlay.png^nether_brick.png^default_fence_overlay.png^[makealpha:255,126,126",
         .wield_image = "default_fence_overlay.png^nether_brick.png^default_fence_overlay.png^[makealpha:255,126,126",
         .drawtype = drawtype::fencelike,
         .tiles = {"nether_brick.png"},
         .paramtype_light = true,
         .sunlight_propagates = true,
         .is_ground_content = false,
         .selection_box = node_box::boxes({{-post, -0.5, -post, post, 0.5, post}}),
         .sounds = base::sounds::stone()});
}

// The shapes cut from one material. When corners is false, inner and outer are never read and can
// be left out of the row.
struct stair_row {
    const char* subname;
    const char* material;
    const char* texture;
    bool corners;  // inner and outer stairs too
    const char* stair;
    const char* slab;
    const char* inner = "";
    const char* outer = "";
};

const stair_row stair_rows[] = {
    {"nether_brick", "nether:brick", "nether_brick.png", true, "Nether Stair", "Nether Slab", "Inner Nether Stair",
     "Outer Nether Stair"},
    {"nether_brick_deep", "nether:brick_deep", "nether_brick_deep.png", true, "Deep Nether Stair", "Deep Nether Slab",
     "Inner Deep Nether Stair", "Outer Deep Nether Stair"},
    // "stair" in lower case, as the game has always named them.
    {"netherrack", "nether:rack", "nether_rack.png", false, "Netherrack stair", "Netherrack slab"},
    {"netherrack_deep", "nether:rack_deep", "nether_rack_deep.png", false, "Deep Netherrack stair",
     "Deep Netherrack slab"},
};

void register_stairs(const nether_context& c) {
    for (const stair_row& row : stair_rows) {
        // The shapes sound like the block they are made of, so the material has to be registered
        // before this runs. If it is not found, they get an empty sound set instead of failing.
        const item_def* material = c.p.registry.find(row.material);
        const base::stair_def def{.recipeitem = row.material,
                                  .groups = brick_groups,
                                  .images = {row.texture},
                                  .desc_stair = c.S(row.stair),
                                  .desc_slab = c.S(row.slab),
                                  .sounds = material ? material->sounds : node_sounds{},
                                  .desc_stair_inner = row.corners ? c.S(row.inner) : std::string(),
                                  .desc_stair_outer = row.corners ? c.S(row.outer) : std::string()};
        // Brick materials get the full set, corner stairs included, through one call. The
        // netherrack ones make two separate calls, so that only a stair and a slab are registered
        // and no corner pieces appear.
        if (row.corners) {
            c.stairs.register_stair_and_slab(row.subname, def);
        } else {
            c.stairs.register_stair(row.subname, def);
            c.stairs.register_slab(row.subname, def);
        }
    }
}

// The wall names stay untranslated.
void register_walls(const nether_context& c) {
    // Walls are optional, unlike the stairs, which are used without a check: where the context has
    // no wall service, the realm simply has no walls.
    if (!c.walls) return;
    c.walls->register_wall("nether:rack_wall", "A Netherrack wall", "nether_rack.png", "nether:rack",
                           base::sounds::stone());
    c.walls->register_wall("nether:rack_deep_wall", "A Deep Netherrack wall", "nether_rack_deep.png",
                           "nether:rack_deep", base::sounds::stone());
}

void register_extra_shapes(const nether_context& c) {
    // Also optional. Only the ordinary nether brick gets these further shapes, not the deep,
    // cracked or compressed ones.
    if (!c.shapes) return;
    c.shapes->register_all("nether", "brick", "nether:brick",
                           {.description = c.S("Nether Brick"),
                            .groups = brick_groups,
                            .tiles = {"nether_brick.png"},
                            .sounds = base::sounds::stone()});
}

}  // namespace

// The stone rows must come first, since register_stairs looks up their sounds in the registry. The
// basalt is used by none of the steps between and comes last.
void register_realm_nodes(const nether_context& c) {
    for (const realm_node_row& row : stone_rows) register_row(c, row);
    register_fence(c);
    register_stairs(c);
    register_walls(c);
    register_extra_shapes(c);
    for (const realm_node_row& row : basalt_rows) register_row(c, row);
}

// Air through which no light spreads: above the lava in a fumarole's shaft, so that the lava
// does not light the chimney.
void register_darkness(const nether_context& c) {
    // Starts from a copy of the registered air, so everything not changed below behaves like air.
    // Without a registered air, a bare airlike node stands in for it.
    const item_def* air = c.p.registry.find("air");
    item_def def = air ? *air : item_def{.type = item_type::node, .drawtype = drawtype::airlike};
    // The copy still carries the name of air; it is cleared so that the new node is known only by
    // the name passed to the registry.
    def.name.clear();
    def.paramtype_light = false;
    def.sunlight_propagates = false;
    c.p.registry.register_node("nether:airlike_darkness", std::move(def));
}

}  // namespace wh::mods
