// What the animals give and what they answer to: leather, feathers, meats raw and cooked, milk,
// the cat toy, the saddle, the shears and the name tag with its rename screen; and every recipe
// of the pack. Recipes that take thread can always be made with string too.

#include <string>
#include <vector>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Registers the items and expands two tables, one of meats and one of shaped recipes, into
// registry entries. Naming a tag takes two callbacks joined by renaming_: using the tag records
// the player and shows the screen, and the fields callback accepts text only from a recorded
// player. It writes the text to the stack then in hand, and the record goes when the screen is
// finished or the player leaves.
constexpr std::size_t longest_name = 64;  // bytes a name tag holds
// Passed to show() and compared in the fields callback, which is how that callback tells its own
// screen from others.
constexpr std::string_view rename_screen = "wildmoot:set_name";

// Raw meat and what cooking it gives. Worlds store the cooked venison under its odd name.
struct meat_row {
    // raw is a stem and cooked a full name without the prefix: beef gives wildmoot:beef_raw, while
    // beef_cooked gives wildmoot:beef_cooked. The cooked image is spelled out because
    // venison_raw_cooked does not match its picture, wildmoot_venison_cooked.png.
    std::string_view raw, raw_label, cooked, cooked_label, cooked_image;
    int raw_eat, cooked_eat;
};
constexpr meat_row meats[] = {
    {"beef", "Raw Beef", "beef_cooked", "Steak", "wildmoot_beef_cooked.png", 1, 8},
    {"mutton", "Raw Mutton", "mutton_cooked", "Cooked Mutton", "wildmoot_mutton_cooked.png", 1, 6},
    {"rat", "Raw Rat", "rat_cooked", "Cooked Rat", "wildmoot_rat_cooked.png", 1, 2},
    {"porkchop", "Raw Porkchop", "porkchop_cooked", "Cooked Porkchop", "wildmoot_porkchop_cooked.png", 1, 7},
    {"poultry", "Raw Poultry", "poultry_cooked", "Cooked Poultry", "wildmoot_poultry_cooked.png", 1, 6},
    {"venison", "Raw Venison", "venison_raw_cooked", "Venison Steak", "wildmoot_venison_cooked.png", 1, 10},
};

// A shaped recipe, top row first; "" is an empty cell.
struct recipe_row {
    // May carry a count after the item name, as in "wildmoot:tomelet_wildmoot 2".
    std::string_view output;
    std::vector<std::vector<std::string>> cells;
};

// The tomelet appears once for each of two group names for green. Its last recipe turns one
// tomelet and a book into two, so copying returns the one put in.
const std::vector<recipe_row> recipes = {
    {"wildmoot:cat_toy",
     {{"", "", "group:thread"}, {"", "group:stick", "group:thread"}, {"group:stick", "", "group:feather"}}},
    {"wildmoot:lasso",
     {{"", "group:thread", "group:thread"}, {"", "group:leather", "group:thread"}, {"group:thread", "", ""}}},
    {"wildmoot:net",
     {{"group:thread", "", "group:thread"}, {"group:thread", "", "group:thread"}, {"group:stick", "group:thread", ""}}},
    {"wildmoot:crate",
     {{"group:wood", "group:wood", "group:wood"},
      {"group:wood", "wildmoot:net", "group:wood"},
      {"group:wood", "group:wood", "group:wood"}}},
    {"wildmoot:saddle",
     {{"group:leather", "group:leather", "group:leather"},
      {"group:leather", "default:steel_ingot", "group:leather"},
      {"group:thread", "", "group:thread"}}},
    {"wildmoot:shears", {{"", "default:steel_ingot", ""}, {"", "group:leather", "default:steel_ingot"}}},
    {"wildmoot:tomelet_wildmoot", {{"wildmoot:feather", ""}, {"group:book", "group:color_green"}}},
    {"wildmoot:tomelet_wildmoot", {{"wildmoot:feather", ""}, {"group:book", "group:unicolor_green"}}},
    {"wildmoot:tomelet_wildmoot 2", {{"wildmoot:tomelet_wildmoot", "group:book"}}},
};

// The text cut to at most `bytes`, never inside a character.
std::string cut_to_whole_characters(std::string text, std::size_t bytes) {
    // Past this test the text is longer than the limit, so text[end], the first byte to be
    // dropped, exists.
    if (text.size() <= bytes) return text;
    // UTF-8 continuation bytes have 10 as their top bits. If a two-byte character fills bytes 63
    // and 64 and the limit is 64, text[64] is a continuation, so end steps back to 63, finds the
    // lead byte and stops: 63 bytes remain and the character is dropped whole.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

void wildmoot::register_items() {
    registry& r = p.registry;
    r.register_craftitem("wildmoot:leather", {.description = "Leather",
                                              .groups = {{"flammable", 2}, {"leather", 1}},
                                              .inventory_image = "wildmoot_leather.png"});
    r.register_craftitem("wildmoot:feather", {.description = "Feather",
                                              .groups = {{"flammable", 2}, {"feather", 1}},
                                              .inventory_image = "wildmoot_feather.png"});
    // Raw and cooked meat share these groups, so anything that selects by group accepts either.
    const group_map meat_groups = {{"flammable", 2}, {"meat", 1}, {"food_meat", 1}};
    for (const meat_row& m : meats) {
        const std::string raw = "wildmoot:" + std::string(m.raw) + "_raw";
        const std::string cooked = "wildmoot:" + std::string(m.cooked);
        r.register_craftitem(raw, {.description = std::string(m.raw_label),
                                   .groups = meat_groups,
                                   .inventory_image = "wildmoot_" + std::string(m.raw) + "_raw.png",
                                   .on_use = p.actions.eats(m.raw_eat)});
        r.register_craftitem(cooked, {.description = std::string(m.cooked_label),
                                      .groups = meat_groups,
                                      .inventory_image = std::string(m.cooked_image),
                                      .on_use = p.actions.eats(m.cooked_eat)});
        // Links the two names built above, so a new row in the meat table needs no separate
        // recipe.
        r.register_craft(cooking_recipe{.output = cooked, .recipe = raw});
    }
    // Drinking it names the empty bucket as what is left over; a stack of one leaves a single slot
    // for that swap.
    r.register_craftitem("wildmoot:bucket_milk", {.description = "Bucket of Milk",
                                                  .groups = {{"food_milk", 1}, {"flammable", 3}},
                                                  .inventory_image = "wildmoot_milk_bucket.png",
                                                  .stack_max = 1,
                                                  .on_use = p.actions.eats(8, "bucket:bucket_empty")});
    r.register_craftitem("wildmoot:cat_toy", {.description = "Cat Toy",
                                              .inventory_image = "wildmoot_cat_toy.png",
                                              .wield_image = "wildmoot_cat_toy.png^[transformFYR90",
                                              .stack_max = 1});
    r.register_craftitem("wildmoot:saddle", {.description = "Saddle", .inventory_image = "wildmoot_saddle.png"});
    r.register_tool("wildmoot:shears",
                    {.description = "Shears", .groups = {{"flammable", 2}}, .inventory_image = "wildmoot_shears.png"});
    register_name_tag();

    for (const recipe_row& row : recipes) {
        r.register_craft(shaped_recipe{.output = std::string(row.output), .recipe = row.cells});
        // Its twin with string in every cell that takes thread, for a game where no item is thread.
        bool thread = false;
        // Works on a copy, since the recipe table is constant and its thread version has just been
        // registered from it.
        std::vector<std::vector<std::string>> twin = row.cells;
        for (auto& line : twin)
            for (std::string& cell : line)
                if (cell == "group:thread") {
                    // Only a cell that is exactly group:thread changes. The net has five such
                    // cells, so its twin takes five strings and keeps the stick.
                    cell = "farming:string";
                    thread = true;
                }
        // A row without thread, such as the crate, gets no twin; it would only register the same
        // recipe again.
        if (thread) r.register_craft(shaped_recipe{.output = std::string(row.output), .recipe = std::move(twin)});
    }
}

// Both the item's callback and the two registered below capture this pack, which therefore has to
// outlive them.
void wildmoot::register_name_tag() {
    p.registry.register_craftitem(
        "wildmoot:nametag",
        {.description = "Nametag",
         .inventory_image = "wildmoot_nametag.png",
         .on_secondary_use = [this](item_stack stack, player_ref user,
                                    const pointed_thing& pt) -> std::optional<item_stack> {
             // Pointed at an animal, the animal's own click names it.
             if (pt.is_object()) return stack;
             // Recorded before the screen is shown, so the record is in place whenever the answer
             // arrives.
             renaming_.insert(user.name());
             screen s{.size = {8, 4}};
             // Starts with the name already on the tag, so a player can edit it instead of typing
             // it anew.
             s.add(ui::field{.pos = {0.5, 1},
                             .size = {7.5, 0},
                             .name = "name",
                             .label = "Enter name:",
                             .text = stack.meta.get_string("name")});
             s.add(ui::button{.pos = {2.5, 3.5}, .size = {3, 1}, .name = "set_name", .text = "Set Name", .exit = true});
             p.screens.show(user.name(), rename_screen, std::move(s));
             return stack;
         }});
    p.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& f) {
        // False passes the event on, as the screen belongs to someone else. From here on the
        // result is true, even when the player has no record and nothing is written.
        if (screen_name != rename_screen) return false;
        auto record = renaming_.find(player.name());
        if (record == renaming_.end()) return true;
        // The name goes onto the tags in hand as the player submits it: the stack held when the
        // screen opened may have been used, dropped or swapped since.
        if (auto name = f.find("name"); name != f.end()) {
            item_stack held = player.wielded_item();
            if (held.name == "wildmoot:nametag") {
                // The limit is applied here because the text comes from the client and the field
                // itself sets no length.
                const std::string text = cut_to_whole_characters(name->second, longest_name);
                held.meta.set_string("name", text);
                // The description is what the inventory shows, so the tag displays its name there
                // as well as carrying it under its own key.
                held.meta.set_string("description", text);
                // The changes above were made to a local stack and reach the player's hand only
                // through this call.
                player.set_wielded_item(held);
            }
        }
        // Other field events leave the record in place, so a later submission from the same open
        // screen still counts.
        if (f.contains("set_name") || f.contains("quit") || f.contains("key_enter")) renaming_.erase(record);
        return true;
    });
    // A player who disconnects with the screen open would otherwise stay recorded.
    p.players.on_leaveplayer([this](player_ref player, bool) { renaming_.erase(player.name()); });
}

}  // namespace wh::wildmoot
