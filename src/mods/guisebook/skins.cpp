#include "mods/guisebook/skins.h"

#include <algorithm>

namespace wh::mods {
namespace {

// Older worlds kept the choice in the player's own metadata.
constexpr std::string_view legacy_meta_key = "guisebook:skin_key";
constexpr std::string_view skin_model = "guisebook_3d_armor_character_5.b3d";

}  // namespace

skins::skins(platform& p, const package_set& loaded)
    : p_(p),
      S_(p.translator_for("guisebook")),
      player_model_(loaded.find_as<player_api>()),
      tabs_(loaded.find_as<base::tabbed_inventory_package>()) {
    armor_loaded_ = loaded.has("3d_armor");
    clothing_loaded_ = loaded.has("clothing");
    if (player_model_) {
        // The skin model carries the animations of the standard one, which the animation step plays.
        player_model_def def;
        if (const player_model_def* standard = player_model_->registered_player_model("character.b3d")) def = *standard;
        def.textures = {"blank.png", "blank.png", "blank.png", "blank.png"};
        player_model_->player_register_model(skin_model, def);
    }
    load_skin_list();
    default_ = "character_1";
    register_chat_command();
    register_download_command();
    if (tabs_) register_inventory_page();
    p_.players.on_joinplayer([this](player_ref player, bool) { update_player_skin(player); });
    p_.players.on_leaveplayer([this](player_ref player, bool) {
        ui_context_.erase(player.name());
        page_context_.erase(player.name());
    });
}

skin_class* skins::new_skin(std::string_view key) {
    if (key.empty()) {
        p_.registry.abort_loading("skins.new(): a unique skins key is required, for example \"character_1\"");
        return nullptr;
    }
    auto obj = std::make_unique<skin_class>(*this, std::string(key));
    obj->set_meta("_sort_id", 0);
    skin_class* ref = obj.get();
    meta_.insert_or_assign(std::string(key), std::move(obj));
    return ref;
}

skin_class* skins::get(std::string_view key) {
    auto it = meta_.find(key);
    return it == meta_.end() ? nullptr : it->second.get();
}

skin_class* skins::get_player_skin(player_ref player) {
    package_storage& storage = p_.packages.storage(package_name);
    const std::string name = player.name();
    metadata& m = player.meta();
    if (m.contains(legacy_meta_key)) {
        storage.set_string(name, m.get_string(legacy_meta_key));
        m.set_string(legacy_meta_key, "");
    }
    if (skin_class* s = get(storage.get_string(name))) return s;
    return get(default_);
}

std::pair<bool, skin_class*> skins::assign_player_skin(player_ref player, skin_class* skin) {
    if (!skin) return {false, nullptr};
    const std::string name = player.name();
    if (!skin->is_applicable_for_player(name)) return {false, nullptr};
    // The default skin is stored as the empty text, so a changed default reaches everyone.
    p_.packages.storage(package_name).set_string(name, skin->get_key() == default_ ? "" : skin->get_key());
    return {true, skin};
}

void skins::update_player_skin(player_ref player) {
    if (armor_loaded_) return;  // the armour package would dress the player itself
    if (skin_class* s = get_player_skin(player)) s->apply_skin_to_player(player.name());
    // The skins page of the inventory shows the change.
    if (tabs_ && tabs_->enabled) tabs_->set_player_inventory_formspec(player);
}

bool skins::set_player_skin(player_ref player, skin_class* skin) {
    if (!assign_player_skin(player, skin).first) return false;
    skin_class* now = get_player_skin(player);
    if (now && now->set_skin) now->set_skin(player.name());
    update_player_skin(player);
    p_.log.action(player.name() + " set skin to " + (now ? now->get_key() : std::string{}));
    return true;
}

std::optional<std::string> skins::get_skin_format(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return std::nullopt;
    auto be16 = [&](std::size_t at) { return (unsigned(std::uint8_t(bytes[at])) << 8) | std::uint8_t(bytes[at + 1]); };
    unsigned width = be16(18), height = be16(22);
    if (width < 64) return std::nullopt;
    if (width == height) return "1.8";
    if (width == 2 * height) return "1.0";
    return std::nullopt;
}

namespace {

void sort_skins(std::vector<skin_class*>& list) {
    auto name_of = [](const skin_class* s) {
        return s->get_meta("name").is_string() ? s->get_meta_string("name") : std::string("ZZ");
    };
    std::stable_sort(list.begin(), list.end(), [&](const skin_class* a, const skin_class* b) {
        if (a->sort_id() != b->sort_id()) return a->sort_id() < b->sort_id();
        return name_of(a) < name_of(b);
    });
}

}  // namespace

std::vector<skin_class*> skins::get_skinlist_for_player(std::optional<std::string_view> player) {
    std::vector<skin_class*> out;
    for (auto& [key, s] : meta_) {
        const value& shown = s->get_meta("in_inventory_list");
        if (shown.is_bool() && !shown.as_bool()) continue;
        if (s->is_applicable_for_player(player)) out.push_back(s.get());
    }
    sort_skins(out);
    return out;
}

std::vector<skin_class*> skins::get_skinlist_with_meta(std::string_view key, const value& v) {
    std::vector<skin_class*> out;
    if (key.empty()) {
        p_.log.error("key parameter for skins.get_skinlist_with_meta() missed");
        return out;
    }
    for (auto& [k, s] : meta_)
        if (s->get_meta(key) == v) out.push_back(s.get());
    sort_skins(out);
    return out;
}

std::vector<skin_class*> skins::get_skinlist(std::optional<std::string_view> assignment, bool select_unassigned) {
    p_.log.log(log_level::deprecated,
               "skins.get_skinlist() is deprecated. Use skins.get_skinlist_for_player() instead");
    std::vector<skin_class*> out;
    for (auto& [k, s] : meta_) {
        const value& a = s->get_meta("assignment");
        if (!assignment || (a.is_string() && a.as_string() == *assignment) || (select_unassigned && a.is_nil()))
            out.push_back(s.get());
    }
    sort_skins(out);
    return out;
}

}  // namespace wh::mods
