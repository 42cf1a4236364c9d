// Registering portal types, the ignition item and wormhole nodes, and wrapping the frame
// materials so that their destruction, blasts and timers reach the framework.
#include <algorithm>

#include "mods/nether/portals/portal_framework.h"
#include "mods/nether/portals/portal_optional.h"

namespace wh::mods {

// What a frame material had before the framework wrapped it, put back when it is unwrapped.
struct portal_framework::replaced_by_portalapi {
    // An empty function means that the material had no such handler; putting it back clears the
    // framework's handler again.
    std::function<void(node_pos)> on_destruct;
    std::function<void(node_pos, double)> on_blast;
    std::function<bool(node_pos, double)> on_timer;
};

// The handlers registered here and later capture this, so the framework must stay alive for as
// long as the platform can call them. Creative mode is read once, here, and a later change of the
// setting has no effect on the ignition item.
portal_framework::portal_framework(platform& p, portal_optional_packages optional, double book_loot_weighting)
    : p_(p),
      S_(p.translator_for("nether")),
      optional_(optional),
      storage_(p.packages.storage("nether")),
      not_found_message_(S_("Mysterious forces prevented you from opening that portal. Please try another location")),
      creative_(p.settings.get_bool("creative_mode", false)),
      book_weighting_(book_loot_weighting) {
    // Portals lit in worlds older than their timers get one once.
    p.node_actions.register_lbm(
        {.label = "Start portal timer",
         .name = "nether:start_portal_timer",
         .nodenames = {"nether:portal"},
         .run_at_every_load = false,
         .action = [this](node_pos pos, node, double) {
             const node_meta_ref meta = p_.map.meta(pos);
             const auto p1 = pos_from_text(meta.get_string("p1"));
             const auto p2 = pos_from_text(meta.get_string("p2"));
             if (!p1 || !p2) return;
             // Each wormhole node of a portal comes through here, but all of them compute the same
             // timer position from the shared corners, so they start one timer and not one each.
             p_.map.timer(get_timerPos_from_p1_and_p2(round_node(*p1), round_node(*p2))).start(1);
         }});
    p.registry.on_mods_loaded([this] { resolve_ids(); });
}

// Defined here because destroying the map of unique_ptr needs the complete replaced_by_portalapi,
// which the header only declares.
portal_framework::~portal_framework() = default;

// Types hold node names until now. One registered after this has run would keep content_unknown
// for both ids, and the frame tests compare by id.
void portal_framework::resolve_ids() {
    loaded_ = true;
    for (auto& [name, def] : portals_) {
        def.frame_id = p_.registry.id(def.frame_node_name);
        def.wormhole_id = p_.registry.id(def.wormhole_node_name);
    }
}

// Null for an unknown name. The pointer stays good while other types come and go, as map elements
// do not move, and ends with the removal of its own type.
const portaldef* portal_framework::registered(std::string_view name) const {
    const auto it = portals_.find(name);
    return it == portals_.end() ? nullptr : &it->second;
}

std::vector<const portaldef*> portal_framework::registered_portals() const {
    std::vector<const portaldef*> out;
    // The map sorts by name, so the order comes from order_. The lookup is not tested: both
    // containers must hold the same names at all times.
    for (const std::string& name : order_) out.push_back(&portals_.find(name)->second);
    return out;
}

// Registration order matters to ignite_portal, which settles on the first type whose frame it
// finds.
std::vector<portaldef*> portal_framework::list_portal_definitions_for_frame_node(std::string_view name) {
    std::vector<portaldef*> out;
    for (const std::string& type : order_) {
        portaldef& def = portals_.find(type)->second;
        if (def.frame_node_name == name) out.push_back(&def);
    }
    return out;
}

// The corners are inclusive, hence the added 1: from {10, 0, 5} to {10, 4, 8} the size is {1, 5,
// 4}. Swapping x and z gives {4, 5, 1}, so one shape is recognised in both orientations. At most
// one type can fit, because register_portal refuses a second with the same material and size.
const portaldef* portal_framework::get_portal_definition(std::string_view frame_node_name, node_pos p1,
                                                         node_pos p2) const {
    const node_pos size = p2 - p1 + node_pos{1, 1, 1};
    const node_pos turned{size.z, size.y, size.x};
    for (const std::string& type : order_) {
        const portaldef& def = portals_.find(type)->second;
        if (def.frame_node_name == frame_node_name && (def.shape->size == size || def.shape->size == turned))
            return &def;
    }
    return nullptr;
}

// Absent fields take the framework's defaults, and the particle fields follow from the colour.
void portal_framework::complete(portaldef& def) {
    if (!def.title) def.title = S_("Untitled portal");
    if (!def.book_of_portals_pagetext) def.book_of_portals_pagetext = S_("We know almost nothing about this portal");
    portal_sounds& s = def.sounds;
    if (!s.ambient) s.ambient = portal_sound{"nether_portal_ambient", 0.6, 3};
    if (!s.ignite) s.ignite = portal_sound{"nether_portal_ignite", 0.7};
    if (!s.extinguish) s.extinguish = portal_sound{"nether_portal_extinguish", 0.6};
    if (!s.teleport) s.teleport = portal_sound{"nether_portal_teleport", 0.3};
    // An index outside the palette is passed over here to avoid reading past the array; validate
    // then stops on it.
    if (def.particle_color.empty() && def.wormhole_node_color >= 0 && def.wormhole_node_color < 8)
        def.particle_color = portals_palette[size_t(def.wormhole_node_color)].as_string;
    if (def.particle_texture_colored.empty()) {
        // Colour 5 with the default texture gives "nether_particle.png^[colorize:#DD0000:alpha".
        def.particle_texture_colored = def.texture_name() + "^[colorize:" + def.particle_color + ":alpha";
        if (const auto* a = std::get_if<animated_texture>(&def.particle_texture)) {
            // The frames and scale are taken over only when the coloured texture is derived here.
            // A caller who supplies a coloured texture sets these two fields as well.
            def.particle_texture_animation = a->animation;
            def.particle_texture_scale = a->scale.value_or(1);
        }
    }
    if (!def.find_surface_anchorPos) {
        // The lambda keeps the type's name and not a pointer to def, because def is moved into the
        // registry afterwards and its address changes.
        def.find_surface_anchorPos = [this, type = def.name](node_pos pos, std::string_view player) {
            return default_surface_finder(type, pos, player);
        };
    }
}

// A definition that a caller got wrong stops loading with what is wrong; false then.
bool portal_framework::validate(const portaldef& def) {
    // Gives every check below one way out: the first fault found stops loading, and later ones are
    // not looked at.
    const auto stop = [this](const std::string& why) {
        p_.registry.abort_loading(why);
        return false;
    };
    if (def.wormhole_node_color < 0 || def.wormhole_node_color >= 8)
        return stop("portaldef.wormhole_node_color must be between 0 and 7 (inclusive)");
    const portal_shape* shape = def.shape;
    if (!shape) return stop("shape definition cannot be nil");
    if (shape->name.empty()) return stop("shape definition must have a name");
    // get_portal_definition works out a type from the distance between its corners, so a shape
    // whose corners disagree with its size could be lit but not recognised again. A size of {4, 5,
    // 1} needs p2 - p1 to be {3, 4, 0}.
    const auto [p1, p2] = shape->get_p1_and_p2_from_anchorPos({0, 0, 0}, orientation::deg0);
    if (p2 - p1 + node_pos{1, 1, 1} != shape->size)
        return stop("p1 and p2 of shape definition '" + shape->name + "' don't match shapeDef.size");
    if (shape->diagram_image.image.empty())
        return stop("Shape definition '" + shape->name + "' does not provide an image for Help/Book of Portals");
    if (shape->diagram_image.width <= 0 || shape->diagram_image.height <= 0)
        return stop("Shape definition '" + shape->name +
                    "' does not provide the size of the image for Help/Book of Portals");
    // ignite_portal calls these two functions without testing them, and neither has a default.
    if (!def.is_within_realm) return stop("portaldef.is_within_realm() must be implemented");
    if (!def.find_realm_anchorPos) return stop("portaldef.find_realm_anchorPos() must be implemented");
    if (def.frame_node_color && (*def.frame_node_color < 0 || *def.frame_node_color >= 8))
        return stop("portal_definition.frame_node_color must be between 0 and 7 (inclusive)");
    return true;
}

// A missing name or a faulty definition stops loading, while a name or frame already taken is only
// logged and the game goes on without the new type. In each of these cases the registry is left
// unchanged.
bool portal_framework::register_portal(std::string_view name, portaldef def, std::string_view mod_name) {
    if (name.empty()) {
        p_.registry.abort_loading("Unable to register portal: Name is nil");
        return false;
    }
    if (portals_.contains(name)) {
        p_.log.error("Unable to register portal: '" + std::string(name) + "' is already in use");
        return false;
    }
    def.name = name;
    def.mod_name = mod_name;
    complete(def);
    if (!validate(def)) return false;
    // One material and one size make one type, so that a frame tells its type without a look.
    const node_pos size = def.shape->size, turned{size.z, size.y, size.x};
    for (const std::string& other_name : order_) {
        const portaldef& other = portals_.find(other_name)->second;
        if (other.frame_node_name != def.frame_node_name) continue;
        // A turned size clashes too: {4, 5, 1} and {1, 5, 4} in one material could not be told
        // apart once built.
        if (other.shape->size != size && other.shape->size != turned) continue;
        p_.log.error(def.mod_name + " tried to register a portal '" + def.name + "' made of " + def.frame_node_name +
                     ", but it is the same material and shape as the portal '" + other.name +
                     "' already registered by " + other.mod_name +
                     ". Edit the values one of those mods uses in its call to nether.register_portal() if you wish "
                     "to resolve this clash.");
        return false;
    }
    // Copied now, as def is moved away on the next line and the material is still needed after
    // that.
    const std::string material = def.frame_node_name;
    // The key is a copy of def.name made before the value is moved, since a pair builds its first
    // member first.
    portals_.emplace(def.name, std::move(def));
    order_.emplace_back(name);
    create_book_of_portals();
    // A material is wrapped once, however many types share it. Wrapping it again would save the
    // framework's own handlers as the originals, and unwrapping could no longer restore the real
    // ones.
    if (!frame_nodes_.contains(material)) register_frame_node(material);
    return true;
}

// An unknown name gives false and changes nothing, whereas an empty one stops loading.
bool portal_framework::unregister_portal(std::string_view name) {
    if (name.empty()) {
        p_.registry.abort_loading("Cannot unregister portal: Name is nil");
        return false;
    }
    const auto it = portals_.find(name);
    if (it == portals_.end()) return false;
    // A copy, because erasing the entry destroys the string.
    const std::string material = it->second.frame_node_name;
    portals_.erase(it);
    std::erase(order_, std::string(name));
    // Asked after both containers have dropped the type, so the list holds only those that remain.
    // The material gets its old handlers back when its last type goes.
    if (list_portal_definitions_for_frame_node(material).empty()) unregister_frame_node(material);
    create_book_of_portals();
    return true;
}

void portal_framework::register_frame_node(const std::string& name) {
    auto kept = std::make_unique<replaced_by_portalapi>();
    // The reference outlives the move into the map: the object is on the heap, and only its owner
    // changes.
    replaced_by_portalapi& k = *kept;
    frame_nodes_.emplace(name, std::move(kept));
    p_.registry.override_item(name, [this, &k, name](item_def& d) {
        // The old handlers must be saved before the lines below overwrite them.
        k = {.on_destruct = d.on_destruct, .on_blast = d.on_blast, .on_timer = d.on_timer};
        // This runs for every node of the material, in a portal or not; extinguish_portal returns
        // early for those without keys.
        d.on_destruct = [this, name](node_pos pos) { extinguish_portal(pos, name, true); };
        d.on_blast = [this, name, own = k.on_blast](node_pos pos, double intensity) {
            // Without a handler of its own the material is certain to be removed below, so the
            // index entry goes. With one, the node may survive the blast, so the entry is kept as
            // inactive.
            extinguish_portal(pos, name, !own);
            if (own) {
                own(pos, intensity);
                return;
            }
            // A material with no blast handler of its own breaks as the blast breaks a plain
            // node, drops and all, inside a portal or not.
            const node n = p_.map.get_node(pos);
            // The drops are worked out from the node as read before removal. The portal is already
            // out by then, so putting it out again from here would find no keys.
            for (const item_stack& drop : p_.actions.node_drops(n, "", nullptr, pos))
                p_.objects.add_item(pos.center(), drop);
            p_.map.remove_node(pos);
        };
        d.on_timer = [this](node_pos pos, double) {
            run_wormhole(pos);
            // True keeps the node timer running with the same interval, so the wormhole goes on
            // being served until extinguish_portal stops it.
            return true;
        };
    });
}

void portal_framework::unregister_frame_node(const std::string& name) {
    const auto it = frame_nodes_.find(name);
    if (it == frame_nodes_.end()) return;
    // The copy is captured by reference, so the override has to run its callback before this
    // method returns. The map entry is dropped only after the handlers are back.
    const replaced_by_portalapi kept = *it->second;
    p_.registry.override_item(name, [&kept](item_def& d) {
        d.on_destruct = kept.on_destruct;
        d.on_blast = kept.on_blast;
        d.on_timer = kept.on_timer;
    });
    frame_nodes_.erase(it);
}

// Gives the item its lighting use by replacing its on_place. The stack is handed over by value and
// returned, and one item is used up only for a new link outside creative mode.
void portal_framework::register_portal_ignition_item(std::string_view item_name,
                                                     std::optional<sound_spec> failure_sound) {
    p_.registry.override_item(item_name, [this, failure_sound](item_def& d) {
        d.on_place = [this, failure_sound](item_stack stack, player_ref placer,
                                           const pointed_thing& pointed) -> std::optional<item_stack> {
            if (!pointed.is_node()) return stack;
            const node_pos pos = pointed.under;
            bool lit = false;
            if (is_frame_node(p_.map.node_name(pos))) {
                lit = ignite_portal(pos, placer.name());
                if (lit && !creative_) stack.take(1);
            }
            // The failure sound covers a node that is no frame material, a frame without a
            // destination and a portal that was already lit. Pointing at something other than a
            // node makes no sound.
            if (!lit && failure_sound && !failure_sound->empty())
                p_.effects.sound_play(*failure_sound, {.pos = pos.center(), .max_hear_distance = 10});
            return stack;
        };
    });
    ignition_item_ = item_name;
    // The item may be named before or after the types. With no type yet there is nothing to
    // rebuild, and the first register_portal makes the book.
    if (!portals_.empty()) create_book_of_portals();
}

item_def portal_framework::wormhole_nodedef_default(const translator& S) {
    tile face{"nether_portal.png", false};
    face.animation_frames = 0;  // counted from the image's height by the window
    face.animation_length = 0.9;
    // The box is a sheet 0.2 thick along z, so the last two tiles cover its broad sides and carry
    // the animation while the four narrow edges stay transparent. Param2 holds both the turn and
    // the colour. Players can walk into the node but cannot point at it or dig it, so it goes when
    // the portal is put out.
    return {.description = S("Portal wormhole"),
            .groups = {{"not_in_creative_inventory", 1}},
            .palette = "nether_portals_palette.png",
            .drawtype = drawtype::nodebox,
            .tiles = {"nether_transparent.png", "nether_transparent.png", "nether_transparent.png",
                      "nether_transparent.png", face, face},
            .use_texture_alpha = texture_alpha::blend,
            .paramtype_light = true,
            .paramtype2 = paramtype2::colorfacedir,
            .light_source = 5,
            .sunlight_propagates = true,
            .walkable = false,
            .pointable = false,
            .diggable = false,
            .buildable_to = false,
            .is_ground_content = false,
            .post_effect_color = 0xA0800050,
            .node_box = node_box::boxes({{{-0.5, -0.5, -0.1}, {0.5, 0.5, 0.1}}}),
            .drop = std::string()};
}

// The caller edits a fresh copy of the defaults, so fields it leaves alone keep their default
// values and one node's changes do not reach the next.
void portal_framework::register_wormhole_node(std::string_view name, const std::function<void(item_def&)>& keys) {
    if (name.empty()) {
        p_.registry.abort_loading("Unable to register wormhole node: Name is nil");
        return;
    }
    // Calling an empty std::function would throw, so it is caught here with a message that names
    // the node.
    if (!keys) {
        p_.registry.abort_loading("Unable to register wormhole node ''" + std::string(name) + "'': nodedef is nil");
        return;
    }
    item_def def = wormhole_nodedef_default(S_);
    keys(def);
    p_.registry.register_node(name, std::move(def));
}

}  // namespace wh::mods
