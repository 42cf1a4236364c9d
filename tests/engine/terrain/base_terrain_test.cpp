// The base game's land, as a player would find it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "base_terrain.h"

namespace wh::engine::test {

namespace {

// The tests below share this seed. Their sampled places and the pinned digest belong to it, so
// another seed needs a new digest and may miss a biome, cave lake or ore that a test expects.
constexpr std::uint64_t pinned_seed = 20261228;

// The same fourteen names are the keys of the ground table in EachSurfaceBiomeLaysItsOwnGround; a
// biome added here needs its ground node there to be covered by both tests.
const char* const surface_biomes[] = {"grassland",        "snowy_grassland",        "icesheet", "tundra",
                                      "tundra_highland",  "tundra_beach",           "taiga",    "coniferous_forest",
                                      "deciduous_forest", "deciduous_forest_shore", "desert",   "savanna",
                                      "rainforest",       "rainforest_swamp"};

// Folds nodes in storage order into one number by xor and multiply, so two nodes changing places
// alters it as well. Ids go in as plain numbers, which means that renumbering the registry moves
// the digest even if the land looks the same. param1, which holds light, is left out. The unsigned
// product wraps at 64 bits, which C++ defines.
std::uint64_t digest(const chunk_buffer& b) {
    std::uint64_t h = 1469598103934665603ull;
    for (const node& n : b.area().nodes) {
        h = (h ^ n.id) * 1099511628211ull;
        h = (h ^ n.param2) * 1099511628211ull;
    }
    // A room at min.x 2 and max.z 5 folds in 2 * 31 + 5 = 67. A negative sum wraps in the cast,
    // with the same result on each run.
    for (const auto& r : b.rooms()) h = (h ^ std::uint64_t(r.min.x * 31 + r.max.z)) * 1099511628211ull;
    return h;
}

}  // namespace

// Samples the surface in a disc round the start, gathers the biome names met and the extremes of
// heat and humidity, and compares them after the walk.
TEST(BaseTerrain, EverySurfaceBiomeLiesWithin3000NodesOfTheStart) {
    base_terrain t(pinned_seed);
    auto start = t.gen->spawn_point();
    ASSERT_TRUE(start);
    std::set<std::string> found;
    // The extremes begin far outside the expected range, so the first sample replaces all four.
    double hottest = -1e9, coldest = 1e9, wettest = -1e9, driest = 1e9;
    // 3000 / 24 = 125 steps to each side give 251 samples a row, or 63001 in the square before the
    // corners are cut. A patch narrower than 24 nodes can fall between samples.
    constexpr int radius = 3000, step = 24;
    for (int z = start->z - radius; z <= start->z + radius; z += step)
        for (int x = start->x - radius; x <= start->x + radius; x += step) {
            // The squares are compared without a root; the largest sum, 9000000 + 9000000, fits an
            // int.
            if ((x - start->x) * (x - start->x) + (z - start->z) * (z - start->z) > radius * radius) continue;
            int y = t.gen->land().surface(x, z);
            if (auto b = t.gen->biome_at({x, y, z})) {
                found.insert(b->biome);
                hottest = std::max(hottest, b->heat);
                coldest = std::min(coldest, b->heat);
                wettest = std::max(wettest, b->humidity);
                driest = std::min(driest, b->humidity);
            }
        }
    for (const char* b : surface_biomes) EXPECT_TRUE(found.contains(b)) << b;
    // Finding the names isn't enough: the climate must also reach both ends, with heat and
    // humidity each going below 5 and above 89 inside the disc.
    EXPECT_GT(hottest, 89);
    EXPECT_GT(wettest, 89);
    EXPECT_LT(coldest, 5);
    EXPECT_LT(driest, 5);
}

// The ground that the packages' creatures, crops and buildings look for in each biome.
TEST(BaseTerrain, EachSurfaceBiomeLaysItsOwnGround) {
    const std::map<std::string, std::string> ground = {
        {"grassland", "default:dirt_with_grass"},
        {"snowy_grassland", "default:dirt_with_snow"},
        {"icesheet", "default:snowblock"},
        {"tundra", "default:permafrost_with_moss"},
        {"tundra_highland", "default:permafrost_with_stones"},
        {"tundra_beach", "default:gravel"},
        {"taiga", "default:dirt_with_snow"},
        {"coniferous_forest", "default:dirt_with_coniferous_litter"},
        {"deciduous_forest", "default:dirt_with_grass"},
        {"deciduous_forest_shore", "default:dirt"},
        {"desert", "default:desert_sand"},
        {"savanna", "default:dry_dirt_with_dry_grass"},
        {"rainforest", "default:dirt_with_rainforest_litter"},
        {"rainforest_swamp", "default:dirt"},
    };
    // Scans a coarse grid for columns of each listed biome, generates the chunk around each chosen
    // surface node and compares that node with the table. Choosing columns from the landscape
    // first keeps the number of generated chunks small.
    base_terrain t(pinned_seed);
    std::map<std::string, int> seen, right;
    // Chunks are kept by origin, so two samples in the same one share a single generation.
    std::map<node_pos, std::unique_ptr<chunk_buffer>> chunks;
    // A step of 97 isn't a multiple of the 80-node chunk side, so successive samples land at
    // different offsets within their chunks: each moves on by 17.
    for (int z = -3000; z <= 3000; z += 97)
        for (int x = -3000; x <= 3000; x += 97) {
            std::vector<int> surface, river;
            t.gen->land().surface_map(x, z, 1, 1, surface, &river);
            const int y = surface[0];
            // A column is used if it has a listed biome, no river and fewer than three samples for
            // that biome so far. Fourteen biomes at three each put a ceiling of 42 on the chunks
            // generated.
            auto b = t.gen->biome_at({x, y, z});
            // A river lays its own bed.
            if (!b || !ground.contains(b->biome) || seen[b->biome] >= 3 || river[0] != landscape::no_river) continue;
            node_pos c = t.gen->chunk_origin({x, y, z});
            // The lookup inserts a null pointer for a new origin, which the next line fills.
            auto& chunk = chunks[c];
            if (!chunk) chunk = t.gen->generate_chunk(c);
            ++seen[b->biome];
            right[b->biome] += t.name_at(*chunk, {x, y, z}) == ground.at(b->biome);
        }
    // Each biome must turn up at least once and may have one sample that isn't its own ground:
    // with three seen, two right pass and one fails.
    for (const auto& [biome, node] : ground) {
        EXPECT_GT(seen[biome], 0) << biome;
        // A ruin's floor may stand on one.
        EXPECT_GE(right[biome] + 1, seen[biome]) << biome << " lays " << node;
    }
}

// Measures 201 by 201 columns, 40401 in all, by surface height alone; no chunk is generated.
// Heights from 6 to 30 enter the total but none of the three groups.
TEST(BaseTerrain, SeasShoresHillsAndADryStart) {
    base_terrain t(pinned_seed);
    int sea = 0, shore = 0, high = 0, all = 0;
    for (int z = -4000; z <= 4000; z += 40)
        for (int x = -4000; x <= 4000; x += 40) {
            int y = t.gen->land().surface(x, z);
            ++all;
            sea += y < 0;
            shore += y >= 0 && y <= 5;
            high += y > 30;
        }
    // Integer division drops the fraction, so "greater than 15" needs a full 16 percent: 15.9
    // percent counts as 15 and fails.
    EXPECT_GT(sea * 100 / all, 15);
    EXPECT_LT(sea * 100 / all, 60);
    EXPECT_GT(shore * 100 / all, 8);
    EXPECT_GT(high * 100 / all, 10);
    auto start = t.gen->spawn_point();
    ASSERT_TRUE(start);
    // The start must stand on land above the water, and asking for the spawn level of its column
    // must give the same height that spawn_point chose.
    EXPECT_GT(t.gen->land().surface(start->x, start->z), t.gen->water_level());
    EXPECT_EQ(t.gen->spawn_level(start->x, start->z), start->y);
}

// Makes six chunks one at a time as the reference, then compares them with threaded runs, runs
// that reuse a workspace, and other generators.
TEST(BaseTerrain, PinnedForOneSeedWhateverTheNumberOfThreads) {
    base_terrain t(pinned_seed);
    std::vector<node_pos> chunks;
    // Both x and z move by 80, a whole chunk, at each i, and y cycles through 0, -80 and -160. For
    // i = 4 the position is (120, -80, -160), so no two entries share a chunk.
    for (int i = 0; i < 6; ++i)
        chunks.push_back(t.gen->chunk_origin({i * 80 - 200, i % 3 == 0 ? 0 : -80 * (i % 3), 160 - i * 80}));
    std::vector<std::uint64_t> alone;
    for (node_pos c : chunks) alone.push_back(digest(*t.gen->generate_chunk(c)));
    // The first chunk as this seed made it when the terrain was pinned: a change to the
    // generator that moves a single node shows here, and the value is then pinned again.
    EXPECT_EQ(alone[0], 6526154196286770000ull);

    // Sized before any thread starts: each worker writes its own element, and the vector must not
    // reallocate under them.
    std::vector<std::uint64_t> together(chunks.size());
    std::vector<std::thread> workers;
    // i is captured by value because the loop goes on changing it while the threads run; the rest
    // is captured by reference and outlives the joins.
    for (size_t i = 0; i < chunks.size(); ++i)
        workers.emplace_back([&, i] { together[i] = digest(*t.gen->generate_chunk(chunks[i])); });
    for (auto& w : workers) w.join();
    EXPECT_EQ(alone, together);

    // Made one after another in one workspace, each in the buffer the one before left, as the
    // map's workers make them: nothing of a chunk is left in the next, its overhang neither.
    terrain_gen::workspace keep;
    // The digest covers nodes and rooms but not which cells are marked as overhang, so those marks
    // are compared by count.
    auto overhang = [](const chunk_buffer& b) {
        size_t n = 0;
        b.for_each_overhang([&](size_t) { ++n; });
        return n;
    };
    for (size_t i = 0; i < chunks.size(); ++i) {
        // Made without the workspace, to give the overhang count that the reused buffer must
        // match.
        auto fresh = t.gen->generate_chunk(chunks[i]);
        auto reused = t.gen->generate_chunk(chunks[i], keep);
        EXPECT_EQ(digest(*reused), alone[i]) << i;
        EXPECT_EQ(overhang(*reused), overhang(*fresh)) << i;
        // Handing the buffer over comes last, as reused is null afterwards. The next round then
        // starts from a buffer full of this chunk's nodes, which is what the test is after.
        keep.buffer = std::move(reused);
    }

    // Another generator of the same seed, made afresh, agrees; another seed does not.
    base_terrain again(pinned_seed), other(pinned_seed + 1);
    // A whole new registry and generator must reach the same digest, so neither ids nor land may
    // depend on anything outside the seed and the registrations.
    EXPECT_EQ(digest(*again.gen->generate_chunk(chunks[0])), alone[0]);
    EXPECT_NE(digest(*other.gen->generate_chunk(chunks[0])), alone[0]);
    // "v6" is read back as it was set, and makes the same ordinary terrain.
    base_terrain v6(pinned_seed, "v6");
    EXPECT_EQ(v6.gen->mg_name(), "v6");
    EXPECT_EQ(digest(*v6.gen->generate_chunk(chunks[0])), alone[0]);
}

}  // namespace wh::engine::test

namespace wh::engine::test {

namespace {

// Node counts by name. A name that was not met counts as 0, and asking for it doesn't add an
// entry, so of() works on a const census.
struct census {
    std::map<std::string, int> count;
    int of(const std::string& n) const {
        auto it = count.find(n);
        return it == count.end() ? 0 : it->second;
    }
};

// Counts by id first and looks up names at the end, so a chunk of 512000 nodes needs one name
// lookup for each different id. The bounds are the chunk's own, both ends included; the shell
// round it is not counted.
census count_chunk(const base_terrain& t, const chunk_buffer& b) {
    census c;
    std::map<content_id, int> ids;
    const voxel_area& a = b.area();
    for (int z = b.chunk_min().z; z <= b.chunk_max().z; ++z)
        for (int y = b.chunk_min().y; y <= b.chunk_max().y; ++y)
            for (int x = b.chunk_min().x; x <= b.chunk_max().x; ++x) ++ids[a.nodes[size_t(a.index({x, y, z}))].id];
    for (auto [id, n] : ids) c.count[t.items.name(id)] += n;
    return c;
}

}  // namespace

// Takes three chunks at each of six depths. Air is checked chunk by chunk, but liquids and stone
// floors are summed over all eighteen, since a single chunk may well be dry.
TEST(BaseTerrain, CavesWalledWithStoneSomeFlooded) {
    base_terrain t(pinned_seed);
    int water = 0, lava = 0, walls = 0, stone_walls = 0;
    for (int depth : {-60, -150, -250, -400, -520, -700}) {
        for (int i = 0; i < 3; ++i) {
            auto b = t.gen->generate_chunk(t.gen->chunk_origin({i * 240, depth, -i * 160}));
            census c = count_chunk(t, *b);
            int air = c.of("air");
            // Of 512000 nodes, more than 2560 and fewer than 170666 must be air: caves in each
            // chunk, but not a hollow one.
            EXPECT_GT(air, 80 * 80 * 80 / 200) << "at " << depth;
            EXPECT_LT(air, 80 * 80 * 80 / 3) << "at " << depth;
            water += c.of("default:water_source");
            lava += c.of("default:lava_source");
            const voxel_area& a = b->area();
            // Every second column in x and z is enough for a ratio. y stops one short of the top
            // because the node above is read too.
            for (int z = b->chunk_min().z; z <= b->chunk_max().z; z += 2)
                for (int y = b->chunk_min().y; y < b->chunk_max().y; ++y)
                    for (int x = b->chunk_min().x; x <= b->chunk_max().x; x += 2) {
                        const node& n = a.nodes[size_t(a.index({x, y, z}))];
                        const node& above = a.nodes[size_t(a.index({x, y + 1, z}))];
                        // What is counted is a cave floor: a node that is neither air nor liquid,
                        // with air directly on top.
                        if (above.id != content_air || n.id == content_air ||
                            t.items.def(n.id).liquidtype != liquid_kind::none)
                            continue;
                        ++walls;
                        stone_walls += t.items.name(n.id) == "default:stone";
                    }
        }
    }
    // Multiplying both sides avoids a division and its rounding: of 1000 floor nodes, more than
    // 700 must be stone. With none found, 0 > 0 fails the test.
    EXPECT_GT(stone_walls * 100, walls * 70);
    EXPECT_GT(water, 0);
    EXPECT_GT(lava, 0);
}

// Where a player can stand and walk in a chunk: open feet and head over something solid,
// with a step up onto a stair and down off one.
static bool walkable_between(const base_terrain& t, const chunk_buffer& b, node_pos from, node_pos to) {
    // Searches depth first from one standing place to the other, through the four horizontal
    // neighbours and the levels that stairs open up. The starting place is taken as given and
    // isn't checked for standing room.
    const content_id stair = t.items.id("stairs:stair_cobble"), stair_desert = t.items.id("stairs:stair_desert_stone");
    // Outside the chunk the answer is content_ignore, which is neither open nor a floor, so a
    // route can't leave the chunk and the search ends.
    auto id = [&](node_pos p) { return b.in_chunk(p) ? b.get(p).id : content_ignore; };
    auto is_stair = [&](node_pos p) { return id(p) == stair || id(p) == stair_desert; };
    auto open = [&](node_pos p) { return id(p) == content_air; };
    auto stands = [&](node_pos p) {
        content_id under = id(p + node_pos{0, -1, 0});
        return open(p) && open(p + node_pos{0, 1, 0}) && under != content_air && under != content_ignore;
    };
    // Places are marked when they are queued, not when they are visited, so each enters the list
    // once even if several neighbours reach it.
    std::set<node_pos> seen{from};
    std::vector<node_pos> todo{from};
    while (!todo.empty()) {
        node_pos p = todo.back();
        todo.pop_back();
        if (p == to) return true;
        for (node_pos d : {node_pos{1, 0, 0}, node_pos{-1, 0, 0}, node_pos{0, 0, 1}, node_pos{0, 0, -1}}) {
            node_pos q = p + d;
            // From (5, 10, 5) with a stair at (6, 10, 5), the place on top, (6, 11, 5), is tried
            // as well. Going on from there, the stair underfoot adds (7, 10, 5), one step down.
            // Without a stair the level can't change.
            std::vector<node_pos> next{q};
            if (is_stair(q)) next.push_back(q + node_pos{0, 1, 0});
            if (is_stair(p + node_pos{0, -1, 0})) next.push_back(q + node_pos{0, -1, 0});
            for (node_pos n : next)
                if (stands(n) && seen.insert(n).second) todo.push_back(n);
        }
    }
    return false;
}

// Twenty-four chunks in a row along x, at three depths in turn, are checked for how common rooms
// are, for their shape, and for a walkable way between them.
TEST(BaseTerrain, DungeonsEveryFewChunksReportTheirRoomsAndClimbBetweenThemByStairs) {
    base_terrain t(pinned_seed);
    int with_rooms = 0, chunks = 0, wide = 0, tall = 0, rooms = 0, flights = 0, stairs = 0;
    for (int i = 0; i < 24; ++i) {
        auto b = t.gen->generate_chunk(t.gen->chunk_origin({i * 80, -100 - 80 * (i % 3), 400}));
        ++chunks;
        if (!b->rooms().empty()) ++with_rooms;
        for (const dungeon_room& r : b->rooms()) {
            ++rooms;
            // Both corners belong to the room, hence the added one: from 3 to 7 is 5 nodes.
            node_pos size = r.max - r.min + node_pos{1, 1, 1};
            EXPECT_LE(size.x, 18);
            EXPECT_LE(size.z, 18);
            wide += size.x > 10 || size.z > 10;
            tall += size.y >= 8;
            // The centre stands on the floor inside; the floor is dungeon cobble, the inside open.
            EXPECT_EQ(r.centre.y, r.min.y);
            EXPECT_TRUE(r.centre.x >= r.min.x && r.centre.x <= r.max.x && r.centre.z >= r.min.z &&
                        r.centre.z <= r.max.z);
            // min is the lowest open corner, so the floor lies one node beneath it.
            std::string floor = t.name_at(*b, {r.min.x, r.min.y - 1, r.min.z});
            EXPECT_TRUE(floor == "default:cobble" || floor == "default:mossycobble" || floor == "default:desert_stone")
                << floor;
            EXPECT_EQ(t.name_at(*b, r.min), "air");
            EXPECT_EQ(t.name_at(*b, r.max), "air");
        }
        // Every room can be walked to from the first, up and down the corridors' stairs.
        const auto& rs = b->rooms();
        // Starts at the second room, so a chunk with no rooms or just one has no route to check.
        for (size_t k = 1; k < rs.size(); ++k) {
            EXPECT_TRUE(walkable_between(t, *b, rs[0].centre, rs[k].centre)) << "room " << k << " of chunk " << i;
            // Counts neighbours in the room list that lie at different heights; the test ends by
            // asking for at least as many stair nodes as such changes.
            flights += rs[k].centre.y != rs[k - 1].centre.y;
        }
        for (const node& n : b->area().nodes) stairs += t.items.name(n.id).starts_with("stairs:stair_");
    }
    // With 24 chunks, between 4 and 16 of them must hold rooms.
    EXPECT_GE(with_rooms, chunks / 6);
    EXPECT_LE(with_rooms, chunks * 2 / 3);
    EXPECT_GT(wide, rooms / 3);
    EXPECT_GT(tall, 0);
    EXPECT_GT(flights, 0);
    EXPECT_GE(stairs, flights);
}

TEST(BaseTerrain, OresFromCoalNearTheSurfaceToDiamondsDeepDown) {
    base_terrain t(pinned_seed);
    // The buffer is a temporary that lives until the end of this statement; the census keeps
    // counts and names, no reference into it.
    census shallow = count_chunk(t, *t.gen->generate_chunk(t.gen->chunk_origin({0, -100, 0})));
    census deep = count_chunk(t, *t.gen->generate_chunk(t.gen->chunk_origin({0, -1100, 0})));
    for (const char* ore : {"default:stone_with_coal", "default:stone_with_iron", "default:stone_with_copper",
                            "default:stone_with_tin", "default:gravel"})
        EXPECT_GT(shallow.of(ore), 0) << ore;
    for (const char* ore :
         {"default:stone_with_diamond", "default:stone_with_mese", "default:stone_with_gold", "default:mese"})
        EXPECT_GT(deep.of(ore), 0) << ore;
    // Absence matters as much as presence: diamonds must not show up in the shallow chunk.
    EXPECT_EQ(shallow.of("default:stone_with_diamond"), 0);
}

TEST(BaseTerrain, SurfaceChunksAreDecoratedAndOverhangIntoTheirShell) {
    base_terrain t(pinned_seed);
    node_pos start = *t.gen->spawn_point();
    census all;
    int overhang = 0;
    // Twelve chunks form a grid of four by three from the start, in the layer that holds y = 0; i
    // = 6 is two chunks along x and one along z.
    for (int i = 0; i < 12; ++i) {
        auto b = t.gen->generate_chunk(t.gen->chunk_origin({start.x + 80 * (i % 4), 0, start.z + 80 * (i / 4)}));
        // Binding the loop to a member of the returned census keeps the whole temporary alive
        // until the loop is done.
        for (auto& [n, k] : count_chunk(t, *b).count) all.count[n] += k;
        const voxel_area& a = b->area();
        // This walk covers the whole area with its shell, unlike count_chunk, because overhang
        // marks must lie outside the chunk itself.
        for (int z = a.min.z; z <= a.max.z; ++z)
            for (int y = a.min.y; y <= a.max.y; ++y)
                for (int x = a.min.x; x <= a.max.x; ++x)
                    if (b->is_overhang({x, y, z})) {
                        ++overhang;
                        EXPECT_FALSE(b->in_chunk({x, y, z}));
                    }
    }
    // Without at least one mark, the check inside the loop would have passed on nothing.
    EXPECT_GT(overhang, 0);
    for (const char* n : {"default:tree", "default:leaves", "default:grass_3", "default:cobble", "default:sand"})
        EXPECT_GT(all.of(n), 0) << n;
}

TEST(BaseTerrain, CallbacksCanPlaceOresAndDecorationsAgain) {
    base_terrain t(pinned_seed);
    node_pos c = t.gen->chunk_origin({0, -100, 0});
    // Counted before the callback is added, as the reference for the second run.
    census before = count_chunk(t, *t.gen->generate_chunk(c));
    // Turn every ore back to stone, then have the ores placed again: they come back where they were.
    t.gen->on_generated([&](chunk_context& ctx) {
        content_id stone = t.items.id("default:stone");
        // rfind with position 0 matches at the start of the name alone, so it works as a prefix
        // test. The replaced node keeps its id as stone and has its other fields reset.
        for (node& n : ctx.buffer.data())
            if (t.items.name(n.id).rfind("default:stone_with_", 0) == 0) n = node{.id = stone};
        ctx.buffer.generate_ores();
    });
    auto b = t.gen->generate_chunk(c);
    // Runs the callback on the finished buffer, which wipes the ores and places them anew before
    // the second count.
    t.gen->run_generated_callbacks(*b);
    census after = count_chunk(t, *b);
    // Had the ores not come back, the count would be 0. The last check keeps 0 from matching 0 for
    // iron.
    EXPECT_EQ(after.of("default:stone_with_coal"), before.of("default:stone_with_coal"));
    EXPECT_EQ(after.of("default:stone_with_iron"), before.of("default:stone_with_iron"));
    EXPECT_GT(after.of("default:stone_with_iron"), 0);
}

}  // namespace wh::engine::test
namespace wh::engine::test {

TEST(BaseTerrain, RiversRunThroughTheLandOverTheirBiomesRiverbedToTheSea) {
    base_terrain t(pinned_seed);
    // Find a stretch of river inland, from the landscape alone.
    std::vector<int> surface, river_land;
    constexpr int side = 800;
    // Fills two parallel arrays of 640000 columns, x running fastest: index 1605 is x = -400 + 5
    // and z = -400 + 2. A column without a river holds no_river in the second array.
    t.gen->land().surface_map(-400, -400, side, side, surface, &river_land);
    std::optional<node_pos> inland;
    int beds = 0, land = 0;
    for (int i = 0; i < side * side; ++i) {
        land += surface[size_t(i)] > t.gen->water_level();
        if (river_land[size_t(i)] == landscape::no_river) continue;
        ++beds;
        EXPECT_LE(surface[size_t(i)], 0);
        // Keeps the first bed whose river_land value is above 20, and leaves the rest of the loop
        // to the counting.
        if (!inland && river_land[size_t(i)] > 20) inland = node_pos{-400 + i % side, 0, -400 + i / side};
    }
    // For 300000 land columns, the beds must number more than 3000 and fewer than 30000.
    EXPECT_GT(beds * 100, land);  // rivers are common
    EXPECT_LT(beds * 10, land);   // and narrow
    ASSERT_TRUE(inland);

    auto b = t.gen->generate_chunk(t.gen->chunk_origin(*inland));
    const content_id river_water = t.items.id("default:river_water_source");
    int river_nodes = 0, on_sand = 0, checked = 0;
    for (int z = b->chunk_min().z; z <= b->chunk_max().z; ++z)
        for (int x = b->chunk_min().x; x <= b->chunk_max().x; ++x) {
            // The bed is asked of the landscape again for each column, so the chunk's nodes are
            // held against a source other than themselves.
            std::vector<int> s, r;
            t.gen->land().surface_map(x, z, 1, 1, s, &r);
            for (int y = b->chunk_min().y; y <= b->chunk_max().y; ++y) {
                bool here = b->get({x, y, z}).id == river_water;
                river_nodes += here;
                // River water lies only in a bed, from its floor up to the sea's surface.
                if (here) { EXPECT_TRUE(r[0] != landscape::no_river && y > s[0] && y <= t.gen->water_level()); }
            }
            // Columns without a river, or whose bed lies below this chunk, have no bed here to
            // examine, so they don't count towards the share of sand.
            if (r[0] == landscape::no_river || s[0] < b->chunk_min().y) continue;
            ++checked;
            // The base biomes lay sand under their rivers, two nodes deep.
            on_sand +=
                t.name_at(*b, {x, s[0], z}) == "default:sand" && t.name_at(*b, {x, s[0] - 1, z}) == "default:sand";
            // Each river column must hold river water right at the water level.
            EXPECT_EQ(b->get({x, t.gen->water_level(), z}).id, river_water);
        }
    EXPECT_GT(river_nodes, 0);
    EXPECT_GT(checked, 0);
    // Of 200 beds checked, more than 180 must have sand in both layers.
    EXPECT_GT(on_sand * 10, checked * 9);  // an ore blob may take a few
    // No start in a river.
    auto start = t.gen->spawn_point();
    ASSERT_TRUE(start);
    std::vector<int> s, r;
    t.gen->land().surface_map(start->x, start->z, 1, 1, s, &r);
    EXPECT_EQ(r[0], landscape::no_river);
}

}  // namespace wh::engine::test
