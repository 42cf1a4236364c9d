// The asking commands: they read the world and change nothing, except that a position they
// name is loaded or generated first.

#include <algorithm>
#include <set>
#include <vector>

#include "app/console/arguments.h"
#include "app/console/asset_names.h"
#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/world_replies.h"
#include "app/console/world_session.h"
#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"

namespace wh::app::commands {

namespace {

// Indexed by the number of the item's drawtype in `item`, so the order has to follow that enum and
// a new value needs its name at the same place.
constexpr const char* drawtype_names[] = {"normal",
                                          "airlike",
                                          "liquid",
                                          "flowingliquid",
                                          "glasslike",
                                          "glasslike_framed",
                                          "glasslike_framed_optional",
                                          "allfaces",
                                          "allfaces_optional",
                                          "torchlike",
                                          "signlike",
                                          "plantlike",
                                          "firelike",
                                          "fencelike",
                                          "raillike",
                                          "nodebox",
                                          "mesh",
                                          "plantlike_rooted"};
// Indexed by paramtype2 in the same way, under the same rule of order.
constexpr const char* paramtype2_names[] = {
    "none",      "flowingliquid",    "wallmounted",          "facedir",       "4dir",
    "leveled",   "degrotate",        "meshoptions",          "color",         "colorfacedir",
    "color4dir", "colorwallmounted", "glasslikeliquidlevel", "colordegrotate"};
// Indexed by the item's type, for every item and not just for nodes.
constexpr const char* item_type_names[] = {"none", "node", "craft", "tool"};

// The longest side of a crafting grid the console accepts.
constexpr int max_grid_side = 9;

// A rating of 0 is left out, as if the item were not in the group: ratings of 3 and 0 give one
// entry.
json json_groups(const group_map& g) {
    json out = json::object();
    for (const auto& [name, rating] : g)
        if (rating != 0) out[name] = rating;
    return out;
}

// Takes the list by value so that it can sort in place. Sorting has to come first, because
// std::unique drops only neighbouring duplicates.
json json_names(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return json(std::move(names));
}

// The item of a word after aliases, or why there is none.
const item_def* registered_item(world_session& w, std::string_view word, std::string& err) {
    const item_def* def = w.api().registry.find(word);
    if (!def) err = "no item is registered as '" + std::string(word) + "'";
    return def;
}

// An item text for the grid: a name, or a STACK text.
std::optional<item_stack> grid_stack(std::string_view cell, std::string& err) {
    // An empty cell is a valid empty stack and leaves `err` untouched. Callers that need an item,
    // such as `cook` and `fuel`, have to test for emptiness themselves.
    if (cell.empty()) return item_stack{};
    auto s = item_stack::parse(cell);
    if (!s) err = "not an item: '" + std::string(cell) + "'";
    return s;
}

}  // namespace

reply node(console_session& s, command_args a) {
    std::string err;
    auto p = parse_node_position(a[0], err);
    if (!p) return reply::fail(err);
    auto& w = s.world();
    // Loading comes first, so that the reads below find the node itself.
    if (!w.load(*p)) return reply::fail(w.load_failed());
    auto& map = w.api().map;
    wh::node n = map.get_node(*p);
    json meta = json::object();
    // A null pointer means there is no metadata to read, and the reply then carries an empty
    // object.
    if (const metadata* m = map.meta_read(*p))
        for (const auto& [key, text] : m->fields()) meta[key] = text;
    // Reported as null both when there is no timer and when its first number is not above 0.
    auto timer = map.timer_get(*p);
    auto light = map.light(*p);
    return reply{}
        .with("name", map.node_name(*p))
        .with("param2", n.param2)
        .with("light", light ? json(*light) : json(nullptr))
        .with("meta", std::move(meta))
        .with("inventory", json_inventory(map.node_inventory(*p)))
        .with("timer", timer && timer->first > 0 ? json(timer->first) : json(nullptr));
}

// Counts the nodes of a box by name. It walks the box one map block of 16 nodes a side at a time,
// tallies ids in a flat vector, and turns ids into names only after the walk.
reply census(console_session& s, command_args a) {
    std::string err;
    auto p1 = parse_node_position(a[0], err);
    auto p2 = p1 ? parse_node_position(a[1], err) : std::nullopt;
    if (!p2) return reply::fail(err);
    // The corners may come in any order: 5,0,0 and -3,2,1 give lo -3,0,0 and hi 5,2,1.
    node_pos lo{std::min(p1->x, p2->x), std::min(p1->y, p2->y), std::min(p1->z, p2->z)};
    node_pos hi{std::max(p1->x, p2->x), std::max(p1->y, p2->y), std::max(p1->z, p2->z)};
    // Tested before load_area, so a box that is too large loads and generates nothing.
    if (area_blocks(lo, hi) > max_area_blocks) return reply::fail(area_too_large());
    auto& w = s.world();
    if (!w.load_area(lo, hi)) return reply::fail(w.load_failed());
    auto& map = w.api().map;
    // Counted by id a block at a time, and the ids named once at the end; only a node of a
    // stored name that nobody registered is named where it lies, by the name its block keeps.
    std::map<std::string, long long> counts;
    // Indexed by content id and grown on demand, which spares a lookup by name for each node.
    std::vector<long long> by_id;
    // Declared outside the loops so that one buffer serves every block.
    std::vector<wh::node> nodes_in_block;
    // The shift rounds down for negative positions too: -1 >> 4 is -1, where -1 / 16 would be 0
    // and miss that block. Position 17 lies in block 1.
    for (int bz = lo.z >> 4; bz <= hi.z >> 4; ++bz)
        for (int by = lo.y >> 4; by <= hi.y >> 4; ++by)
            for (int bx = lo.x >> 4; bx <= hi.x >> 4; ++bx) {
                // Cuts the block to the box. For x from 5 to 40 the three blocks give 5 to 15, 16
                // to 31 and 32 to 40, so no node is counted twice.
                const node_pos from{std::max(lo.x, bx * 16), std::max(lo.y, by * 16), std::max(lo.z, bz * 16)};
                const node_pos to{std::min(hi.x, bx * 16 + 15), std::min(hi.y, by * 16 + 15),
                                  std::min(hi.z, bz * 16 + 15)};
                map.peek_nodes(from, to, nodes_in_block);
                const wh::node* n = nodes_in_block.data();
                // The buffer is read straight through, with x running fastest, then y, then z.
                // This nesting has to match the order in which peek_nodes fills it.
                for (int z = from.z; z <= to.z; ++z)
                    for (int y = from.y; y <= to.y; ++y)
                        for (int x = from.x; x <= to.x; ++x, ++n) {
                            // The id alone cannot tell such nodes apart, so the map is asked at
                            // each position. The pointer moves on in the loop header, so
                            // `continue` does not lose step.
                            if (n->id == content_unknown) [[unlikely]] {
                                ++counts[map.node_name({x, y, z})];
                                continue;
                            }
                            // New counters start at 0: id 7 on an empty vector makes room for
                            // eight. The id is widened before one is added, so the sum cannot wrap
                            // in a narrower type.
                            if (n->id >= by_id.size()) by_id.resize(size_t(n->id) + 1);
                            ++by_id[n->id];
                        }
            }
    const auto& registry = w.api().registry;
    // Ids that never occurred are skipped. Adding, not assigning, keeps a count already stored
    // under the same name, whether from an unregistered node or from another id.
    for (size_t id = 0; id < by_id.size(); ++id)
        if (by_id[id]) counts[registry.name(content_id(id))] += by_id[id];
    json nodes = json::object();
    // `counts` is a std::map, so the names come out sorted, and the ordered JSON keeps them so.
    for (const auto& [name, n] : counts) nodes[name] = n;
    return reply{}.with("nodes", std::move(nodes));
}

reply objects(console_session& s, command_args a) {
    auto& w = s.world();
    json list = json::array();
    for (const auto& o : w.api().objects.all_entities()) {
        std::string name = o.entity_name();
        // The filter is an exact match on the entity name; without a word every entity is listed.
        if (!a.empty() && name != a[0]) continue;
        // The id is the number that `object` and the hand commands look up. An object that can
        // give no position is shown at the zero vector.
        json j = {{"id", w.number_of(o)}, {"name", name}, {"pos", json_vec(o.pos_or({}))}};
        if (auto item = o.item()) j["item"] = json_stack(*item);
        list.push_back(std::move(j));
    }
    return reply{}.with("objects", std::move(list));
}

reply object(console_session& s, command_args a) {
    std::string err;
    auto n = parse_object_number(a[0], err);
    if (!n) return reply::fail(err);
    auto& w = s.world();
    auto o = w.object(*n);
    if (!o) return reply::fail("no object " + a[0] + " in the loaded world");
    object_properties props = o->properties();
    json fields = json::object();
    if (const entity* e = o->entity()) {
        // Parsing runs with exceptions off: malformed text gives a discarded value, and `fields`
        // then stays an empty object.
        auto parsed = json::parse(e->fields_json(), nullptr, false);
        if (!parsed.is_discarded()) fields = std::move(parsed);
    }
    // An ordered object, so the keys are written in the order given here.
    json r = {{"name", o->is_player() ? o->player_name() : o->entity_name()},
              {"pos", json_vec(o->pos_or({}))},
              {"velocity", json_vec(o->velocity())},
              {"yaw", o->yaw()},
              {"hp", o->hp()},
              {"textures", json_texts(props.textures)},
              {"visual_size", json::array({props.visual_size.x, props.visual_size.y})},
              {"collisionbox", json_box(props.collisionbox)},
              {"nametag", plain_text(props.nametag)},
              {"infotext", plain_text(props.infotext)},
              {"animation", json_animation(o->get_animation())},
              {"fields", std::move(fields)}};
    reply out;
    out.fields = std::move(r);
    return out;
}

reply player(console_session& s, command_args) {
    auto& w = s.world();
    player_ref p = w.acting();
    if (!p.valid()) return reply::fail("the player " + w.acting_name() + " is not in the world");
    object_properties props = p.properties();
    object_ref parent = p.attached_to();
    // Only the first of the two eye offsets is reported. The parent is given by its object number,
    // or null when the player is attached to nothing.
    return reply{}
        .with("name", p.name())
        .with("pos", json_vec(p.pos_or({})))
        .with("yaw", p.look_horizontal())
        .with("hp", p.hp())
        .with("wielded", json_stack(p.wielded_item()))
        .with("inventory", json_inventory(p.inventory()))
        .with("textures", json_texts(props.textures))
        .with("animation", json_animation(p.get_animation()))
        .with("visual_size", json::array({props.visual_size.x, props.visual_size.y}))
        .with("eye_offset", json_vec(p.eye_offset().first))
        .with("attached_to", parent.valid() ? json(w.number_of(parent)) : json(nullptr));
}

reply item(console_session& s, command_args a) {
    std::string err;
    const item_def* def = registered_item(s.world(), a[0], err);
    if (!def) return reply::fail(err);
    reply r;
    // The definition's own name, which differs from the typed word when that word was an alias.
    r.with("name", def->name)
        .with("type", item_type_names[int(def->type)])
        .with("description", plain_text(def->description))
        .with("groups", json_groups(def->groups))
        .with("inventory_image", def->inventory_image)
        .with("stack_max", def->stack_max);
    // These keys are present only for items that are nodes, so a reader has to expect them to be
    // missing.
    if (def->is_node()) {
        json tiles = json::array();
        for (const auto& t : def->tiles) tiles.push_back(t.name);
        r.with("drawtype", drawtype_names[int(def->drawtype)])
            .with("paramtype2", paramtype2_names[int(def->paramtype2)])
            .with("light_source", def->light_source)
            .with("walkable", def->walkable)
            .with("tiles", std::move(tiles));
    }
    return r;
}

// Every kind goes through json_names, so each list is sorted and free of duplicates. The error
// text at the end repeats the kinds, so a new branch has to be added there too.
reply names(console_session& s, command_args a) {
    auto& w = s.world();
    auto& items = w.server().items();
    std::string_view kind = a[0];
    if (kind == "packages") return reply{}.with("names", json_names(w.server().packages().names()));
    if (kind == "items") return reply{}.with("names", json_names(items.item_names()));
    if (kind == "aliases") return reply{}.with("names", json_names(items.alias_names()));
    if (kind == "entities") return reply{}.with("names", json_names(items.entity_names()));
    if (kind == "unresolved") return reply{}.with("names", json_names(items.unresolved_names()));
    if (kind == "commands") return reply{}.with("names", json_names(w.api().chat.command_names()));
    if (kind == "biomes") {
        std::vector<std::string> list;
        for (const auto& b : w.api().terrain.biomes()) list.push_back(b.name);
        return reply{}.with("names", json_names(std::move(list)));
    }
    if (kind == "assets") return reply{}.with("names", json_names(fallback_images(w, s.source_dir())));
    return reply::fail("names takes packages, items, aliases, entities, biomes, commands, unresolved or assets");
}

// Asks the terrain and loads nothing. A position without a biome, or with an unnamed one, gives
// null and not an error.
reply biome(console_session& s, command_args a) {
    std::string err;
    auto p = parse_node_position(a[0], err);
    if (!p) return reply::fail(err);
    auto b = s.world().api().terrain.biome_at(*p);
    return reply{}.with("name", b && !b->biome.empty() ? json(b->biome) : json(nullptr));
}

// Reads a grid written with `/` between rows and `,` between cells. `a,b/c` becomes the rows a,b
// and c, is widened to two columns, and reaches the registry as a, b, c and an empty stack.
reply craft(console_session& s, command_args a) {
    std::vector<std::vector<std::string>> rows;
    std::string_view rest = a[0];
    // The piece is stored before the test for a further separator, so the last one is kept even
    // when empty: a trailing `/` adds a row with one empty cell.
    for (;;) {
        size_t slash = rest.find('/');
        std::string_view row = rest.substr(0, slash);
        std::vector<std::string> cells;
        for (;;) {
            size_t comma = row.find(',');
            cells.emplace_back(row.substr(0, comma));
            if (comma == std::string_view::npos) break;
            row.remove_prefix(comma + 1);
        }
        rows.push_back(std::move(cells));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    // Checked on the raw cells, before any of them is parsed as an item.
    if (rows.size() > max_grid_side || width > max_grid_side)
        return reply::fail("a crafting grid of at most " + std::to_string(max_grid_side) + " a side");
    std::vector<item_stack> grid;
    std::string err;
    for (const auto& r : rows)
        for (size_t x = 0; x < width; ++x) {
            auto st = grid_stack(x < r.size() ? std::string_view(r[x]) : std::string_view(), err);
            if (!st) return reply::fail(err);
            grid.push_back(std::move(*st));
        }
    craft_result res = s.world().api().registry.craft(craft_method::normal, int(width), grid);
    std::vector<std::string> replacements;
    if (!res.output.empty()) {
        // A cell that holds anything but its ingredient less one took a replacement, which
        // may be the ingredient itself (a mortar and pestle that stays in the grid).
        for (size_t i = 0; i < grid.size() && i < res.decremented_input.size(); ++i) {
            const item_stack& left = res.decremented_input[i];
            // A stack of 3 that is now 2 was merely used up. A single item that is still 1 was put
            // back and counts as a replacement, while one that is gone is empty and skipped below.
            bool decremented = left.name == grid[i].name && left.count == grid[i].count - 1;
            if (!left.empty() && !decremented) replacements.push_back(left.name);
        }
        // Replacements that the result lists apart from the grid are added after those found in
        // it.
        for (const auto& r : res.replacements)
            if (!r.empty()) replacements.push_back(r.name);
    }
    return reply{}.with("output", json_stack(res.output)).with("replacements", json(std::move(replacements)));
}

reply cook(console_session& s, command_args a) {
    std::string err;
    auto st = grid_stack(a[0], err);
    // An empty word parses without an error text, so it gets the general message; a word that is
    // no item keeps its own.
    if (!st || st->empty()) return reply::fail(err.empty() ? "cook takes an item" : err);
    craft_result res = s.world().api().registry.craft(craft_method::cooking, 1, {*st});
    // The time is reported only together with an output, so an item that cannot be cooked always
    // shows 0.
    return reply{}.with("output", json_stack(res.output)).with("seconds", res.output.empty() ? 0.0 : res.time);
}

reply fuel(console_session& s, command_args a) {
    std::string err;
    auto st = grid_stack(a[0], err);
    if (!st || st->empty()) return reply::fail(err.empty() ? "fuel takes an item" : err);
    craft_result res = s.world().api().registry.craft(craft_method::fuel, 1, {*st});
    // Fuel is judged by its time alone, as the output is not looked at; 0 means that the item does
    // not burn.
    return reply{}.with("seconds", res.time > 0 ? res.time : 0.0);
}

reply stats(console_session& s, command_args) {
    auto& w = s.world();
    // `objects` counts the same entities that the command of that name lists when it is given no
    // word.
    return reply{}
        .with("game_seconds", w.api().clock.game_time())
        .with("objects", w.api().objects.all_entities().size())
        .with("loaded_blocks", w.server().map().loaded_block_count());
}

}  // namespace wh::app::commands
