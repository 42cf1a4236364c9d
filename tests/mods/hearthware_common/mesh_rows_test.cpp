// The decor's meshes are drawn as their boxes, each face wearing the tile that a model row
// picks for it: a mesh without a row would wear its first tile all round, which for a finished
// table (whose first tile is blank) is nothing at all.
#include <string_view>
#include <vector>

#include "assets/models/model_maker.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class decor_meshes : public engine::test::world_fixture {};

bool decor_node(const item_def& d) {
    static constexpr std::string_view namespaces[] = {"hearthware:", "loungekit:",  "doors:hearthware_",
                                                      "paneworks:",  "glazeline:",  "building_blocks:",
                                                      "ziri_duvo:",  "vuvaruvevi:", "daveredo:"};
    for (std::string_view n : namespaces)
        if (d.name.starts_with(n)) return true;
    return d.mesh.starts_with("hearthware_");
}

TEST_F(decor_meshes, every_decor_mesh_has_a_row) {
    const assets::model_maker models(wh::test::source_dir() / "assets");
    std::vector<std::string> without;
    int checked = 0;
    for (const item_def* d : api().registry.all_items()) {
        if (d->drawtype != drawtype::mesh || !decor_node(*d)) continue;
        ++checked;
        if (!models.find_node(d->name, d->mesh)) without.push_back(d->name + " (" + d->mesh + ")");
    }
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(without.empty()) << without.size() << " without a row, the first " << without.front();
}

// A tabletop alone and the same top on legs share a mesh: each shows its top, neither a blank.
TEST_F(decor_meshes, a_tabletop_and_a_finished_table_both_show_their_top) {
    const assets::model_maker models(wh::test::source_dir() / "assets");
    for (const char* name :
         {"hearthware:wood_table_small_round", "hearthware:glass_table_large_square_with_brass_legs"}) {
        const item_def* d = api().registry.find(name);
        ASSERT_TRUE(d && d->drawtype == drawtype::mesh) << name;
        const assets::model_row* row = models.find_node(d->name, d->mesh);
        ASSERT_TRUE(row && !row->tiles.empty()) << name;
        const std::string top = d->tiles.at(std::size_t(row->tiles.front() - 1)).name;
        EXPECT_NE(top.find("_table_"), std::string::npos) << name << " shows " << top << " on top";
        for (const int t : row->tiles)
            EXPECT_NE(d->tiles.at(std::size_t(t - 1)).name, "hearthware_blanktile.png") << name;
    }
}

}  // namespace
}  // namespace wh::mods::test
