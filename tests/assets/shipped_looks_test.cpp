// The game's own looks, as its real packages name them and the shipped rows draw them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/images/image_expression.h"
#include "assets/images/image_maker.h"
#include "support/world_fixture.h"

namespace wh::engine::test {
namespace {

using assets::image;
using assets::rgba;

class GameLooks : public world_fixture {
protected:
    assets::image_maker maker{wh::test::source_dir() / "assets"};

    const item_def& node(const std::string& name) {
        const item_def* def = world->api().registry.find(name);
        EXPECT_TRUE(def) << name;
        static const item_def none;
        return def ? *def : none;
    }
    image look(const std::string& expression) {
        auto img = assets::render_expression(expression, maker);
        EXPECT_TRUE(img) << expression;
        return img ? *img : image(16, 16);
    }
};

// The mean colour of a picture's opaque pixels.
rgba mean_colour(const image& img) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (const rgba& p : img.pixels()) {
        if (p.a < 255) continue;
        r += p.r;
        g += p.g;
        b += p.b;
        ++n;
    }
    if (n == 0) return {};
    return {std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n), 255};
}

double distance(rgba a, rgba b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

}  // namespace

// A node that fills its cell, or is built of boxes or a mesh, shows its tiles over its whole
// faces: a tile with clear pixels there (an overlay's pattern drawn on its own) is a hole in it.
// Glass may be faint, but not clear; a few faces are meant to be seen through.
TEST_F(GameLooks, SolidFacesHaveNoHoles) {
    const std::set<std::string> see_through = {
        "default:torch",           "default:torch_wall",
        "default:torch_ceiling",                                // a flame on a stick, drawn crosswise
        "flowers:waterlily",       "flowers:waterlily_waving",  // a pad floating on the water
        "hearthware:speaker_open",                              // the driver behind its open front
    };
    int checked = 0;
    for (const item_def* def : world->api().registry.all_items()) {
        const bool solid_faces =
            def->drawtype == drawtype::normal || def->drawtype == drawtype::nodebox || def->drawtype == drawtype::mesh;
        if (def->type != item_type::node || !solid_faces || def->name == "air" || def->name == "ignore") continue;
        if (def->use_texture_alpha != texture_alpha::opaque || see_through.contains(def->name)) continue;
        for (const tile& t : def->tiles) {
            if (t.name.empty()) continue;
            const image img = look(t.name);
            int clear = 0;
            for (const rgba& p : img.pixels()) clear += p.a == 0;
            ++checked;
            EXPECT_EQ(clear, 0) << def->name << " shows holes in " << t.name;
        }
    }
    EXPECT_GT(checked, 1000);
}

// Ore from stone, and one ore from another, at a glance: what each mineral adds to the stone
// is far from the stone's colour and from every other mineral's.
TEST_F(GameLooks, OresStandApartFromStoneAndEachOther) {
    const std::string stone = "default_stone.png";
    const std::vector<std::string> ores = {"coal", "iron", "copper", "tin", "gold", "mese", "diamond"};
    std::vector<rgba> minerals;
    for (const std::string& ore : ores) {
        const item_def& def = node("default:stone_with_" + ore);
        ASSERT_FALSE(def.tiles.empty()) << ore;
        // The stone with its mineral laid over it.
        const std::string& tile = def.tiles[0].name;
        ASSERT_EQ(tile.rfind(stone + "^", 0), 0u) << tile;
        minerals.push_back(mean_colour(look(tile.substr(stone.size() + 1))));
        EXPECT_EQ(minerals.back().a, 255) << ore << " adds nothing to the stone";
    }
    const rgba stone_colour = mean_colour(look(stone));
    for (std::size_t i = 0; i < ores.size(); ++i) {
        EXPECT_GT(distance(minerals[i], stone_colour), 40) << ores[i] << " looks like stone";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(distance(minerals[i], minerals[j]), 40) << ores[i] << " looks like " << ores[j];
    }
}

}  // namespace wh::engine::test
