/*
 * Keeps each player's model, textures and animation by name, picks the animation from controls and
 * health at every clock step, and hands out the give-away packs. The constructor hangs it all on
 * callbacks: a join gives the character model and creates the player's record, a step runs through
 * `animate` into `player_set_animation`, and a leave drops the record. The recorded animation name
 * is the filter on that path: while it is unchanged, nothing is sent to the player.
 */
#include "mods/default/player_model.h"

#include <array>
#include <cmath>

namespace wh::mods {
namespace {

constexpr double default_animation_speed = 30;  // frames a second

// `animate` asks for "stand", "lay", "walk", "mine" and "walk_mine" by these exact names; if one
// were missing, the previous animation would keep running. At 30 frames a second the 20 frames of
// "walk" last two thirds of a second.
const player_model_def character_model{
    .animation_speed = 30,
    .textures = {"character.png"},
    .animations = {{"stand", {0, 79}},
                   {"sit", {81, 160}},
                   {"lay", {162, 166}},
                   {"walk", {168, 187}},
                   {"mine", {189, 198}},
                   {"walk_mine", {200, 219}}},
};

// The three give-away packs, granted in this order.
const std::array<std::vector<const char*>, 3> give_away_packs = {{
    {"default:shovel_bronze", "default:pick_bronze", "default:sword_bronze", "default:axe_bronze", "tnt:tnt 5",
     "default:apple 10"},
    {"beds:bed_bottom", "default:chest", "default:furnace", "default:fence_aspen_wood 20",
     "doors:gate_aspen_wood_closed 2", "default:aspen_wood 99", "doors:door_glass_a 2", "default:glass 4"},
    {"carts:rail 50", "carts:brakerail 10", "carts:powerrail 50", "carts:cart", "screwdriver:screwdriver"},
}};

}  // namespace

player_model::player_model(platform& p, const package_set&) : p_(p) {
    // Has to precede any join: `on_join` asks for this model, and an unregistered name ends in the
    // flat sprite.
    player_register_model("character.b3d", character_model);
    p_.players.on_joinplayer([this](player_ref player, bool) { on_join(player); });
    // If the record stayed, a returning player would still count as wearing "character.b3d", and
    // `player_set_model` would return before giving the mesh.
    p_.players.on_leaveplayer([this](player_ref player, bool) { players_.erase(player.name()); });
    p_.clock.on_step([this](double) {
        for (player_ref player : p_.players.connected()) animate(player);
    });
    p_.native.register_on_shopaction([this](std::string_view name, int pack) {
        if (auto player = p_.players.by_name(name)) grant_pack(*player, pack);
    });
}

void player_model::player_register_model(std::string_view name, player_model_def def) {
    // A second registration under the same name replaces the definition in place, so pointers from
    // `registered_player_model` stay valid and see the new one.
    registered_player_models_.insert_or_assign(std::string(name), std::move(def));
}

const player_model_def* player_model::registered_player_model(std::string_view name) const {
    auto it = registered_player_models_.find(name);
    return it == registered_player_models_.end() ? nullptr : &it->second;
}

player_animation_state player_model::player_get_animation(player_ref player) const {
    auto it = players_.find(player.name());
    if (it == players_.end()) return {};
    player_animation_state out{.textures = it->second.textures, .animation = it->second.animation};
    // Textures may be set before any model: then the player has no model name yet.
    if (!it->second.model.empty()) out.model = it->second.model;
    return out;
}

void player_model::player_set_model(player_ref player, std::string_view model) {
    player_state& st = players_[player.name()];
    const player_model_def* def = registered_player_model(model);
    object_properties props = player.properties();
    if (def) {
        if (st.model == model) return;
        st.model = std::string(model);
        // The new mesh has frames of its own. With "stand" still on record, the call below would
        // take it for unchanged and send no range.
        st.animation.reset();
        props.mesh = std::string(model);
        // Textures given through `player_set_textures` outrank the model's own and survive a
        // change of model.
        props.textures = st.textures ? *st.textures : def->textures;
        props.visual = visual_kind::mesh;
        auto [sx, sy] = def->visual_size.value_or(std::pair{1.0, 1.0});
        props.visual_size = {sx, sy, 1};
        player.set_properties(props);
        player_set_animation(player, "stand");
    } else {
        // The unknown name is recorded too; as long as no definition is found for it, the
        // animation methods leave the player alone.
        st.model = std::string(model);
        props.textures = {"player.png", "player_back.png"};
        props.visual = visual_kind::upright_sprite;
        props.visual_size = {1, 2, 1};
        player.set_properties(props);
    }
}

void player_model::player_set_textures(player_ref player, std::vector<std::string> textures) {
    // This creates the record if there is none, so textures set before any model are there when
    // `player_set_model` looks for them.
    players_[player.name()].textures = textures;
    object_properties props = player.properties();
    props.textures = std::move(textures);
    player.set_properties(props);
}

void player_model::player_set_animation(player_ref player, std::string_view anim, std::optional<double> speed) {
    auto it = players_.find(player.name());
    if (it == players_.end()) return;
    player_state& st = it->second;
    const player_model_def* def = registered_player_model(st.model);
    // The speed is not compared: the same animation at another speed is dropped unless the record
    // is cleared first, as `animate` does.
    if (!def || st.animation == anim) return;
    auto range = def->animations.find(anim);
    if (range == def->animations.end()) return;
    st.animation = std::string(anim);
    double frames_per_second = speed.value_or(def->animation_speed.value_or(default_animation_speed));
    player.set_animation({.from = double(range->second.x), .to = double(range->second.y), .speed = frames_per_second},
                         0);
}

void player_model::on_join(player_ref player) {
    // Clears a seat left from an earlier visit, which would make `animate` skip the player.
    player_attached_[player.name()] = false;
    player_set_model(player, "character.b3d");
    // The ranges of "stand", "walk", "mine" and "walk_mine" and the speed again, in that order;
    // keep them equal to `character_model`.
    player.set_local_animation({0, 79}, {168, 187}, {189, 198}, {200, 219}, 30);
    player.hud_set_hotbar_image("gui_hotbar.png");
    player.hud_set_hotbar_selected_image("gui_hotbar_selected.png");
}

void player_model::animate(player_ref player) {
    const std::string name = player.name();
    auto it = players_.find(name);
    if (it == players_.end()) return;
    const player_model_def* def = registered_player_model(it->second.model);
    if (!def) return;
    if (auto seated = player_attached_.find(name); seated != player_attached_.end() && seated->second) return;

    const player_controls c = player.controls();
    const bool walking = c.up || c.down || c.left || c.right;
    const double model_speed = def->animation_speed.value_or(default_animation_speed);
    // Sneaking halves the speed, 30 to 15, but the name stays "walk", hence the reset below.
    const double walk_speed = c.sneak ? model_speed / 2 : model_speed;

    if (player.hp() == 0) {
        player_set_animation(player, "lay", model_speed);
    } else if (walking) {
        if (it->second.sneak != c.sneak) {
            // Forget the animation so that it plays again at the new speed.
            it->second.animation.reset();
            it->second.sneak = c.sneak;
        }
        player_set_animation(player, c.dig ? "walk_mine" : "walk", walk_speed);
    } else if (c.dig) {
        player_set_animation(player, "mine", model_speed);
    } else {
        player_set_animation(player, "stand", walk_speed);
    }
}

void player_model::grant_pack(player_ref player, int pack) {
    // The number comes straight from the shop callback and indexes the array below: -1 or 3 grants
    // nothing.
    if (pack < 0 || pack >= int(give_away_packs.size())) return;
    inventory_ref inv = player.inventory();
    for (const char* text : give_away_packs[std::size_t(pack)]) {
        auto stack = item_stack::parse(text);
        if (!stack) continue;
        item_stack left = inv.add_item("main", *stack);
        if (left.empty()) continue;
        // What does not fit lies in front of the player, at the height of the feet.
        vec3 pos = player.pos_or({});
        vec3 dir = player.look_dir();
        vec3 ahead{dir.x, 0, dir.z};
        // A steep look shortens the step: (0.6, -0.8, 0) leaves (0.6, 0, 0). Straight down leaves
        // zero, which has no direction to normalise.
        if (ahead.length() > 1) ahead = ahead.normalized();
        p_.objects.add_item(pos + ahead, left);
    }
}

}  // namespace wh::mods
