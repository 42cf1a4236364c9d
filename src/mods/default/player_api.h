#pragma once
// The player model of `default`: models with their animation ranges, each player's model,
// textures and animation, and the players seated on something. Packages reach it through
// `package_set::find_as<player_api>()`.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/players.h"

namespace wh::mods {

struct frame_range {
    int x = 0;  // first frame
    int y = 0;  // last frame
};

struct player_model_def {
    std::optional<double> animation_speed;  // frames a second; the animation step takes 30 when absent
    std::vector<std::string> textures;
    std::map<std::string, frame_range, std::less<>> animations;
    std::optional<std::pair<double, double>> visual_size;  // x, y; 1 by 1 when absent
};

struct player_animation_state {
    std::optional<std::string> model;
    std::optional<std::vector<std::string>> textures;
    std::optional<std::string> animation;
};

class player_api {
public:
    virtual ~player_api() = default;
    virtual void player_register_model(std::string_view name, player_model_def def) = 0;
    virtual const player_model_def* registered_player_model(std::string_view name) const = 0;
    virtual player_animation_state player_get_animation(player_ref player) const = 0;
    virtual void player_set_model(player_ref player, std::string_view model) = 0;
    virtual void player_set_textures(player_ref player, std::vector<std::string> textures) = 0;
    // No speed: the model's own.
    virtual void player_set_animation(player_ref player, std::string_view anim, std::optional<double> speed) = 0;
    void player_set_animation(player_ref player, std::string_view anim) {
        player_set_animation(player, anim, std::nullopt);
    }
    // By player name: true while the player is seated on something; the animation step
    // leaves such players alone.
    virtual std::map<std::string, bool, std::less<>>& player_attached() = 0;
};

}  // namespace wh::mods
