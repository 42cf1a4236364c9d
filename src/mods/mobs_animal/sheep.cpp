// The sheep, in fifteen wool colours, one creature type a colour. Its owner shears it for
// wool and dyes it into another colour; it grows its wool back by grazing or being fed. Some
// sheep carry horns: natural herds by height, lambs by their parents' odds. Only the white
// sheep spawns by itself, and every such spawn becomes a small herd of natural colours.
#include <array>
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs/shared_goods.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

struct wool_colour {
    std::string_view name, label;
    std::string_view tint;  // "#rrggbbaa" for the multiply modifier
};

// The herd refers to these by their position (white 14, grey 8, dark_grey 6, black 1, brown 3).
constexpr std::array<wool_colour, 15> all_colours = {{
    {"black", "Black", "#212121b0"},
    {"blue", "Blue", "#015dbb70"},
    {"brown", "Brown", "#663300a0"},
    {"cyan", "Cyan", "#00b4bf70"},
    {"dark_green", "Dark Green", "#005b0770"},
    {"dark_grey", "Dark Grey", "#444444b0"},
    {"green", "Green", "#61ff0170"},
    {"grey", "Grey", "#919191b0"},
    {"magenta", "Magenta", "#ed03ad70"},
    {"orange", "Orange", "#ff840170"},
    {"pink", "Pink", "#ff85c470"},
    {"red", "Red", "#ff0000a0"},
    {"violet", "Violet", "#5c00c970"},
    {"white", "White", "#ffffffc0"},
    {"yellow", "Yellow", "#fff80070"},
}};

constexpr std::string_view type_prefix = "mobs_animal:sheep_";
constexpr std::string_view horns_overlay = "^mobs_sheep_horns.png";
constexpr int feeds_to_tame = 8;
constexpr int wool_again_above = 6;  // a feed that brings `food` above this regrows the wool
constexpr int mouthfuls_for_wool = 8;
constexpr int shears_wear = 650;  // about a hundred uses

const wool_colour* colour_named(std::string_view name) {
    for (const auto& c : all_colours)
        if (c.name == name) return &c;
    return nullptr;
}
const wool_colour& colour_of(const mob& sheep) {
    const wool_colour* c = colour_named(std::string_view(sheep.name()).substr(type_prefix.size()));
    return c ? *c : all_colours[13];
}

std::string horn_texture_sel(bool horns, bool shorn, std::string_view tint) {
    std::string t = "mobs_sheep_base.png";
    if (horns) t += horns_overlay;
    if (shorn) {
        t += "^(mobs_sheep_shaved.png)";
    } else {
        t += "^(mobs_sheep_wool.png^[multiply:";
        t += tint;
        t += ")";
    }
    return t;
}

bool has_horns(const mob& sheep) {
    auto it = sheep.fields.find("attribute_horns");
    return it != sheep.fields.end() && bool(it->second);
}

// Shows the texture and keeps it as the sheep's own, so that its look survives saving.
void show_texture(mob& sheep, std::string texture) {
    sheep.base_texture = {std::move(texture)};
    sheep.textures = sheep.base_texture;
    sheep.show_look();
}
void show_coat(mob& sheep, bool shorn) {
    show_texture(sheep, horn_texture_sel(has_horns(sheep), shorn, colour_of(sheep).tint));
}

// A shorn sheep gives mutton alone.
std::vector<drop_row> shorn_drops() { return {{.name = "mobs:mutton_raw", .chance = 1, .min = 1, .max = 2}}; }

void regrow_wool(mob& sheep) {
    sheep.gotten = false;
    sheep.own.drops.reset();  // the definition's list is the unshorn one
    show_coat(sheep, false);
}

// Feeding, or the name tag's screen: either rebuilds an adult's coat from its horns and wool
// (a shorn sheep woke showing its type's shorn look); only food eaten grows the wool back.
bool feed(animal_pack& pack, mob& sheep, player_ref player) {
    const feed_result r = pack.framework().feed_tame(sheep, player, feeds_to_tame, true, true);
    if (!handled(r)) return false;
    if (!sheep.child) show_coat(sheep, sheep.gotten);
    if (r == feed_result::fed && sheep.food.value_or(0) > wool_again_above) regrow_wool(sheep);
    return true;
}

void after_shorn(mob& sheep, player_ref) {
    sheep.own.drops = shorn_drops();
    show_coat(sheep, true);
}

// A dye click replaces the sheep by one of the dye's colour, which keeps its horns, name,
// protection and fire damage. Every dye click ends the chain, refused or not.
bool dye(animal_pack& pack, mob& sheep, player_ref player) {
    item_stack held = player.wielded_item();
    const size_t colon = held.name.find(':');
    if (held.name.find("dye:") == std::string::npos || colon == std::string::npos) return false;
    const wool_colour* wanted = colour_named(std::string_view(held.name).substr(colon + 1));
    if (sheep.gotten || sheep.child || !sheep.tamed || sheep.owner != player.name() || !wanted ||
        wanted == &colour_of(sheep))
        return true;
    auto pos = sheep.pos();
    if (!pos) return true;
    auto added = pack.api().objects.add_entity(*pos, std::string(type_prefix) + std::string(wanted->name));
    mob* dyed = added ? as_mob(*added) : nullptr;
    if (!dyed) return true;

    if (auto it = sheep.fields.find("attribute_horns"); it != sheep.fields.end())
        dyed->fields["attribute_horns"] = it->second;
    dyed->nametag = sheep.nametag;
    dyed->protection = sheep.protection;
    dyed->own.fire_damage = sheep.own.fire_damage;
    dyed->tamed = true;
    dyed->owner = player.name();
    show_texture(*dyed, horn_texture_sel(has_horns(sheep), false, wanted->tint));
    dyed->update_tag();

    pack.framework().remove(sheep);
    if (!pack.framework().is_creative(player.name())) {
        held.take(1);
        player.set_wielded_item(held);
    }
    return true;
}

// Any two sheep mate, whatever their colours; the lamb takes the first parent's colour, and
// its horns by the parents' odds, shown once it has grown up.
bool breed(animal_pack& pack, mob& parent, mob& mate) {
    const int horned_parents = int(has_horns(parent)) + int(has_horns(mate));
    constexpr std::array<int, 3> horn_odds = {5, 50, 95};  // percent
    const bool horned = pack.api().random.range(1, 100) <= horn_odds[horned_parents];

    auto pos = parent.pos();
    if (!pos) return false;
    auto added = pack.api().objects.add_entity(*pos + vec3{0, 0.5, 0}, parent.name());
    mob* lamb = added ? as_mob(*added) : nullptr;
    if (!lamb) return false;

    std::vector<std::string> texture = parent.base_texture;
    for (auto& t : texture)
        for (size_t at; (at = t.find(horns_overlay)) != std::string::npos;) t.erase(at, horns_overlay.size());
    lamb->textures = texture;
    lamb->base_texture = texture;
    lamb->visual_size = {parent.base_size.x / 2, parent.base_size.y / 2};
    lamb->collisionbox = {parent.base_colbox.min * 0.5, parent.base_colbox.max * 0.5};
    lamb->selectionbox = {parent.base_selbox.min * 0.5, parent.base_selbox.max * 0.5};
    lamb->show_look();
    lamb->child = true;
    lamb->tamed = true;
    lamb->owner = parent.owner;
    lamb->fields["attribute_horns"] = horned;
    return false;
}

// ---- The natural herd --------------------------------------------------------------------

constexpr node_pos herd_reach{4, 3, 4};
constexpr int herd_extra_members = 3;
constexpr int herd_member_raise = 2;  // a member stands this far above a chosen ground node
constexpr int lamb_one_in = 4;
constexpr int horns_height_scale = 400;  // horned when a draw of 1..400 is at most the height

const wool_colour& natural_colour(random_source& rng) {
    const int n = rng.range(1, 32);
    if (n == 1) return all_colours[5];  // dark_grey
    if (n == 2) return all_colours[7];  // grey
    if (n <= 4) return all_colours[2];  // brown
    if (n <= 8) return all_colours[0];  // black
    return all_colours[13];             // white
}

void add_herd_member(animal_pack& pack, vec3 pos, bool lamb) {
    const wool_colour& colour = natural_colour(pack.api().random);
    auto added =
        pack.framework().add_mob(pos, {.name = std::string(type_prefix) + std::string(colour.name), .child = lamb});
    if (added.result != add_mob_result::kind::added || !added.creature || lamb) return;
    mob& member = *added.creature;
    auto at = member.pos();
    if (at && pack.api().random.range(1, horns_height_scale) <= at->y) {
        member.fields["attribute_horns"] = true;
        show_texture(member, horn_texture_sel(true, false, colour.tint));
    }
}

constexpr std::string_view spawn_ground[] = {"default:dirt_with_grass", "ethereal:green_dirt"};
std::vector<std::string> spawn_nodes() { return {std::begin(spawn_ground), std::end(spawn_ground)}; }

}  // namespace

void sheep_herd(animal_pack& pack, mob& spawned, vec3 pos) {
    pack.framework().remove(spawned);
    add_herd_member(pack, pos, false);

    const node_pos centre = round_node(pos);
    auto grounds = pack.api().map.find_nodes_in_area_under_air(centre - herd_reach, centre + herd_reach, spawn_nodes());
    if (grounds.empty()) return;
    const int members = std::min(int(grounds.size()), herd_extra_members);
    for (int i = 0; i < members; ++i) {
        // A second pick of the same ground raises it again.
        node_pos& spot = grounds[size_t(pack.api().random.range(0, int(grounds.size()) - 1))];
        spot = spot.above(herd_member_raise);
        if (pack.api().map.get_node(spot).id == content_air)
            add_herd_member(pack, spot.center(), pack.api().random.range(1, lamb_one_in) == 1);
    }
}

namespace {

mob_def sheep_def(animal_pack& pack, const wool_colour& colour) {
    // clang-format off
    return {
        .type = mob_kind::animal,
        .hp_min = 8, .hp_max = 10, .armor = 200,
        .visual = visual_kind::mesh, .mesh = "mobs_sheep.b3d",
        .textures = {{horn_texture_sel(false, false, colour.tint)}},
        .gotten_texture = {"mobs_sheep_base.png^mobs_sheep_shaved.png"},
        .collisionbox = box6(-0.5, -1, -0.5, 0.5, 0.3, 0.5),
        .makes_footstep_sound = true,
        .animation = {.speed_normal = 15, .ranges = {{"stand", {0, 80}}, {"walk", {81, 100}}, {"die", {1, 2, 1, false}}},
                      .die_rotate = true},
        .sounds = {.random = "mobs_sheep"},
        .stepheight = 0.6, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
        .view_range = 8, .fear_height = 3, .pushable = true,
        .stay_near = stay_near_rule{.nodes = {"farming:straw"}, .chance = 10},
        .passive = true, .runaway = true,
        .water_damage = 0.01, .lava_damage = 5, .light_damage = 0,
        .drops = {{.name = "mobs:mutton_raw", .chance = 1, .min = 1, .max = 2},
                  {.name = "wool:" + std::string(colour.name), .chance = 1, .min = 1, .max = 1}},
        .follow = {"farming:wheat", "default:grass_1", "farming:barley", "farming:oat", "farming:rye"},
        .replace_rate = 10,
        .replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = -1},
                         {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -2}},
        .on_replace = graze({.mouthfuls = mouthfuls_for_wool, .refill = regrow_wool}),
        .click = {custom_step{.run = [&pack](mob& m, player_ref player) { return feed(pack, m, player); }},
                  shear_step{.wool_of = [](const mob& m) { return "wool:" + std::string(colour_of(m).name); },
                             .min = 1, .max = 3, .wear = shears_wear, .after_shorn = after_shorn},
                  custom_step{.run = [&pack](mob& m, player_ref player) { return dye(pack, m, player); }},
                  protect_step{},
                  capture_step{.hand = 0, .net = 5, .lasso = 60, .force = false}},
        .on_breed = [&pack](mob& parent, mob& mate) { return breed(pack, parent, mate); },
        .on_grown = [](mob& m) { show_coat(m, m.gotten); },
    };
    // clang-format on
}

void register_sheep(animal_pack& pack) {
    const translator& S = pack.S();
    for (const auto& colour : all_colours) {
        const std::string name = std::string(type_prefix) + std::string(colour.name);
        creature_row row{
            .name = name,
            .def = sheep_def(pack, colour),
            .egg = {.label = S("@1 Sheep", {S(colour.label)}),
                    .image = "wool_" + std::string(colour.name) + ".png^mobs_sheep_inv.png"},
            .old_name = "mobs:sheep_" + std::string(colour.name),
        };
        if (colour.name == "white") {
            row.spawns.push_back({
                .name = name,
                .nodes = spawn_nodes(),
                .neighbors = {"group:grass"},
                .min_light = 14,
                .interval = 60,
                .chance = pack.has("ethereal") ? 12000.0 : 8000.0,
                .active_object_count = 3,
                .min_height = 0,
                .max_height = 400,
                .day_toggle = true,
                .on_spawn = [&pack](mob& m, vec3 pos) { sheep_herd(pack, m, pos); },
            });
        }
        pack.register_creature(std::move(row));
    }
    pack.framework().alias_mob("mobs:sheep", "mobs_animal:sheep_white");

    // clang-format off
    register_products(pack.api(), S, {
        {.name = "mobs:mutton_raw", .label = "Raw Mutton", .image = "mobs_mutton_raw.png", .eat = 2,
         .groups = {{"food_meat_raw", 1}, {"food_mutton_raw", 1}, {"flammable", 2}}},
        {.name = "mobs:mutton_cooked", .label = "Cooked Mutton", .image = "mobs_mutton_cooked.png", .eat = 6,
         .groups = {{"food_meat", 1}, {"food_mutton", 1}, {"flammable", 2}}},
    });
    // clang-format on
    register_cooking(pack.api(), "mobs:mutton_cooked", "mobs:mutton_raw", 5);
}

}  // namespace

extern const creature_file<animal_pack> sheep_file{.order = 40, .load = register_sheep};

}  // namespace wh::mods
