// The biome-based realm generator: set-up, the chunk pass, the basalt columns of the lava
// seas, the ground search for portals, and the realm's regions with their report.
#include "mods/nether/realm_generator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "mods/nether/nether.h"
#include "mods/nether/realm_dungeons.h"

namespace wh::mods {

namespace realm {

// Levels are multiples of sea_spacing, and a level L serves from L - 100 up to 100 below the next
// one. The fraction is the distance from the level scaled to 0..1: L + 47.5 and L - 20 both give
// 0.5, and it stays at 1 from L + 95 up and from L - 40 down.
sea_level nearest_lava_sea(double y) {
    const double level = std::floor((y + 100) / sea_spacing) * sea_spacing;
    const double h = y - level;
    return {level, h >= 0 ? std::min(1.0, h / 95) : std::min(1.0, -h / 40)};
}

}  // namespace realm

// Edits the biome table in place, moving an overlapping biome to the side where it reaches out
// further. With a realm of -11000 to -5000, a biome of -8000 to 200 becomes -4999 to 200. The max
// and min keep the range from turning upside down: a biome of -7000 to -6000, wholly inside, ends
// up at -4999 to -4998.
void shift_existing_biomes(terrain_service& t, double floor_y, double ceiling_y) {
    for (biome_def& b : t.biomes()) {
        const double top = b.y_max, bottom = b.y_min;
        if (!(top > floor_y && bottom < ceiling_y)) continue;
        const double above = top - ceiling_y, below = floor_y - bottom;
        if (above >= below || bottom <= -30000) {
            b.y_min = int(ceiling_y + 1);
            b.y_max = int(std::max(top, ceiling_y + 2));
        } else {
            b.y_max = int(floor_y - 1);
            b.y_min = int(std::min(bottom, floor_y - 2));
        }
    }
}

namespace {

using namespace realm;

const noise_params np_basalt{.offset = -0.85,
                             .scale = 1,
                             .spread = {46, 46, 46},
                             .seed = 1000,
                             .octaves = 5,
                             .persistence = 0.5,
                             .lacunarity = 2.6,
                             .eased = true};

// What closes the caverns near the realm's top and bottom: added to the cavern threshold,
// and to the mantle's limit.
struct blend_adjustment {
    double tcave, center;
};

// Floors toward minus infinity, so that a remainder lies in 0..divisor - 1.
long long floor_mod(long long a, long long m) { return ((a % m) + m) % m; }

std::string shortest(double v) {
    char buf[32];
    // Adding 0.0 turns -0.0 into 0.0, so that at sea level, where report passes -k, the text is 0
    // and not -0.
    const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0);
    return std::string(buf, r.ptr);
}

// The box a portal's frame needs, clear of building and protection: air, ground not yet
// generated, ground content, trees and names nobody registered.
bool natural_and_unprotected(platform& p, double x, double anchor_y, double z, std::string_view player) {
    const node_pos a = round_node({x, anchor_y, z});
    const node_pos min = a - node_pos{2, 0, 2}, max = a + node_pos{3, 4, 3};
    for (int zz = min.z; zz <= max.z; ++zz)
        for (int yy = min.y; yy <= max.y; ++yy)
            for (int xx = min.x; xx <= max.x; ++xx) {
                const node_pos q{xx, yy, zz};
                // Protection is asked before the generated test, so a protected place is refused
                // even where the land is not yet generated.
                if (p.map.is_protected(q, player)) return false;
                if (p.map.state_of_block(q) == block_state::ungenerated) continue;
                const node n = p.map.get_node_load(q);
                if (n.id == content_air || n.id == content_ignore || n.id == content_unknown) continue;
                const item_def& def = p.registry.def(n.id);
                if (def.is_ground_content || def.group("tree") > 0 || def.group("leaves") > 0 ||
                    def.group("leafdecay") > 0)
                    continue;
                return false;
            }
    return true;
}

}  // namespace

// Reads the cave noise instead of the map: walks down node by node and counts the open ones in a
// row. The first solid node under at least four open ones is the ground, and the height just above
// it is returned: open from -5010 to -5013 and solid at -5014 gives -5013. Only noise above tcave
// counts as open, so the mantle's caverns are not found.
double search_nether_ground(platform& p, const noise& cave, double floor_y, double x, double z, double start_y,
                            std::string_view player) {
    const double bottom = floor_y + realm::blend;
    // A refused place starts the search again 16 nodes under it; nothing is generated.
    for (double from = start_y;;) {
        std::optional<double> refused;
        int open = 0;
        // One pass goes at most 4096 nodes down. Restarts move from steadily lower, and once it is
        // under bottom this loop does not run, so the search ends.
        for (double y = from; y >= std::max(bottom, from - 4096); --y) {
            if (cave.at({x, y, z}) > realm::tcave) {
                ++open;
                continue;
            }
            if (open >= 4) {
                const double anchor = y + 1;
                if (natural_and_unprotected(p, x, anchor, z, player)) return anchor;
                refused = y - 16;
                break;
            }
            open = 0;
        }
        // Without ground the answer is the height this pass began at, which after a refusal is the
        // restart height and not start_y, raised to bottom if it lies lower.
        if (!refused) return std::max(from, bottom);
        from = *refused;
    }
}

namespace {

// Registers the realm with the engine when constructed, then works through callbacks: on_generated
// remakes chunks, and the chat command reports a position through region_at. The callbacks hold
// this, so the object must stay at its address and outlive the platform's last call to them.
class biome_realm final : public realm_generator {
public:
    biome_realm(platform& p, nether& pkg)
        : p_(p), ceiling_(pkg.depth_ceiling()), floor_(pkg.depth_floor()), S_(p.translator_for("nether")) {
        // Has to run before the realm's own biome is registered: that one overlaps these heights
        // too and would be moved out with the others.
        shift_existing_biomes(p.terrain, floor_, ceiling_);
        // Stands for the engine's stone in the realm's biome; on_generated recognises the rough
        // shape by it and puts netherrack in its place.
        p.registry.register_node("nether:native_mapgen", {});
        p.terrain.register_biome({.name = "nether_caverns",
                                  .node_filler = "nether:native_mapgen",
                                  .node_stone = "nether:native_mapgen",
                                  .node_cave_liquid = "air",
                                  .node_dungeon = "nether:brick",
                                  .node_dungeon_alt = "nether:brick_cracked",
                                  .node_dungeon_stair = "stairs:stair_nether_brick",
                                  .y_min = int(floor_),
                                  .y_max = int(ceiling_),
                                  .heat_point = 50,
                                  .humidity_point = 50});
        register_realm_decorations(p, pkg);
        register_ores();
        cave_ = p.terrain.make_noise(realm::np_cave);
        basalt_noise_ = p.terrain.make_noise(np_basalt);
        p.terrain.on_generated([this](chunk_context& c) { on_generated(c); });
        // The pass remakes every chunk of the realm's heights from the engine's rough shape and
        // dungeons, so the engine spares itself the rest there.
        p.terrain.claim_heights(int(std::ceil(floor_)), int(std::floor(ceiling_)));
        register_whereami();
    }

    double find_nether_ground_y(double x, double z, double start_y, std::string_view player) override {
        return search_nether_ground(p_, *cave_, floor_, x, z, start_y, player);
    }

    chunk_counts counts() const override { return counts_; }

    // Applies the thresholds of on_generated to a single point, so a change to one has to be made
    // in the other or the report stops matching the terrain. A value is returned on every path,
    // which report relies on; outside the realm's heights only the noise inside it is empty.
    std::optional<region_answer> region_at(vec3 pos) const override {
        if (pos.y > ceiling_ || pos.y < floor_) return region_answer{realm_region::overworld, std::nullopt};
        const double n = cave_->at(pos);
        const double d = nearest_lava_sea(pos.y).fraction;
        const blend_adjustment b = blend_at(pos.y);
        const double t = tcave + b.tcave, tmantle = center_region_limit + b.center;
        // Narrows the mantle's caverns with distance from the sea: d = 0.5 adds an eighth of
        // center_region_limit, d = 1 the whole. b.center is zero or negative, so subtracting it
        // narrows them further near the realm's edges.
        const double adj = center_region_limit * d * d * d - b.center;
        realm_region r;
        if (n > t)
            r = realm_region::positive;
        else if (-n > t)
            r = realm_region::negative;
        else if (std::abs(n) < tmantle)
            r = std::abs(n) + adj < center_cavern_limit ? realm_region::center : realm_region::center_shell;
        else if (n > 0)
            r = realm_region::positive_shell;
        else
            r = realm_region::negative_shell;
        return region_answer{r, n};
    }

private:
    // Zero until two blends from an edge, then growing with the square: 1 at one blend from the
    // edge, 4 at the edge itself. At 1, center cancels center_region_limit, so that no mantle is
    // left.
    blend_adjustment blend_at(double y) const {
        const double lower = floor_ + 2 * blend, upper = ceiling_ - 2 * blend;
        double b = 0;
        if (y > upper) b = std::pow((y - upper) / blend, 2);
        if (y < lower) b = std::pow((lower - y) / blend, 2);
        return {b, -center_region_limit * b};
    }

    void register_ores() {
        const int top = int(ceiling_ - blend), bottom = int(floor_ + blend);
        // Gives each ore below the same heights, one blend inside the realm's edges.
        auto ore = [&](ore_def def) {
            def.y_min = bottom;
            def.y_max = top;
            p_.terrain.register_ore(std::move(def));
        };
        ore({.ore = "nether:glowstone",
             .wherein = {"nether:rack"},
             .clust_scarcity = 11 * 11 * 11,
             .clust_num_ores = 3,
             .clust_size = 2});
        ore({.ore = "nether:lava_crust",
             .wherein = {"nether:rack_deep"},
             .clust_scarcity = 16 * 16 * 16,
             .clust_num_ores = 4,
             .clust_size = 2});
        ore({.ore = "default:lava_source",
             .wherein = {"nether:rack", "nether:rack_deep"},
             .clust_scarcity = 36 * 36 * 36,
             .clust_num_ores = 4,
             .clust_size = 2});
        ore({.type = ore_def::kind::blob,
             .ore = "nether:sand",
             .wherein = {"nether:rack"},
             .clust_scarcity = 14 * 14 * 14,
             .clust_size = 8});
    }

    void look_up_ids() {
        if (ids_ready_) return;
        air_ = p_.registry.id("air");
        rack_ = p_.registry.id("nether:rack");
        rack_deep_ = p_.registry.id("nether:rack_deep");
        lava_ = p_.registry.id("nether:lava_source");
        crust_ = p_.registry.id("nether:lava_crust");
        native_ = p_.registry.id("nether:native_mapgen");
        basalt_ = p_.registry.id("nether:basalt");
        glowstone_ = p_.registry.id("nether:glowstone");
        // The biome table has the last word over this name, so the stairs searched for are the
        // ones the biome names when the ids are looked up.
        std::string stair = "stairs:stair_nether_brick";
        for (const biome_def& b : p_.terrain.biomes())
            if (b.name == "nether_caverns") stair = b.node_dungeon_stair;
        dungeon_ = {.air = air_,
                    .rack = rack_,
                    .rack_deep = rack_deep_,
                    .brick = p_.registry.id("nether:brick"),
                    .brick_cracked = p_.registry.id("nether:brick_cracked"),
                    .slab = p_.registry.id("stairs:slab_nether_brick"),
                    .fence = p_.registry.id("nether:fence_nether_brick"),
                    .glowstone = glowstone_,
                    .glowstone_deep = p_.registry.id("nether:glowstone_deep"),
                    .lava = p_.registry.id("default:lava_source"),
                    .stair = p_.registry.id(stair)};
        ids_ready_ = true;
    }

    // Rebuilds the chunk from the cave noise layer by layer, then adds columns, a tunnel, rooms,
    // ores and light in that order. A chunk may stick out of the realm: y0 and y1 limit the layers
    // remade, while the noise covers the whole chunk, so that its indices count from c.minp.
    void on_generated(chunk_context& c) {
        if (c.minp.y > ceiling_ || c.maxp.y < floor_) return;
        look_up_ids();
        voxel_buffer& vb = c.buffer;
        std::vector<node>& data = vb.data();
        // The x size serves for all three axes, so the chunk must be a cube. The noise is read
        // with x running fastest, then y, then z.
        const int w = c.maxp.x - c.minp.x + 1;
        cave_->map_3d({double(c.minp.x), double(c.minp.y), double(c.minp.z)}, w, w, w, nvals_);
        const int y0 = std::max(c.minp.y, int(std::ceil(floor_))), y1 = std::min(c.maxp.y, int(std::floor(ceiling_)));
        // The rooms and their stairs as the engine made them, before the pass fills them.
        const std::vector<realm_room> rooms = build_dungeon_room_list(vb, data, c.rooms, dungeon_);
        const std::vector<node_pos> stairs =
            rooms.empty() ? std::vector<node_pos>{} : vb.find_nodes_in_area(vb.emin(), vb.emax(), {dungeon_.stair});
        bool contains_nether = false, contains_mantle = false, contains_ocean = false;
        for (int y = y0; y <= y1; ++y) {
            const sea_level sea = nearest_lava_sea(y);
            const bool above_sea = y > sea.level, below_sea = y < sea.level;
            const blend_adjustment b = blend_at(y);
            const double t = tcave + b.tcave, tmantle = center_region_limit + b.center;
            const double adj = center_region_limit * sea.fraction * sea.fraction * sea.fraction - b.center;
            for (int z = c.minp.z; z <= c.maxp.z; ++z) {
                int vi = vb.index({c.minp.x, y, z});
                int ni = ((z - c.minp.z) * w + (y - c.minp.y)) * w;
                for (int x = c.minp.x; x <= c.maxp.x; ++x, ++vi, ++ni) {
                    const double n = nvals_[ni];
                    content_id& id = data[vi].id;
                    if (n > t) {
                        // Whatever the engine put into an open cavern is replaced, dungeon brick
                        // included.
                        id = air_;
                        contains_nether = true;
                        continue;
                    }
                    if (-n > t) {
                        id = rack_;
                        continue;
                    }
                    const double a = std::abs(n), a2 = a + adj;
                    if (a2 >= center_cavern_limit) {
                        // Only air and the engine's stone give way here, so dungeon brick survives
                        // in the shells while the air of the rooms turns to netherrack. That is
                        // why excavate_dungeons has to open them again.
                        if (id == air_ || id == native_) id = a < tmantle ? rack_deep_ : rack_;
                    } else if (above_sea) {
                        id = air_;
                        contains_mantle = true;
                    } else if (a2 < surface_crust_limit || (below_sea && a2 < crust_limit)) {
                        // At the sea's own level only surface_crust_limit counts; beneath it lava
                        // also fills up to crust_limit. The rest of the cavern becomes crust.
                        id = lava_;
                        contains_ocean = true;
                    } else {
                        id = crust_;
                        contains_ocean = true;
                    }
                }
            }
        }
        if (contains_mantle || contains_ocean) add_basalt_columns(vb, data, c.minp, c.maxp, y0, y1);
        if (contains_nether && contains_mantle) {
            ++counts_.candidates;
            if (excavate_tunnel(vb, data, c.minp, c.maxp)) ++counts_.tunnels;
        }
        ++counts_.total;
        excavate_dungeons(vb, data, rooms, stairs, dungeon_);
        decorate_dungeons(vb, data, rooms, dungeon_);
        // Ores are placed in netherrack and so need the finished rock. Light follows the node
        // changes, or it would miss the glowstone and lava they bring.
        vb.generate_ores();
        vb.generate_decorations();
        vb.set_light(c.minp, c.maxp, 0);
        vb.calc_lighting();
        vb.update_liquids();
    }

    void add_basalt_columns(voxel_buffer& vb, std::vector<node>& data, node_pos minp, node_pos maxp, int y0, int y1) {
        const int w = maxp.x - minp.x + 1;
        basalt_noise_->map_2d(minp.x, minp.z, w, w, basalt_vals_);
        // One sea level, that of the middle layer, serves the whole chunk. The noise below is read
        // at this level too, so a column has a single top whatever y the loop is at.
        const double sea = nearest_lava_sea(std::floor((y0 + y1) / 2.0)).level;
        const double leeway = center_cavern_limit * 0.18;
        const double low = basalt_column_lower_limit, up = basalt_column_upper_limit;
        const int ystride = vb.ystride();
        for (int z = minp.z; z <= maxp.z; ++z)
            for (int x = minp.x; x <= maxp.x; ++x) {
                const double b = basalt_vals_[(z - minp.z) * w + (x - minp.x)];
                if (!(b > 0)) continue;
                const double a = std::abs(cave_->at({double(x), sea, double(z)}));
                // Mixes position and noise into a number whose remainder m is 0, 1 or 2, which
                // shifts the top by -1, 0 or 1 node. The same chunk thus gets the same columns.
                long long h = 17;
                h = 37 * h + y0;
                h = 37 * h + z;
                h = 37 * h + x;
                h = 37 * h + (long long)std::floor(b * 32);
                const long long m = floor_mod(h, 3);
                double height = b * 18 + double(m - 1);
                // Each clip runs from -1 to 1 across the leeway around its limit. Well between the
                // limits they are 1 and -1: 1 * 1 * 12 - 12 = 0, and the height stays. On one
                // limit the product is 0 and 12 nodes go; well beyond either it is -1 and 24 go.
                // The columns therefore stand in a band between the limits.
                const double lower_clip = (std::clamp(a, low - leeway, low + leeway) - low) / leeway;
                const double upper_clip = (std::clamp(a, up - leeway, up + leeway) - up) / leeway;
                height += std::floor(lower_clip * (-upper_clip) * 12 - 12);
                int vi = vb.index({x, y0, z});
                for (int y = y0; y <= y1 && y < sea + height; ++y, vi += ystride) {
                    content_id& id = data[vi].id;
                    // Netherrack and brick stay as they are, and so does air at or below the sea's
                    // level.
                    if (id == crust_ || id == lava_ || (id == air_ && y > sea)) id = basalt_;
                }
            }
    }

    // One crooked tunnel a chunk, where the chunk holds both caverns and open mantle: from its
    // point of the highest noise to its point of the lowest.
    bool excavate_tunnel(voxel_buffer& vb, std::vector<node>& data, node_pos minp, node_pos maxp) {
        constexpr int step = 10, half = step / 2;
        const int w = maxp.x - minp.x + 1;
        // If no layer lies above the sea, nothing is sampled and these values fail the test below,
        // so the two points are not used unset.
        double lowest = 1000, highest = -1000;
        node_pos low_at{}, high_at{};
        for (int dy = 0; dy < maxp.y - minp.y; dy += step) {
            const int y = minp.y + dy;
            if (!(y > nearest_lava_sea(y).level)) continue;
            for (int dz = 0; dz < maxp.z - minp.z; dz += step)
                for (int dx = 0; dx < maxp.x - minp.x; dx += step) {
                    // Needs nvals_ as on_generated filled it for this chunk. A chunk of 80 nodes
                    // gives 8 samples an axis, and the points kept lie 5, 15 and so on to 75 nodes
                    // in, away from the faces.
                    const double v = std::abs(nvals_[(dz * w + dy) * w + dx]);
                    const node_pos at = minp + node_pos{dx + half, dy + half, dz + half};
                    if (v < lowest) lowest = v, low_at = at;
                    if (v > highest) highest = v, high_at = at;
                }
        }
        if (!(lowest < center_cavern_limit && highest > tcave + 0.03)) return false;
        // The first test took the raw noise. The adjustment for the height, as in on_generated,
        // tells whether the mantle is open at low_at.
        const double d = nearest_lava_sea(low_at.y).fraction;
        const double adj = center_region_limit * d * d * d - blend_at(low_at.y).center;
        if (!(lowest + adj < center_cavern_limit)) return false;
        excavate_pathway(vb, data, high_at, low_at, minp, maxp);
        return true;
    }

    static vec3 random_unit_vector(seeded_random& rng) {
        const double x = rng.uniform() - 0.5, y = rng.uniform() - 0.5, z = rng.uniform() - 0.5;
        return vec3{x, y, z}.normalized();
    }

    // Bends the straight line: a path of 34 nodes gets three bends, at 1/4, 1/2 and 3/4 of the
    // way, pushed 1 to 7 nodes sideways. Under 10 nodes there are none, but from and to are still
    // returned, so excavate_pathway can count on at least two points.
    static std::vector<vec3> waypoints(seeded_random& rng, vec3 from, vec3 to, node_pos minp, node_pos maxp) {
        constexpr double segment = 10, margin = 5;
        constexpr int deviation = 7;
        const vec3 path = to - from, n = path.normalized();
        const int count = int(std::floor(path.length() / segment));
        std::vector<vec3> points{from};
        for (int i = 1; i <= count; ++i) {
            vec3 p = from + path * (double(i) / (count + 1));
            vec3 square;
            // A draw parallel to the path gives a zero cross product, which has no direction, so
            // it is drawn again.
            do { square = n.cross(random_unit_vector(rng)).normalized(); } while (!(square.length() > 0));
            p += square * double(rng.range(1, deviation));
            p.x = std::clamp(p.x, minp.x + margin, maxp.x - margin);
            p.y = std::clamp(p.y, minp.y + margin, maxp.y - margin);
            p.z = std::clamp(p.z, minp.z + margin, maxp.z - margin);
            points.push_back(p);
        }
        points.push_back(to);
        return points;
    }

    // A node on the tunnel's line; id is what stood there before the digging, and the last two
    // fields are filled only for entries that are dug at.
    struct path_entry {
        node_pos pos;
        content_id id;
        double radius = 0, dist_from_ends = 0;
    };

    void excavate_pathway(voxel_buffer& vb, std::vector<node>& data, node_pos nether_pos, node_pos center_pos,
                          node_pos minp, node_pos maxp) {
        // Seeded by the starting point, so the same ends give the same tunnel. The sum is made in
        // 64 bits to keep it from overflowing, and a negative one wraps in the cast, which is well
        // defined.
        seeded_random rng(std::uint64_t(std::int64_t(nether_pos.x) + 10 * std::int64_t(nether_pos.y) +
                                        100 * std::int64_t(nether_pos.z)));
        auto v = [](node_pos q) { return vec3{double(q.x), double(q.y), double(q.z)}; };
        const int dist = int(std::floor(distance(v(nether_pos), v(center_pos))));
        const std::vector<vec3> wp = waypoints(rng, v(nether_pos), v(center_pos), minp, maxp);
        const int k = int(wp.size());
        std::vector<path_entry> entries;
        std::optional<size_t> boundary, first_filled, last_filled;
        for (int i = 0; i <= dist; ++i) {
            // Spreads dist + 1 steps over the k - 1 segments. With dist = 34 and k = 5, step 17
            // gives p = 2, the third waypoint. Step 34 gives p = 4, where the cap on seg makes it
            // the end of segment 3 rather than a segment that does not exist.
            const double p = dist > 0 ? double(k - 1) * i / dist : double(k - 1);
            const int seg = std::min(int(std::floor(p)), k - 2);
            const double t = p - seg;
            const node_pos at = round_node(wp[seg] + (wp[seg + 1] - wp[seg]) * t);
            if (!entries.empty() && entries.back().pos == at) continue;
            const content_id id = vb.contains(at) ? data[vb.index(at)].id : content_ignore;
            entries.push_back({at, id});
            const size_t e = entries.size() - 1;
            // Three marks on the path: first_filled is the first node that is not air, boundary
            // the first deep netherrack, and last_filled the first air after that, where the path
            // breaks into the open again. Waiting for boundary keeps air on the nether side from
            // being taken for the far end.
            if (!boundary && id == rack_deep_) boundary = e;
            if (boundary && !last_filled && id == air_ && e > *boundary) last_filled = e;
            if (!first_filled && id != air_) first_filled = e;
        }
        const size_t count = entries.size();
        const node_pos start = entries[first_filled.value_or(0)].pos,
                       stop = entries[last_filled.value_or(count - 1)].pos;
        // The smallest distance from either end to a face of the chunk. With start 12 nodes from
        // its nearest face and stop 6, limit is 6 and the radius is held to 7.
        int limit = std::numeric_limits<int>::max();
        for (node_pos q : {start - minp, stop - minp, maxp - start, maxp - stop})
            limit = std::min({limit, q.x, q.y, q.z});
        // A tunnel may bulge a node past the chunk's wall, which does not show as a flat face.
        const double radius_limit = limit + 1;
        // first and last count from one, hence the i - 1 below. With first_filled at index 10,
        // first is 11 - 2 = 9, two entries earlier, so that the digging starts inside the open
        // cavern; last reaches three entries further. Both are held to the list.
        const long first = std::max<long>(1, long(first_filled.value_or(0)) + 1 - 2);
        const long last = std::min<long>(long(count), long(last_filled.value_or(count - 1)) + 1 + 3);
        for (long i = first; i <= last; i += 3) {
            path_entry& e = entries[size_t(i - 1)];
            const double span = (last - first) / 2.0;
            e.dist_from_ends = span > 0 ? 1 - std::abs((first + last) / 2.0 - i) / span : 1;
            // Wide mouths and a narrow middle: the radius is drawn from 5.0 to 8.0 at the ends and
            // from 2.5 to 3.5 at the centre. The cube narrows it quickly: halfway in, size_adj is
            // 0.875 and the range already 2.8 to 4.0.
            const double size_adj = 1 - std::pow(1 - e.dist_from_ends, 3);
            const int r_min = int(std::floor(50 - 25 * size_adj)), r_max = int(std::floor(80 - 45 * size_adj));
            e.radius = std::min(radius_limit, rng.range(r_min, r_max) / 10.0);
            const int r = int(std::floor(e.radius + 0.5));
            for (int dz = -r; dz <= r; ++dz)
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        if (!(dx * dx < e.radius * e.radius - (dz * dz + dy * dy))) continue;
                        const node_pos q = e.pos + node_pos{dx, dy, dz};
                        if (vb.contains(q)) data[vb.index(q)].id = air_;
                    }
        }
        // The mouths are marked with glowstone, at most two a visited entry.
        for (long i = first; i <= last; i += 3) {
            // This is a loop of its own because a sphere dug later would take away glowstone set
            // earlier.
            const path_entry& e = entries[size_t(i - 1)];
            if (!(e.dist_from_ends < 0.3)) continue;
            int placed = 0;
            for (int attempt = 0; attempt < 20 && placed < 2; ++attempt) {
                // Half a node beyond the sphere's surface, to hit the wall left standing. In a
                // mouth many directions lead into open air, so the attempts are limited.
                const node_pos q = round_node(vec3{double(e.pos.x), double(e.pos.y), double(e.pos.z)} +
                                              random_unit_vector(rng) * (e.radius + 0.5));
                if (!vb.contains(q)) continue;
                content_id& id = data[vb.index(q)].id;
                if (id != air_) {
                    id = glowstone_;
                    ++placed;
                }
            }
        }
    }

    std::string describe(realm_region r) const {
        switch (r) {
            case realm_region::overworld:
                return S_("The Overworld");
            case realm_region::positive:
                return S_("Positive nether");
            case realm_region::positive_shell:
                return S_("Shell between positive nether and center region");
            case realm_region::center:
                return S_("Center/Mantle, inside cavern");
            case realm_region::center_shell:
                return S_("Center/Mantle, but outside the caverns");
            case realm_region::negative:
                return S_("Negative nether");
            case realm_region::negative_shell:
                return S_("Shell between negative nether and center region");
        }
        return {};
    }

    void register_whereami() {
        p_.chat.register_chatcommand("nether_whereami",
                                     {.description = S_("Describes which region of the nether the player is in"),
                                      .privs = {"debug"},
                                      .func = [this](std::string_view name, std::string_view) -> command_result {
                                          const player_ref player = p_.player(name);
                                          if (!player.valid()) return {false, S_("Unknown player position")};
                                          return {true, report(player.pos_or({}))};
                                      }});
    }

    std::string report(vec3 at) const {
        // Rounded to the node, so that the thresholds are applied at the whole coordinates
        // on_generated uses.
        const node_pos rounded = round_node(at);
        const vec3 pos{double(rounded.x), double(rounded.y), double(rounded.z)};
        const region_answer r = *region_at(pos);
        std::string noise_part, sea_part, boundary_part;
        if (r.region != realm_region::overworld) {
            const double k = pos.y - nearest_lava_sea(pos.y).level;
            sea_part = k > 0 ? S_(", @1m above lava-sea level", {shortest(k)})
                             : S_(", @1m below lava-sea level", {shortest(-k)});
            if (blend_at(pos.y).tcave > 0) boundary_part = S_(", approaching y boundary of Nether");
            // Floored to thousandths: 0.61872 becomes 0.618, and -0.0005 becomes -0.001. The noise
            // is present here because the region is not the overworld.
            noise_part = S_("[Perlin @1] ", {shortest(std::floor(*r.noise * 1000) / 1000)});
        }
        return S_("@1@2@3@4", {noise_part, describe(r.region), sea_part, boundary_part});
    }

    platform& p_;
    const double ceiling_, floor_;
    translator S_;
    std::unique_ptr<noise> cave_, basalt_noise_;
    // Scratch space reused from chunk to chunk. nvals_ carries the noise from on_generated to
    // excavate_tunnel, so two chunks must not be worked on at once.
    std::vector<double> nvals_, basalt_vals_;
    bool ids_ready_ = false;
    content_id air_{}, rack_{}, rack_deep_{}, lava_{}, crust_{}, native_{}, basalt_{}, glowstone_{};
    dungeon_ids dungeon_{};
    chunk_counts counts_;
};

}  // namespace

// The constructor has already registered the callbacks, so the caller has to keep the returned
// object for as long as chunks are generated or the command can be used.
std::unique_ptr<realm_generator> make_biome_realm(platform& p, nether& pkg) {
    return std::make_unique<biome_realm>(p, pkg);
}

}  // namespace wh::mods
