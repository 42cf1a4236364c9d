// The realm's decorations in generated chunks of a fixed seed. A small package loaded last
// gives each decoration's nodes a marked twin (the same definition under a name of its own),
// so that every placement in the chunks tells which decoration made it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mods/nether/nether.h"
#include "mods/nether/realm_generator.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

// The realm's heights, repeated here as plain numbers. With the margin of 128 nodes the tests add,
// decorations belong between -10872 and -5128.
constexpr int ceiling = -5000, floor_y = -11000;

// The order carries meaning. A name's place, counted from 1, is the number in its marker, and the
// tests write those numbers out: 3 is the deep-glowstone stalactite, 8 the sunken fumarole. The
// list is also compared with the order of registration, so moving a name breaks both.
const char* const realm_decoration_names[] = {"Glowstone stalactite",
                                              "Netherrack stalactite",
                                              "Deep-glowstone stalactite",
                                              "Deep-glowstone stalactite outgrowth",
                                              "Deep-netherrack stalactite",
                                              "Deep-netherrack towering stalagmite",
                                              "Weak trap",
                                              "Sunken nether fumarole",
                                              "Raised Nether fumarole",
                                              "Half-raised Nether fumarole",
                                              "Nether fumarole mound",
                                              "Double Nether fumarole"};

// "test:d3_nether_glowstone_deep": what the third decoration placed as deep glowstone.
std::string marker(size_t deco, const std::string& node) {
    std::string name = node;
    // The colon becomes an underscore because the marker already has one after "test". The first
    // underscore therefore ends the decoration's number, and census() cuts the name there.
    std::replace(name.begin(), name.end(), ':', '_');
    return "test:d" + std::to_string(deco) + "_" + name;
}

// Does its work in the constructor, on decorations that are already registered, which is why its
// package has to come after the realm's. It changes the definitions in place and keeps nothing
// itself.
struct marked_decorations final : package {
    explicit marked_decorations(platform& p) {
        for (decoration_def& d : p.terrain.decorations()) {
            const auto* known = std::find(std::begin(realm_decoration_names), std::end(realm_decoration_names), d.name);
            if (known == std::end(realm_decoration_names) || !d.schematic) continue;
            const size_t k = size_t(known - std::begin(realm_decoration_names)) + 1;
            std::set<std::string> names;
            // Cells of probability 0 are never placed, so their names need no twin.
            for (const schematic::cell& c : d.schematic->data)
                if (c.prob > 0) names.insert(c.name);
            std::map<std::string, std::string> marked;
            for (const std::string& n : names) {
                const auto it = d.replacements.find(n);
                // A layout may name one node and place another through its replacements. The twin
                // copies the node that is really placed, while the new replacement stays keyed by
                // the layout's name: if a is replaced by b, the entry becomes a to the twin of b.
                const std::string placed = it == d.replacements.end() ? n : it->second;
                // Air gets no twin. open() compares with the name "air", so marked air would read
                // as something solid.
                if (placed == "air") continue;
                const std::string twin = marker(k, placed);
                // Two names in one layout can end up as the same placed node and so share a twin;
                // the check keeps it from being registered twice.
                if (!p.registry.find(twin)) p.registry.register_node(twin, *p.registry.find(placed));
                marked[n] = twin;
            }
            d.replacements = marked;
        }
        // The outgrowth hangs from what the deep-glowstone stalactite placed.
        for (decoration_def& d : p.terrain.decorations())
            if (d.name == "Deep-glowstone stalactite outgrowth") d.place_on = {marker(3, "nether:glowstone_deep")};
    }
};

class realm_decorations : public engine::test::world_fixture {
protected:
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        // Added at the end of the list, so the realm has registered its decorations by the time
        // the constructor goes through them.
        o.packages.push_back({.name = "marked_decorations", .load = [](platform& p, const package_set&) {
                                  return std::unique_ptr<package>(std::make_unique<marked_decorations>(p));
                              }});
        return o;
    }
    void SetUp() override {
        settings.set("mg_name", "v7");
        start();
    }
    platform& p() { return world->api(); }
    nether& pkg() { return *world->packages().find_as<nether>(); }
    std::string at(node_pos pos) { return p().map.node_name(pos); }
    bool open(node_pos pos) { return at(pos) == "air"; }
    // Generation ends in a callback, so the world is stepped until done is set, with a limit that
    // turns a stuck request into a failure instead of a hang. A failed ASSERT_TRUE leaves this
    // function but not the test that called it. The area is then kept loaded for the reads that
    // follow.
    void generate(node_pos min, node_pos max) {
        bool done = false;
        p().map.emerge_area(min, max, [&] { done = true; });
        for (int i = 0; i < 4000 && !done; ++i) world->step();
        ASSERT_TRUE(done);
        p().map.keep_loaded(min, max, 1e6);
    }
    std::vector<std::string> markers() {
        std::vector<std::string> names;
        for (const item_def* d : p().registry.all_items())
            if (d->name.starts_with("test:d")) names.push_back(d->name);
        return names;
    }
    // Chunk by chunk around a stretch of mantle by a cavern, until every decoration shows.
    std::map<std::string, std::vector<node_pos>> census(size_t wanted, int chunks) {
        std::map<std::string, std::vector<node_pos>> found;
        const std::vector<std::string> names = markers();
        // Counts decorations, not nodes: "test:d8_nether_fumarole" and
        // "test:d8_default_lava_source" are both cut to "test:d8" and count once.
        auto decorations_seen = [&] {
            std::set<std::string> seen;
            for (const auto& [name, at] : found) seen.insert(name.substr(0, name.find('_')));
            return seen.size();
        };
        const realm_generator& gen = *pkg().generator();
        std::optional<node_pos> spot;
        for (int z = -3000; z <= 3000 && !spot; z += 17)
            for (int x = -3000; x <= 3000 && !spot; x += 17) {
                // Looks for a column with mantle 40 nodes above the sea at -6000 and open cavern
                // 40 below it, so that chunks around one spot offer places to decorations of both
                // kinds of ground.
                const auto r = gen.region_at({double(x), -5960, double(z)});
                const auto below = gen.region_at({double(x), -6040, double(z)});
                if (r->region == realm_region::center && below->region == realm_region::positive)
                    spot = node_pos{x, -5990, z};
            }
        // With no such column the result is empty, and the test reports its decorations as
        // missing.
        if (!spot) return found;
        for (int i = 0; i < chunks && decorations_seen() < wanted; ++i) {
            // A square spiral, a layer of chunks above and below the sea.
            const node_pos offsets[] = {{0, 0, 0},   {80, 0, 0},   {0, 0, 80},   {-80, 0, 0},  {0, 0, -80},
                                        {80, 0, 80}, {-80, 0, 80}, {80, 0, -80}, {-80, 0, -80}};
            // Each offset is used twice in a row, first at its own height and then 80 lower. After
            // 18 chunks the nine offsets are used up and the round starts again 160 higher, clear
            // of the two layers before. So i = 3 is the chunk at x + 80, y - 80, and i = 18 is the
            // first spot again, 160 up.
            const node_pos c = *spot + offsets[size_t(i / 2) % std::size(offsets)] + node_pos{0, i % 2 ? -80 : 0, 0} +
                               node_pos{0, 0, 160 * (i / 18)};
            // Asking for one node is enough, as the map is generated by whole chunks.
            generate(c, c);
            // The box is 81 nodes wide and the steps are 80, so neighbouring boxes share a face
            // and a position can be listed twice. That does no harm while the tests ask whether
            // some node fits and do not count.
            const node_pos min = c - node_pos{40, 40, 40}, max = c + node_pos{40, 40, 40};
            for (const node_pos& q : p().map.find_nodes_in_area(min, max, names)) found[at(q)].push_back(q);
        }
        return found;
    }
};

TEST_F(realm_decorations, twelve_are_registered_for_the_realms_caverns_inside_its_bounds) {
    std::vector<std::string> names;
    for (const decoration_def& d : p().terrain.decorations()) {
        if (std::find(std::begin(realm_decoration_names), std::end(realm_decoration_names), d.name) ==
            std::end(realm_decoration_names))
            continue;
        names.push_back(d.name);
        EXPECT_EQ(d.biomes, std::vector<std::string>{"nether_caverns"}) << d.name;
        EXPECT_EQ(d.y_min, floor_y + 128) << d.name;
        EXPECT_EQ(d.y_max, ceiling - 128) << d.name;
    }
    // Names were gathered in the order of registration, so this checks the order as well as that
    // there are exactly twelve.
    EXPECT_EQ(names, std::vector<std::string>(std::begin(realm_decoration_names), std::end(realm_decoration_names)));
}

TEST(realm_layouts, the_towering_stalagmite_is_its_hanging_form_turned_over) {
    // As it stands on a floor, highest layer first.
    const std::vector<std::string_view> standing = {
        "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -",
        "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -",
        "- - - | - D - | - - -", "- - - | D D - | - - -", "- - - | D D - | - - -", "- - - | D D - | - - -",
        "- D - | D D - | - - -", "- D - | D D D | - D -", "- D - | D D D | - D -", "- D - | D D D | - D -",
        "- D - | D D D | - D -", "D D D | D D D | D D D", "D D D | D D D | D D D", "D D D | D D D | D D D",
        "- D - | D D D | - D -", "- D - | D D - | - - -", "- - - | - D - | - - -"};
    const auto expected = realm_layout_from_rows(standing);
    const auto stalagmite = realm_layout(realm_layout_kind::towering_stalagmite);
    // An ASSERT, because the loop below indexes both layouts by the same number and needs them
    // equally large: 3 by 23 by 3, or 207 cells.
    ASSERT_EQ(stalagmite->size, (node_pos{3, 23, 3}));
    for (size_t i = 0; i < expected->data.size(); ++i) {
        EXPECT_EQ(stalagmite->data[i].name, expected->data[i].name) << i;
        EXPECT_EQ(stalagmite->data[i].prob, expected->data[i].prob) << i;
    }
    // One probability for each of the 23 layers. The list reads differently backwards, starting
    // with 255 and ending with 198, so turning over the cells without turning over this list would
    // fail.
    const std::vector<std::uint8_t> slices = {255, 108, 198, 172, 255, 255, 255, 255, 172, 172, 108, 108,
                                              108, 108, 198, 198, 198, 198, 198, 198, 198, 198, 198};
    EXPECT_EQ(stalagmite->yslice_prob, slices);
}

TEST_F(realm_decorations, each_is_placed_in_generated_chunks_as_its_layout_says) {
    // Stops as soon as all twelve have shown, and after 90 chunks at the latest, which is five
    // rounds of the spiral.
    const auto found = census(12, 90);
    // A marker that was never found gives an empty list, so the loops below leave their flag false
    // and the check after them fails.
    auto of = [&](size_t deco, const std::string& node) {
        const auto it = found.find(marker(deco, node));
        return it == found.end() ? std::vector<node_pos>{} : it->second;
    };
    for (size_t k = 1; k <= 12; ++k) {
        bool any = false;
        // The underscore at the end matters: without it "test:d1" would also match the markers of
        // decorations 10, 11 and 12.
        for (const auto& [name, at] : found) any = any || name.starts_with("test:d" + std::to_string(k) + "_");
        EXPECT_TRUE(any) << realm_decoration_names[k - 1] << " was placed nowhere";
    }
    // Every decoration stands on or hangs from a floor or ceiling inside the band.
    for (const auto& [name, at] : found)
        for (const node_pos& q : at) {
            // A layout reaches beyond the node it was placed from, so 23 nodes, the height of the
            // tallest layout tested above, are allowed past the band on either side: -5105 at the
            // top and -10895 at the bottom.
            EXPECT_LE(q.y, ceiling - 128 + 23) << name;
            EXPECT_GE(q.y, floor_y + 128 - 23) << name;
        }

    // A sunken fumarole's top is level with the floor: open above, floor beside it.
    bool sunken = false;
    // One clear example is enough, here and in the loops below, since uneven ground or a
    // neighbouring decoration can hide the form in other places.
    for (const node_pos& f : of(8, "nether:fumarole"))
        sunken =
            sunken || (open(f + node_pos{0, 1, 0}) && !open(f + node_pos{1, 0, 0}) && !open(f - node_pos{1, 0, 0}));
    EXPECT_TRUE(sunken);
    // A raised one stands a node above the floor, a full fumarole on a fumarole.
    bool raised = false;
    // Here f is the upper of the two fumaroles: open above it, a second one directly below, and
    // the dark shaft below that.
    for (const node_pos& f : of(9, "nether:fumarole"))
        raised = raised || (open(f + node_pos{0, 1, 0}) && at(f - node_pos{0, 1, 0}) == marker(9, "nether:fumarole") &&
                            at(f - node_pos{0, 2, 0}) == marker(9, "nether:airlike_darkness"));
    EXPECT_TRUE(raised);
    // The half-raised one ends in a slab, and none of the three keeps a slab under the others.
    EXPECT_TRUE(of(8, "nether:fumarole_slab").empty());
    EXPECT_TRUE(of(9, "nether:fumarole_slab").empty());
    bool half = false;
    for (const node_pos& f : of(10, "nether:fumarole_slab"))
        half = half || (open(f + node_pos{0, 1, 0}) && at(f - node_pos{0, 1, 0}) == marker(10, "nether:fumarole"));
    EXPECT_TRUE(half);
    // Their shafts over the lava let no light through; the mounds' shafts, without lava, stay air.
    EXPECT_FALSE(of(8, "nether:airlike_darkness").empty());
    EXPECT_FALSE(of(8, "default:lava_source").empty());
    EXPECT_TRUE(of(11, "nether:airlike_darkness").empty());
    EXPECT_FALSE(of(11, "nether:sand").empty());
    // The trap's sand lies over an air gap and lava.
    bool trap = false;
    // Read downwards from the sand: air one node below it, marked lava two below. Both the sand
    // and the lava must carry number 7, so sand and lava of other origin do not count.
    for (const node_pos& s : of(7, "nether:sand"))
        trap = trap || (open(s - node_pos{0, 1, 0}) && at(s - node_pos{0, 2, 0}) == marker(7, "default:lava_source"));
    EXPECT_TRUE(trap);
    // A glowstone stalactite's thin part hangs free; the outgrowth hangs from deep glowstone.
    bool thin = false;
    for (const node_pos& g : of(1, "nether:glowstone"))
        thin = thin || (open(g + node_pos{1, 0, 0}) && open(g - node_pos{1, 0, 0}) && open(g + node_pos{0, 0, 1}) &&
                        open(g - node_pos{0, 0, 1}));
    EXPECT_TRUE(thin);
    bool outgrowth = false;
    for (const node_pos& g : of(4, "nether:glowstone_deep"))
        outgrowth = outgrowth || at(g + node_pos{0, 1, 0}) == marker(3, "nether:glowstone_deep");
    EXPECT_TRUE(outgrowth);
    // The stalagmite stands on deep netherrack and rises.
    bool standing = false;
    // Picks out the stalagmite's foot. The node below has the plain name and so belongs to the
    // ground, while the node above has the marked one and so belongs to the decoration.
    for (const node_pos& d : of(6, "nether:rack_deep"))
        standing = standing || (at(d - node_pos{0, 1, 0}) == "nether:rack_deep" && open(d + node_pos{1, 0, 0}) &&
                                at(d + node_pos{0, 1, 0}) == marker(6, "nether:rack_deep"));
    EXPECT_TRUE(standing);
}

class legacy_realm_decorations : public realm_decorations {
protected:
    // Replaces the parent's SetUp without calling it, because that would already start a world
    // with the v7 map generator.
    void SetUp() override {
        settings.set("mg_name", "v6");
        start();
    }
};

TEST_F(legacy_realm_decorations, eleven_without_lava_are_placed_in_any_biome) {
    std::vector<std::string> names;
    for (const decoration_def& d : p().terrain.decorations())
        if (std::find(std::begin(realm_decoration_names), std::end(realm_decoration_names), d.name) !=
            std::end(realm_decoration_names)) {
            names.push_back(d.name);
            EXPECT_TRUE(d.biomes.empty()) << d.name;
        }
    EXPECT_EQ(names.size(), 11u);
    // The trap is the one left out. The others keep their numbers, since markers count by the list
    // of names and not by what is registered: the sunken fumarole is still 8 here.
    EXPECT_EQ(std::find(names.begin(), names.end(), "Weak trap"), names.end());

    // The legacy realm is netherrack caverns: the decorations of netherrack show there.
    std::map<std::string, int> found;
    const std::vector<std::string> names_marked = markers();
    // Walks along x in steps of 80 and stops once six different markers have been found. That
    // counts marked nodes, not decorations, so one decoration made of two nodes adds two.
    for (int i = 0; i < 12 && found.size() < 6; ++i) {
        const node_pos c{80 * i, -6000, 0};
        generate(c, c);
        for (const node_pos& q :
             p().map.find_nodes_in_area(c - node_pos{40, 40, 40}, c + node_pos{40, 40, 40}, names_marked))
            ++found[at(q)];
    }
    // Indexing the map gives 0 for a marker that was not found, so a missing decoration fails the
    // comparison. It also adds an entry, which is harmless now that the loop testing the map's
    // size is over.
    EXPECT_GT(found[marker(1, "nether:glowstone")], 0);
    // The fumaroles are added together because a few chunks need not hold every kind; one of them
    // is enough.
    EXPECT_GT(found[marker(8, "nether:fumarole")] + found[marker(9, "nether:fumarole")], 0);
    // Fumaroles get sand in place of their lava, and plain air in their shafts.
    EXPECT_GT(found[marker(8, "nether:sand")] + found[marker(9, "nether:sand")] + found[marker(10, "nether:sand")], 0);
    for (size_t k = 1; k <= 12; ++k) {
        EXPECT_EQ(found[marker(k, "default:lava_source")], 0) << k;
        EXPECT_EQ(found[marker(k, "nether:airlike_darkness")], 0) << k;
    }
}

}  // namespace
}  // namespace wh::mods
