#pragma once
// The game's own part of `default`: the player model registry and animation, and the server
// side of the give-away shop.

#include <map>
#include <string>

#include "mods/default/player_api.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {

class player_model final : public package, public player_api {
public:
    player_model(platform& p, const package_set& loaded);

    void player_register_model(std::string_view name, player_model_def def) override;
    const player_model_def* registered_player_model(std::string_view name) const override;
    player_animation_state player_get_animation(player_ref player) const override;
    void player_set_model(player_ref player, std::string_view model) override;
    void player_set_textures(player_ref player, std::vector<std::string> textures) override;
    using player_api::player_set_animation;
    void player_set_animation(player_ref player, std::string_view anim, std::optional<double> speed) override;
    std::map<std::string, bool, std::less<>>& player_attached() override { return player_attached_; }

    // Grants a give-away pack (0 to 2); anything else is ignored.
    void grant_pack(player_ref player, int pack);

private:
    struct player_state {
        std::string model;
        std::optional<std::vector<std::string>> textures;
        std::optional<std::string> animation;
        bool sneak = false;  // when the walking animation last started
    };

    void on_join(player_ref player);
    void animate(player_ref player);

    platform& p_;
    std::map<std::string, player_model_def, std::less<>> registered_player_models_;
    std::map<std::string, player_state, std::less<>> players_;
    std::map<std::string, bool, std::less<>> player_attached_;
};

}  // namespace wh::mods
