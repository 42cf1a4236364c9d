// Goods and habits that several creature packs share: laying eggs, thrown eggs that hatch,
// and the dairy goods made from milk.
#include "mods/mobs/shared_goods.h"

#include "base/default/node_sounds.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

void mobs::lay_eggs(mob& m, const egg_laying& how, double dtime) {
    m.egg_timer += dtime;
    if (m.egg_timer < how.interval) return;
    m.egg_timer = 0;
    if (m.child || p_.random.range(1, how.one_in) != 1) return;
    auto p = m.pos();
    if (!p) return;
    p_.objects.add_item(*p, item_stack(how.item, 1));
    p_.effects.sound_play({.name = how.sound}, {.pos = *p, .gain = 1.0, .max_hear_distance = 5}, true);
}

item_def egg_node(std::string description, item_use_fn on_use) {
    return {.description = std::move(description),
            .groups = {{"food_egg", 1}, {"snappy", 2}, {"dig_immediate", 3}},
            .inventory_image = "mobs_chicken_egg.png",
            .wield_image = "mobs_chicken_egg.png",
            .drawtype = drawtype::plantlike,
            .visual_scale = 0.7,
            .tiles = {tile{"mobs_chicken_egg.png"}},
            .paramtype_light = true,
            .sunlight_propagates = true,
            .walkable = false,
            .is_ground_content = true,
            .selection_box = node_box::boxes({box6(-0.2, -0.5, -0.2, 0.2, 0, 0.2)}),
            .on_use = std::move(on_use)};
}

item_use_fn register_thrown_egg(mobs& fw, const thrown_egg_def& def) {
    platform& api = fw.api();
    arrow_def arrow{
        .visual = visual_kind::sprite, .visual_size = vec3{0.5, 0.5, 0.5}, .textures = {def.texture}, .velocity = 6};
    const int damage = def.damage;
    auto hit = [&api, damage](mob_arrow& egg, object_ref target, bool blames_thrower) {
        tool_capabilities caps{.full_punch_interval = 1.0};
        caps.damage_groups["fleshy"] = damage;
        object_ref puncher = egg.self;
        if (blames_thrower)
            if (auto thrower = api.players.by_name(egg.playername)) puncher = *thrower;
        target.punch(puncher, 1.0, &caps);
    };
    // By default a player is punched by the thrower while the thrower is online; a creature by
    // the egg itself, so that it neither blames nor runs from the thrower.
    arrow.hit_player = [hit, blames = def.blames_thrower_for_players](mob_arrow& egg, object_ref target) {
        hit(egg, target, blames);
    };
    arrow.hit_mob = [hit, blames = def.blames_thrower_for_creatures](mob_arrow& egg, object_ref target) {
        hit(egg, target, blames);
    };
    arrow.hit_node = [&api, hatches = def.hatches, one_in = def.hatch_one_in, above_egg = def.hatches_above_egg](
                         mob_arrow& egg, node_pos at, std::string_view) {
        if (api.random.range(1, one_in) != 1) return;
        const node_pos up = at.above();
        const std::optional<vec3> egg_at = egg.self.pos();
        const vec3 where = above_egg && egg_at ? *egg_at + vec3{0, 1, 0} : up.center();
        const node n = api.map.get_node(round_node(where));
        if (n.id == content_ignore || n.id == content_unknown || api.registry.def(n.id).walkable) return;
        value_map young{{"child", true}, {"tamed", true}};
        if (!egg.playername.empty()) young["owner"] = egg.playername;
        api.objects.add_entity(where, hatches, serialize(value(young)));
    };
    fw.register_arrow(def.projectile, std::move(arrow));
    return [&api, def](item_stack stack, player_ref user, const pointed_thing&) -> std::optional<item_stack> {
        auto at = user.pos();
        if (!at) return stack;
        api.effects.sound_play({.name = def.sound}, {.pos = *at, .gain = 1.0, .max_hear_distance = 5}, true);
        auto added = api.objects.add_entity(*at + vec3{0, 1.5, 0}, def.projectile);
        if (!added) return stack;
        if (auto* egg = added->as<mob_arrow>()) {
            egg->velocity = def.speed;
            egg->switch_on = true;
            egg->is_arrow = def.is_arrow;
            egg->playername = user.name();
            if (def.spares_thrower) egg->owner_id = object_identity(user);
        }
        const vec3 look = user.look_dir();
        added->set_velocity(look * def.speed);
        added->set_acceleration({look.x * -def.drag, -def.gravity, look.z * -def.drag});
        // Thrown eggs are used up in creative mode too.
        stack.take(1);
        return stack;
    };
}

std::function<bool(mob&, node_pos, std::string_view, std::string_view)> graze(grazing how) {
    return [how = std::move(how)](mob& m, node_pos, std::string_view, std::string_view) {
        m.food = m.food.value_or(0) + 1;
        if (*m.food >= how.mouthfuls) {
            m.food = 0;
            if (how.refill)
                how.refill(m);
            else
                m.gotten = false;
        }
        return true;
    };
}

void register_dairy_goods(mobs& fw, const dairy_def& def) {
    platform& api = fw.api();
    registry& r = api.registry;
    const translator& S = def.S.domain().empty() ? fw.lexikit : def.S;
    auto label = [&](const std::string& text) { return def.translated ? S(text) : text; };
    r.register_craftitem(def.bucket_milk, {.description = label(def.labels.bucket_milk),
                                           .groups = {{"food_milk", 1}, {"flammable", 3}, {"drink", 1}},
                                           .inventory_image = def.bucket_image,
                                           .stack_max = 1,
                                           .on_use = api.actions.eats(8, "bucket:bucket_empty")});
    r.register_craftitem(def.glass_milk,
                         {.description = label(def.labels.glass_milk),
                          .groups = {{"food_milk_glass", 1}, {"flammable", 3}, {"vessel", 1}, {"drink", 1}},
                          .inventory_image = "mobs_glass_milk.png",
                          .on_use = api.actions.eats(2, "vessels:drinking_glass")});
    r.register_craftitem(def.butter, {.description = label(def.labels.butter),
                                      .groups = {{"food_butter", 1}, {"flammable", 2}},
                                      .inventory_image = def.butter_image,
                                      .on_use = api.actions.eats(1)});
    r.register_craftitem(def.cheese, {.description = label(def.labels.cheese),
                                      .groups = {{"food_cheese", 1}, {"flammable", 2}},
                                      .inventory_image = def.cheese_image,
                                      .on_use = api.actions.eats(4)});
    group_map block_groups;
    if (def.cheeseblock_group_crumbly > 0)
        block_groups["crumbly"] = def.cheeseblock_group_crumbly;
    else
        block_groups["oddly_breakable_by_hand"] = 3;
    r.register_node(def.cheeseblock, {.description = label(def.labels.cheeseblock),
                                      .groups = block_groups,
                                      .tiles = {def.cheeseblock_tile},
                                      .is_ground_content = false,
                                      .sounds = base::sounds::dirt()});

    const std::string glass = "vessels:drinking_glass", empty = "bucket:bucket_empty";
    const std::string glass_milk = "group:food_milk_glass";
    if (def.shapeless) {
        r.register_craft(shapeless_recipe{.output = def.glass_milk + " 4",
                                          .recipe = {glass, glass, glass, glass, def.bucket_milk},
                                          .replacements = {{def.bucket_milk, empty}}});
        r.register_craft(shapeless_recipe{.output = def.bucket_milk,
                                          .recipe = {glass_milk, glass_milk, glass_milk, glass_milk, empty},
                                          .replacements = {{glass_milk, glass + " 4"}}});
        r.register_craft(shapeless_recipe{
            .output = def.butter, .recipe = {def.bucket_milk, def.salt}, .replacements = {{def.bucket_milk, empty}}});
    } else {
        r.register_craft(shaped_recipe{.output = def.glass_milk + " 4",
                                       .recipe = {{glass, glass}, {glass, glass}, {def.bucket_milk, ""}},
                                       .replacements = {{def.bucket_milk, empty}}});
        r.register_craft(shaped_recipe{.output = def.bucket_milk,
                                       .recipe = {{glass_milk, glass_milk}, {glass_milk, glass_milk}, {empty, ""}},
                                       .replacements = {{glass_milk, glass + " 4"}}});
        r.register_craft(shaped_recipe{
            .output = def.butter, .recipe = {{def.bucket_milk, def.salt}}, .replacements = {{def.bucket_milk, empty}}});
    }
    r.register_craft(cooking_recipe{
        .output = def.cheese, .recipe = def.bucket_milk, .cooktime = 5, .replacements = {{def.bucket_milk, empty}}});
    const std::string& c = def.cheese;
    r.register_craft(shaped_recipe{.output = def.cheeseblock, .recipe = {{c, c, c}, {c, c, c}, {c, c, c}}});
    r.register_craft(shaped_recipe{.output = def.cheese + " 9", .recipe = {{def.cheeseblock}}});
}

}  // namespace wh::mods
