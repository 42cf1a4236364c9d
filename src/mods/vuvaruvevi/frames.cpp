// A frame's item goes in by a right-click with it and out by a punch, only for the owner or a
// player who may bypass protection; the display entity carries the node's and the item's names
// in its saved text, so that each knows what it shows from the moment it is made.
#include "mods/vuvaruvevi/frames.h"

#include <numbers>

#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"
#include "platform/pos_text.h"

namespace wh::mods {

namespace {

// Keeps one item in a frame or pedestal and draws it as a floating entity. The "item" string in
// the node's metadata decides what is shown, and the entity is rebuilt from it. A right-click or
// punch that passes may_change first empties the node through drop_item; a right-click then stores
// one new item and calls update_display, which clears the old picture and spawns the next. The
// names handed to the new entity tell it what to look like. A load action redraws a picture that
// has gone missing. Both nodes run the same handlers, and is_pedestal picks the differences in
// position, turning and text.
constexpr std::string_view display_name = "vuvaruvevi:item";
// Measured from anchor(), this has to reach the picture wherever display_pos puts it. A frame's
// picture is 6.5 / 16 = 0.40625 from its anchor and a pedestal's 0.08, so both lie within 0.5.
// Moving the pictures further out would hide them from the removal and the load check.
constexpr double display_radius = 0.5;
// The frame's board fills sixteenths 7 to 8 of its node box, so 6.5 puts the picture half a
// sixteenth in front of it.
constexpr double frame_offset = 6.5 / 16;
// Matches the highest box of the pedestal's node box, which ends at 12 sixteenths above the
// centre; the two must change together.
constexpr double pedestal_top = 12.0 / 16;
constexpr double display_lift = 0.33;
constexpr double pedestal_spin = 1;  // radians a second
// Indexed by a frame's param2: 0 steps towards +z, where the board of the unturned node box lies,
// 1 towards +x, 2 towards -z and 3 towards -x.
const vec3 frame_steps[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};

// Cuts at the first semicolon: "vuvaruvevi:frame;default:stone" gives the node's name and the
// item's. Text without a semicolon gives two empty strings, which on_activate takes as nothing to
// show.
std::pair<std::string, std::string> split_staticdata(std::string_view data) {
    const std::size_t semi = data.find(';');
    if (semi == std::string_view::npos) return {};
    return {std::string(data.substr(0, semi)), std::string(data.substr(semi + 1))};
}

// The picture of an item: the node's name and the item's name, both needed, or neither.
class item_display final : public entity {
public:
    explicit item_display(platform& p) : p_(p) {}

    void on_activate(std::string_view staticdata, double) override {
        auto [nodename, texture] = split_staticdata(staticdata);
        // With either name missing the entity keeps its registered "air" look and saves empty text
        // again.
        if (nodename.empty() || texture.empty()) return;
        nodename_ = std::move(nodename);
        texture_ = std::move(texture);
        object_properties props = self.properties();
        props.wield_item = texture_;
        props.textures = {texture_};
        // A pedestal's picture spins, while a frame's keeps the yaw that update_display gives it.
        if (nodename_ == "vuvaruvevi:pedestal") props.automatic_rotate = pedestal_spin;
        self.set_properties(props);
        // A second picture of the same item for the same node goes again.
        const vec3 at = self.pos_or({});
        // The search centres on the cell that holds the picture, which is the same point as the
        // holder's anchor: a pedestal's picture hangs 1.08 above the node's centre and so rounds
        // to the node above.
        const vec3 cell = round_node(at).center();
        for (const object_ref& other : p_.objects.objects_inside_radius(cell, display_radius)) {
            if (other == self) continue;
            const auto* shown = other.as<item_display>();
            // Both names must match, so a picture of another item or for the other kind of node is
            // left alone. The comparison needs this entity's own names, which is why they are set
            // before the search.
            if (!shown || shown->nodename_ != nodename_ || shown->texture_ != texture_) continue;
            p_.log.action("[vuvaruvevi] Removing extra " + texture_ + " found in " + nodename_ + " at " +
                          pos_text(round_node(at)));
            // The newcomer goes and the one already there stays, so at most one of the pair is
            // removed. The return matters, as nothing should touch this entity after its removal.
            self.remove();
            return;
        }
    }
    std::string get_staticdata() override { return peek_staticdata(); }
    // Writes the form that split_staticdata reads, so a picture comes back from a save with the
    // same two names.
    std::string peek_staticdata() const override {
        if (nodename_.empty() || texture_.empty()) return {};
        return nodename_ + ";" + texture_;
    }

private:
    platform& p_;
    std::string nodename_, texture_;
};

}  // namespace

// Static and told the kind by the caller, so it works without pedestal_id_. A pedestal's picture
// floats 0.75 + 0.33 = 1.08 above the node's centre; a frame's moves 0.40625 towards its wall, and
// the mask keeps the table index within 0 to 3.
vec3 vuvaruvevi::display_pos(node_pos pos, node n, bool pedestal) {
    const vec3 c = pos.center();
    if (pedestal) return c + vec3{0, pedestal_top + display_lift, 0};
    return c + frame_steps[n.param2 & 3] * frame_offset;
}

// The centre of the cell where the picture floats: the node above for a pedestal, the node itself
// for a frame. Searches for the picture and dropped items both use it, so it has to agree with
// display_pos.
vec3 vuvaruvevi::anchor(node_pos pos, node n) const { return is_pedestal(n) ? pos.above().center() : pos.center(); }

// The gate for filling, emptying and digging. A node placed without a valid player has an empty
// owner, so a named player needs the privilege to change it.
bool vuvaruvevi::may_change(node_pos pos, player_ref player) const {
    if (!player.valid()) return false;
    return p_.map.meta(pos).get_string("owner") == player.name() ||
           p_.players.has_privilege(player.name(), "protection_bypass");
}

std::string vuvaruvevi::owned_text(node_pos pos, node n) const {
    const std::string owner = p_.map.meta(pos).get_string("owner");
    return is_pedestal(n) ? S_("Pedestal (owned by @1)", {owner}) : S_("Item frame (owned by @1)", {owner});
}

// The name check spares players, dropped items and other entities that happen to be within the
// radius.
void vuvaruvevi::remove_display(node_pos pos, node n) {
    for (const object_ref& o : p_.objects.objects_inside_radius(anchor(pos, n), display_radius))
        if (!o.is_player() && o.entity_name() == display_name) o.remove();
}

// Redraws from the metadata alone, so the item must be stored before the call. The old picture
// goes first, even when nothing replaces it.
void vuvaruvevi::update_display(node_pos pos, node n) {
    remove_display(pos, n);
    const std::string item = p_.map.meta(pos).get_string("item");
    if (item.empty()) return;
    // The four wall directions are param2 0 to 3. A frame with a higher value shows no picture,
    // though its item stays in the metadata.
    if (!is_pedestal(n) && n.param2 > 3) return;
    const std::optional<item_stack> shown = item_stack::parse(item);
    if (!shown) return;
    // The entity is told the node's and the item's names, not the stack's count or metadata; those
    // stay in the node. If no entity can be added, the node keeps its item and the load action can
    // try again.
    const std::optional<object_ref> display = p_.objects.add_entity(display_pos(pos, n, is_pedestal(n)), display_name,
                                                                    p_.registry.name(n.id) + ";" + shown->name);
    // Each step of param2 turns the picture a quarter turn back: 0 gives a full turn, 1 gives
    // three quarters, 2 a half and 3 a quarter.
    if (display && !is_pedestal(n)) display->set_yaw(2 * std::numbers::pi - (n.param2 & 3) * std::numbers::pi / 2);
}

// Empties the node into the world and takes its picture away. It leaves the infotext as it was, so
// a caller that keeps the node has to write that itself.
void vuvaruvevi::drop_item(node_pos pos, node n) {
    node_meta_ref meta = p_.map.meta(pos);
    const std::string item = meta.get_string("item");
    if (!item.empty()) {
        if (const std::optional<item_stack> s = item_stack::parse(item)) p_.objects.add_item(anchor(pos, n), *s);
        // Cleared as soon as the item is out, so that a later call, such as on_destruct after a
        // punch, finds nothing to drop a second time.
        meta.set_string("item", "");
    }
    remove_display(pos, n);
}

// The "air" texture is a placeholder until on_activate reads the names. The factory captures this
// object, which must therefore live as long as entities can be made.
void vuvaruvevi::register_display() {
    object_properties props{.hp_max = 1,
                            .physical = false,
                            .collisionbox = box6(0, 0, 0, 0, 0, 0),
                            .visual = visual_kind::wielditem,
                            .visual_size = {0.33, 0.33, 0.33},
                            .textures = {"air"}};
    p_.registry.register_entity(
        display_name, {.initial_properties = props, .make = [this] { return std::make_unique<item_display>(p_); }});
}

// Adds the shared behaviour to a definition that brings its own looks. The handlers capture this
// object, so it must outlive the registered node.
void vuvaruvevi::register_holder(std::string_view name, item_def def, std::string_view label) {
    def.after_place_node = [this, label = std::string(label)](node_pos pos, player_ref placer, item_stack&,
                                                              const pointed_thing&) {
        node_meta_ref meta = p_.map.meta(pos);
        const std::string owner = placer.valid() ? placer.name() : std::string{};
        meta.set_string("owner", owner);
        meta.set_string("infotext", S_(label + " (owned by @1)", {owner}));
        return false;
    };
    // Swaps the held item for the shown one. With five apples in hand and a sword in the frame,
    // the sword drops, one apple goes in and a stack of four is returned. An empty hand just takes
    // the sword out.
    def.on_rightclick = [this](node_pos pos, node n, player_ref clicker, item_stack stack,
                               const pointed_thing&) -> std::optional<item_stack> {
        if (!may_change(pos, clicker)) return stack;
        // Has to run before the new item is stored, since it drops whatever "item" holds and then
        // clears it.
        drop_item(pos, n);
        const item_stack one = stack.take(1);
        node_meta_ref meta = p_.map.meta(pos);
        std::string text = owned_text(pos, n);
        if (!one.empty()) {
            meta.set_string("item", one.to_string());
            // The text prefers the stack's own description, then the registered one, and falls
            // back to the item's name, so a renamed item is shown under its given name.
            std::string description = one.meta.get_string("description");
            if (description.empty())
                if (const item_def* d = p_.registry.find(one.name)) description = d->description;
            text += "\n" + (description.empty() ? one.name : description);
        }
        meta.set_string("infotext", text);
        update_display(pos, n);
        return stack;
    };
    def.on_punch = [this](node_pos pos, node n, player_ref puncher, const pointed_thing&) {
        if (!may_change(pos, puncher)) return;
        drop_item(pos, n);
        // The old infotext still names the item that was just dropped, so it goes back to the
        // owner line alone.
        p_.map.meta(pos).set_string("infotext", owned_text(pos, n));
    };
    def.can_dig = [this](node_pos pos, player_ref digger) { return may_change(pos, digger); };
    // Covers removal by whatever means, not just digging by the owner. The node read here must
    // still be the holder, because its id and so its anchor decide where the item drops and which
    // picture is removed.
    def.on_destruct = [this](node_pos pos) { drop_item(pos, p_.map.get_node(pos)); };
    // Given to both holders; the pedestal's override swaps it for "pickaxey" and therefore has to
    // come after register_holder.
    def.groups["axey"] = 5;
    def.fields["_dig_hardness"] = 1.6;
    p_.registry.register_node(name, std::move(def));
}

vuvaruvevi::vuvaruvevi(platform& p, const package_set& loaded) : p_(p), S_(p.translator_for("vuvaruvevi")) {
    const bool screwdriver = loaded.has("screwdriver");
    const hearthware* hw = loaded.find_as<hearthware>();
    // Asks the hearthware package for its own item under this key. If that package is not loaded
    // or has no such material, the second name is used, as "default:paper" for "paper".
    auto material = [hw](std::string_view key, std::string_view otherwise) {
        return std::string(hw ? hw->material(key).value_or(std::string(otherwise)) : otherwise);
    };
    const std::string paper = material("paper", "default:paper"), stone = material("stone", "default:stone");
    item_def frame{.description = S_("Item frame"),
                   .groups = {{"choppy", 2}, {"dig_immediate", 2}},
                   .inventory_image = "vuvaruvevi_frame.png",
                   .wield_image = "vuvaruvevi_frame.png",
                   .drawtype = drawtype::nodebox,
                   .tiles = {"vuvaruvevi_frame.png"},
                   .paramtype_light = true,
                   .paramtype2 = paramtype2::facedir,
                   .sunlight_propagates = true,
                   .node_box = boxes({{-8, -8, 7, 8, 8, 8}}),
                   .selection_box = boxes({{-8, -8, 7, 8, 8, 8}}),
                   .legacy_wallmounted = true};
    item_def pedestal{
        .description = S_("Pedestal"),
        .groups = {{"cracky", 3}, {"dig_stone", 2}},
        .drawtype = drawtype::nodebox,
        .tiles = {"vuvaruvevi_pedestal.png"},
        .paramtype_light = true,
        .node_box =
            boxes({{-7, -8, -7, 7, -7, 7}, {-6, -7, -6, 6, -6, 6}, {-4, -6, -4, 4, 11, 4}, {-6, 11, -6, 6, 12, 6}})};
    // Turning a frame would change its param2 while the picture stayed at the old side, as no
    // handler here redraws it on rotation.
    if (screwdriver) frame.on_rotate = pedestal.on_rotate = &base::screwdriver_package::disallow;
    register_display();
    register_holder("vuvaruvevi:frame", std::move(frame), "Item frame");
    register_holder("vuvaruvevi:pedestal", std::move(pedestal), "Pedestal");
    // The pedestal is another game's pickaxe work, not its axe's.
    p_.registry.override_item("vuvaruvevi:pedestal", [](item_def& d) {
        d.groups.erase("axey");
        d.groups["pickaxey"] = 5;
    });

    p_.node_actions.register_lbm({.label = "Maintain itemframe and pedestal entities",
                                  .name = "vuvaruvevi:maintain_entities",
                                  .nodenames = {"vuvaruvevi:frame", "vuvaruvevi:pedestal"},
                                  .run_at_every_load = true,
                                  .action = [this](node_pos pos, node, double) {
                                      // The check waits for the clock, which gives saved pictures
                                      // a chance to appear first. By then the node may have been
                                      // dug or replaced, so it is read afresh and its id tested.
                                      p_.clock.after(0, [this, pos] {
                                          const node n = p_.map.get_node(pos);
                                          if (n.id != p_.registry.id("vuvaruvevi:frame") && !is_pedestal(n)) return;
                                          const std::string item = p_.map.meta(pos).get_string("item");
                                          // Any object at all where the picture floats counts as the picture.
                                          if (item.empty() ||
                                              !p_.objects.objects_inside_radius(anchor(pos, n), display_radius).empty())
                                              return;
                                          p_.log.action("[vuvaruvevi] Replacing missing " + item + " in " +
                                                        p_.registry.name(n.id) + " at " + pos_text(pos));
                                          update_display(pos, n);
                                      });
                                  }});
    if (piston_api* pistons = loaded.find_as<piston_api>())
        for (const char* name : {"vuvaruvevi:frame", "vuvaruvevi:pedestal"}) pistons->register_stopper(name);
    // Until this runs the id is content_unknown and is_pedestal cannot recognise a pedestal, so
    // the handlers rely on it having run before play.
    p_.registry.on_mods_loaded([this] { pedestal_id_ = p_.registry.id("vuvaruvevi:pedestal"); });

    p_.registry.register_craft(shaped_recipe{.output = "vuvaruvevi:frame",
                                             .recipe = {{"group:stick", "group:stick", "group:stick"},
                                                        {"group:stick", paper, "default:stick"},
                                                        {"group:stick", "group:stick", "group:stick"}}});
    p_.registry.register_craft(shaped_recipe{
        .output = "vuvaruvevi:pedestal", .recipe = {{stone, stone, stone}, {"", stone, ""}, {stone, stone, stone}}});
}

}  // namespace wh::mods
