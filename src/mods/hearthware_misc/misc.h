#pragma once
// Small decor: banisters that follow a staircase, a spiral staircase that lifts what is built
// on its base to above its top, rugs, flower pots and potted flowers, poles, a fishtank that
// lights up, cardboard boxes, a pool table and a piano over two cells, and other pieces.

#include <array>
#include <string_view>

#include "platform/platform.h"

namespace wh::base {
class default_package;
}

namespace wh::mods {

class hearthware;
class tintwheel;

class hearthware_misc final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_misc";
    hearthware_misc(platform& p, const package_set& loaded);

    struct banister_material {
        std::string_view key, word;
        std::string_view tile1, tile2;  // a wood tint or textures-table word, or an image
        std::string_view top, upright, dye1, dye2;
    };
    static const std::array<banister_material, 4> banister_materials;

private:
    void register_banisters();
    void register_staircase();
    void register_decor();
    void register_fishtank();
    void register_plain_nodes();
    void register_potted_plants();
    bool place_staircase(node_pos pos, player_ref placer);
    placenode_answer lift_onto_staircase(node_pos pos, node placed, player_ref placer);

    platform& p_;
    hearthware& hw_;
    tintwheel* tw_;
    base::default_package* default_;
    translator S_;
    bool has_flowers_;
    content_id staircase_ = content_ignore;
};

}  // namespace wh::mods
