// The crop modules of this folder, as the frame loads them (see farming_package.h): wheat and
// cotton always, in this order, then each toggled crop when its toggle is on, in the order of
// the toggle table. Add a row a crop module: `{.toggle = "carrot", .load = load_carrot}`.
#include <algorithm>

#include "mods/farming/crop_modules.h"
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

// A field crop is a row of field_crops.cpp, loaded by its toggle's name: field<"carrot">.
template <std::size_t n>
struct toggle_name {
    char text[n];
    constexpr toggle_name(const char (&name)[n]) { std::copy_n(name, n, text); }
};

template <toggle_name toggle>
void field(farming_package& f) {
    crops::load_field_crop(f, toggle.text);
}

}  // namespace

const std::vector<crop_module>& crop_modules() {
    static const std::vector<crop_module> modules = {
        {.toggle = "", .load = crops::load_wheat},           {.toggle = "", .load = crops::load_cotton},
        {.toggle = "artichoke", .load = field<"artichoke">}, {.toggle = "asparagus", .load = field<"asparagus">},
        {.toggle = "beetroot", .load = field<"beetroot">},   {.toggle = "blackberry", .load = field<"blackberry">},
        {.toggle = "blueberry", .load = field<"blueberry">}, {.toggle = "cabbage", .load = field<"cabbage">},
        {.toggle = "carrot", .load = field<"carrot">},       {.toggle = "chili", .load = field<"chili">},
        {.toggle = "coffee", .load = field<"coffee">},       {.toggle = "corn", .load = field<"corn">},
        {.toggle = "cucumber", .load = field<"cucumber">},   {.toggle = "eggplant", .load = field<"eggplant">},
        {.toggle = "garlic", .load = field<"garlic">},       {.toggle = "ginger", .load = field<"ginger">},
        {.toggle = "lettuce", .load = field<"lettuce">},     {.toggle = "onion", .load = field<"onion">},
        {.toggle = "parsley", .load = field<"parsley">},     {.toggle = "peas", .load = field<"peas">},
        {.toggle = "pepper", .load = field<"pepper">},       {.toggle = "pineapple", .load = field<"pineapple">},
        {.toggle = "potato", .load = field<"potato">},       {.toggle = "raspberry", .load = field<"raspberry">},
        {.toggle = "rhubarb", .load = field<"rhubarb">},     {.toggle = "soy", .load = field<"soy">},
        {.toggle = "spinach", .load = field<"spinach">},     {.toggle = "strawberry", .load = field<"strawberry">},
        {.toggle = "tomato", .load = field<"tomato">},       {.toggle = "vanilla", .load = field<"vanilla">},
        {.toggle = "barley", .load = crops::load_barley},    {.toggle = "grains", .load = crops::load_rye_and_oat},
        {.toggle = "rice", .load = crops::load_rice},        {.toggle = "hemp", .load = crops::load_hemp},
        {.toggle = "mint", .load = crops::load_mint},        {.toggle = "sunflower", .load = crops::load_sunflower},
        {.toggle = "beans", .load = crops::load_beans},      {.toggle = "grapes", .load = crops::load_grapes},
        {.toggle = "cocoa", .load = crops::load_cocoa},      {.toggle = "melon", .load = crops::load_melon},
        {.toggle = "pumpkin", .load = crops::load_pumpkin},
    };
    return modules;
}

const std::vector<crop_module>& late_modules() {
    static const std::vector<crop_module> modules = {
        {.toggle = "", .load = crops::load_compatibility},
    };
    return modules;
}

}  // namespace wh::mods
