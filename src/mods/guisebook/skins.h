#pragma once
// Player skins: every player wears one of a list of skins, chosen on the skins page of the
// inventory or through the chat command "guisebook"; an administrator can fill the list from
// a web catalogue. The choice is kept in package storage under the player's name.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/tabbed_inventory/tabbed_inventory_package.h"
#include "mods/default/player_api.h"
#include "mods/guisebook/skin.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {

// One player's state of the chooser screen.
struct skin_screen_context {
    std::vector<skin_class*> skins_list;
    int total_pages = 1;
    std::optional<int> skins_page;
    std::map<std::string, int, std::less<>> dropdown_values;  // page label to page
};

inline constexpr int skins_per_page = 16;

class skins final : public package {
public:
    static constexpr std::string_view package_name = "guisebook";

    skins(platform& p, const package_set& loaded);

    // The registry.
    skin_class* new_skin(std::string_view key);  // `new`; nothing (and loading stops) without a key
    skin_class* get(std::string_view key);
    skin_class* get_player_skin(player_ref player);
    std::pair<bool, skin_class*> assign_player_skin(player_ref player, skin_class* skin);
    std::pair<bool, skin_class*> assign_player_skin(player_ref player, std::string_view key) {
        return assign_player_skin(player, get(key));
    }
    void update_player_skin(player_ref player);
    bool set_player_skin(player_ref player, skin_class* skin);
    bool set_player_skin(player_ref player, std::string_view key) { return set_player_skin(player, get(key)); }
    static std::optional<std::string> get_skin_format(std::string_view png_bytes);

    // List queries, sorted by "_sort_id" and then by name.
    std::vector<skin_class*> get_skinlist_for_player(std::optional<std::string_view> player);
    std::vector<skin_class*> get_skinlist_with_meta(std::string_view key, const value& v);
    std::vector<skin_class*> get_skinlist(std::optional<std::string_view> assignment, bool select_unassigned);

    // Screens.
    screen get_skin_info_formspec(skin_class& skin) const;
    void add_skin_selection(screen& s, player_ref player, skin_screen_context& context, vec2 origin);
    // "set", "page", or nothing.
    std::optional<std::string> on_skin_selection_receive_fields(player_ref player, skin_screen_context& context,
                                                                const screen_fields& fields);
    skin_screen_context& get_formspec_context(std::string_view player);
    // The inventory page "skins:overview": the current skin and the choice.
    std::vector<screen_element> skins_page(player_ref player, skin_screen_context& context);

    const std::string& default_key() const { return default_; }
    platform& api() { return p_; }
    player_api* players_model() { return player_model_; }
    const translator& S() const { return S_; }

private:
    void load_skin_list();
    void register_chat_command();
    void register_download_command();
    void register_inventory_page();
    void show_ui(player_ref player);
    // A catalogue request whose JSON reply goes to on_reply; false from it counts as a failure.
    void fetch(const std::string& url, std::function<bool(const value&)> on_reply);
    bool on_catalogue_page(const std::string& base, int page, int last, const value& reply);
    void add_info(screen& s, skin_class& skin, vec2 origin) const;

    platform& p_;
    translator S_;
    player_api* player_model_;
    base::tabbed_inventory_package* tabs_;
    std::string default_;
    bool armor_loaded_ = false, clothing_loaded_ = false;
    std::map<std::string, std::unique_ptr<skin_class>, std::less<>> meta_;
    std::map<std::string, skin_screen_context, std::less<>> ui_context_;
    std::map<std::string, skin_screen_context, std::less<>> page_context_;
};

}  // namespace wh::mods
