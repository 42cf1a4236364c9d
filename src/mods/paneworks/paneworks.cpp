// The windows, the lock and the saw, and their recipes. Texts are plain English.
#include "mods/paneworks/paneworks.h"

namespace wh::mods {

namespace {

// Registers the lock, the saw and the windows while the package object is being constructed. The
// constructor turns each table row into a window_def and passes it to register_window or, for the
// big size, to register_bigwindow; register_window goes on to register_locked_window. Their nodes
// start from window_node, and the callers add drops and handlers. An openable window is a pair of
// nodes whose right-click handlers name each other, so opening is a swap in place. The handlers
// hold references to the platform or the package, so both must outlive them.
node_box box_of(double x1, double y1, double z1, double x2, double y2, double z2) {
    return node_box::boxes({box6(x1, y1, z1, x2, y2, z2)});
}
// The boxes reach into the cells beside and above the window's own, which nothing claims.
const node_box small_closed = box_of(-0.5, -0.5, -0.1, 0.5, 0.5, 0.1);
const node_box small_open = box_of(-0.5, 0.3, -0.5, 0.5, 0.5, 0.5);
// Two nodes wide and two high: x from -1.5 to 0.5, y from -0.5 to 1.5. The node itself sits in a
// lower corner, so the pane extends one cell sideways and one up.
const node_box medium_closed = box_of(-1.5, -0.5, -0.1, 0.5, 1.5, 0.1);
// Hung at the top edge, 1.5, it reaches two nodes along z, as deep as the closed pane is high.
const node_box medium_open = box_of(-1.5, 1.3, -1.5, 0.5, 1.5, 0.5);
const node_box big = box_of(-1.5, -0.5, -0.1, 0.5, 2.5, 0.1);

// The name carries no package prefix and must contain the colour word, since the constructor
// searches for it to name the other colour; without it std::string::replace would throw.
struct window_row {
    const char* name;
    const char* label;
    const char* size;  // "small", "medium" or "big"
    // Names the glass picture. The edge tint and the dye are chosen by a test for "white", so
    // another value would get the black ones.
    const char* colour;
};
const window_row windows[] = {
    {"window_white", "White Window", "small", "white"},
    {"window_black", "Black Window", "small", "black"},
    {"medwindow_white", "Medium White Window", "medium", "white"},
    {"medwindow_black", "Medium Black Window", "medium", "black"},
    {"bigwindow_white", "Big White Window", "big", "white"},
    {"bigwindow_black", "Big Black Window", "big", "black"},
};

// Opened and closed by a swap: the metadata, and a locked window's owner, stay.
auto swapping_to(platform& p, std::string other) {
    // The target name is copied into the handler because the parameter is gone by the first click.
    return [&p, other](node_pos pos, node n, player_ref, item_stack stack,
                       const pointed_thing&) -> std::optional<item_stack> {
        // Passing param2 on keeps the facing, so the pane opens the way it was placed.
        p.map.swap_node(pos, other, n.param2);
        return stack;
    };
}

}  // namespace

paneworks::paneworks(platform& p, const package_set&) : p_(p) {
    const std::string steel = "default:steel_ingot", gold = "default:gold_ingot", glass = "default:glass";
    p_.registry.register_craftitem("paneworks:lock", {.description = "Windows Lock (Right click on window to lock it)",
                                                      .inventory_image = "paneworks_lock.png",
                                                      .stack_max = 1});
    p_.registry.register_craft(
        shaped_recipe{.output = "paneworks:lock", .recipe = {{"", steel, ""}, {gold, gold, gold}}});
    p_.registry.register_craftitem(
        "paneworks:saw", {.description = "Windows Saw", .inventory_image = "paneworks_saw.png", .stack_max = 1});
    p_.registry.register_craft(shaped_recipe{.output = "paneworks:saw", .recipe = {{steel, steel, "group:wood"}}});

    // White stands before black in each size, so a white row's dye recipe names a black window
    // that is registered one pass later.
    for (const window_row& w : windows) {
        const std::string colour = w.colour, size = w.size, name = "paneworks:" + std::string(w.name);
        // For "medwindow_black" this is "paneworks_black.png", and the inventory image below
        // becomes "paneworks_black.png^paneworks_M.png".
        const std::string glass_image = "paneworks_" + colour + ".png";
        window_def def{.description = w.label,
                       .sides_texture = colour == "white" ? "^[colorize:#FFFFFF" : "^[colorize:#000000",
                       .glass_texture = glass_image,
                       .inventory_image = size == "small"    ? glass_image
                                          : size == "medium" ? glass_image + "^paneworks_M.png"
                                                             : glass_image + "^paneworks_B.png",
                       .type = size == "medium" ? "medium" : "",
                       .register_locked = size != "big",
                       .groups = {{"oddly_breakable_by_hand", 3}, {"cracky", 3}}};
        if (size == "big")
            register_bigwindow(name, def);
        else
            register_window(name, def);
        // Cut from glass with the saw, which is used up; and turned white or black with a dye.
        if (colour == "white") {
            // Glass is cut into white windows only. One glass gives six small windows, four give
            // four medium ones, and six give two big ones, so three glass apiece.
            if (size == "small")
                p_.registry.register_craft(shapeless_recipe{.output = name + " 6", .recipe = {glass, "paneworks:saw"}});
            if (size == "medium")
                p_.registry.register_craft(shaped_recipe{
                    .output = name + " 4", .recipe = {{glass, glass, "paneworks:saw"}, {glass, glass, ""}}});
            if (size == "big")
                p_.registry.register_craft(
                    shaped_recipe{.output = name + " 2",
                                  .recipe = {{glass, glass, "paneworks:saw"}, {glass, glass, ""}, {glass, glass, ""}}});
        }
        // For "window_white" the colour is found at index 7 and its five letters are replaced,
        // giving "paneworks:window_black".
        const std::string other =
            "paneworks:" + std::string(w.name).replace(std::string(w.name).find(colour), colour.size(),
                                                       colour == "white" ? "black" : "white");
        p_.registry.register_craft(
            shapeless_recipe{.output = name, .recipe = {other, colour == "white" ? "dye:white" : "dye:black"}});
    }
}

// Fills in what the windows have in common. Handlers, drops and names are left to the caller, and
// an empty inventory image falls back to the glass.
item_def paneworks::window_node(const window_def& def, const node_box& box, bool open) const {
    item_def d{.description = def.description,
               .groups = def.groups,
               .inventory_image = def.inventory_image.empty() ? def.glass_texture : def.inventory_image,
               .wield_image = def.glass_texture,
               .drawtype = drawtype::nodebox,
               .use_texture_alpha = texture_alpha::blend,  // glazed: seen through
               .paramtype_light = true,
               .paramtype2 = paramtype2::facedir,
               .sunlight_propagates = true,
               .node_box = box};
    // A node's six tiles run top, bottom, right, left, back, front; the two lists below depend on
    // that order.
    const tile edge(def.sides_texture), glass(def.glass_texture);
    // Closed, the glass faces front and back; open, it faces up and down.
    d.tiles = open ? std::vector<tile>{glass, glass, edge, edge, edge, edge}
                   : std::vector<tile>{edge, edge, edge, edge, glass, glass};
    return d;
}

// Registers the closed node under the given name and the open one under that name plus "_open",
// with the locked pair between them if asked for.
void paneworks::register_window(std::string_view raw, window_def def) {
    const std::string name(raw);
    const bool medium = def.type == "medium";
    const node_box& closed = medium ? medium_closed : small_closed;
    const node_box& open = medium ? medium_open : small_open;
    item_def shut = window_node(def, closed, false);
    shut.on_rightclick = swapping_to(p_, name + "_open");
    p_.registry.register_node(name, std::move(shut));
    if (def.register_locked) register_locked_window(name, closed, open, def);
    // The open form's label and group go on a copy, so the definition the closed forms were built
    // from stays as it was.
    window_def opened = def;
    opened.description += " Open";
    opened.groups["not_in_creative_inventory"] = 1;
    item_def swung = window_node(opened, open, true);
    // Dug while open, the window gives back the closed item, which is the one shown in the
    // creative inventory.
    swung.drop = name;
    swung.on_rightclick = swapping_to(p_, name);
    p_.registry.register_node(name + "_open", std::move(swung));
}

void paneworks::register_locked_window(std::string_view raw, const node_box& closed, const node_box& open,
                                       const window_def& def) {
    const std::string name(raw), locked = name + "_locked", locked_open = name + "_locked_open";
    // Builds the click handler for either half of the locked pair; each half passes the name of
    // the other.
    auto owner_only = [this](std::string other) {
        return [this, other](node_pos pos, node n, player_ref clicker, item_stack stack,
                             const pointed_thing&) -> std::optional<item_stack> {
            // A window with no owner written opens for nobody.
            const std::string owner = p_.map.meta(pos).get_string("owner");
            // Whether the clicker is valid is tested before the name is asked for. Anyone but the
            // owner gets the stack back and the window stays put.
            if (!owner.empty() && clicker.valid() && owner == clicker.name()) p_.map.swap_node(pos, other, n.param2);
            return stack;
        };
    };
    // The label is copied because def is only a reference here. It is the unlocked label, so the
    // infotext reads "White Window (Locked by ...)".
    auto remember_owner = [this, description = def.description](node_pos pos, player_ref placer, item_stack&,
                                                                const pointed_thing&) {
        if (!placer.valid()) return false;
        p_.map.meta(pos).set_string("owner", placer.name());
        p_.map.meta(pos).set_string("infotext", description + " (Locked by " + placer.name() + ")");
        return false;
    };
    window_def shut_def = def;
    shut_def.description += " Locked";
    shut_def.inventory_image =
        "paneworks_lock.png^" + (def.inventory_image.empty() ? def.glass_texture : def.inventory_image);
    item_def shut = window_node(shut_def, closed, false);
    shut.on_rightclick = owner_only(locked_open);
    shut.after_place_node = remember_owner;
    p_.registry.register_node(locked, std::move(shut));
    window_def open_def = shut_def;
    open_def.description = def.description + " Locked Open";
    open_def.groups["not_in_creative_inventory"] = 1;
    item_def swung = window_node(open_def, open, true);
    swung.drop = locked;
    swung.on_rightclick = owner_only(locked);
    // The open half records an owner too, so one placed directly still answers to its placer.
    swung.after_place_node = remember_owner;
    p_.registry.register_node(locked_open, std::move(swung));
    p_.registry.register_craft(shapeless_recipe{.output = locked, .recipe = {name, "paneworks:lock"}});
}

void paneworks::register_bigwindow(std::string_view name, const window_def& def) {
    p_.registry.register_node(std::string(name), window_node(def, big, false));
}

}  // namespace wh::mods
