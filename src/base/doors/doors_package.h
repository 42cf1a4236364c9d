#pragma once
// The base game's `doors`: hinged doors two nodes tall, trapdoors and fence gates, each
// registered from a definition, and the door object that opens and closes a door in the world.
//
// A door "doors:<name>" is an item that places one of four nodes, "<name>_a" to "_d", with
// "doors:hidden" in the cell above. The node's metadata "state" counts 0 (closed, hinged on
// the left), 1 (that one open), 2 (closed, hinged on the right), 3 (that one open).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/optional_packages.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class default_package;

struct door_def {
    std::string description;
    std::vector<tile> tiles;
    std::string inventory_image;
    group_map groups;
    node_sounds sounds;
    sound_spec sound_open, sound_close;
    bool is_protected = false;  // only its owner opens it
    std::vector<std::vector<std::string>> recipe;
    std::string mesh_a = "door_a.obj", mesh_b = "door_b.obj";
    texture_alpha use_texture_alpha = texture_alpha::opaque;
    // Driven by a circuit package's signal, when there is one: declared on each of the
    // door's four nodes.
    std::optional<circuit_api::effector> mesecons;
};

struct trapdoor_def {
    std::string description;
    std::string tile_front, tile_side;
    std::string inventory_image;
    group_map groups;
    node_sounds sounds;
    sound_spec sound_open, sound_close;
    bool is_protected = false;
};

struct fencegate_def {
    std::string description;
    std::string texture;
    std::string material;
    group_map groups;
    node_sounds sounds;
};

class doors_package;

// A door at a position, opened and closed as a player's click would.
class door_object {
public:
    bool open(player_ref player) const { return set_open(true, player); }
    bool close(player_ref player) const { return set_open(false, player); }
    bool toggle(player_ref player) const;
    bool is_open() const;
    node_pos pos() const { return pos_; }

private:
    friend class doors_package;
    door_object(doors_package& doors, node_pos pos) : doors_(&doors), pos_(pos) {}
    bool set_open(bool open, player_ref player) const;
    doors_package* doors_;
    node_pos pos_;
};

class doors_package : public package {
public:
    doors_package(platform& p, const package_set& loaded);

    // name: "door_wood" or ":other:name"; the door is named with "doors:" when it has no colon.
    void register_door(std::string_view name, door_def def);
    void register_trapdoor(std::string_view name, trapdoor_def def);
    // Registers "<name>_closed" and "<name>_open".
    void register_fencegate(std::string_view name, fencegate_def def);

    // The door whose lower node is at pos, or nothing.
    std::optional<door_object> get(node_pos pos);

private:
    friend class door_object;
    struct door_kind;
    const door_kind* kind_of(node n) const;
    bool toggle_door(node_pos pos, std::optional<bool> open, player_ref player);
    bool may_use(node_pos pos, bool is_protected, player_ref player) const;
    std::optional<item_stack> place_door(const door_kind& kind, item_stack stack, player_ref placer,
                                         const pointed_thing& pointed);
    void register_hidden();

    platform& p_;
    translator S_;
    default_package* default_;
    circuit_api* circuits_ = nullptr;
    std::vector<std::shared_ptr<door_kind>> kinds_;
};

}  // namespace wh::base
