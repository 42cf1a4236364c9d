// The row builder: a decor row becomes a decor definition with the decor defaults, and the
// shared open/closed exchange of two forms.
#include <algorithm>

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"
#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

// Decor boxes are given in sixteenths of a node edge, so 8 becomes 0.5. The factor is a power of
// two, so whole sixteenths convert without rounding.
constexpr double sixteenth = 1.0 / 16;

// The material's own groups, and a function that takes a base set of sounds and returns the
// material's set. It is a plain function pointer, so nothing is built until piece() calls it.
struct material_row {
    group_map groups;
    node_sounds (*sounds)(node_sounds);
};

// The table is static, so the returned reference stays valid after the call.
const material_row& material_of(decor_material m) {
    namespace bs = base::sounds;
    // Indexed directly by the enumerator with no range check: the rows must stay in the order of
    // decor_material, and a new enumerator needs a row at the same position.
    static const material_row rows[] = {
        {{}, bs::general},
        {{{"snappy", 3}, {"dig_tree", 2}}, bs::wood},
        {{{"snappy", 3}, {"dig_stone", 3}}, bs::metal},
        {{{"cracky", 3}, {"dig_stone", 2}}, bs::stone},
        {{{"snappy", 3}, {"dig_stone", 2}}, bs::glass},
        {{{"cracky", 3}, {"dig_immediate", 2}}, bs::general},
        {{{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}, {"dig_tree", 2}},
         bs::general},
        {{{"snappy", 3}, {"oddly_breakable_by_hand", 3}, {"dig_stone", 2}}, bs::general},
    };
    return rows[std::size_t(m)];
}

// The crafting materials that decor recipes name by their short name.
const char* const crafting_materials[] = {"brass_ingot",   "chainlink_brass",       "chainlink_steel", "copper_strip",
                                          "copper_wire",   "energy_crystal_simple", "heating_element", "ic",
                                          "motor",         "oil_extract",           "padlock",         "paraffin",
                                          "plastic_sheet", "plastic_strip",         "steel_bar",       "steel_strip",
                                          "steel_wire",    "terracotta_base"};

// The caller's words win over the built-in materials, so a piece set can give a short name its own
// meaning. Without such an entry "ic" becomes "basic_materials:ic". Any other word comes back
// unchanged, which lets a grid hold full item names and empty cells.
std::string word_item(const std::string& word, const decor_words& words) {
    if (auto it = words.find(word); it != words.end()) return it->second;
    for (const char* m : crafting_materials)
        if (word == m) return std::string("basic_materials:") + m;
    return word;
}

// "a,,b/c" as rows of cells, the words turned into items (the materials table comes later).
std::vector<std::vector<std::string>> grid_cells(std::string_view grid, const decor_words& words) {
    // Starts with one open row, so rows.back() is valid from the first cell on. "a,,b/c" gives {a,
    // "", b} and {c}; an empty grid gives one row with one empty cell.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    auto end_cell = [&] {
        rows.back().push_back(word_item(cell, words));
        cell.clear();
    };
    for (char c : grid) {
        if (c == ',') {
            end_cell();
        } else if (c == '/') {
            // The cell before the slash belongs to the old row, so it must be closed before the
            // new row is opened.
            end_cell();
            rows.emplace_back();
        } else {
            cell += c;
        }
    }
    // No separator follows the last cell, so it is closed here; without this the last cell of a
    // grid would be lost.
    end_cell();
    return rows;
}

// With an empty output and makes above 1 the piece itself is the product: name "x" and makes 4
// give "hearthware:x 4". With makes at 1 an empty output stays empty in the returned craft. A
// count is appended to a named output too, so the row's output should not carry one already.
decor_craft craft_of(const decor_recipe& r, std::string_view name, const decor_words& words) {
    std::string output = r.output;
    if (output.empty() && r.makes > 1) output = "hearthware:" + std::string(name);
    if (r.makes > 1) output += " " + std::to_string(r.makes);
    std::vector<std::vector<std::string>> cells = grid_cells(r.grid, words);
    // A shapeless recipe has no rows, so just the first row of the grid is used: write its
    // ingredients with commas and no slash. The front row exists even for an empty grid.
    if (r.shapeless) return shapeless_recipe{.output = std::move(output), .recipe = std::move(cells.front())};
    return shaped_recipe{.output = std::move(output), .recipe = std::move(cells)};
}

// Turns an old node's param2 into the facing part of the new one. The colour is not included;
// convert_colours adds the palette index to this result.
int converted_facing(old_facing rule, int param2) {
    switch (rule) {
        case old_facing::facedir_wall: {
            // Indexed by a facedir of 0 to 3. The remainder of 32 drops whatever was stored above
            // the low five bits, so 33 counts as facedir 1 and gives 4. Facedirs from 4 to 31 have
            // no entry and fall back to 3.
            constexpr int wall_of_facedir[] = {3, 4, 2, 5};
            const int facedir = param2 % 32;
            return facedir < 4 ? wall_of_facedir[facedir] : 3;
        }
        case old_facing::wall:
            // Keeps the low three bits, where the wall direction is stored: 13 gives 5.
            return param2 % 8;
        case old_facing::whole:
            return param2;
        case old_facing::none:
            break;
    }
    return 0;
}

}  // namespace

aabb in_sixteenths(const sixteenths& b) {
    return box6(b[0] * sixteenth, b[1] * sixteenth, b[2] * sixteenth, b[3] * sixteenth, b[4] * sixteenth,
                b[5] * sixteenth);
}

// The order of the boxes is kept, and an empty list gives a node box with no boxes. piece()
// therefore calls this just for lists that have entries.
node_box boxes(const std::vector<sixteenths>& b) {
    std::vector<aabb> out;
    for (const sixteenths& s : b) out.push_back(in_sixteenths(s));
    return node_box::boxes(std::move(out));
}

tile tinted(std::string name, std::uint32_t color) {
    tile t(std::move(name));
    t.color = color;
    return t;
}

tile animated(std::string name, int frames, double cycle_s) {
    tile t(std::move(name));
    t.animation_frames = frames;
    t.animation_length = cycle_s;
    return t;
}

// Swaps a placeholder tile name for the tile or texture this instance was set up with. The whole
// name has to match. On a match the replacement is returned as it is, so a colour or animation set
// on the given tile is dropped; an unmatched tile passes through with all its settings.
tile hearthware::decor_tile(const tile& t) const {
    const std::pair<const char*, const tile*> wood[] = {{"plain_wood", &plain_wood},
                                                        {"mahogany_wood", &mahogany_wood},
                                                        {"dark_wood", &dark_wood},
                                                        {"lux_wood", &lux_wood},
                                                        {"white_wood", &white_wood}};
    // The woods are stored as complete tiles and keep their own settings, while the names further
    // down stand for a bare texture.
    for (const auto& [word, wood_tile] : wood)
        if (t.name == word) return *wood_tile;
    const decor_textures& x = textures_;
    const std::pair<const char*, const std::string*> named[] = {{"glass", &x.glass},
                                                                {"default_wood", &x.default_wood},
                                                                {"default_junglewood", &x.default_junglewood},
                                                                {"water", &x.water},
                                                                {"wool_white", &x.wool_white},
                                                                {"wool_black", &x.wool_black},
                                                                {"wool_grey", &x.wool_grey},
                                                                {"wool_dark_grey", &x.wool_dark_grey}};
    for (const auto& [word, texture] : named)
        if (t.name == word) return tile(*texture);
    return t;
}

// Builds the whole definition without registering anything. Later steps overwrite earlier ones, so
// the order matters where two of them touch the same field, as groups and paramtype2 do.
decor_def hearthware::piece(const decor_row& row, const translator& S, const decor_words& words) const {
    const material_row& material = material_of(row.material);
    decor_def def{.node = {.description = row.label.empty() ? std::string() : S(row.label),
                           .groups = material.groups,
                           .inventory_image = row.image,
                           .wield_image = row.wield ? row.image : std::string(),
                           .drawtype = row.drawn,
                           .use_texture_alpha = row.alpha,
                           .mesh = row.mesh,
                           .paramtype2 = row.turns,
                           .light_source = row.light,
                           .walkable = row.walkable}};
    item_def& d = def.node;
    // Applied after the material's groups: a rating in the row replaces the material's rating for
    // the same group, and other groups are added.
    for (const auto& [group, rating] : row.groups) d.groups[group] = rating;
    for (const tile& t : row.tiles) d.tiles.push_back(decor_tile(t));
    d.overlay_tiles = row.overlay;
    // A palette decides paramtype2 by itself and replaces the value taken from row.turns above.
    // The array is indexed by palette_type, so its order must follow that enum.
    if (row.palette) {
        constexpr paramtype2 turns[] = {paramtype2::color, paramtype2::colorwallmounted, paramtype2::colorfacedir};
        d.paramtype2 = turns[std::size_t(*row.palette)];
        d.palette = *row.palette == palette_type::extended      ? std::string(extended_palette_image)
                    : *row.palette == palette_type::wallmounted ? std::string(wallmounted_palette_image)
                                                                : split_palette_image("grey");
        if (tintwheel_) d.on_dig = tintwheel_->on_dig_handler();
    }
    if (!row.box.empty()) d.node_box = boxes(row.box);
    // The selection box falls back in steps: the row's own, then the visible box, then a wall
    // plate for signlike nodes turned by wallmounted. If none applies the field keeps its default.
    // The collision box has no such fallback here.
    if (!row.select.empty())
        d.selection_box = boxes(row.select);
    else if (!row.box.empty())
        d.selection_box = d.node_box;
    else if (row.drawn == drawtype::signlike && row.turns == paramtype2::wallmounted)
        d.selection_box = nodebox::wall_plate();
    if (!row.collide.empty()) d.collision_box = boxes(row.collide);
    // Keeping the colour needs a drop table, since a plain drop cannot carry inherit_color. An
    // empty row.drop then means the piece itself; without drop_colour an empty one leaves the
    // default drop in place.
    if (row.drop_colour)
        d.drop = drop_table{
            .items = {{.items = {row.drop.empty() ? "hearthware:" + row.name : row.drop}, .inherit_color = true}}};
    else if (!row.drop.empty())
        d.drop = row.drop;
    def.infotext = row.infotext.empty() ? std::string() : S(row.infotext);
    if (row.fixed && has_screwdriver_) d.on_rotate = &base::screwdriver_package::disallow;
    if (row.construct) d.on_construct = row.construct;
    if (row.destruct) d.on_destruct = row.destruct;
    if (auto click = row.click) {
        // The handler holds its own copy of click, so it does not depend on the row after
        // registration. It hands the stack back unchanged, so the click uses up no item.
        d.on_rightclick = [click](node_pos pos, node n, player_ref clicker, item_stack stack,
                                  const pointed_thing&) -> std::optional<item_stack> {
            click(pos, n, clicker);
            return stack;
        };
    }
    if (auto punch = row.punch)
        d.on_punch = [punch](node_pos pos, node n, player_ref puncher, const pointed_thing&) {
            punch(pos, n, puncher);
        };
    if (row.sounds && default_) d.sounds = material.sounds({});
    // The same word counts as air in is_air_value, which the two-cell placement uses for its
    // second cell.
    if (row.two_cells) def.expand = decor_expand{.top = "placeholder"};
    // With no storage there is no inventory at all, and row.lockable has no effect.
    if (row.storage > 0) def.inventory = decor_inventory{.size = row.storage, .lockable = row.lockable};
    for (const decor_recipe& r : row.recipes) def.crafts.push_back(craft_of(r, row.name, words));
    if (row.burns_s > 0) def.crafts.push_back(fuel_recipe{.burntime = row.burns_s});
    return def;
}

void hearthware::register_pieces(std::span<const decor_row> rows, const translator& S, const decor_words& words) {
    for (const decor_row& row : rows) {
        // A node row leaves its recipes in the definition that goes to register_decor. An item row
        // takes the other path: just its label, image and recipes are read, and the recipes have
        // to be resolved and registered here.
        if (!row.item) {
            register_decor(row.name, piece(row, S, words));
            continue;
        }
        p_.registry.register_craftitem("hearthware:" + row.name,
                                       {.description = S(row.label), .inventory_image = row.image});
        for (const decor_recipe& r : row.recipes) {
            decor_craft craft = craft_of(r, row.name, words);
            resolve_recipe(craft, row.name);
            // The craft is a variant, and the registry is called with the concrete recipe type it
            // holds. The parameter is a non-const reference so that the recipe can be moved out;
            // craft is not used afterwards.
            std::visit([this](auto& recipe) { p_.registry.register_craft(std::move(recipe)); }, craft);
        }
    }
}

// These recipes belong to no piece, so the name is empty. A recipe with makes above 1 has to name
// its output, since there is no piece name to fill in.
void hearthware::register_recipes(std::span<const decor_recipe> recipes, const decor_words& words) {
    for (const decor_recipe& r : recipes) {
        decor_craft craft = craft_of(r, "", words);
        resolve_recipe(craft, "");
        std::visit([this](auto& recipe) { p_.registry.register_craft(std::move(recipe)); }, craft);
    }
}

void hearthware::convert_colours(colour_conversion c) {
    std::vector<std::string> names;
    for (const old_colour& o : c.olds) names.push_back(o.name);
    // Runs later, on stored blocks, so it holds the conversion by value.
    auto action = [this, c](node_pos pos, node old_node, double) {
        const int old_param2 = old_node.param2;
        // Old nodes are unregistered: their names come with the stored block.
        const std::string& name = p_.map.node_name(pos);
        const auto old = std::ranges::find(c.olds, name, &old_colour::name);
        // Without a matching entry there is no new name or colour to use, so the node is left
        // alone.
        if (old == c.olds.end()) return;
        const std::string dye = "tintwheel:" + old->colour;
        // A dye the palette does not know gives the index of a default palette_colour.
        const int index = tintwheel::getpaletteidx(dye, c.palette).value_or(palette_colour{}).index;
        // Colour and facing share param2 by addition, so index 16 with facing 5 stores 21. This
        // holds only while the index leaves the facing's low bits clear.
        p_.map.set_node(pos, old->into, index + converted_facing(c.facing, old_param2));
        // Written after set_node, because placing a node discards the metadata of the one before
        // it.
        p_.map.meta(pos).set_string("dye", dye);
        if (!c.palette_word.empty()) p_.map.meta(pos).set_string("palette", c.palette_word);
    };
    p_.node_actions.register_lbm({.label = c.label, .name = c.name, .nodenames = names, .action = std::move(action)});
}

void hearthware::sound_at(node_pos pos, std::string_view sound, double hear_distance, double gain) {
    p_.effects.sound_play({.name = std::string(sound), .gain = gain},
                          {.pos = pos.center(), .max_hear_distance = hear_distance});
}

// Makes two forms turn into each other. Both definitions are taken by value, get their handler
// here and are then moved into registration. The names come without the "hearthware:" prefix.
void hearthware::register_pair(std::string_view first, decor_def a, std::string_view second, decor_def b,
                               pair_change how) {
    // Both handlers, and their copies, share this one constant object, which lives as long as any
    // of them does.
    const auto shared = std::make_shared<const pair_change>(std::move(how));
    auto turn = [this, shared](std::string other, bool to_second) {
        return [this, shared, other, to_second](node_pos pos, node n) {
            // A swap keeps the cell's metadata, such as an inventory; set_node puts the other form
            // down afresh. param2 is passed on in both cases, so facing and colour survive the
            // change.
            if (shared->swap)
                p_.map.swap_node(pos, other, n.param2);
            else
                p_.map.set_node(pos, other, n.param2);
            // Called after the node has changed, so the callback finds the new form at pos. The
            // flag is true when the second form has just appeared.
            if (shared->then) shared->then(pos, to_second);
        };
    };
    auto install = [&](item_def& form, std::string other, bool to_second) {
        auto change = turn(std::move(other), to_second);
        // A pair reacts either to a punch or to a right click. The chosen handler replaces one
        // already set in the definition, and the other is left untouched.
        if (shared->punch) {
            form.on_punch = [change](node_pos pos, node n, player_ref, const pointed_thing&) { change(pos, n); };
            return;
        }
        form.on_rightclick = [change](node_pos pos, node n, player_ref, item_stack stack,
                                      const pointed_thing&) -> std::optional<item_stack> {
            change(pos, n);
            return stack;
        };
    };
    // Must come before the registrations below, which move the definitions away.
    install(a.node, "hearthware:" + std::string(second), true);
    install(b.node, "hearthware:" + std::string(first), false);
    register_decor(first, std::move(a));
    register_decor(second, std::move(b));
}

}  // namespace wh::mods
