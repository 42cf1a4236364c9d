#pragma once
// Packages that this game lacks, and what the game's packages would ask of them. Each is
// probed once, by its name, while the asking package loads: find_optional<T>(loaded) gives the
// package of T's name where one is loaded and offers T, and nothing otherwise, so that every
// branch that calls one stands idle in this game (a test loads a fake under the name).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/item.h"
#include "platform/math.h"
#include "platform/node.h"
#include "platform/package.h"

namespace wh {

template <class T>
T* find_optional(const package_set& loaded) {
    return dynamic_cast<T*>(loaded.find(T::package_name));
}

// A hunger package. Packages with foods hand it how much each one satiates and heals, where
// they say so, once, while they load; what it does with the values is its own business.
struct hunger_food {
    std::optional<double> satiates;  // absent: the hunger package's own default
    std::optional<double> heals;     // absent: the hunger package's own default
};

class hunger_ng {
public:
    static constexpr std::string_view package_name = "hunger_ng";
    virtual ~hunger_ng() = default;
    virtual void add_hunger_data(std::string_view item, const hunger_food& food) = 0;
};

// A circuit package, asked by the light switch and the lights. With one, each form of the
// switch is a signal source in its own state, and a right-click flips the switch and its
// signal; a light is driven by the signal that reaches it, and a rope light carries it on.
// Without one, both switch forms stand as they were placed and lights switch by hand only.
class circuit_api {
public:
    static constexpr std::string_view package_name = "mesecons";
    // The cells a source sends its signal to, as offsets from its own cell, for a node as it
    // stands (they turn with its facing).
    using rules = std::function<std::vector<node_pos>(node)>;

    virtual ~circuit_api() = default;
    // The package's rule set of a button on a wall.
    virtual rules button_rules() const = 0;
    // Nodes of that name are signal sources standing on or off, sending along those rules.
    virtual void declare_receptor(std::string_view node_name, bool on, rules along) = 0;
    // Turns the signal of the source at pos on or off in those cells.
    virtual void receptor_on(node_pos pos, const std::vector<node_pos>& along) = 0;
    virtual void receptor_off(node_pos pos, const std::vector<node_pos>& along) = 0;

    // The package's rule set of a node on a wall, the floor or the ceiling.
    virtual rules wallmounted_rules() const = 0;
    // The package's rule set of a pressure plate: the cells around it and under those.
    virtual rules pressure_plate_rules() const = 0;
    // Nodes of that name are driven: `on` runs when a signal reaches one along those rules,
    // `off` when it ends.
    struct effector {
        rules along;
        std::function<void(node_pos, node)> on, off;
    };
    virtual void declare_effector(std::string_view node_name, effector e) = 0;
    // Nodes of that name carry a signal along those rules; the package turns a powered one
    // into its on form and an unpowered one into its off form.
    struct conductor {
        bool on = false;
        std::string on_form, off_form;
        rules along;
    };
    virtual void declare_conductor(std::string_view node_name, conductor c) = 0;
};

// A digital-wire package: messages on named channels between nodes that the wire reaches.
class wire_api {
public:
    static constexpr std::string_view package_name = "digilines";
    // A number, a text, or anything else (a table), which no node here reads.
    using message = std::variant<std::monostate, double, std::string>;
    // A message that reached the node; either part may be missing.
    using receiver = std::function<void(node_pos, node, const std::optional<std::string>& channel, const message& msg)>;

    virtual ~wire_api() = default;
    // Nodes of that name take the messages arriving along those rules.
    virtual void declare_receiver(std::string_view node_name, circuit_api::rules along, receiver r) = 0;
};

// The pistons of a circuit package: nodes registered as stoppers are never pushed or pulled.
class piston_api {
public:
    static constexpr std::string_view package_name = "mesecons_mvps";
    virtual ~piston_api() = default;
    virtual void register_stopper(std::string_view node_name) = 0;
};

// An item conveyor, offered decor storage. With one, every storage piece and oven is offered
// as a container, a locked one only to a conveyor that keeps to owners.
class conveyor_api {
public:
    static constexpr std::string_view package_name = "hopper";
    // One face of a container: "top", "bottom" or "side", and the list it reaches.
    struct container {
        std::string face;
        std::string node_name;
        std::string list;
        bool operator==(const container&) const = default;
    };

    virtual ~conveyor_api() = default;
    // A conveyor keeps to owners when it offers its table of neighbours, or when its
    // version is "20220123" or later.
    virtual bool has_neighbours() const = 0;
    virtual std::string version() const = 0;
    virtual void add_container(const std::vector<container>& faces) = 0;
};

// A sign package, handed the old railings that carried a sign: it turns each stored node of the
// old name into the railing, with the sign node hung on it; how is its own business.
class sign_api {
public:
    static constexpr std::string_view package_name = "signs_lib";
    virtual ~sign_api() = default;
    virtual void convert_old_fence_post(std::string_view old_name, std::string_view railing, std::string_view sign) = 0;
};

// An inventory package with an item list of its own, in which the items folded under one show
// as that one entry.
class item_list_api {
public:
    static constexpr std::string_view package_name = "i3";
    virtual ~item_list_api() = default;
    virtual void compress(std::string_view item, const std::vector<std::string>& folded) = 0;
};

// An armour package, which draws a player's skin under the armour: a player's skin texture
// goes into its record of the player, and it draws the player again when asked.
class armour_api {
public:
    static constexpr std::string_view package_name = "3d_armor";
    virtual ~armour_api() = default;
    virtual void set_skin_texture(std::string_view player, std::string_view texture) = 0;
    virtual void update_player_visuals(std::string_view player) = 0;
};

// A package of extra building shapes (stairs, slabs, panels, micro blocks and the rest), which
// makes its whole set of a material on request.
struct moreblocks_material {
    std::string description;
    group_map groups;
    std::vector<tile> tiles;
    node_sounds sounds;
};
class moreblocks {
public:
    static constexpr std::string_view package_name = "moreblocks";
    virtual ~moreblocks() = default;
    // Makes every shape of the material in modname's namespace, named after subname and
    // crafted from recipeitem.
    virtual void register_all(std::string_view modname, std::string_view subname, std::string_view recipeitem,
                              const moreblocks_material& material) = 0;
    // Makes every shape name of modname's subname an alias of the same shape of
    // to_modname's to_subname, for materials that were renamed.
    virtual void register_alias_all(std::string_view modname, std::string_view subname, std::string_view to_modname,
                                    std::string_view to_subname) = 0;
};

}  // namespace wh
