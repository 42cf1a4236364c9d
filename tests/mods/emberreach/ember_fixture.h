#pragma once
// A flat world with the game's packages, damage on, and two small packages around the nether
// creatures: one just before them and one just after, each registering a biome, an ore and a
// decoration, so that a test sees what the pack's switches clear and what they leave.

#include <algorithm>

#include "mods/emberreach/emberreach.h"
#include "mods/mobs_animal/pack_fixture.h"

namespace wh::mods::test {

class ember_fixture : public pack_fixture {
protected:
    void SetUp() override {
        pack_fixture::SetUp();
        settings.set("enable_damage", "true");
    }
    void start_around() {
        engine::server_options o = options();
        auto& order = o.packages;
        auto at = std::find_if(order.begin(), order.end(), [](const auto& e) { return e.name == "emberreach"; });
        ASSERT_NE(at, order.end());
        at = order.insert(at, marker("before"));
        order.insert(at + 2, marker("after"));
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
        world->step();
    }
    bool has_biome(std::string_view name) {
        auto& all = api().terrain.biomes();
        return std::any_of(all.begin(), all.end(), [&](const biome_def& d) { return d.name == name; });
    }
    bool has_ore(std::string_view ore) {
        auto& all = api().terrain.ores();
        return std::any_of(all.begin(), all.end(), [&](const ore_def& d) { return d.ore == ore; });
    }
    bool has_decoration(std::string_view name) {
        auto& all = api().terrain.decorations();
        return std::any_of(all.begin(), all.end(), [&](const decoration_def& d) { return d.name == name; });
    }
    emberreach& pack() { return *world->packages().find_as<emberreach>(); }
    // A creature from its plain spawn egg, placed on the ground at (x, z) by the player.
    mob* from_egg(std::string_view name, int x, int z) {
        const item_def* egg = api().registry.find(name);
        if (!egg || !egg->on_place) return nullptr;
        egg->on_place(item_stack(std::string(name), 1), me(), pointed_thing::at_node({x, 0, z}, {x, 1, z}));
        for (const object_ref& o : api().objects.objects_inside_radius({double(x), 2, double(z)}, 1.5))
            if (mob* m = as_mob(o); m && o.entity_name() == name) return m;
        return nullptr;
    }

private:
    static package_entry marker(std::string word) {
        return {.name = "marker_" + word, .load = [word](platform& p, const package_set&) {
                    p.terrain.register_biome({.name = word + "_biome"});
                    p.terrain.register_ore({.ore = word + "_ore"});
                    p.terrain.register_decoration({.name = word + "_deco", .decoration = {"default:grass_1"}});
                    return std::make_unique<package>();
                }};
    }
};

}  // namespace wh::mods::test
