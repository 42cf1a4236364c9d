#include "assets/schematics/schematic_maker.h"

namespace wh::assets {

std::shared_ptr<const schematic> make_schematic(std::string_view name) {
    auto s = std::make_shared<schematic>();
    s->size = {1, 1, 1};
    s->data.push_back({.name = "air", .prob = 0});
    return s;
}

}  // namespace wh::assets
