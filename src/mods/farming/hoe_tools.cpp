// Hoes, which till the top of dirt into dry soil, and the mithril scythe, which harvests a
// crop stage and replants it at its first stage.
#include <algorithm>
#include <charconv>

#include "mods/farming/farming_package.h"
#include "mods/farming/tilled_soil.h"

namespace wh::mods {
namespace {

// Registers the hoes, the hoe bomb and the scythe, and does the work when a hoe or the scythe is
// used. register_hoes hands each row of the table below to register_hoe, whose use handler leads
// to hoe_on_use; the scythe's handler leads to harvest_and_replant. Both check their target before
// they change the map, return no stack when they refuse, and add wear only after the work is done
// and only outside creative mode. The scythe also reads scythe_not_drops_, the list of drops it
// must not throw out.
struct hoe_row {
    std::string_view name;
    std::string_view label;
    std::string_view image;
    int max_uses;
    std::string_view material;  // the head of the standard recipe; "" for none
    bool hidden;                // out of the creative inventory
};

// A row with an empty material gets no recipe, since register_hoe then has neither a grid nor a
// head to build one from. The hidden rows are the same ones.
constexpr hoe_row hoes[] = {
    {"farming:hoe_wood", "Wooden Hoe", "farming_tool_woodhoe.png", 30, "group:wood", false},
    {"farming:hoe_stone", "Stone Hoe", "farming_tool_stonehoe.png", 90, "group:stone", false},
    {"farming:hoe_steel", "Steel Hoe", "farming_tool_steelhoe.png", 200, "default:steel_ingot", false},
    {"farming:hoe_bronze", "Bronze Hoe", "farming_tool_bronzehoe.png", 500, "", true},
    {"farming:hoe_mese", "Mese Hoe", "farming_tool_mesehoe.png", 350, "", true},
    {"farming:hoe_diamond", "Diamond Hoe", "farming_tool_diamondhoe.png", 500, "", true},
};

constexpr double wooden_hoe_burn_s = 5;
constexpr int scythe_uses = 150;
constexpr const char* tool_breaks = "default_tool_breaks";

// Adds wear to a tool; true when that broke it (the stack is then empty).
bool wear_down(item_stack& tool, int wear) {
    tool.wear += wear;
    // Wear equal to max_wear still leaves the tool whole; only going past it empties the stack.
    if (tool.wear <= max_wear) return false;
    tool.clear();
    return true;
}

// "farming:wheat_8" gives "farming:wheat_1": the crop is the text after the colon up to its
// first underscore, and the stage the text after that up to the next one, a number.
std::optional<std::string> first_stage_of(std::string_view name) {
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(colon + 1);
    const auto us = rest.find('_');
    if (us == std::string_view::npos) return std::nullopt;
    std::string_view stage = rest.substr(us + 1);
    // Without a second underscore find returns npos and substr keeps all of the text, so wheat_8
    // gives 8.
    stage = stage.substr(0, stage.find('_'));
    int number = 0;
    const auto [end, ec] = std::from_chars(stage.data(), stage.data() + stage.size(), number);
    // The end check refuses text that merely starts with a number, such as 8b, and ec refuses a
    // number too large for an int. A crop name must hold no underscore of its own: sugar_cane_3
    // gives the stage "cane" and ends here.
    if (stage.empty() || ec != std::errc{} || end != stage.data() + stage.size()) return std::nullopt;
    // In farming:wheat_8 the colon is at 7 and the underscore at 5 in the rest, so the first 13
    // characters, farming:wheat, are kept.
    return std::string(name.substr(0, colon + 1 + us)) + "_1";
}

}  // namespace

// Fills the gaps in the caller's def in place, so the caller sees the defaults afterwards. A full
// recipe wins over a material.
void farming_package::register_hoe(std::string_view name, hoe_def& def) {
    if (def.description.empty()) def.description = S_("Hoe");
    if (def.inventory_image.empty()) def.inventory_image = "unknown_item.png";
    // hoe_on_use divides by uses - 1, so 1 would divide by zero. With 2, the first till adds the
    // whole of max_wear, which wear_down still accepts, and the second breaks the hoe.
    def.max_uses = std::max(def.max_uses, 2);
    def.groups["hoe"] = 1;
    // The leading colon is optional: it is cut here and put back for the registration, while the
    // recipes use the name without it.
    const std::string plain(name.starts_with(':') ? name.substr(1) : name);
    item_def tool{
        .description = def.description,
        .groups = def.groups,
        .inventory_image = def.inventory_image,
        .sound_breaks = {tool_breaks},
    };
    // uses is copied because def belongs to the caller; the one in register_hoes is gone after
    // each turn of the loop.
    tool.on_use = [this, uses = def.max_uses](item_stack stack, player_ref user, const pointed_thing& pt) {
        return hoe_on_use(std::move(stack), user, pt, uses);
    };
    p_.registry.register_tool(":" + plain, std::move(tool));
    if (!def.recipe.empty()) {
        p_.registry.register_craft(shaped_recipe{.output = plain, .recipe = def.recipe});
    } else if (!def.material.empty()) {
        p_.registry.register_craft(shaped_recipe{
            .output = plain,
            .recipe = {{def.material, def.material, ""}, {"", "group:stick", ""}, {"", "group:stick", ""}}});
    }
}

std::optional<item_stack> farming_package::hoe_on_use(item_stack stack, player_ref user, const pointed_thing& pointed,
                                                      int uses) {
    // Only the top face can be tilled: the node in front of the pointed face must be the one
    // directly above.
    if (!pointed.is_node() || pointed.above != pointed.under.above()) return std::nullopt;
    const std::string who = user ? user.name() : std::string();
    node_map& map = p_.map;
    if (map.is_protected(pointed.under, who)) {
        map.record_protection_violation(pointed.under, who);
        return std::nullopt;
    }
    registry& r = p_.registry;
    const node under = map.get_node(pointed.under), above = map.get_node(pointed.above);
    const item_def* under_def = r.find(r.name(under.id));
    if (!under_def || !r.find(r.name(above.id)) || above.id != content_air) return std::nullopt;
    // Exactly 1, because tilled soil has 2 or more: a hoe is not worn on land that is already
    // tilled.
    if (under_def->group("soil") != 1) return std::nullopt;
    // The conditional yields a temporary value, not a reference into the definition; binding it to
    // a const reference keeps it alive to the end of the function.
    const value& table = under_def->fields.contains(soil_field) ? under_def->fields.find(soil_field)->second : value{};
    if (!table.is_map() || table["dry"].as_string().empty() || table["wet"].as_string().empty()) return std::nullopt;

    map.set_node(pointed.under, table["dry"].as_string());
    p_.effects.sound_play({"default_dig_crumbly", 0.5}, {.pos = pointed.under.center()});
    if (is_creative(who)) return stack;
    // Looked up before the wear is added, because breaking the hoe clears the stack.
    const item_def* hoe = r.find(stack.name);
    // wear_down comes first in the condition so that the wear counts even for a hoe without a
    // break sound.
    if (wear_down(stack, max_wear / (uses - 1)) && hoe && !hoe->sound_breaks.empty())
        p_.effects.sound_play({hoe->sound_breaks.name, 0.5}, {.pos = pointed.above.center()});
    return stack;
}

// Call this after register_scythe has run, which assigns the whole list and drops earlier
// additions.
void farming_package::add_to_scythe_not_drops(std::string_view item) { scythe_not_drops_.emplace_back(item); }

void farming_package::register_hoes() {
    for (const hoe_row& h : hoes) {
        hoe_def def{.description = S_(std::string(h.label)),
                    .inventory_image = std::string(h.image),
                    .max_uses = h.max_uses,
                    .material = std::string(h.material)};
        if (h.hidden) def.groups["not_in_creative_inventory"] = 1;
        register_hoe(h.name, def);
    }
    p_.registry.register_craft(fuel_recipe{.recipe = "farming:hoe_wood", .burntime = wooden_hoe_burn_s});
    register_hoe_bomb();
    register_scythe();
}

void farming_package::register_scythe() {
    // The supports of climbing crops stay where they are.
    scythe_not_drops_ = {"farming:trellis", "farming:beanpole"};
    item_def scythe{
        .description = S_("Mithril Scythe (Use to harvest and replant crops)"),
        .inventory_image = "farming_scythe_mithril.png",
        .sound_breaks = {tool_breaks},
    };
    scythe.on_use = [this](item_stack stack, player_ref user, const pointed_thing& pt) {
        return harvest_and_replant(std::move(stack), user, pt);
    };
    p_.registry.register_tool("farming:scythe_mithril", std::move(scythe));
    // Mithril comes only from an ores package this game does not have.
    if (has_mithril_)
        p_.registry.register_craft(shaped_recipe{.output = "farming:scythe_mithril",
                                                 .recipe = {{"", "moreores:mithril_ingot", "moreores:mithril_ingot"},
                                                            {"moreores:mithril_ingot", "", "group:stick"},
                                                            {"", "", "group:stick"}}});
}

std::optional<item_stack> farming_package::harvest_and_replant(item_stack stack, player_ref user,
                                                               const pointed_thing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    const node_pos pos = pointed.under;
    const std::string who = user ? user.name() : std::string();
    node_map& map = p_.map;
    const node n = map.get_node(pos);
    if (n.id == content_ignore || map.is_protected(pos, who)) return std::nullopt;
    registry& r = p_.registry;
    const item_def* def = r.find(r.name(n.id));
    if (!def || std::holds_alternative<drops_itself>(def->drop) || def->group("plant") <= 0) return std::nullopt;
    // Worked out while the crop still stands. A stage that yields nothing is left alone, so a
    // young crop is not set back.
    const std::vector<item_stack> drops = p_.actions.node_drops(n, "", nullptr, pos);
    if (drops.empty()) return std::nullopt;
    const std::optional<std::string> first = first_stage_of(def->name);
    if (!first) return std::nullopt;

    random_source& random = p_.random;
    for (const item_stack& d : drops) {
        if (std::find(scythe_not_drops_.begin(), scythe_not_drops_.end(), d.name) != scythe_not_drops_.end()) continue;
        // Each item hops up at 3 and drifts sideways by at most about 1.11 (10 / 9.0) along x and
        // z.
        if (auto obj = p_.objects.add_item(pos.center(), d))
            obj->set_velocity({random.range(-10, 10) / 9.0, 3, random.range(-10, 10) / 9.0});
    }
    // The hooks get n, the node read at the start, and run before the map changes.
    p_.actions.run_dignode_hooks(pos, n, user);
    p_.effects.sound_play({"default_grass_footstep", 1.0}, {.pos = pos.center()});
    // A crop whose first stage is not a registered node is simply removed.
    if (const item_def* stage = r.find(*first); stage && stage->is_node())
        map.set_node(pos, stage->name, stage->place_param2.value_or(1));
    else
        map.set_node(pos, "air");
    if (is_creative(who)) return std::nullopt;
    // The truncated max_wear / 150 added 150 times never exceeds max_wear, so a new scythe
    // survives at least 150 harvests.
    wear_down(stack, max_wear / scythe_uses);
    return stack;
}

}  // namespace wh::mods
