// Garden pieces as rows, the swing that hangs itself on ropes, and the well's bucket filling.
#include "mods/hearthware_exterior/exterior.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {
// clang-format off

const std::string lattice = "hearthware_lattice";
// Starts with ".png" because it is added to the bare lattice stem. The brown is laid over the
// image at 180 of 255, about 70 percent, so the lattice's own shading still shows.
const std::string wood_tint = ".png^[colorize:#704214:180";
// Starts with "^", which lays this image over the one before it, so it has to follow a complete
// texture name.
const std::string vegetal = "^hearthware_lattice_vegetal.png";
const group_map lattice_groups{{"snappy", 3}, {"dig_tree", 2}};
const char* const lattice_grid = "group:stick,group:wood,group:stick/group:wood,%,group:wood/group:stick,group:wood,group:stick";

// Puts the centre ingredient in place of the '%': "dye_white" gives the middle row
// "group:wood,dye_white,group:wood", and an empty centre leaves that slot free. The grid must keep
// its '%', as replace() throws when find() returns npos.
std::string lattice_recipe(std::string_view centre) {
    std::string grid = lattice_grid;
    grid.replace(grid.find('%'), 1, centre);
    return grid;
}

// The kind is translated first and then set into the translated label. One image serves as both
// tile and inventory picture, on a sheet one sixteenth thick (7 to 8) at the back of the cell; a
// craft gives eight.
decor_row lattice_row(const translator& S, std::string name, std::string_view kind, std::string look, std::string grid) {
    return {.name = "lattice_" + name, .label = S("Garden Lattice (@1)", {S(kind)}), .groups = lattice_groups,
            .tiles = {look}, .box = {{-8, -8, 7, 8, 8, 8}}, .image = look, .alpha = texture_alpha::clip,
            .recipes = {{std::move(grid), 8}}};
}

// A function, not a constant table, because the translator and the wood and stone images are known
// only once the package is constructed. The white lattice with vegetation writes out its own grid:
// it needs both leaves and dye, and lattice_recipe() has one slot to fill, so the dye takes the
// place of the wood in the bottom row.
std::vector<decor_row> garden_rows(const translator& S, const std::string& wood, const std::string& stone) {
    return {
        {.name = "barbecue", .label = "Barbecue", .groups = {{"snappy", 3}, {"dig_tree", 2}},
         .tiles = {tinted("hearthware_generic_metal.png", color_black), animated("hearthware_embers.png", 4, 2),
                   "hearthware_barbecue_meat.png"},
         .mesh = "hearthware_barbecue.obj", .select = {{-8, -8, -5, 8, 8.5, 5}}, .collide = {{-8, -8, -5, 8, 8.5, 5}},
         .light = 9, .two_cells = true,
         .recipes = {{",hearthware:fence_chainlink,/steel_ingot,ziri_duvo:embers,steel_ingot/steel_bar,steel_ingot,steel_bar"}}},
        {.name = "doghouse", .label = "Doghouse", .groups = {{"snappy", 3}, {"dig_tree", 2}},
         .tiles = {"hearthware_shingles_terracotta.png", wood, "building_blocks_towel.png"},
         .mesh = "hearthware_doghouse.obj", .select = {{-8, -8, -8, 8, 16, 8}}, .collide = {{-8, -8, -8, 8, 16, 8}},
         .image = "hearthware_doghouse_inv.png", .two_cells = true,
         .recipes = {{"hearthware:shingles_terracotta,hearthware:shingles_terracotta,hearthware:shingles_terracotta/"
                      "group:wood,,group:wood/group:wood,building_blocks:terrycloth_towel,group:wood"}}},
        {.name = "stonepath", .label = "Garden stone path", .groups = {{"snappy", 3}, {"dig_stone", 2}},
         .tiles = {stone},
         .box = {{-6, -8, -6, -2, -7.68, -2}, {2, -8, -7, 6, -7.68, -3}, {-7, -8, 1, -3, -7.68, 5},
                 {1, -8, 2, 5, -7.68, 6}, {-2, -8, -2, 2, -7.68, 2}, {4, -8, -1, 7, -7.68, 1},
                 {-8, -8, -4, -6, -7.68, 0}, {-2, -8, 5, 1, -7.68, 8}},
         .select = {{-8, -8, -8, 8, -6.4, 8}}, .image = "hearthware_stonepath_inv.png",
         .recipes = {{"slab_stone,,slab_stone/,slab_stone,/slab_stone,,slab_stone", 16},
                     {"moreblocks:slab_stone,,moreblocks:slab_stone/,moreblocks:slab_stone,/moreblocks:slab_stone,,moreblocks:slab_stone", 16},
                     {"moreblocks:micro_stone_1,,moreblocks:micro_stone_1/,moreblocks:micro_stone_1,/moreblocks:micro_stone_1,,moreblocks:micro_stone_1", 3}}},
        lattice_row(S, "wood", "wood", lattice + wood_tint, lattice_recipe("")),
        lattice_row(S, "white_wood", "white wood", lattice + ".png", lattice_recipe("dye_white")),
        lattice_row(S, "wood_vegetal", "wood, with vegetation", lattice + wood_tint + vegetal, lattice_recipe("group:leaves")),
        lattice_row(S, "white_wood_vegetal", "white wood, with vegetation", lattice + ".png" + vegetal,
                    "group:stick,group:wood,group:stick/group:wood,group:leaves,group:wood/group:stick,dye_white,group:stick"),
        {.name = "swing_rope", .groups = {{"not_in_creative_inventory", 1}},
         .tiles = {"hearthware_swingrope_sides.png"}, .box = {{-6.5, -8, -0.2, -6.1, 8, 0.2}, {6.1, -8, -0.2, 6.5, 8, 0.2}},
         .select = {{0, 0, 0, 0, 0, 0}}, .walkable = false},
    };
}

// Each seat gives the swing one more recipe. The name is set into a grid as it stands, so it must
// be a single item without commas or slashes.
const std::vector<std::string> swing_seats = {"slab_wood", "moreblocks:slab_wood", "moreblocks:panel_wood_1"};

// clang-format on
}  // namespace

// The callbacks registered from here on capture this, so the package object has to stay alive and
// in place for as long as the registry may call them.
hearthware_exterior::hearthware_exterior(platform& p, const package_set& loaded)
    : p_(p), hw_(*loaded.find_as<hearthware>()), S_(p.translator_for("hearthware_exterior")) {
    // The stone path is laid in the map generator's stone; the well is walled with what that
    // stone drops.
    const item_def* stone = p_.registry.find("mapgen_stone");
    // Both tests come before front(), which must not be called on an empty list.
    const std::string stone_tile = stone && !stone->tiles.empty() ? stone->tiles.front().name : "";
    // The fallback for each case below in which the drop cannot be followed to an item with a
    // tile. A drop is either an item string or a table; of a table, the first item of the first
    // entry counts.
    std::string cobble_tile = stone_tile;
    if (stone) {
        std::string dropped;
        if (const auto* name = std::get_if<std::string>(&stone->drop))
            dropped = *name;
        else if (const auto* table = std::get_if<drop_table>(&stone->drop);
                 table && !table->items.empty() && !table->items.front().items.empty())
            dropped = table->items.front().items.front();
        // Cuts a count off the item string: "a:b 2" becomes "a:b". Without a space find() returns
        // npos and the whole string is kept.
        dropped = dropped.substr(0, dropped.find(' '));
        if (const item_def* d = dropped.empty() ? nullptr : p_.registry.find(dropped); d && !d->tiles.empty())
            cobble_tile = d->tiles.front().name;
    }
    const std::string wood = hw_.textures().default_wood;
    // Without the default package's image, water is a plain dark blue square: a blank 16 by 16
    // canvas, made opaque before it is coloured.
    const std::string water = loaded.has("default") ? "default_water.png" : "[combine:16x16^[noalpha^[colorize:#00008b";

    // The lattices' and shrubs' labels are translated already; the translator leaves them.
    const std::vector<decor_row> rows = garden_rows(S_, wood, stone_tile);
    // This also registers the swing rope, so it has to come before the override below.
    hw_.register_pieces(rows, S_);
    // The rope cannot be pointed at, so it has no box to select.
    p_.registry.override_item("hearthware:swing_rope", [](item_def& d) { d.selection_box = nodebox::null(); });

    // The boxes run from -8 to 24, which is 32 sixteenths or two full cells, although the well is
    // a single node. The tiles go to the mesh by position, so their order is part of the model.
    const decor_row well{
        .name = "well",
        .label = "Water well",
        .groups = {{"snappy", 3}, {"dig_stone", 1}},
        .tiles = {"hearthware_rope_texture.png", tinted("hearthware_generic_metal.png", color_med_grey), water,
                  cobble_tile, wood, "hearthware_shingles_wood.png"},
        .mesh = "hearthware_well.obj",
        .select = {{-8, -8, -8, 8, 24, 8}},
        .collide = {{-8, -8, -8, 8, 24, 8}},
        .image = "hearthware_well_inv.png",
        .alpha = texture_alpha::clip,
        .two_cells = true,
        .recipes = {{"hearthware:shingles_wood,hearthware:shingles_wood,hearthware:shingles_wood/"
                     "group:wood,group:stick,group:wood/group:stone,,group:stone"}}};
    hw_.register_pieces({&well, 1}, S_);

    // The key goes into node names, image names and the dye word, so it must stay untranslated;
    // only the value is shown to players. A new colour needs a side image and a bottom image named
    // after its key.
    shrub_colors_ = {{"green", S_("green")}, {"red", S_("red")}, {"yellow", S_("yellow")}};
    for (const auto& [key, colour] : shrub_colors_) {
        const std::string look = "hearthware_shrubbery_" + key + ".png";
        const group_map groups{{"snappy", 3}, {"flammable", 2}, {"dig_tree", 3}};
        // One small shrub makes one large one, and the small row below turns it back one for one,
        // so nothing is gained or lost by converting.
        decor_row large{.name = "shrubbery_large_" + key,
                        .label = S_("Shrubbery (large, @1)", {colour}),
                        .groups = groups,
                        .tiles = {look},
                        .mesh = "hearthware_cube.obj",
                        .select = whole_cell,
                        .collide = whole_cell,
                        .alpha = texture_alpha::clip,
                        .recipes = {{"hearthware:shrubbery_" + key, 1, "", true}}};
        decor_row small{
            .name = "shrubbery_" + key,
            .label = S_("Shrubbery (@1)", {colour}),
            .groups = groups,
            .tiles = {look, "hearthware_shrubbery_" + key + "_bottom.png", "hearthware_shrubbery_roots.png"},
            .mesh = "hearthware_shrubbery.obj",
            .select = whole_cell,
            .collide = whole_cell,
            .alpha = texture_alpha::clip,
            .recipes = {{"hearthware:shrubbery_large_" + key, 1, "", true}}};
        // Only green is made from raw material: six leaves and three sticks give three small
        // shrubs. The other colours are dyed from green, size for size, one dye to a shrub.
        if (key == "green") {
            small.recipes.push_back(
                {"group:leaves,group:leaves,group:leaves/group:leaves,group:leaves,group:leaves/"
                 "group:stick,group:stick,group:stick",
                 3});
        } else {
            large.recipes.push_back({"hearthware:shrubbery_large_green,dye_" + key, 1, "", true});
            small.recipes.push_back({"hearthware:shrubbery_green,dye_" + key, 1, "", true});
        }
        // These go through piece() and register_decor() instead of register_pieces() because the
        // definition is changed in between: with is_ground_content off, the map generator's caves
        // do not cut through a shrub.
        for (const decor_row* r : {&large, &small}) {
            decor_def def = hw_.piece(*r, S_);
            def.node.is_ground_content = false;
            hw_.register_decor(r->name, std::move(def));
        }
    }
    register_swing();

    // Names of upper parts resolve to air and names of bases to the whole piece, since one node
    // now draws both cells.
    for (const auto& [old, now] :
         {std::pair{"hearthware:barbecue_meat", "air"}, std::pair{"hearthware:doghouse_roof", "air"},
          std::pair{"hearthware:well_top", "air"}, std::pair{"hearthware:doghouse_base", "hearthware:doghouse"},
          std::pair{"hearthware:well_base", "hearthware:well"},
          std::pair{"gloopblocks:shrubbery", "hearthware:shrubbery_green"},
          std::pair{"gloopblocks:shrubbery_large", "hearthware:shrubbery_large_green"}})
        p_.registry.register_alias(old, now);

    if (loaded.has("bucket") && p_.registry.is_registered("bucket:bucket_empty")) fill_buckets_at_the_well();
}

// Kept apart from the garden rows because it needs its own placing and digging callbacks. The seat
// lies near the top of its cell, and its two rope stubs, from 5.5 up to 8, share their sideways
// position with the boxes of swing_rope, so they meet the rope in the cell above.
void hearthware_exterior::register_swing() {
    decor_row swing{
        .name = "swing",
        .label = "Tree's swing",
        .groups = {{"snappy", 3}, {"oddly_breakable_by_hand", 3}, {"dig_tree", 2}},
        .tiles = {"hearthware_swing_top.png", "hearthware_swing_top.png^[transformR180", "hearthware_swing_top.png"},
        .box = {{-5, 5, -3, 5, 5.5, 3}, {-6.5, 5.5, -0.2, -6.1, 8, 0.2}, {6.1, 5.5, -0.2, 6.5, 8, 0.2}},
        .image = "hearthware_swing_inv.png",
        .alpha = texture_alpha::clip,
        .walkable = false,
        .fixed = true};
    for (const std::string& seat : swing_seats)
        swing.recipes.push_back({"string,,string/string,,string/string," + seat + ",string"});
    decor_def def = hw_.piece(swing, S_);
    def.node.on_place = [this](item_stack stack, player_ref placer, const pointed_thing& pointed) {
        return hang_swing(std::move(stack), placer, pointed);
    };
    // Taking the seat down takes the ropes above it, up to whatever else hangs there.
    def.node.after_dig_node = [this](node_pos pos, node, const metadata&, player_ref) {
        const content_id rope = p_.registry.id("hearthware:swing_rope");
        node_pos above = pos;
        // hang_swing() sets one to four ropes, so five steps are enough for the longest swing. The
        // first cell that holds something else ends the walk, which leaves any rope beyond it
        // standing.
        for (int i = 0; i < 5; ++i) {
            above = above.above();
            if (p_.map.get_node(above).id != rope) break;
            p_.map.remove_node(above);
        }
    };
    // The definition is moved away here, so the callbacks have to be set before this.
    hw_.register_decor("swing", std::move(def));
}

// True if a swing part may replace what is in the cell: something buildable_to, such as air, where
// the player may build. A cell that is not loaded, or whose content is not known, counts as
// blocked.
bool hearthware_exterior::free_below(node_pos cell, std::string_view player) const {
    const std::optional<node> n = p_.map.get_node_or_null(cell);
    if (!n || n->id == content_ignore || n->id == content_unknown) return false;
    return p_.registry.def(n->id).buildable_to && !p_.map.is_protected(cell, player);
}

// Finds the ceiling spot, measures the free depth under it, then sets ropes from the top down with
// the seat last. Nothing is set in the map and nothing taken from the stack until both checks have
// passed.
std::optional<item_stack> hearthware_exterior::hang_swing(item_stack stack, player_ref placer,
                                                          const pointed_thing& pointed) {
    const std::optional<ceiling_spot> spot = hw_.find_ceiling(stack, placer, pointed);
    const std::string who = placer.valid() ? placer.name() : std::string{};
    if (!spot || !spot->is_ceiling) {
        p_.chat.send_player(who, S_("You have to point at the bottom side of an overhanging object to place a swing."));
        return stack;
    }
    // Counts free cells below the spot, at most four, and stops at the first blocked one, so free
    // space beneath an obstacle does not count. The spot's own cell is not part of the count.
    int drop = 0;
    while (drop < 4 && free_below(spot->pos + node_pos{0, -(drop + 1), 0}, who)) ++drop;
    // With no free cell below, the seat would land in the spot itself with no rope above it.
    if (drop == 0) {
        p_.chat.send_player(who, S_("No room under there to hang a swing."));
        return stack;
    }
    // The mask keeps the four turns about the upright axis. Ropes and seat share the value, or
    // their boxes would not line up.
    const int facing = placer.valid() ? dir_to_facedir(placer.look_dir()) & 3 : 0;
    // With a drop of 3 the ropes go to 0, -1 and -2 and the seat to -3; the longest swing fills
    // five cells.
    for (int i = 0; i < drop; ++i) p_.map.set_node(spot->pos + node_pos{0, -i, 0}, "hearthware:swing_rope", facing);
    p_.map.set_node(spot->pos + node_pos{0, -drop, 0}, "hearthware:swing", facing);
    // One swing item pays for the whole set, however many ropes it took.
    if (!p_.actions.is_creative_enabled(who)) stack.take(1);
    return stack;
}

// The well is no liquid: it fills any number of empty buckets and stays as it is.
void hearthware_exterior::fill_buckets_at_the_well() {
    p_.registry.override_item("bucket:bucket_empty", [this](item_def& bucket) {
        // Copied before on_use is replaced, so that the new function can hand on to the old one
        // and does not call itself.
        item_use_fn previous = bucket.on_use;
        bucket.on_use = [this, previous](item_stack stack, player_ref user,
                                         const pointed_thing& pointed) -> std::optional<item_stack> {
            if (pointed.is_node() && p_.map.node_name(pointed.under) == "hearthware:well") {
                inventory_ref inv = user.inventory();
                const item_stack water("bucket:bucket_water");
                // Room is checked before the empty bucket is taken, so a full inventory costs the
                // player nothing. With room, five empty buckets become four and one filled bucket
                // goes to the main list.
                if (inv.room_for_item("main", water)) {
                    stack.take(1);
                    inv.add_item("main", water);
                } else {
                    p_.chat.send_player(user.name(), S_("No room in your inventory to add a filled bucket!"));
                }
                // Returned in both cases, so the bucket's earlier use does not also run on the
                // well.
                return stack;
            }
            // The earlier on_use may be unset, and calling an empty function would throw.
            if (previous) return previous(std::move(stack), user, pointed);
            return std::nullopt;
        };
    });
}

}  // namespace wh::mods
