// What the farm animals give: eggs that hatch, milk, wool, and a sheep's colour.

#include <string>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// The name serves both the dye and the wool: "dye:red" is looked up as "red" and gives drops of
// "wool:red". A new colour needs a wool item of that name.
struct colour {
    std::string_view name, tint;
};
constexpr colour palette[] = {
    {"black", "#000000b0"},      {"blue", "#015dbb70"},      {"brown", "#663300a0"},  {"cyan", "#01ffd870"},
    {"dark_green", "#005b0770"}, {"dark_grey", "#303030b0"}, {"green", "#61ff0170"},  {"grey", "#5b5b5bb0"},
    {"magenta", "#ff05bb70"},    {"orange", "#ff840170"},    {"pink", "#ff65b570"},   {"red", "#ff0000a0"},
    {"violet", "#2000c970"},     {"white", "#ababab00"},     {"yellow", "#e3ff0070"},
};

constexpr int shear_wear = 650;
constexpr std::string_view bare_sheep = "wildmoot_sheep.png";

// The brackets keep the tint on the wool layer; without them colorize would also colour the sheep
// beneath it.
std::string dyed_look(std::string_view tint) {
    return std::string(bare_sheep) + "^(wildmoot_sheep_wool.png^[colorize:" + std::string(tint) + ")";
}
std::vector<beastcore::drop_def> dyed_drops(std::string_view colour) {
    return {{"wildmoot:mutton_raw", 1, 4, 1}, {"wool:" + std::string(colour), 1, 2, 2}};
}
// Reads the whole set of properties and writes it back with new textures, so the others keep their
// values.
void show(mob& m, std::string texture) {
    object_properties props = m.self.properties();
    props.textures = {std::move(texture)};
    m.self.set_properties(props);
}

}  // namespace

// Fragments appear within 7/16 to each side and 5/16 below the parent's position. Without a
// position there is no child either.
void wildmoot::hatch(mob& parent) {
    auto pos = parent.self.pos();
    if (!pos) return;
    const double r = 7.0 / 16;
    p.effects.add_particlespawner({.amount = 6,
                                   .time = 0.25,
                                   .minpos = {pos->x - r, pos->y - 5.0 / 16, pos->z - r},
                                   .maxpos = {pos->x + r, pos->y - 5.0 / 16, pos->z + r},
                                   .minvel = {-1, 2, -1},
                                   .maxvel = {1, 5, 1},
                                   .minacc = {0, -9.81, 0},
                                   .maxacc = {0, -9.81, 0},
                                   .collisiondetection = true,
                                   .texture = "wildmoot_egg_fragment.png"});
    add_child_at(parent.name, *pos);
}

// Needs an empty bucket, a fully grown cow and one not yet milked. Both collected and its
// memorized copy are set at the end, so the mark survives a reload.
void wildmoot::milk(mob& cow, player_ref player) {
    if (player.wielded_item().name != "bucket:bucket_empty") return;
    animal_state& st = state_of(cow);
    if (st.growth_scale.value_or(1) < 1) return;
    if (st.collected) {
        p.chat.send_player(player.name(), "This Cow has already been milked.");
        return;
    }
    // The empty bucket goes first, so the slot freed by a last bucket counts as room. With no
    // room, the milk drops just above the cow.
    item_stack held = player.wielded_item();
    held.take(1);
    player.set_wielded_item(held);
    const item_stack milk_bucket("wildmoot:bucket_milk");
    inventory_ref inv = player.inventory();
    if (inv.room_for_item("main", milk_bucket)) {
        inv.add_item("main", milk_bucket);
    } else if (auto pos = cow.self.pos()) {
        p.objects.add_item(*pos + vec3{0, 0.5, 0}, milk_bucket);
    }
    st.collected = true;
    cow.memorize("collected", true);
}

// Returns true only if wool was cut. Scales move in tenths, so the limit of 0.9 means fully grown.
bool wildmoot::shear(mob& sheep, player_ref player) {
    item_stack held = player.wielded_item();
    animal_state& st = state_of(sheep);
    if (held.name != "wildmoot:shears" || st.collected || st.growth_scale.value_or(1) <= 0.9) return false;
    if (!p.registry.is_registered("wool:white")) return false;
    auto pos = sheep.self.pos();
    if (!pos) return false;
    // The colour must be read before dye_color is set back to white below, or dyed sheep would
    // give white wool.
    const std::string colour(sheep.recall("dye_color").as_string_or("white"));
    p.objects.add_item(*pos, item_stack("wool:" + colour, p.random.range(1, 3)));
    st.collected = true;
    sheep.memorize("collected", true);
    sheep.memorize("dye_color", "white");
    sheep.memorize("dye_hex", "#abababc000");
    p.actions.add_wear(held, shear_wear);
    player.set_wielded_item(held);
    show(sheep, std::string(bare_sheep));
    // Removes the coloured drops that dye may have set.
    sheep.drops = sheep.def().drops;
    return true;
}

void wildmoot::dye(mob& sheep, player_ref player) {
    item_stack held = player.wielded_item();
    animal_state& st = state_of(sheep);
    if (held.name.find("dye:") == std::string::npos || st.collected || st.growth_scale.value_or(1) <= 0.9) return;
    // Takes what follows the first colon. A colour missing from the palette matches nothing, so
    // the sheep and the dye stay as they are.
    const std::string wanted = held.name.substr(held.name.find(':') + 1);
    for (const colour& c : palette) {
        if (c.name != wanted) continue;
        sheep.memorize("dye_color", c.name);
        sheep.memorize("dye_hex", c.tint);
        sheep.drops = dyed_drops(c.name);
        show(sheep, dyed_look(c.tint));
        if (!p.settings.get_bool("creative_mode", false)) {
            held.take(1);
            player.set_wielded_item(held);
        }
        return;
    }
}

// A shorn sheep shows bare; a dyed one its colour, and it drops wool of that colour.
void wildmoot::restore_fleece(mob& sheep) {
    const std::string colour(sheep.recall("dye_color").as_string_or("white"));
    const std::string tint(sheep.recall("dye_hex").as_string_or(""));
    // An unshorn white sheep takes neither branch and keeps the texture that apply_texture chose.
    if (state_of(sheep).collected) {
        show(sheep, std::string(bare_sheep));
    } else if (colour != "white") {
        show(sheep, dyed_look(tint));
    }
    // The drops set by dye are put back from the memorized colour each time the sheep is
    // activated.
    if (colour != "white") sheep.drops = dyed_drops(colour);
}

}  // namespace wh::wildmoot
