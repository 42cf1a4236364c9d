// Dyes from the biomes' flowers, grasses and one fruit: each alone in the grid gives two.
#include <string>

#include "mods/terrabloom/terrabloom_package.h"

namespace wh::mods {

namespace {

// Goes into the output string as a stack count, so yellow becomes "dye:yellow 2"; without it a
// plant would give one.
constexpr int dye_a_plant = 2;

struct dye_row {
    const char* plant;
    const char* dye;
};

// Plants may share a dye, as three do for brown, because each row becomes a separate recipe. A
// plant should appear once, since one grid cannot give two results.
const dye_row dyes[] = {
    {"terrabloom:alderswamp_yellowflower", "dye:yellow"},
    {"terrabloom:alpine_dandelion", "dye:orange"},
    {"terrabloom:cowberry", "dye:red"},
    {"terrabloom:alpine_edelweiss", "dye:white"},
    {"terrabloom:med_flower1", "dye:pink"},
    {"terrabloom:med_flower3", "dye:violet"},
    {"terrabloom:med_grass2", "dye:brown"},
    {"terrabloom:med_grass1", "dye:brown"},
    {"terrabloom:outback_grass6", "dye:orange"},
    {"terrabloom:savanna_flowergrass", "dye:brown"},
    {"terrabloom:palmbeach_grass1", "dye:green"},
    {"terrabloom:heatherflower", "dye:violet"},
    {"terrabloom:heatherflower2", "dye:magenta"},
    {"terrabloom:heatherflower3", "dye:violet"},
    {"terrabloom:heatherflower4", "dye:pink"},
    {"terrabloom:med_flower2", "dye:white"},
    {"terrabloom:outback_grass5", "dye:grey"},
    {"terrabloom:outback_grass2", "dye:dark_green"},
};

}  // namespace

void register_dyes(terrabloom_package& t) {
    // The space separates the item name from the count. A one by one shape matches the plant in
    // any slot of the grid.
    for (const dye_row& d : dyes)
        t.api().registry.register_craft(
            shaped_recipe{.output = std::string(d.dye) + " " + std::to_string(dye_a_plant), .recipe = {{d.plant}}});
}

}  // namespace wh::mods
