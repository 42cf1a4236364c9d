// The framework's own items, nodes and recipes: name tag, leather, meat, lasso, net, shears,
// protection runes, saddle, the tall fence and its top, the meat blocks, and the reset stick
// with its texture screen.
#include "base/default/default_package.h"
#include "base/default/node_sounds.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

// Longest texture text taken from the screen, in bytes rather than characters.
constexpr size_t texture_bytes = 64;

}  // namespace

// Items and nodes come first, then the recipes that name them. `default_`, `has_dye_` and
// `has_farming_` are read here, so they must be settled before the call; what depends on them is
// left out when they are unset.
void mobs::register_items() {
    registry& r = p_.registry;
    game_actions& act = p_.actions;
    const translator& S = S_;

    r.register_craftitem("mobs:nametag", {.description = S("Name Tag"),
                                          .groups = {{"flammable", 2}, {"nametag", 1}},
                                          .inventory_image = "mobs_nametag.png"});
    r.register_craftitem("mobs:leather", {.description = S("Leather"),
                                          .groups = {{"flammable", 2}, {"leather", 1}},
                                          .inventory_image = "mobs_leather.png"});
    // The group, not the item name, is what the meat block recipe asks for, so raw meat of another
    // package fits it too.
    r.register_craftitem("mobs:meat_raw", {.description = S("Raw Meat"),
                                           .groups = {{"food_meat_raw", 1}, {"flammable", 2}},
                                           .inventory_image = "mobs_meat_raw.png",
                                           .on_use = act.eats(3)});
    r.register_craftitem("mobs:meat", {.description = S("Meat"),
                                       .groups = {{"food_meat", 1}, {"flammable", 2}},
                                       .inventory_image = "mobs_meat.png",
                                       .on_use = act.eats(8)});
    // Lasso and net have no use handler of their own: capture_mob() looks at what the player
    // wields and adds the wear itself, so a renamed tool must be renamed there as well.
    r.register_tool("mobs:lasso", {.description = S("Lasso (right-click animal to put in inventory)"),
                                   .groups = {{"flammable", 2}},
                                   .inventory_image = "mobs_magic_lasso.png"});
    // Stacks under the older name stay usable, as capture_mob() resolves the name before it
    // compares.
    r.register_alias("mobs:magic_lasso", "mobs:lasso");
    r.register_tool("mobs:net", {.description = S("Net (right-click animal to put in inventory)"),
                                 .groups = {{"flammable", 2}},
                                 .inventory_image = "mobs_net.png"});
    r.register_tool("mobs:shears", {.description = S("Steel Shears (right-click to shear)"),
                                    .groups = {{"flammable", 2}},
                                    .inventory_image = "mobs_shears.png"});
    r.register_craftitem("mobs:protector", {.description = S("Mob Protection Rune"),
                                            .groups = {{"flammable", 2}},
                                            .inventory_image = "mobs_protector.png"});
    r.register_craftitem("mobs:protector2", {.description = S("Mob Protection Rune (Level 2)"),
                                             .groups = {{"flammable", 2}},
                                             .inventory_image = "mobs_protector2.png"});
    r.register_craftitem("mobs:saddle", {.description = S("Saddle"),
                                         .groups = {{"flammable", 2}, {"saddle", 1}},
                                         .inventory_image = "mobs_saddle.png"});

    // A fence to look at, but 2.4 nodes high to whatever walks into it.
    if (default_) {
        default_->register_fence("mobs:fence_wood",
                                 {.description = S("Mob Fence"),
                                  .texture = "default_wood.png",
                                  .material = "default:fence_wood",
                                  .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
                                  .sounds = base::sounds::wood()});
        // Runs after register_fence, since there must be an item to override. Just the collision
        // box changes, from -0.5 to 1.9 over the full width of the node; the drawn shape stays
        // that of a fence.
        r.override_item("mobs:fence_wood", [](item_def& d) {
            d.collision_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 1.9, 0.5)});
        });
    }
    // Drawn as a half-high post, but its selection and collision boxes reach down to -1.5, a whole
    // node below its own floor at -0.5. Set on a fence, it therefore covers the fence node too,
    // 0.8 wide.
    r.register_node("mobs:fence_top", {.description = S("Mob Fence Top"),
                                       .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
                                       .drawtype = drawtype::nodebox,
                                       .tiles = {"default_wood.png"},
                                       .paramtype_light = true,
                                       .sunlight_propagates = true,
                                       .is_ground_content = false,
                                       .node_box = node_box::boxes({box6(-0.2, -0.5, -0.2, 0.2, 0, 0.2)}),
                                       .selection_box = node_box::boxes({box6(-0.4, -1.5, -0.4, 0.4, 0, 0.4)}),
                                       .collision_box = node_box::boxes({box6(-0.4, -1.5, -0.4, 0.4, 0, 0.4)}),
                                       .sounds = base::sounds::wood()});

    // Builds either block from a texture prefix: "mobs_meat" gives `mobs_meat_top.png`,
    // `mobs_meat_bottom.png` and `mobs_meat_side.png`. It captures locals by reference, so it may
    // be called only while this function runs.
    auto meat_block = [&](std::string_view name, std::string description, std::string tiles_of) {
        // Both blocks are eaten at 20, less than nine of the framework's own pieces eaten singly:
        // 9 * 8 = 72 cooked, 9 * 3 = 27 raw.
        item_def d{.description = std::move(description),
                   .groups = {{"choppy", 1}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
                   .on_use = act.eats(20)};
        d.tiles = {tiles_of + "_top.png", tiles_of + "_bottom.png", tiles_of + "_side.png"};
        d.paramtype2 = paramtype2::facedir;
        d.sounds = base::sounds::leaves();
        // Turning the block as it is placed is borrowed from the default package; without that
        // package the handler stays unset. It captures `this` alone because it is called long
        // after the helper is gone.
        if (default_) {
            d.on_place = [this](item_stack s, player_ref placer, const pointed_thing& pt) {
                return default_->rotate_and_place(std::move(s), placer, pt);
            };
        }
        r.register_node(name, std::move(d));
    };
    meat_block("mobs:meatblock", S("Meat Block"), "mobs_meat");
    meat_block("mobs:meatblock_raw", S("Raw Meat Block"), "mobs_meat_raw");

    // The stick takes no wear and is handed back as it was. Pointing at a node or at nothing does
    // nothing.
    r.register_tool("mobs:mob_reset_stick", {.description = S("Mob Reset Stick"),
                                             .groups = {{"not_in_creative_inventory", 1}},
                                             .inventory_image = "default_stick.png^[colorize:#ff000050",
                                             .stack_max = 1,
                                             .on_use = [this](item_stack stack, player_ref user,
                                                              const pointed_thing& pt) -> std::optional<item_stack> {
                                                 if (pt.is_object()) use_reset_stick(user, pt.object);
                                                 return stack;
                                             }});

    // A recipe is registered when the packages tested for its dye and string are there; otherwise
    // the name tag exists but has no recipe here.
    if (has_dye_ && has_farming_)
        r.register_craft(
            shaped_recipe{.output = "mobs:nametag", .recipe = {{"default:paper", "dye:black", "farming:string"}}});
    r.register_craft(cooking_recipe{.output = "mobs:meat", .recipe = "mobs:meat_raw", .cooktime = 5});
    // Lasso and net both need string, so they share one test.
    if (has_farming_) {
        r.register_craft(shaped_recipe{.output = "mobs:lasso",
                                       .recipe = {{"farming:string", "", "farming:string"},
                                                  {"", "default:diamond", ""},
                                                  {"farming:string", "", "farming:string"}}});
        r.register_craft(shaped_recipe{.output = "mobs:net",
                                       .recipe = {{"group:stick", "", "group:stick"},
                                                  {"group:stick", "", "group:stick"},
                                                  {"farming:string", "group:stick", "farming:string"}}});
    }
    r.register_craft(
        shaped_recipe{.output = "mobs:shears",
                      .recipe = {{"", "default:steel_ingot", ""}, {"", "group:stick", "default:steel_ingot"}}});
    r.register_craft(shaped_recipe{.output = "mobs:protector",
                                   .recipe = {{"default:stone", "default:stone", "default:stone"},
                                              {"default:stone", "default:goldblock", "default:stone"},
                                              {"default:stone", "default:stone", "default:stone"}}});
    // Four level 1 runes go in the corners, so one level 2 rune costs 32 stone and 4 gold blocks
    // besides its own crystals and diamond block.
    r.register_craft(shaped_recipe{.output = "mobs:protector2",
                                   .recipe = {{"mobs:protector", "default:mese_crystal", "mobs:protector"},
                                              {"default:mese_crystal", "default:diamondblock", "default:mese_crystal"},
                                              {"mobs:protector", "default:mese_crystal", "mobs:protector"}}});
    r.register_craft(shaped_recipe{.output = "mobs:saddle",
                                   .recipe = {{"mobs:leather", "mobs:leather", "mobs:leather"},
                                              {"mobs:leather", "default:steel_ingot", "mobs:leather"},
                                              {"mobs:leather", "default:steel_ingot", "mobs:leather"}}});
    // The number after the name is the count: three wood and one fence make 12 tops.
    r.register_craft(
        shaped_recipe{.output = "mobs:fence_top 12",
                      .recipe = {{"group:wood", "group:wood", "group:wood"}, {"", "default:fence_wood", ""}}});
    // Groups let meats of different kinds be mixed in one block. The framework's raw and cooked
    // meat are in different groups, so a grid holding both matches neither recipe.
    const std::string meat = "group:food_meat", raw = "group:food_meat_raw";
    r.register_craft(shaped_recipe{.output = "mobs:meatblock",
                                   .recipe = {{meat, meat, meat}, {meat, meat, meat}, {meat, meat, meat}}});
    r.register_craft(
        shaped_recipe{.output = "mobs:meatblock_raw", .recipe = {{raw, raw, raw}, {raw, raw, raw}, {raw, raw, raw}}});
    // Cooking a whole block takes 30, against 9 * 5 = 45 for nine pieces cooked singly.
    r.register_craft(cooking_recipe{.output = "mobs:meatblock", .recipe = "mobs:meatblock_raw", .cooktime = 30});
    // The first entry spells out std::pair so that the type of the list can be deduced; the
    // entries after it are converted to that type.
    for (const auto& [item, seconds] : {std::pair{"mobs:nametag", 3},
                                        {"mobs:lasso", 7},
                                        {"mobs:net", 8},
                                        {"mobs:leather", 4},
                                        {"mobs:saddle", 7},
                                        {"mobs:fence_wood", 7},
                                        {"mobs:fence_top", 2}})
        r.register_craft(fuel_recipe{.recipe = item, .burntime = double(seconds)});
}

// Without sneak the creature is replaced by a new one of its type that keeps a few fields; with
// sneak the texture screen opens and the creature itself stays.
void mobs::use_reset_stick(player_ref user, object_ref target) {
    // Framework creatures only: a dropped stack or another package's entity is left alone.
    mob* old = as_mob(target);
    if (!old) return;
    const std::string pname = user.name();
    if (!user.controls().sneak) {
        auto at = target.pos();
        if (!at) return;
        // The new creature is added before the old one goes, so a failure here leaves the old one
        // untouched. It gets no saved text: a field not copied below starts as in any new
        // creature.
        auto added = p_.objects.add_entity(*at, old->name());
        if (!added) return;
        if (mob* fresh = as_mob(*added)) {
            // base_texture is not among the copied fields, so a texture set through the screen is
            // not carried over.
            fresh->protection = old->protection;
            fresh->owner = old->owner;
            fresh->nametag = old->nametag;
            fresh->gotten = old->gotten;
            if (old->tamed) fresh->tame(old->owner);
            // Copied after tame(), so that the old health and order stand whatever taming does to
            // them.
            fresh->health = old->health;
            fresh->order = old->order;
            // The child flag is not copied. The replacement of a young creature starts with an
            // upward speed equal to the old one's jump height.
            if (old->child) added->set_velocity({0, old->jump_height(), 0});
            // Comes after the copies, so that the tag is made from the name, owner and health
            // carried over.
            fresh->update_tag();
        }
        // The count follows the loaded creatures, so the old one leaves it as it goes.
        count_out(*old);
        // `old` is the entity behind `target`, so everything needed from it must have been read by
        // now.
        target.remove();
        return;
    }
    // The screen starts with the first base texture, and front() on an empty list would be
    // undefined.
    if (old->base_texture.empty()) return;
    // Stored before the screen is shown, so that the answer finds its creature. Using the stick on
    // another creature replaces the entry.
    texturing_[pname] = target;
    screen s{.size = {8, 4}};
    s.add(ui::field{.pos = {0.5, 1},
                    .size = {7.5, 0},
                    .name = "name",
                    .label = S_("Enter texture:"),
                    .text = old->base_texture.front()});
    s.add(ui::button{
        .pos = {2.5, 3.5}, .size = {3, 1}, .name = "mob_texture_change", .text = S_("Change"), .exit = true});
    p_.screens.show(pname, "mobs_texture", std::move(s));
}

// One handler serves all players, and use_reset_stick() leaves in `texturing_` which creature each
// of them means. It is to be registered once, not for each screen shown.
void mobs::register_texture_screen() {
    p_.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& f) {
        // False passes the answer on to other handlers. From here on the screen is ours, so even a
        // refused answer returns true.
        if (screen_name != "mobs_texture") return false;
        auto name = f.find("name");
        // Closing the screen without a text changes nothing, and the entry stays until a texture
        // is set or the stick is used on another creature.
        if (name == f.end() || name->second.empty()) return true;
        // Remembered for each player, so one player's text never reaches another's creature.
        auto it = texturing_.find(player.name());
        if (it == texturing_.end()) return true;
        mob* m = as_mob(it->second);
        // Checked again because time has passed since the screen opened: the creature may be gone,
        // or the player may hold something else.
        if (!m || player.wielded_item().name != "mobs:mob_reset_stick") return true;
        const std::string texture = cut_utf8(name->second, texture_bytes);
        // A list of several textures becomes a list of one. Both fields are set so that the
        // creature's own record agrees with what is drawn, and the screen offers this text next
        // time.
        m->base_texture = {texture};
        m->textures = m->base_texture;
        // Read, changed in one field and written back whole, so that size, boxes and the other
        // properties keep their present values.
        object_properties props = m->self.properties();
        props.textures = m->base_texture;
        m->self.set_properties(props);
        // Comes last, as `it` is invalid afterwards. A second answer from the same screen then
        // finds no entry and changes nothing.
        texturing_.erase(it);
        return true;
    });
}

}  // namespace wh::mods
