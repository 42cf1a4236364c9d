#pragma once
// A skin: a key, an image, an optional ready preview and hand item, and metadata (name,
// author, licence, format, the player it belongs to ...). Metadata keys and the skin's own
// fields are one namespace: the metadata key "_sort_id" is the sort number.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace wh::mods {

class skins;

class skin_class {
public:
    skin_class(skins& owner, std::string key) : owner_(&owner), key_(std::move(key)) {}

    const std::string& get_key() const { return key_; }

    void set_meta(std::string_view key, value v);
    const value& get_meta(std::string_view key) const;
    std::string get_meta_string(std::string_view key) const;  // "" when absent

    void set_texture(std::string name) { texture_ = std::move(name); }
    const std::optional<std::string>& get_texture() const { return texture_; }
    void set_preview(std::string name) { preview_ = std::move(name); }
    // The ready preview, or the composed one.
    std::string get_preview() const;
    void set_hand(std::string item) { hand_ = std::move(item); }
    const std::optional<std::string>& get_hand() const { return hand_; }
    // Makes and remembers a hand item from the image, named in the package given (the skins
    // package's own when none is); only while loading.
    void set_hand_from_texture(std::string_view package = {});

    // Puts this skin on a player's model.
    void apply_skin_to_player(std::string_view player);
    // Runs when the skin has just been chosen; nothing by default, replaceable.
    std::function<void(std::string_view player)> set_skin;
    bool is_applicable_for_player(std::optional<std::string_view> player) const;

    double sort_id() const;  // "_sort_id", 10000 when absent

private:
    skins* owner_;
    std::string key_;
    std::optional<std::string> texture_, preview_, hand_;
    value_map meta_;
};

}  // namespace wh::mods
