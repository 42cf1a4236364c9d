// Ten clothes, five for men and five for women; each has its texture and its preview in the
// package's textures folder.
#include "mods/hearthware_wardrobe/wardrobe.h"

#include "base/default/node_sounds.h"
#include "base/screwdriver/screwdriver_package.h"
#include "mods/default/player_api.h"
#include "mods/guisebook/skin.h"
#include "mods/guisebook/skins.h"
#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

// Registers a storage node whose form also dresses the player who presses one of its clothes
// buttons. The constructor looks up the other packages first, because the registration methods,
// the join handler and change_appearance all branch on those pointers. A button's name, male1 to
// male5 or female1 to female5, comes back as a form field; clothing() turns it into a texture file
// name, and change_appearance hands that name to whichever package draws the player. After a join
// the stored file name takes the same path, without being saved again.
constexpr std::string_view form_name = "hearthware_wardrobe:wardrobe";
// Player metadata key that holds the chosen texture's file name. Choices already stored are found
// only under this string, so renaming it loses them.
constexpr std::string_view attribute = "hearthware:player_skin";
constexpr std::string_view default_texture = "character.png";
constexpr int clothes_each = 5;
// Equals the 5 by 2 storage list in wardrobe_form; more slots than that would have no place in the
// form.
constexpr int slots = 10;
constexpr double rejoin_delay_s = 1;
const char* const credit = "Wildhearth contributors";

// "male1" gives hearthware_clothes_male1.png. The same string serves as file name, skin key and
// stored choice, so a change here also breaks choices already saved.
std::string clothing(std::string_view name) { return "hearthware_clothes_" + std::string(name) + ".png"; }
std::string preview(std::string_view name) { return "hearthware_clothes_" + std::string(name) + "_preview.png"; }
std::string nth(const char* who, int i) { return who + std::to_string(i); }

}  // namespace

screen hearthware_wardrobe::wardrobe_form(node_pos pos, const translator& S) {
    const inventory_location here{.type = inventory_location::kind::node, .pos = pos};
    screen s{.size = {5.5, 8.5}};
    s.add(ui::label{.pos = {0, 0}, .text = S("Clothes"), .vertical = true});
    for (int i = 1; i <= clothes_each; ++i) {
        for (const auto& [who, y] : {std::pair{"male", 0.0}, std::pair{"female", 2.2}}) {
            const std::string name = nth(who, i);
            // Columns step by 1.0 from 0.4, so the fifth starts at 4.4 and, being 1.1 wide, ends
            // at 5.5, the form's width. A sixth would need a wider form.
            s.add(ui::button{.pos = {0.4 + (i - 1) * 1.0, y},
                             .size = {1.1, 2},
                             .name = name,
                             .type = ui::button::kind::image,
                             .image = preview(name),
                             .exit = true});
        }
    }
    s.add(ui::button{.pos = {0, 2.2}, .size = {0.4, 0.5}, .name = "default", .text = "x", .exit = true})
        .add(ui::label{.pos = {0, 4.4}, .text = S("Storage"), .vertical = true})
        .add(ui::list{.location = here, .list_name = "main", .pos = {0.4, 4.4}, .width = 5, .height = 2})
        .add(ui::list{.list_name = "main", .pos = {0.4, 6.5}, .width = 5, .height = 2})
        .add(ui::list_ring{.location = here, .list_name = "main"})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

hearthware_wardrobe::hearthware_wardrobe(platform& p, const package_set& loaded)
    : p_(p), S_(p.translator_for("hearthware_wardrobe")) {
    // The game's player model, in `default`, is the player model package the wardrobe needs.
    model_ = loaded.find_as<player_api>();
    // Without the player model the constructor stops before any registration, so there is no
    // wardrobe node, form or join handler, and the remaining pointers stay null.
    if (!model_) {
        p_.log.action(
            "[hearthware_wardrobe]: galdric game not detected, disabling as this mod is galdric game only at this "
            "time");
        return;
    }
    hw_ = loaded.find_as<hearthware>();
    skins_ = loaded.find_as<skins>();
    armour_ = find_optional<armour_api>(loaded);
    if (skins_) register_skins();
    register_wardrobe();
    // With skins loaded, change_appearance returns before it writes the attribute, so this handler
    // is needed only on the other two routes.
    if (!skins_) {
        p_.players.on_joinplayer([this](player_ref player, bool) {
            const std::string chosen = player.meta().get_string(attribute);
            if (chosen.empty()) return;
            // The callback takes the name, not the player_ref, because the player may leave during
            // the delay; the player is looked up again and skipped when no longer valid.
            p_.clock.after(rejoin_delay_s, [this, name = player.name(), chosen] {
                const player_ref again = p_.player(name);
                if (again.valid()) change_appearance(again, chosen, false);
            });
        });
    }
}

void hearthware_wardrobe::register_skins() {
    package_files& files = p_.packages.files(package_name);
    for (int i = 1; i <= clothes_each; ++i) {
        for (const char* who : {"male", "female"}) {
            const std::string name = nth(who, i), texture = clothing(name);
            // The texture file name is the skin's key, the same string that change_appearance
            // later passes to set_player_skin. When no skin comes back, that one is skipped and
            // the loop goes on.
            skin_class* skin = skins_->new_skin(texture);
            if (!skin) continue;
            skin->set_preview(preview(name));
            skin->set_texture(texture);
            skin->set_hand_from_texture(package_name);
            skin->set_meta("name", S_("Wardrobe") + " " + name);
            skin->set_meta("author", credit);
            skin->set_meta("license", "CC-by-SA-4.0");
            // The format is read from the image itself; when the file can't be read or its format
            // isn't recognised, the entry is left unset and the skin stays registered.
            if (const auto bytes = files.read("textures", texture))
                if (const auto format = skins::get_skin_format(*bytes)) skin->set_meta("format", *format);
            skin->set_meta("in_inventory_list", false);
        }
    }
}

// No clothes means the default look: the skins package's own default key on the first route,
// character.png on the others. `save` has no effect on the skins route, which returns early.
void hearthware_wardrobe::change_appearance(player_ref player, const std::optional<std::string>& clothes, bool save) {
    if (skins_) {
        skins_->set_player_skin(player, clothes.value_or(skins_->default_key()));
        return;
    }
    const std::string texture = clothes.value_or(std::string(default_texture));
    if (armour_) {
        // The armour package draws the skin under the armour.
        armour_->set_skin_texture(player.name(), texture);
        // Has to follow set_skin_texture, so that the redraw uses the new texture.
        armour_->update_player_visuals(player.name());
    } else {
        model_->player_set_textures(player, {texture});
    }
    if (!save) return;
    if (clothes)
        player.meta().set_string(attribute, *clothes);
    else
        player.meta().set_string(attribute, "");
}

void hearthware_wardrobe::register_wardrobe() {
    // on_construct writes this same form name into the node's metadata, which ties each wardrobe
    // to this screen.
    p_.screens.register_node_screen(form_name, [this](node_pos pos, player_ref) { return wardrobe_form(pos, S_); });
    // From -8 to 24 is 32 sixteenths, two cells, so one node covers the cell above as well.
    const std::vector<sixteenths> two_high{{-8, -8, -8, 8, 24, 8}};
    item_def def{.description = S_("Wardrobe"),
                 .groups = {{"snappy", 3}, {"axey", 5}},
                 .inventory_image = "hearthware_wardrobe_inv.png",
                 .drawtype = drawtype::mesh,
                 .tiles = {hw_ ? hw_->plain_wood : tile("hearthware_generic_wood_plain.png"),
                           "hearthware_wardrobe_drawers.png", "hearthware_wardrobe_doors.png"},
                 .mesh = "hearthware_bedroom_wardrobe.obj",
                 .paramtype_light = true,
                 .paramtype2 = paramtype2::facedir,
                 .selection_box = boxes(two_high),
                 .collision_box = boxes(two_high),
                 .fields = {{"_dig_hardness", 1.6}}};
    def.sounds = base::sounds::wood();
    // hw_ may be null here, so it is tested before it is asked about the screwdriver.
    if (hw_ && hw_->has_screwdriver()) def.on_rotate = &base::screwdriver_package::rotate_simple;
    def.on_place = [this](item_stack stack, player_ref placer,
                          const pointed_thing& pointed) -> std::optional<item_stack> {
        if (!hw_) return stack;
        // Copied before the move: the order in which arguments are evaluated isn't fixed, so
        // reading stack.name inside the call could find a stack already moved from.
        const std::string item = stack.name;
        return hw_->stack_vertically(std::move(stack), placer, pointed, item, "placeholder");
    };
    // Digging is refused while anything is stored, so the contents can't vanish with the node.
    def.can_dig = [this](node_pos pos, player_ref) { return p_.map.meta(pos).inventory().is_empty("main"); };
    def.on_construct = [this](node_pos pos) {
        const node_meta_ref meta = p_.map.meta(pos);
        meta.set_string("infotext", S_("Wardrobe"));
        meta.inventory().set_size("main", slots);
        meta.set_string("formspec", std::string(form_name));
    };
    def.on_receive_fields = [this](node_pos, std::string_view, const field_map& fields, player_ref sender) {
        if (fields.contains("default")) {
            change_appearance(sender, std::nullopt, true);
            return;
        }
        // Field names are only compared with the ten known ones, and the texture name is built
        // from the match, so other fields are ignored.
        for (int i = 1; i <= clothes_each; ++i)
            for (const char* who : {"male", "female"})
                if (const std::string name = nth(who, i); fields.contains(name)) {
                    change_appearance(sender, clothing(name), true);
                    return;
                }
    };
    p_.registry.register_node(":hearthware:wardrobe", std::move(def));
    p_.registry.register_alias("hearthware:wardrobe_bottom", "hearthware:wardrobe");
    // The single node now fills both cells, so an old lower half becomes the whole wardrobe and
    // the old upper half becomes air.
    p_.registry.register_alias("hearthware:wardrobe_top", "air");
    p_.registry.register_craft(
        shaped_recipe{.output = "hearthware:wardrobe",
                      .recipe = {{"hearthware:drawer_small", "hearthware:kitchen_cabinet_colorable"},
                                 {"hearthware:drawer_small", "group:wood"},
                                 {"hearthware:drawer_small", "group:wood"}}});
}

}  // namespace wh::mods
