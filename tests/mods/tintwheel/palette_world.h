/*
 * Sets up a flat test world whose package list ends with a package that registers sample nodes
 * through the loaded tintwheel. SetUp puts the settings and the package list together first,
 * because both go into the server's constructor, and then looks up the tintwheel that the tests
 * call. A test normally wields a stack, places or uses it at a position, and reads the outcome
 * from the map, the chat or the inventory. The helpers act for one player, so the wielded item and
 * the held keys carry over from one call to the next.
 */
#pragma once
// A flat world with the game's packages and a few small palette nodes of the test's own,
// one for each scheme, as decor packages register them.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/chat_host.h"
#include "engine/core/screen_host.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "mods/tintwheel/tintwheel.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

// All the work happens in the constructor, so the nodes are registered while the server loads its
// packages and are there before a test body runs.
class palette_nodes final : public package {
public:
    palette_nodes(platform& p, const package_set& loaded) {
        // The lookup is dereferenced unchecked, so tintwheel has to be among the loaded packages
        // already. SetUp appends this package behind everything that options() lists.
        tintwheel& tw = *loaded.find_as<tintwheel>();
        // Shared by the nodes that may be coloured directly. A node without the colorable group,
        // such as test:plain, serves as the contrast.
        const group_map colorable = {{"dig_immediate", 3}, {std::string(colorable_group), 1}};
        p.registry.register_node("test:tile", {.description = "Tile",
                                               .groups = colorable,
                                               .palette = std::string(extended_palette_image),
                                               .paramtype2 = paramtype2::color,
                                               .on_dig = tw.on_dig_handler()});
        p.registry.register_node("test:lamp", {.description = "Lamp",
                                               .groups = colorable,
                                               .palette = std::string(wallmounted_palette_image),
                                               .paramtype2 = paramtype2::colorwallmounted,
                                               .on_dig = tw.on_dig_handler()});
        // Uses the same palette and paramtype2 as the lamp, but hooks the rotation fix in after
        // placing and has no dig handler, so the two handlers can be tested apart.
        p.registry.register_node("test:sconce", {.description = "Sconce",
                                                 .groups = colorable,
                                                 .palette = std::string(wallmounted_palette_image),
                                                 .paramtype2 = paramtype2::colorwallmounted,
                                                 .after_place_node = tw.fix_rotation_handler()});
        p.registry.register_node("test:plain", {.description = "Plain", .groups = {{"dig_immediate", 3}}});
        // One call stands for a family of nodes made from a shared definition. The dig handler is
        // part of that definition, and the last argument repeats the base name, which the chair
        // call below leaves out.
        tw.generate_split_palette_nodes("test:stand",
                                        {.description = "Stand (wood)",
                                         .groups = {{"dig_immediate", 3}},
                                         .paramtype2 = paramtype2::facedir,
                                         .on_dig = tw.on_dig_handler()},
                                        "test:stand");
        // Pieces painted into another node: a worn tile into the plain one, and chairs whose
        // every hue names the grey chair.
        p.registry.register_node("test:worn_tile", {.description = "Worn tile",
                                                    .groups = colorable,
                                                    .palette = std::string(extended_palette_image),
                                                    .paramtype2 = paramtype2::color,
                                                    .fields = {{"airbrush_replacement_node", "test:tile"}}});
        tw.generate_split_palette_nodes("test:chair", {.description = "Chair",
                                                       .paramtype2 = paramtype2::facedir,
                                                       .fields = {{"airbrush_replacement_node", "test:chair_grey"}}});
        // Flags carry their whole colour name in their names, "red" at characters 11 to 13.
        for (const char* colour : {"red", "dark_green"})
            p.registry.register_node(std::string("test:flag_") + colour,
                                     {.description = "Flag",
                                      .groups = colorable,
                                      .palette = split_palette_image(colour == std::string("red") ? "red" : "green"),
                                      .paramtype2 = paramtype2::colorfacedir,
                                      .fields = {{"tintw_color_start", 11}, {"tintw_color_end", 13}}});
        // A tile that takes only two colours.
        p.registry.register_node("test:choosy_tile",
                                 {.description = "Choosy tile",
                                  .groups = colorable,
                                  .palette = std::string(extended_palette_image),
                                  .paramtype2 = paramtype2::color,
                                  .fields = {{"explist", value_map{{"red", true}, {"grey_5", true}}}}});
    }
};

class palette_world : public engine::test::world_fixture {
protected:
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so tests may use
    // world and tw without checking them.
    void SetUp() override {
        settings.set("mg_name", "flat");
        auto o = options();
        // The lambda captures nothing and builds the package only when the server calls it, by
        // which time the packages loaded so far can be handed in.
        o.packages.push_back({.name = "test_palette_nodes", .load = [](platform& p, const package_set& loaded) {
                                  return std::unique_ptr<package>(new palette_nodes(p, loaded));
                              }});
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
        tw = world->packages().find_as<tintwheel>();
        ASSERT_NE(tw, nullptr);
    }
    platform& api() { return world->api(); }
    // Gives an empty string both when the player has no chat record and when the record is empty,
    // so a test can compare the result without a null check.
    std::string last_chat() {
        const std::deque<std::string>* lines = world->chat().recent("singleplayer");
        return lines && !lines->empty() ? lines->back() : std::string();
    }
    // Digging, placing and using as the console does it, with what the player wields.
    void wield(const std::string& stack) { me().set_wielded_item(item_stack::parse(stack).value_or(item_stack())); }
    // Acts with whatever the player wields at that moment, so call wield() first. The node at
    // under is the one pointed at, and above is the position on the side the player points from.
    void place_on(node_pos under, node_pos above) {
        world->actions().place_wielded(me(), pointed_thing::at_node(under, above));
    }
    // Points at the top face, since the second position is the node directly above the target.
    void use_on(node_pos at) { world->actions().use_wielded(me(), pointed_thing::at_node(at, at.above())); }
    // The controls stay as set until the next call, so a test that holds a key for one action has
    // to clear it before an action without it.
    void set_keys(player_controls keys) { world->players().set_controls("singleplayer", keys); }
    // Adds up all stacks of that name in the main list: stacks of 99 and 5 give 104. Metadata is
    // not compared, so differently coloured items sharing a name are counted together, and other
    // inventory lists are left out.
    int count_of(const std::string& item) {
        int n = 0;
        for (const item_stack& s : me().inventory().list("main"))
            if (s.name == item) n += s.count;
        return n;
    }

    // Borrowed from the world's package set, not owned. It has to be looked up again if a test
    // replaces world.
    tintwheel* tw = nullptr;
};

}  // namespace wh::mods::test
