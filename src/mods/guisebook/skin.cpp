/*
 * Turns one skin's image and metadata into a preview texture, a hand item and the look of a
 * player's model. Textures are built as strings joined with "^", in which a later part covers the
 * earlier ones. The metadata steers the results: "format" picks the limb layout and the model's
 * texture slot, "playername" who may wear the skin. A hand has to be set before the skin is
 * applied, since applying only puts the remembered item into the inventory.
 */
#include "mods/guisebook/skin.h"

#include <cctype>

#include "mods/guisebook/skins.h"

namespace wh::mods {
namespace {

constexpr double unsorted = 10000;
const char* const blank = "blank.png";

// One layer of the composed preview: the skin placed at an offset on a 16 by 32 canvas and
// cut out with a mask; `mirror_mask` mirrors the mask, `mirror_layer` the cut-out layer.
struct preview_layer {
    const char* offset;
    const char* mask;
    bool mirror_mask = false;
    bool mirror_layer = false;
};

// For a.png, the layer {"-24,-44", "guisebk_mask_rarm.png", true} gives
// ([combine:16x32:-24,-44=(a.png)^[mask:(guisebk_mask_rarm.png^[transformFX)). The brackets keep
// each flip to its own mask or layer.
std::string layer_text(const std::string& image, const preview_layer& l) {
    std::string mask = l.mirror_mask ? std::string("(") + l.mask + "^[transformFX)" : std::string(l.mask);
    std::string t = std::string("([combine:16x32:") + l.offset + "=(" + image + ")^[mask:" + mask + ")";
    return l.mirror_layer ? "(" + t + "^[transformFX)" : t;
}

void add_to_layer(std::string& layer, const std::string& texture) {
    if (texture == blank) return;
    if (layer == blank)
        layer = texture;
    else
        layer += "^" + texture;
}

}  // namespace

void skin_class::set_meta(std::string_view key, value v) { meta_.insert_or_assign(std::string(key), std::move(v)); }

const value& skin_class::get_meta(std::string_view key) const {
    // Static, so that the reference returned for an absent key outlives the call.
    static const value nothing;
    auto it = meta_.find(key);
    return it == meta_.end() ? nothing : it->second;
}

std::string skin_class::get_meta_string(std::string_view key) const {
    const value& v = get_meta(key);
    if (v.is_string()) return v.as_string();
    if (v.is_number()) {
        double n = v.as_number();
        auto whole = static_cast<long long>(n);
        // A whole 3.0 becomes "3", while a fraction gets six decimals: the number 1.8 becomes
        // "1.800000", so only the text "1.8" passes the format checks.
        return n == double(whole) ? std::to_string(whole) : std::to_string(n);
    }
    if (v.is_bool()) return v.as_bool() ? "true" : "false";
    return {};
}

double skin_class::sort_id() const { return get_meta("_sort_id").as_number(unsorted); }

std::string skin_class::get_preview() const {
    if (preview_) return *preview_;
    const std::string image = texture_.value_or(blank);
    const bool modern = get_meta_string("format") == "1.8";
    // An offset shifts the skin under the 16 by 32 canvas: with "-16,-12" the skin's pixel 20,20
    // lands at 4,8.
    std::vector<preview_layer> layers = {
        {"-16,-12", "guisebk_mask_chest.png"}, {"-4,-8", "guisebk_mask_head.png"}, {"-36,-8", "guisebk_mask_head.png"},
        {"-44,-12", "guisebk_mask_rarm.png"},  {"0,0", "guisebk_mask_rleg.png"},
    };
    // Format 1.8 has its own left arm and leg, so only the mask is flipped; otherwise the cut-out
    // right limb is mirrored to serve as the left one.
    if (modern) {
        layers.push_back({"-24,-44", "guisebk_mask_rarm.png", true});
        layers.push_back({"-12,-32", "guisebk_mask_rleg.png", true});
    } else {
        layers.push_back({"-44,-12", "guisebk_mask_rarm.png", false, true});
        layers.push_back({"0,0", "guisebk_mask_rleg.png", false, true});
    }
    layers.push_back({"-16,-28", "guisebk_mask_chest.png"});
    layers.push_back({"-44,-28", "guisebk_mask_rarm.png"});
    layers.push_back({"0,-16", "guisebk_mask_rleg.png"});
    layers.push_back({"-40,-44", "guisebk_mask_rarm.png", true});
    layers.push_back({"4,-32", "guisebk_mask_rleg.png", true});
    std::string joined;
    for (const auto& l : layers) {
        if (!joined.empty()) joined += "^";
        joined += layer_text(image, l);
    }
    return "(((" + joined + ")^[resize:64x128)^[mask:guisebk_transform.png)";
}

void skin_class::set_hand_from_texture(std::string_view package) {
    if (!texture_) return;
    std::string item = std::string(package.empty() ? skins::package_name : package) + ":";
    // The texture character_12.png with the package "my" gives my:character12png. The unsigned
    // type matters, since these character tests are undefined for most negative values.
    for (unsigned char c : *texture_)
        if (!std::ispunct(c) && !std::iscntrl(c) && !std::isspace(c)) item += char(c);
    registry& reg = owner_->api().registry;
    item_def def;
    // Works on a copy, so fields not set below carry over and the registry's own entry stays as it
    // was.
    if (const item_def* hand = reg.find("")) def = *hand;
    def.wield_image.clear();
    def.tiles = {*texture_};
    def.visual_scale = 1;
    def.wield_scale = {1, 1, 1};
    def.paramtype_light = true;
    def.drawtype = drawtype::mesh;
    def.mesh = "guisebook_hand.b3d";
    def.use_texture_alpha = texture_alpha::clip;
    // The leading colon lets the name carry another package's prefix; hand_ keeps the name without
    // it.
    reg.register_node(":" + item, std::move(def));
    hand_ = item;
}

void skin_class::apply_skin_to_player(std::string_view name) {
    platform& p = owner_->api();
    player_ref player = p.player(name);
    if (!player.valid()) return;
    const std::string format = get_meta("format").is_string() ? get_meta_string("format") : "1.0";
    if (player_api* model = owner_->players_model())
        model->player_set_model(player, "guisebook_3d_armor_character_5.b3d");

    std::string layers[4] = {blank, blank, blank, blank};
    if (texture_) add_to_layer(layers[format == "1.8" ? 1 : 0], *texture_);
    if (player_api* model = owner_->players_model())
        model->player_set_textures(player, {layers[0], layers[1], layers[2], layers[3]});

    object_properties props = player.properties();
    props.visual_size = {get_meta("visual_size_x").as_number(1), get_meta("visual_size_y").as_number(1), 1};
    player.set_properties(props);

    inventory_ref inv = player.inventory();
    // A skin without a hand must empty the slot, or the hand of the skin worn before would stay.
    if (hand_) {
        inv.set_size("hand", 1);
        inv.set_stack("hand", 0, item_stack(*hand_));
    } else if (inv.size("hand") > 0) {
        inv.set_stack("hand", 0, item_stack{});
    }
}

// A nil or true "playername" opens the skin to everyone. Otherwise a player is needed; holders of
// "server" pass before the names are compared, and case is ignored, so anna matches Anna.
bool skin_class::is_applicable_for_player(std::optional<std::string_view> player) const {
    const value& owner = get_meta("playername");
    if (owner.is_nil() || (owner.is_bool() && owner.as_bool())) return true;
    if (!player || player->empty()) return false;
    if (owner_->api().players.has_privilege(*player, "server")) return true;
    std::string a = get_meta_string("playername");
    if (a.size() != player->size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)(*player)[i])) return false;
    return true;
}

}  // namespace wh::mods
