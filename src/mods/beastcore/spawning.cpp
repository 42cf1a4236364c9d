// Spawning: eggs and spawn items that a player places, natural rules run as timed (or
// load-time) node actions, and the player-centred and map-generation passes that leave an
// invisible marker node, which its own timed action turns into creatures.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/default/plantlike_node.h"
#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

namespace {

// Both spawn passes place this node and the timed action in setup_spawning matches it, so the name
// is kept in one place.
constexpr const char* marker_node = "beastcore:spawn_node";

// Whole numbers come out without a decimal part: 12.0 gives "12" and -0.5 gives "-0.5". Fourteen
// significant digits with sign, point and exponent fit the buffer.
std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

// The engine's text form of a position.
std::string pos_text(vec3 p) { return "(" + number_text(p.x) + "," + number_text(p.y) + "," + number_text(p.z) + ")"; }

// "wildmoot:tropical_fish" reads "Tropical Fish".
std::string display_name(std::string_view type) {
    // A type without a colon is used whole.
    const auto colon = type.find(':');
    std::string s(colon == std::string_view::npos ? type : type.substr(colon + 1));
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An underscore is not alphanumeric, so the letter after it is raised as well; that is why
        // the underscores can wait until after the loop to become spaces. The casts matter because
        // the cctype functions are undefined for negative char values.
        const bool after_other = i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]));
        if (after_other && std::islower(static_cast<unsigned char>(s[i])))
            s[i] = char(std::toupper(static_cast<unsigned char>(s[i])));
    }
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// The prefix goes after the mod name, so the item stays in the creature's namespace:
// "wildmoot:tropical_fish" gives "wildmoot:spawn_tropical_fish". Without a colon the result is
// just "spawn_" and the type.
std::string spawn_item_name(std::string_view type) {
    const auto colon = type.find(':');
    if (colon == std::string_view::npos) return "spawn_" + std::string(type);
    return std::string(type.substr(0, colon + 1)) + "spawn_" + std::string(type.substr(colon + 1));
}

// Builds a texture expression: each layer is tinted by its own colour and the second is laid over
// the first. The colours are hex digits without the leading #, which is added here.
std::string crystal_image(std::string_view col1, std::string_view col2) {
    return "(beastcore_spawning_crystal_primary.png^[multiply:#" + std::string(col1) +
           ")^(beastcore_spawning_crystal_secondary.png^[multiply:#" + std::string(col2) + ")";
}

}  // namespace

// ---- Frame --------------------------------------------------------------------------------

void library::setup_spawning() {
    // The settings are read once and kept in spawning. They have to be filled before the marker's
    // timed action is registered below, because its interval is copied at that moment. The
    // callbacks registered here hold this library by pointer, so it must outlive them.
    const settings& s = p.settings;
    spawning.spawn_step = s.get_number("beastcore_spawn_step", 15);
    spawning.mapgen_spawning = s.get_bool("beastcore_mapgen_spawning", true);
    spawning.mapgen_spawn_interval = s.get_number("beastcore_mapgen_spawn_interval", 5);
    spawning.spawn_interval = s.get_number("beastcore_spawn_interval", 10);
    spawning.protected_spawn = s.get_bool("beastcore_protected_spawn", true);
    spawning.mapblock_limit = s.get_number("beastcore_mapblock_limit", 12);
    spawning.abr_limit = s.get_number("beastcore_abr_limit", 24);
    spawning.min_abm_dist = s.get_number("beastcore_min_abm_dist", 32);
    spawning.active_block_range = s.get_number("active_block_range", 4);
    spawning.creative_mode = s.get_bool("creative_mode", false);

    // Drawn as air; its image shows only in lists of items, and its tile names the same picture.
    item_def marker = base::hidden_marker_node("Beastcore Spawn Marker", "beastcore_spawn_node.png");
    marker.tiles = {"beastcore_spawn_node.png"};
    p.registry.register_node(marker_node, std::move(marker));
    // A chance of 1 means that no marker is passed over by luck: each one in an active area is
    // handled when the interval comes round.
    p.node_actions.register_abm({.label = "Beastcore Spawning",
                                 .nodenames = {marker_node},
                                 .interval = spawning.spawn_interval,
                                 .chance = 1,
                                 .action = [this](node_pos pos, node, int, int) { run_marker(pos); }});

    // The library's own answer to what counts as ground when a rule names no nodes.
    p.registry.on_mods_loaded([this] {
        // Filled after all mods have loaded, so that nodes from mods loaded later are included;
        // clearing first keeps a second run from doubling the names. player_spawn_pass searches
        // for these names.
        walkable_nodes.clear();
        for (const item_def* d : p.registry.all_items())
            if (d->is_node() && d->walkable && d->name != "air" && d->name != "ignore")
                walkable_nodes.push_back(d->name);
    });

    p.clock.on_step([this](double dtime) {
        // The countdown stands still while no rule is registered.
        if (registered_mob_spawns.empty()) return;
        spawn_countdown_ -= dtime;
        if (spawn_countdown_ > 0) return;
        // All connected players get their pass in the same step, after which one shared countdown
        // starts again.
        for (const player_ref& player : p.players.connected()) player_spawn_pass(player);
        spawn_countdown_ = spawning.spawn_step;
    });
    p.terrain.on_generated([this](chunk_context& chunk) {
        if (spawning.mapgen_spawning) mapgen_spawn_pass(chunk);
    });
}

// Runs the callbacks of a type in the order they were registered. A type without callbacks is
// simply skipped.
void library::run_on_spawns(std::string_view type, const object_ref& o, vec3 pos) {
    auto it = registered_on_spawns.find(type);
    if (it == registered_on_spawns.end()) return;
    // Copied because a callback may register another one, which could move the vector under the
    // loop.
    const std::vector<on_spawn_fn> callbacks = it->second;
    for (const on_spawn_fn& f : callbacks) {
        f(o, pos);
        // A callback may remove the creature, and the ones after it must not be handed a dead
        // reference.
        if (!o.valid()) return;
    }
}

// Times run from 0 to 24000 and both ends are included. A window whose start is later than its end
// passes midnight: with 19000 to 5000, 22000 is open and 12000 is closed. Equal ends mean no
// limit.
bool library::time_window_open(double min_time, double max_time) const {
    const double tod = p.clock.time_of_day() * 24000;
    if (max_time > min_time) return min_time <= tod && tod <= max_time;
    if (min_time > max_time) return tod >= min_time || tod <= max_time;
    return true;
}

// ---- Eggs and spawn items -----------------------------------------------------------------

void library::register_spawn_egg(std::string_view type, std::string_view col1, std::string_view col2,
                                 std::string_view inventory_image) {
    const std::string name(type);
    // The tinted crystal needs both colours; with one missing, the given image is used.
    const std::string image = !col1.empty() && !col2.empty() ? crystal_image(col1, col2) : std::string(inventory_image);
    p.registry.register_craftitem(spawn_item_name(type),
                                  {.description = "Spawn " + display_name(type),
                                   .inventory_image = image,
                                   .stack_max = 99,
                                   .on_place = [this, name](item_stack stack, player_ref placer,
                                                            const pointed_thing& pointed) -> std::optional<item_stack> {
                                       if (!pointed.is_node()) return std::nullopt;
                                       // Eggs test protection for the placer, as spawn items do: refused, the egg
                                       // stays.
                                       if (p.map.is_protected(pointed.above, placer.name())) {
                                           p.map.record_protection_violation(pointed.above, placer.name());
                                           return std::nullopt;
                                       }
                                       const mob_def* d = mob_definition(name);
                                       // The box's lower edge lies below the creature's origin by
                                       // this much, so adding it sets the feet 0.4 below the
                                       // node's centre, just above its floor. A box that starts at
                                       // -0.5 puts the origin 0.1 above the centre.
                                       const double bottom = d ? std::abs(d->properties.collisionbox.min.y) : 0;
                                       const vec3 at = pointed.above.center() + vec3{0, -0.4 + bottom, 0};
                                       if (auto o = p.objects.add_entity(at, name)) {
                                           const double yaw = p.random.range(1, 6);
                                           o->set_yaw(yaw);
                                           // last_yaw is set along with the object's own yaw so
                                           // that the two agree from the start.
                                           if (mob* m = as_mob(*o)) m->last_yaw = yaw;
                                       }
                                       // Used up even when nothing appeared.
                                       if (!spawning.creative_mode) stack.take(1);
                                       return stack;
                                   }});
}

// The caller's description and image win, and the defaults fill only what is empty. on_place is
// replaced in any case, so a handler set in the definition has no effect.
void library::register_spawn_item(std::string_view type, spawn_item_def def) {
    const std::string name(type);
    item_def item = std::move(def.item);
    if (item.description.empty()) item.description = "Spawn " + display_name(type);
    if (item.inventory_image.empty() && !def.col1.empty() && !def.col2.empty())
        item.inventory_image = crystal_image(def.col1, def.col2);
    // The handler outlives this call, so it takes copies of the name and the two flags and does
    // not refer to def.
    item.on_place = [this, name, antispam = def.antispam, consume = def.consume_in_creative](
                        item_stack stack, player_ref placer,
                        const pointed_thing& pointed) -> std::optional<item_stack> {
        if (!pointed.is_node()) return std::nullopt;
        // Something other than a player may place the item; protection is then tested for an empty
        // name.
        const std::string who = placer.valid() ? placer.name() : std::string();
        if (p.map.is_protected(pointed.above, who)) return std::nullopt;
        const mob_def* d = mob_definition(name);
        const double bottom = d ? std::abs(d->properties.collisionbox.min.y) : 0;
        const vec3 at = pointed.above.center() + vec3{0, -0.49 + bottom, 0};
        // With antispam, a creature of the same type within about half a node of the spot blocks
        // the placing, and the item is not used up.
        if (antispam)
            for (const object_ref& o :
                 p.objects.objects_in_area(at - vec3{0.51, 0.51, 0.51}, at + vec3{0.51, 0.51, 0.51}))
                if (!o.is_player() && o.entity_name() == name) return std::nullopt;
        if (auto o = p.objects.add_entity(at, name)) {
            const double yaw = p.random.uniform() * 2 * pi;
            o->set_yaw(yaw);
            if (mob* m = as_mob(*o)) m->last_yaw = yaw;
        }
        // Without a valid placer there is no creative mode to ask about, so the item is used up.
        if (consume || !placer.valid() || !creative_for(placer.name())) stack.take(1);
        return stack;
    };
    p.registry.register_craftitem(spawn_item_name(type), std::move(item));
}

// Callbacks add up: a second registration for a type is appended and does not replace the first.
void library::register_on_spawn(std::string_view type, on_spawn_fn f) {
    registered_on_spawns[std::string(type)].push_back(std::move(f));
}

// ---- Natural rules ------------------------------------------------------------------------

bool library::natural_clearance(node_pos at, double w, double h) {
    node_table& t = nodes();
    // The body is sampled on a grid whose steps are at most one node wide, so no node inside it is
    // stepped over. The lower bound of 1 also keeps the divisions below from dividing by zero. A
    // half width of 1.5 and a height of 1.4 give five samples across each way and three levels, 75
    // in all.
    const int up = std::max(1, int(std::ceil(h))), across = std::max(1, int(std::ceil(w)));
    const vec3 base = at.center();
    for (int j = 0; j <= up; ++j)
        for (int i = -across; i <= across; ++i)
            for (int k = -across; k <= across; ++k) {
                const vec3 s = base + vec3{w * i / across, h * j / up, w * k / across};
                // One walkable node is enough to refuse the spot; liquids and plants that are not
                // walkable do not count as obstacles.
                if (t[p.map.get_node(round_node(s)).id].walkable) return false;
            }
    return true;
}

// Registers the rule with the engine in one of two ways, and both end in run_abm_rule. The timed
// action lets the engine test chance, neighbours and height, while the load-time action has no
// such filters, so run_abm_rule tests them itself when load_time is true.
void library::register_abm_spawn(std::string_view type, abm_spawn_rule rule) {
    const std::string name(type);
    const std::string label = name + " spawning";
    if (rule.spawn_on_load) {
        p.node_actions.register_lbm(
            {.label = label,
             .name = name + "_spawning",
             .nodenames = rule.nodes,
             .run_at_every_load = false,
             .action = [this, name, rule, ids = std::make_shared<content_set>()](node_pos pos, node, double) {
                 // Neighbour names are turned into ids at the first run instead of at
                 // registration, when more nodes may still be added. The shared pointer lets the
                 // handler fill the set though its own captures are constant, and lets copies of
                 // the handler use one set.
                 if (ids->empty()) *ids = p.registry.ids(rule.neighbors);
                 run_abm_rule(name, rule, *ids, pos, 0, true);
             }});
        return;
    }
    p.node_actions.register_abm({.label = label,
                                 .nodenames = rule.nodes,
                                 .neighbors = rule.neighbors,
                                 .interval = rule.interval,
                                 .chance = rule.chance,
                                 .min_y = rule.min_height,
                                 .max_y = rule.max_height,
                                 .catch_up = false,
                                 .action = [this, name, rule](node_pos pos, node, int, int wider) {
                                     // The engine has already matched the neighbours, so an empty
                                     // set is passed and not looked at.
                                     run_abm_rule(name, rule, content_set{}, pos, wider, false);
                                 }});
}

// Decides whether one matched node yields creatures, and creates them. Each test can end the
// attempt without a trace, and the costlier searches for objects, players and free space come
// after the tests of time, light and place.
void library::run_abm_rule(const std::string& type, const abm_spawn_rule& rule, const content_set& neighbors,
                           node_pos matched, int object_count, bool load_time) {
    // Rules for ground nodes spawn in the node above the match; rules with spawn_in_nodes, such as
    // those for water, use the matched node itself.
    const node_pos at = rule.spawn_in_nodes ? matched : matched.above();
    // A protected spot is refused when protected spawning is off for the server or when the rule
    // itself forbids it. The empty name stands for no player.
    if ((!spawning.protected_spawn || rule.block_protected_spawn) && p.map.is_protected(at, "")) return;
    if (load_time) {
        // A chance below 1 is treated as 1, which makes the draw certain.
        if (p.random.range(1, std::max(1, rule.chance)) != 1) return;
        // The search is centred on the spawn position and includes it, so for a rule on soil with
        // air as neighbour the air above the soil is enough.
        if (!p.map.find_node_near(at, 1, neighbors, true)) return;
        if (at.y < rule.min_height || at.y > rule.max_height) return;
    }
    if (!time_window_open(rule.min_time, rule.max_time)) return;
    // Where no light value is available 7 is assumed, which lies inside the default range of 1 to
    // 15.
    const int light = p.map.light(at).value_or(7);
    if (light < rule.min_light || light > rule.max_light) return;
    // The count comes from the timed action, so this limit does not apply at load time.
    if (!load_time && object_count >= spawning.mapblock_limit) return;
    if (!rule.biomes.empty()) {
        auto biome = p.terrain.biome_at(at);
        if (!biome || std::find(rule.biomes.begin(), rule.biomes.end(), biome->biome) == rule.biomes.end()) return;
    }
    const vec3 spot = at.center();
    // A block is 16 nodes wide, so a range of 4 gives a reach of 64 nodes.
    const double reach = spawning.active_block_range * 16;
    const int kin = p.objects.count_inside_radius(spot, reach, type);
    if (kin > rule.spawn_cap || kin > spawning.abr_limit) return;
    const std::vector<object_ref> players = p.objects.players_inside_radius(spot, reach);
    // There must be a player within reach but none closer than min_abm_dist. With the default
    // settings, the nearest player is between 32 and 64 nodes away, so creatures do not appear
    // right in front of anyone.
    if (players.empty()) return;
    for (const object_ref& pl : players)
        if (distance(pl.pos_or(spot), spot) < spawning.min_abm_dist) return;
    const mob_def* d = mob_definition(type);
    // A type without a definition is measured as a body half a node to each side and one node
    // high.
    const double w = d ? d->properties.collisionbox.max.x : 0.5, h = d ? d->properties.collisionbox.max.y : 1;
    if (!natural_clearance(at, w, h)) return;

    const int n = p.random.range(rule.min_group, rule.max_group);
    auto add = [&](vec3 where) {
        // The callbacks are given the rule's spot, not the place where this member of the group
        // was put.
        if (auto o = p.objects.add_entity(where, type)) run_on_spawns(type, *o, spot);
    };
    if (n > 1) {
        // Members are scattered by the body's half width rounded up to whole nodes: 0.5 gives
        // offsets from -1 to 1 on each axis.
        const int k = int(std::ceil(w));
        for (int i = 0; i < n; ++i) {
            const vec3 moved = spot + vec3{double(p.random.range(-k, k)), 0, double(p.random.range(-k, k))};
            vec3 where = get_ground_level(moved, 3);
            // Moving a member may put it into a wall. It then goes back to the spot, whose
            // clearance was tested before the group was drawn.
            if (!natural_clearance(round_node(where), w, h)) where = spot;
            add(where);
        }
    } else {
        add(spot);
    }
    // The drawn size, even where the engine refused some of the group.
    p.log.action("[Beastcore] [ABM Spawning] Spawned " + std::to_string(n) + " " + type + " at " + pos_text(spot));
}

// A type has one such rule: registering it again replaces the old one, unlike the rules of
// register_abm_spawn, which each become an action of their own.
void library::register_mob_spawn(std::string_view name, mob_spawn_rule rule) {
    registered_mob_spawns.insert_or_assign(std::string(name), std::move(rule));
}

// ---- The player-centred pass --------------------------------------------------------------

void library::player_spawn_pass(player_ref player) {
    // Tries one random column up to 128 nodes from the player on each axis and one random rule. If
    // all tests pass, markers are placed and run_marker later creates the creatures. A failed test
    // ends the pass for this player until the next countdown.
    auto q = player.pos();
    if (!q) return;
    const vec3 c = *q + vec3{double(p.random.range(-128, 128)), 0, double(p.random.range(-128, 128))};
    auto biome = p.terrain.biome_at(round_node(c));
    if (!biome) return;
    std::vector<std::pair<const std::string*, const mob_spawn_rule*>> candidates;
    for (const auto& [type, rule] : registered_mob_spawns) {
        if (rule.spawn_in_nodes) continue;
        const bool lists_biome = std::find(rule.biomes.begin(), rule.biomes.end(), biome->biome) != rule.biomes.end();
        // A rule that names ground nodes qualifies in any biome; one without nodes has to list the
        // biome found here.
        if (lists_biome || !rule.nodes.empty()) candidates.emplace_back(&type, &rule);
    }
    if (candidates.empty()) return;
    const auto [type_ptr, rule_ptr] = candidates[std::size_t(p.random.range(0, int(candidates.size()) - 1))];
    // The chosen pair points into the registry, so the pass works on copies from here on.
    const std::string type = *type_ptr;
    const mob_spawn_rule rule = *rule_ptr;
    if (p.random.range(1, std::max(1, rule.chance)) != 1) return;
    // Living creatures of the type near the player count against the cap; the dead and other types
    // do not.
    int count = 0;
    for (const object_ref& o : p.objects.objects_inside_radius(*q, 128))
        if (!o.is_player() && o.entity_name() == type && is_alive(o)) ++count;
    if (count >= rule.spawn_cap) return;

    const node_pos col = round_node(c);
    const int qy = round_coord(q->y);
    const std::vector<std::string>& names = rule.nodes.empty() ? walkable_nodes : rule.nodes;
    const std::vector<node_pos> found =
        p.map.find_nodes_in_area_under_air({col.x, qy - 128, col.z}, {col.x, qy + 128, col.z}, names);
    // The column reaches 128 nodes up and down from the player. From the ground nodes under air,
    // the lowest is taken.
    if (found.empty()) return;
    const node_pos ground =
        *std::min_element(found.begin(), found.end(), [](node_pos a, node_pos b) { return a.y < b.y; });
    const double dist = distance(ground.center(), *q);
    // The distance is measured in three dimensions, so ground far below the player is refused even
    // when the column itself is close.
    if (dist < 32 || dist > 128 || ground.y < rule.min_height || ground.y > rule.max_height) return;
    const node_pos s = ground.above();
    if (!time_window_open(rule.min_time, rule.max_time)) return;
    const int light = p.map.light(s).value_or(7);
    if (light < rule.min_light || light > rule.max_light) return;
    const mob_def* d = mob_definition(type);
    const aabb box = d ? d->properties.collisionbox : box6(-0.5, 0, -0.5, 0.5, 1, 0.5);
    // The clearance test uses the creature's own box, with its full height from lower to upper
    // edge; the spot is the centre of the node above the ground.
    if (!is_pos_moveable(s.center(), box.max.x, std::max(0.0, box.max.y - box.min.y))) return;
    // The group is cut to what the cap leaves: with a cap of 5, three alive and a draw of 4, two
    // are placed. The cap test above guarantees room for at least one.
    const int n = std::min(p.random.range(rule.min_group, rule.max_group), rule.spawn_cap - count);

    auto place_marker = [&](node_pos at, std::optional<int> cluster) {
        // The node is set first because the type and the count are stored as metadata at its
        // position.
        p.map.set_node(at, marker_node);
        node_meta_ref meta = p.map.meta(at);
        meta.set_string("mob", type);
        if (cluster) meta.set_int("cluster", *cluster);
    };
    node_pos last = s;
    // A cluster is one marker that carries the count. Otherwise each creature gets a marker of its
    // own without a count.
    if (rule.spawn_cluster) {
        place_marker(s, n);
    } else {
        vec3 at = s.center();
        for (int i = 0; i < n; ++i) {
            // Each further marker is placed up to 3 nodes from the previous one, not from the
            // first, so a group can stretch out like a trail. get_ground_level fits the height
            // after each move.
            if (i > 0)
                at = get_ground_level(at + vec3{double(p.random.range(-3, 3)), 0, double(p.random.range(-3, 3))}, 4);
            last = round_node(at);
            place_marker(last, std::nullopt);
        }
    }
    if (rule.send_debug) p.chat.send_all(type + " spawned at " + pos_text(last.center()));
}

// ---- The map-generation pass --------------------------------------------------------------

void library::mapgen_spawn_pass(chunk_context& chunk) {
    // The cooldown counts generated chunks, not seconds. With an interval of 5, the four chunks
    // after a marker are passed over and the fifth is tried.
    mapgen_cooldown_ -= 1;
    if (mapgen_cooldown_ > 0) return;
    const node_pos centre{(chunk.minp.x + chunk.maxp.x) / 2, (chunk.minp.y + chunk.maxp.y) / 2,
                          (chunk.minp.z + chunk.maxp.z) / 2};
    // The biome in the chunk's own buffer comes first, and the terrain is asked when the buffer
    // has none. One biome, taken at the centre, stands for the whole chunk.
    std::optional<std::string> biome = chunk.buffer.biome_at(centre);
    if (!biome) {
        if (auto b = p.terrain.biome_at(centre)) biome = b->biome;
    }
    if (!biome) {
        mapgen_cooldown_ = spawning.mapgen_spawn_interval;
        return;
    }
    std::vector<std::pair<const std::string*, const mob_spawn_rule*>> candidates;
    for (const auto& [type, rule] : registered_mob_spawns) {
        if (rule.spawn_in_nodes || !rule.spawn_on_gen) continue;
        const bool lists_biome = std::find(rule.biomes.begin(), rule.biomes.end(), *biome) != rule.biomes.end();
        if (lists_biome || !rule.nodes.empty()) candidates.emplace_back(&type, &rule);
    }
    node_table& t = nodes();
    voxel_buffer& vm = chunk.buffer;
    // Looks at columns 8 nodes apart, away from the chunk's edges. In a chunk from 0 to 79 these
    // lie at 8, 16 and so on up to 72, nine on each axis.
    for (int z = chunk.minp.z + 8; z <= chunk.maxp.z - 7; z += 8)
        for (int x = chunk.minp.x + 8; x <= chunk.maxp.x - 7; x += 8) {
            if (candidates.empty()) continue;
            // The rule is drawn again for each column, so a rule that finds no ground in one
            // column does not use up the chunk's chance.
            const auto [type, rule] = candidates[std::size_t(p.random.range(0, int(candidates.size()) - 1))];
            const content_set ground = rule->nodes.empty() ? content_set{} : p.registry.ids(rule->nodes);
            // Searches upwards, so the lowest fitting place in the column wins. Nodes below the
            // rule's minimum are skipped, and passing its maximum ends the column.
            for (int y = chunk.minp.y; y <= chunk.maxp.y; ++y) {
                if (y < rule->min_height) continue;
                if (y > rule->max_height) break;
                const node_pos at{x, y, z};
                if (t[vm.get(at).id].walkable) continue;
                const content_id below = vm.get(at.below()).id;
                // Without named nodes, any walkable node will do as ground; otherwise the node
                // below has to be one of those named.
                if (!(rule->nodes.empty() ? t[below].walkable : ground.contains(below))) continue;
                vm.set(at, node{p.registry.id(marker_node)});
                // The buffer has to reach the map before the metadata is written, because the
                // metadata is set through the map and belongs to the marker there.
                vm.write_to_map();
                node_meta_ref meta = p.map.meta(at);
                meta.set_string("mob", *type);
                meta.set_int("cluster", p.random.range(rule->min_group, rule->max_group));
                // The cooldown starts again once a marker is placed, and the return limits a chunk
                // to one. A chunk without a fitting place leaves the cooldown run down, so the
                // next chunk is tried at once.
                mapgen_cooldown_ = spawning.mapgen_spawn_interval;
                return;
            }
        }
}

// ---- The marker ---------------------------------------------------------------------------

void library::run_marker(node_pos pos) {
    // Turns a marker into creatures. Type and count are read before the node is removed, because
    // they are stored with it.
    node_meta_ref meta = p.map.meta(pos);
    const std::string type = meta.get_string("mob");
    // A marker without a type cannot create anything, so it is just cleared away and does not come
    // up again.
    if (type.empty()) {
        p.map.remove_node(pos);
        return;
    }
    const int n = meta.get_int("cluster");
    const vec3 at = pos.center();
    std::optional<object_ref> last;
    // A positive count is a cluster, and all its members appear at the same point. Markers without
    // a count take the other branch and give one creature.
    if (n > 0) {
        for (int i = 0; i < n; ++i) last = p.objects.add_entity(at, type);
        p.log.action("[Beastcore] Spawned " + std::to_string(n) + " " + type + " at " + pos_text(at));
    } else {
        last = p.objects.add_entity(at, type);
        p.log.action("[Beastcore] Spawned a " + type + " at " + pos_text(at));
    }
    // The marker goes even if the engine refused the creature, so each marker is used once. It is
    // removed before the callbacks run, so they find the place already free.
    p.map.remove_node(pos);
    // For a cluster the callbacks run once, for the creature added last, and not at all if that
    // one was refused.
    if (last && last->valid()) run_on_spawns(type, *last, at);
}

}  // namespace wh::beastcore
