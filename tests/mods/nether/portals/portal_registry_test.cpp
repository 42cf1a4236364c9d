// Registering portal types from a package loaded after the realm, what registration completes
// and refuses, the frame materials it wraps, and the Book of Portals it rebuilds.
#include <gtest/gtest.h>

#include <functional>

#include "engine/map/world_map.h"
#include "mods/nether/portals/portal_fixture.h"
#include "mods/nether/portals/portal_optional.h"

namespace wh::mods {
namespace {

// The base game's dungeon chests, which this game lacks, as a fake that remembers its offers.
struct fake_dungeon_loot final : package, dungeon_loot {
    // The list belongs to whoever builds the package, not to the package itself. The fixture
    // passes its own loot_offers, so a test can read the offers from its body once the world has
    // started.
    std::vector<std::pair<std::string, double>>* offers;
    explicit fake_dungeon_loot(std::vector<std::pair<std::string, double>>* o) : offers(o) {}
    void register_item(std::string_view name, double chance) override { offers->emplace_back(name, chance); }
};

// Tests for what can be registered and when. The world is built from options(), which appends a
// last package whose load callback hands the running framework to later. A test therefore sets
// later, with_loot and its settings first and only then starts the world.
class portal_registry : public test::portal_world {
protected:
    // Runs while a package loaded after the realm loads.
    std::function<void(platform&, portal_framework&)> later;
    std::vector<std::pair<std::string, double>> loot_offers;
    // Read once, when options() builds the package list, so setting it after the world has started
    // changes nothing.
    bool with_loot = false;

    // Does not start the world, unlike many fixtures: the tests still have settings, later or
    // with_loot to fill in, and call start() themselves or build a server of their own.
    void SetUp() override { settings.set("mg_name", "flat"); }
    engine::server_options options() override {
        engine::server_options o = portal_world::options();
        if (with_loot) {
            // The chests go directly before the realm's entry, so that they come earlier in the
            // list than the package that offers them the book. Were there no entry named "nether",
            // find_if would return the end and the chests would be added last.
            const auto nether_at = std::find_if(o.packages.begin(), o.packages.end(),
                                                [](const package_entry& e) { return e.name == "nether"; });
            o.packages.insert(nether_at,
                              {.name = "dungeon_loot", .load = [this](platform&, const package_set&) {
                                   return std::unique_ptr<package>(std::make_unique<fake_dungeon_loot>(&loot_offers));
                               }});
        }
        struct later_package final : package {};
        // The callback reads later when it runs, not when options() is called, so a test can
        // assign it right up to the moment the server loads. With later empty this is a package
        // that does nothing.
        o.packages.push_back({.name = "portal_test", .load = [this](platform& p, const package_set& loaded) {
                                  if (later) later(p, loaded.find_as<nether>()->portals());
                                  return std::unique_ptr<package>(std::make_unique<later_package>());
                              }});
        return o;
    }
    // The least a type needs: a realm and a way into it.
    static portaldef plain(const portal_shape& shape, const char* material) {
        // The definition takes the shape's address, not a copy, so a shape passed in has to
        // outlive the use of the definition made from it.
        return {.title = std::string("Test"),
                .book_of_portals_pagetext = std::string("Page"),
                .shape = &shape,
                .frame_node_name = material,
                .is_within_realm = [](node_pos pos) { return pos.y < -100; },
                .find_realm_anchorPos = [](node_pos a, std::string_view) -> std::optional<portal_anchor> {
                    // The anchor keeps x and z and goes to y -200, which the is_within_realm above
                    // accepts, since -200 is less than -100. Moving one of the two numbers past
                    // the other would put the arrival outside the realm.
                    return portal_anchor{a.x, -200, a.z, std::nullopt};
                }};
    }
    // Builds a server whose last package registers a plain definition after spoil has changed it.
    // True needs both a failed load and the message in its error, so a world that loads, or one
    // that fails for another reason, gives false.
    bool stops_loading_with(std::function<void(portaldef&)> spoil, std::string_view message) {
        later = [spoil](platform&, portal_framework& f) {
            portaldef d = plain(circular_shape(), "default:stone");
            // The definition is complete until here, so an error can be put down to the one thing
            // spoil changes.
            spoil(d);
            f.register_portal("spoiled", d);
        };
        world = std::make_unique<engine::server>(options(), settings);
        // The error is read while the server still exists; the reset below then leaves no world
        // behind for the next call.
        const bool stopped = !world->ok() && world->error().find(message) != std::string::npos;
        world.reset();
        return stopped;
    }
};

TEST_F(portal_registry, the_default_game_has_the_realm_portal_with_its_defaults) {
    start();
    EXPECT_EQ(portals().registered_portals_count(), 1);
    const portaldef& d = nether_portal();
    EXPECT_EQ(d.particle_color, "#800080");
    // The coloured texture is derived from two other defaults: the particle image, followed by a
    // colorize modifier holding the particle colour checked above.
    EXPECT_EQ(d.particle_texture_colored, "nether_particle.png^[colorize:#800080:alpha");
    EXPECT_EQ(d.texture_scale(), 1);
    EXPECT_EQ(d.sounds.ambient->name, "nether_portal_ambient");
    EXPECT_EQ(d.sounds.ambient->length, 3);
    EXPECT_EQ(d.sounds.teleport->gain, 0.3);
    EXPECT_EQ(d.wormhole_node_name, "nether:portal");
    EXPECT_TRUE(portals().is_frame_node("default:obsidian"));
    EXPECT_TRUE(p().registry.find("default:obsidian")->on_timer);
    EXPECT_NE(d.book_of_portals_pagetext->find("equivalent of 80 in"), std::string::npos);
    EXPECT_EQ(p().registry.find("nether:portal")->paramtype2, paramtype2::colorfacedir);
    EXPECT_EQ(p().registry.find("nether:portal_alt")->post_effect_color, 0x780080BCu);
    // With no orientation given the box contains the one for 90 degrees below and more: x runs to
    // 3 instead of 2 and z starts at -2 instead of 0.
    EXPECT_EQ(portals().get_schematic_volume({0, 0, 0}, {}, "nether_portal"),
              (std::pair{node_pos{-2, 0, -2}, node_pos{3, 4, 3}}));
    EXPECT_EQ(portals().get_schematic_volume({0, 0, 0}, orientation::deg90, "nether_portal"),
              (std::pair{node_pos{-2, 0, 0}, node_pos{2, 4, 3}}));
    // An unknown name is no error. It gets a general box, 3 nodes to either side and 6 up, even
    // though an orientation was given.
    EXPECT_EQ(portals().get_schematic_volume({0, 0, 0}, orientation::deg0, "no such portal"),
              (std::pair{node_pos{-3, 0, -3}, node_pos{3, 6, 3}}));
}

TEST_F(portal_registry, a_box_is_natural_without_building_and_protection) {
    start();
    const node_pos a{40, 0, 40};
    load(a);
    // A box of 5 by 5 by 5 nodes, from one below a to three above it. Height a.y + 3 is thus its
    // top layer, where the wooden node and the protected corner are put below.
    const node_pos lo = a - node_pos{2, 1, 2}, hi = a + node_pos{2, 3, 2};
    p().map.set_node(a.above(), "default:tree");
    p().map.set_node(a.above(2), "default:leaves");
    EXPECT_TRUE(portals().volume_is_natural_and_unprotected(lo, hi, "singleplayer"));      // grass, dirt, a tree
    EXPECT_TRUE(portals().volume_is_natural_and_unprotected({0, 5000, 0}, {4, 5004, 4}));  // never generated
    p().map.set_node(a.above(3), "default:wood");
    EXPECT_FALSE(portals().volume_is_natural_and_unprotected(lo, hi, "singleplayer"));
    // Taking the wood out again makes the box natural once more, so that the next refusal can come
    // from the protection alone.
    p().map.set_node(a.above(3), "air");
    // One protected node at the box's upper corner is enough to refuse it, which also shows that
    // hi itself is part of the box.
    world->map().add_protected_area(hi, hi, "builder");
    EXPECT_FALSE(portals().volume_is_natural_and_unprotected(lo, hi, "singleplayer"));
    EXPECT_TRUE(portals().volume_is_natural_and_unprotected(lo, hi, "builder"));
    // The old name answers the same for nobody, and says once who still calls it.
    EXPECT_FALSE(portals().volume_is_natural(lo, hi));
    EXPECT_FALSE(portals().volume_is_natural(lo, hi));
    int warnings = 0;
    for (const std::string& line : events().log)
        warnings += line.find("volume_is_natural() is deprecated") != std::string::npos &&
                    line.find("portal_registry_test.cpp") != std::string::npos;
    // The two calls above stand on different lines of this file and still give one warning between
    // them.
    EXPECT_EQ(warnings, 1);
}

TEST_F(portal_registry, a_used_name_or_a_clash_is_refused_and_a_material_stays_wrapped_while_a_type_uses_it) {
    struct outcome {
        bool ring, again, clash, turned_clash, removed, unknown;
        bool wrapped_after_one, wrapped_after_both;
        portaldef kept;
    } got{};
    // Runs while the server loads, so the answers are gathered in got and checked after start().
    // The order of calls matters: the clashes need nether_portal still registered, and the
    // removals come last.
    later = [&got](platform& p, portal_framework& f) {
        portaldef ring = plain(circular_shape(), "default:obsidian");
        // The animation and the scale are given but the colour is not, so the coloured name
        // checked below joins this image with the default colour.
        ring.particle_texture = animated_texture{"spark.png", {.frame_w = 7, .frame_h = 7, .length = 1}, 1.5};
        // Obsidian already frames nether_portal. The ring is accepted all the same, because its
        // shape differs: a clash takes the same material and the same shape.
        got.ring = f.register_portal("ring", ring, "portal_test");
        // Material and shape both differ from the first ring, which leaves the name as the reason
        // for the refusal.
        got.again = f.register_portal("ring", plain(platform_shape(), "default:stone"));
        got.clash = f.register_portal("doorway", plain(traditional_shape(), "default:obsidian"), "portal_test");
        portal_shape on_its_side = traditional_shape();
        // The doorway with x and z exchanged, and not allowed to turn. As the same obsidian frame
        // would be found in the world for both types, it has to count as a clash although its size
        // reads differently. Size and p2 change together, since a shape where they disagree is
        // refused for that instead.
        on_its_side.size = {1, 5, 4};
        on_its_side.p2 = {0, 4, 3};
        on_its_side.turns = false;
        got.turned_clash = f.register_portal("side", plain(on_its_side, "default:obsidian"));
        // Copied out here because the next call removes the ring from the registry.
        got.kept = *f.registered("ring");
        got.removed = f.unregister_portal("ring");
        got.unknown = f.unregister_portal("ring");
        // The ring is gone, but nether_portal is still made of obsidian, so the wrapping has to
        // stay.
        got.wrapped_after_one =
            f.is_frame_node("default:obsidian") && bool(p.registry.find("default:obsidian")->on_blast);
        f.unregister_portal("nether_portal");
        // The last user of obsidian has now gone. The three checks are joined by "or", so a single
        // leftover entry makes this true and fails the test.
        got.wrapped_after_both = f.is_frame_node("default:obsidian") ||
                                 bool(p.registry.find("default:obsidian")->on_blast) ||
                                 bool(p.registry.find("default:obsidian")->on_timer);
    };
    start();
    EXPECT_TRUE(got.ring);
    EXPECT_FALSE(got.again);
    EXPECT_FALSE(got.clash);
    EXPECT_FALSE(got.turned_clash);
    EXPECT_TRUE(got.removed);
    EXPECT_FALSE(got.unknown);
    EXPECT_TRUE(got.wrapped_after_one);
    EXPECT_FALSE(got.wrapped_after_both);  // the material's own entries, absent ones absent
    EXPECT_EQ(got.kept.particle_texture_colored, "spark.png^[colorize:#800080:alpha");
    EXPECT_EQ(got.kept.texture_scale(), 1.5);
    EXPECT_EQ(got.kept.particle_texture_animation->frame_w, 7);
    EXPECT_EQ(got.kept.mod_name, "portal_test");
    const auto log = events().log;
    EXPECT_TRUE(has(log, "Unable to register portal: 'ring' is already in use"));
    EXPECT_TRUE(has(log,
                    "portal_test tried to register a portal 'doorway' made of default:obsidian, but it is the "
                    "same material and shape as the portal 'nether_portal' already registered by nether."));
    EXPECT_TRUE(has(log, "'side' made of default:obsidian"));
    // The ring and nether_portal were both unregistered, and the refused types never got in.
    EXPECT_EQ(portals().registered_portals_count(), 0);
}

TEST_F(portal_registry, a_definition_got_wrong_stops_loading_with_what_is_wrong) {
    // The two colour cases sit just outside the range 0 to 7, at 8 and at -1.
    EXPECT_TRUE(stops_loading_with([](portaldef& d) { d.wormhole_node_color = 8; },
                                   "portaldef.wormhole_node_color must be between 0 and 7 (inclusive)"));
    EXPECT_TRUE(stops_loading_with([](portaldef& d) { d.frame_node_color = -1; },
                                   "portal_definition.frame_node_color must be between 0 and 7 (inclusive)"));
    EXPECT_TRUE(stops_loading_with([](portaldef& d) { d.is_within_realm = {}; },
                                   "portaldef.is_within_realm() must be implemented"));
    EXPECT_TRUE(stops_loading_with([](portaldef& d) { d.find_realm_anchorPos = {}; },
                                   "portaldef.find_realm_anchorPos() must be implemented"));
    // Static, so that the lambda below can use it without a capture and it outlives the server
    // that is given its address. The size changes while p1 and p2 stay those of the circular
    // shape.
    static portal_shape wrong_size = circular_shape();
    wrong_size.size = {7, 6, 1};
    EXPECT_TRUE(stops_loading_with([](portaldef& d) { d.shape = &wrong_size; },
                                   "p1 and p2 of shape definition 'Circular' don't match shapeDef.size"));
    // A wormhole node needs a name and something of its own.
    const std::function<void(item_def&)> tinted = [](item_def& d) { d.post_effect_color = 0x80000000; };
    // The first case has keys but an empty name. The second has a name, and its {} makes an empty
    // function, which stands for a missing node definition.
    const struct {
        const char* name;
        std::function<void(item_def&)> keys;
        const char* message;
    } wormholes[] = {{"", tinted, "Unable to register wormhole node: Name is nil"},
                     {"portal_test:gate", {}, "Unable to register wormhole node ''portal_test:gate'': nodedef is nil"}};
    for (const auto& w : wormholes) {
        later = [&w](platform&, portal_framework& f) { f.register_wormhole_node(w.name, w.keys); };
        world = std::make_unique<engine::server>(options(), settings);
        EXPECT_FALSE(world->ok()) << w.message;
        if (!world->ok()) { EXPECT_NE(world->error().find(w.message), std::string::npos) << world->error(); }
        world.reset();
    }
}

TEST_F(portal_registry, the_book_of_portals_lays_its_chapters_over_two_pages) {
    start();
    // The default game: the introduction alone on the left, the doorway on the right.
    ASSERT_EQ(portals().book_chapters().size(), 2u);
    EXPECT_NE(portals().book_chapters()[0].text.find("only one as more than a story"), std::string::npos);
    EXPECT_NE(portals().book_chapters()[0].text.find("with a Mese Crystal Fragment"), std::string::npos);
    EXPECT_FALSE(portals().book_offered_as_loot());
    me().set_wielded_item(item_stack("nether:book_of_portals"));
    const item_def* book = p().registry.find("nether:book_of_portals");
    ASSERT_TRUE(book && book->on_use);
    // Using the book gives back the same stack, so it is not used up.
    EXPECT_EQ(book->on_use(me().wielded_item(), me(), {}), item_stack("nether:book_of_portals"));
    EXPECT_EQ(p().screens.open_screen("singleplayer"), ":nether:book_of_portals");
    EXPECT_TRUE(has(events().sounds, "nether_book_open"));
    const screen s = portals().book_screen();
    // The first 12 characters are kept to tell the texts apart in a failure; the checks themselves
    // use x, with 9 as the line between the pages.
    std::vector<std::pair<std::string, double>> areas;  // chapter text, x
    for (const screen_element& e : s.elements)
        if (const auto* t = std::get_if<ui::text_area>(&e)) areas.emplace_back(t->text.substr(0, 12), t->pos.x);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_LT(areas[0].second, 9);  // left page
    EXPECT_GT(areas[1].second, 9);  // right page, beside the diagram
    bool heading = false, diagram = false;
    for (const screen_element& e : s.elements) {
        if (const auto* l = std::get_if<ui::label>(&e))
            heading |= l->text == "      ──══♦♦♦◊   Nether Portal   ◊♦♦♦══──";
        if (const auto* i = std::get_if<ui::image>(&e)) diagram |= i->texture == "nether_book_diagram_traditional.png";
    }
    EXPECT_TRUE(heading);
    EXPECT_TRUE(diagram);
}

TEST_F(portal_registry, with_both_examples_on_the_book_has_four_chapters_and_is_offered_as_loot_once) {
    settings.set("nether_enable_portal_example_floatlands", "true");
    settings.set("nether_enable_portal_example_surfacetravel", "true");
    with_loot = true;
    start();
    const auto& chapters = portals().book_chapters();
    ASSERT_EQ(chapters.size(), 4u);
    EXPECT_NE(chapters[0].text.find("vouch for 3 as more than stories"), std::string::npos);
    EXPECT_EQ(chapters[1].title, "Nether Portal");  // though registered last
    EXPECT_EQ(chapters[2].title, "Floatlands Portal");
    EXPECT_EQ(chapters[3].title, "Surface Portal");
    // Comparing the whole list also catches a second offer, which a search for the book would let
    // through.
    EXPECT_EQ(loot_offers, (std::vector<std::pair<std::string, double>>{{"nether:book_of_portals", 0.9}}));
    int left = 0;
    for (const screen_element& e : portals().book_screen().elements)
        if (const auto* t = std::get_if<ui::text_area>(&e)) left += t->pos.x < 9;
    EXPECT_EQ(left, 2);  // the introduction and the doorway
    // Every diagram is drawn at one width, its height keeping the image's own ratio, and stays
    // within its chapter's share of the page.
    const screen book = portals().book_screen();
    std::vector<ui::image> diagrams;
    for (const screen_element& e : book.elements)
        if (const auto* i = std::get_if<ui::image>(&e); i && i->texture.starts_with("nether_book_diagram_"))
            diagrams.push_back(*i);
    ASSERT_EQ(diagrams.size(), 3u);
    for (size_t i = 0; i < diagrams.size(); ++i) {
        // Chapter 0 is the introduction, which has no diagram, so diagram i belongs to chapter i +
        // 1.
        const shape_diagram& image = *chapters[i + 1].image;
        EXPECT_DOUBLE_EQ(diagrams[i].size.x, diagrams[0].size.x) << image.image;
        EXPECT_NEAR(diagrams[i].size.y / diagrams[i].size.x, double(image.height) / image.width, 1e-9) << image.image;
    }
    EXPECT_LE(diagrams[0].pos.y + diagrams[0].size.y, book.size.y);  // the doorway, lowest on the left page
    EXPECT_TRUE(portals().is_frame_node("default:ice"));
    EXPECT_TRUE(portals().is_frame_node("default:tinblock"));
}

}  // namespace
}  // namespace wh::mods
