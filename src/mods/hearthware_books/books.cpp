// The books: a closed and an open form of each colour, the book form, and the item that
// carries a book's title, text and owner.
#include "mods/hearthware_books/books.h"

#include "mods/hearthware_common/hearthware.h"
#include "platform/pos_text.h"

namespace wh::mods {

namespace {

// The word builds the node names, the dye recipe and the label. The cover is a tint with alpha in
// the top byte: 0xffd26466 is opaque, with red d2, green 64 and blue 66.
struct book_colour {
    const char* word;
    std::uint32_t cover;
};
const book_colour colours[] = {{"red", 0xffd26466},    {"green", 0xff62aa66}, {"blue", 0xff8686d7},
                               {"violet", 0xff9c65a7}, {"grey", 0xff757579},  {"brown", 0xff896958}};

// Passed when the form is shown and compared when an answer comes in; both must use this name or
// no save gets through.
constexpr std::string_view form_name = "hearthware:book_form";
// What dig_book packs into the item. place_book names the same keys itself, so a field added here
// must be added there as well. The infotext is left out because placing rebuilds it from the
// title.
const char* const book_fields[] = {"title", "text", "owner", "_recover"};

// In sixteenths of a cell, resting on the floor at -8: the closed book is 8 wide, 2 high and 6
// deep.
const std::vector<sixteenths> closed_book{{-4, -8, -3, 4, -6, 3}};
// Opened, it is nearly twice as wide, 14, but only 1 high.
const std::vector<sixteenths> open_book{{-7, -8, -4, 7, -7, 4}};

}  // namespace

hearthware_books::hearthware_books(platform& p, const package_set& loaded)
    : p_(p), hw_(*loaded.find_as<hearthware>()), S_(p.translator_for("hearthware_books")) {
    // Each pass registers a closed and an open node as a pair. The handlers copy the word, because
    // they run long after this loop variable is gone.
    for (const book_colour& c : colours) {
        const std::string word = c.word;
        const tile cover = tinted("hearthware_book_cover.png", c.cover);
        const tile white_edges = tinted("hearthware_book_edges.png", 0xffffffff);
        decor_def closed = hw_.piece({.name = "book_" + word,
                                      .groups = {{"snappy", 3}, {"oddly_breakable_by_hand", 3}, {"book", 1}},
                                      .tiles = {cover, white_edges},
                                      .overlay = {tinted("hearthware_book_cover_trim.png", 0xffffffff), ""},
                                      .mesh = "hearthware_book.obj",
                                      .select = closed_book,
                                      .walkable = false,
                                      .recipes = {{"dye:" + word + ",book", 1, "", true}}},
                                     S_);
        closed.node.description = S_("Writable Book (@1)", {S_(word)});
        // Each book item carries its own text, so two of them can't share a stack.
        closed.node.stack_max = 1;
        closed.node.on_place = [this, word](item_stack stack, player_ref placer, const pointed_thing& pointed) {
            return place_book(word, std::move(stack), placer, pointed);
        };
        // The dig handler hands out the item itself through dig_book, with the book's content in
        // it; a plain drop would be an empty book.
        closed.node.on_dig = [this, word](node_pos pos, node, player_ref digger) {
            return dig_book(pos, word, digger);
        };
        decor_def open =
            hw_.piece({.name = "book_open_" + word,
                       .groups = {{"snappy", 3}, {"oddly_breakable_by_hand", 3}, {"not_in_creative_inventory", 1}},
                       .tiles = {cover, white_edges, tinted("hearthware_book_pages.png", 0xffffffff)},
                       .mesh = "hearthware_book_open.obj",
                       .select = open_book,
                       .walkable = false,
                       .drop = "hearthware:book_" + word},
                      S_);
        // Both forms dig up as the closed item with the same content. The handler must be copied
        // before closed is moved into register_pair below.
        open.node.on_dig = closed.node.on_dig;
        // Only the open form gets a right-click handler here, so a closed book has to be punched
        // open before it can be read.
        open.node.on_rightclick = [this](node_pos pos, node, player_ref clicker, item_stack stack,
                                         const pointed_thing&) -> std::optional<item_stack> {
            show_book(pos, clicker);
            return stack;
        };
        hw_.register_pair("book_" + word, std::move(closed), "book_open_" + word, std::move(open),
                          {.punch = true, .swap = true, .then = [this](node_pos pos, bool opened) {
                               if (!opened)
                                   p_.effects.sound_play({.name = "hearthware_book_close", .gain = 2},
                                                         {.pos = pos.center(), .max_hear_distance = 3});
                           }});
    }
    // The names without a colour stand for the grey book.
    p_.registry.register_alias("hearthware:book", "hearthware:book_grey");
    p_.registry.register_alias("hearthware:book_open", "hearthware:book_open_grey");
    p_.screens.on_receive_fields([this](player_ref player, std::string_view name, const screen_fields& fields) {
        return receive(player, name, fields);
    });
}

// Shows one of two forms: an editable one to the owner, or to anyone while the book has no owner,
// and a read-only one without a save button to everybody else.
void hearthware_books::show_book(node_pos pos, player_ref clicker) {
    if (!clicker.valid()) return;
    const node_meta_ref meta = p_.map.meta(pos);
    const std::string title = meta.get_string("title"), text = meta.get_string("text"),
                      owner = meta.get_string("owner");
    // Screens are values: the title and text need no escaping.
    screen form{.size = {8, 8}};
    if (owner.empty() || owner == clicker.name()) {
        form.add(ui::field{.pos = {0.5, 1}, .size = {7.5, 1}, .name = "title", .label = "Book title :", .text = title})
            .add(ui::text_area{
                .pos = {0.5, 2}, .size = {7.5, 5}, .name = "text", .label = "Book content :", .text = text})
            .add(ui::button{.pos = {2.5, 7.5}, .size = {3, 1}, .name = "save", .text = "Save", .exit = true});
    } else {
        form.add(ui::label{.pos = {0.5, 0.5}, .text = title})
            .add(ui::label{.pos = {0.5, 1}, .text = "by " + owner})
            .add(ui::text_area{.pos = {0.5, 1.5}, .size = {7.5, 6.5}, .name = "", .text = text, .readonly = true})
            .add(ui::button{.pos = {7.2, 0}, .size = {0.5, 0.5}, .name = "close", .text = "X", .exit = true});
    }
    // The answer brings only the player and the fields, so the book's place is remembered here.
    // There is one entry per player: opening a second book replaces the first.
    reading_[clicker.name()] = pos;
    p_.screens.show(clicker.name(), form_name, std::move(form));
}

// Returns false only for a form that is not the book's. Its own form counts as handled even when
// nothing is saved.
bool hearthware_books::receive(player_ref player, std::string_view screen_name, const screen_fields& fields) {
    if (screen_name != form_name) return false;
    const auto at = reading_.find(player.name());
    if (at == reading_.end()) return true;
    const node_pos pos = at->second;
    // The position is copied first, since erasing invalidates the iterator. Any answer uses up the
    // entry, a plain close included, so the book must be shown again before another save.
    reading_.erase(at);
    // The book may be gone since the form was shown: what stands there now (a locked chest,
    // say) is not written into.
    if (!p_.map.node_name(pos).starts_with("hearthware:book_open_")) return true;
    const node_meta_ref meta = p_.map.meta(pos);
    // The owner is read again because it may have changed while the form was open. If two players
    // open an unowned book, the first save claims it and the second is ignored.
    const std::string owner = meta.get_string("owner");
    if ((!owner.empty() && owner != player.name()) || !fields.contains("save")) return true;
    // A field absent from the answer reads as empty text.
    auto field = [&](std::string_view key) {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    const std::string title = field("title"), text = field("text");
    meta.set_string("title", title);
    meta.set_string("text", text);
    meta.set_string("owner", player.name());
    if (!title.empty()) meta.set_string("infotext", title);
    p_.log.action(S_("@1 has written in a book (title: \"@2\"): \"@3\" at location @4",
                     {player.name(), title, text, pos_text(player.pos_or({}))}));
    return true;
}

// Returns false and leaves the book standing when there is no valid digger or the place is
// protected against them.
bool hearthware_books::dig_book(node_pos pos, std::string_view colour, player_ref digger) {
    if (!digger.valid() || p_.map.is_protected(pos, digger.name())) return false;
    const node_meta_ref meta = p_.map.meta(pos);
    value_map content;
    // Read while the node still stands, since its metadata goes with it in remove_node. A field
    // that was never set is stored as an empty string.
    for (const char* key : book_fields) content[key] = meta.get_string(key);
    item_stack book("hearthware:book_" + std::string(colour));
    book.meta.set_string("", serialize(value(std::move(content))));
    // Whatever does not fit in the inventory is dropped where the book lay, so a full inventory
    // does not lose the text.
    const item_stack left = digger.inventory().add_item("main", book);
    if (!left.empty()) p_.actions.item_drop(left, digger, pos.center());
    p_.map.remove_node(pos);
    return true;
}

// Each early return gives the stack back unchanged, so a book that can't be placed stays in hand
// with its content.
std::optional<item_stack> hearthware_books::place_book(std::string_view colour, item_stack stack, player_ref placer,
                                                       const pointed_thing& pointed) {
    if (!pointed.is_node() || !placer.valid()) return stack;
    // A cell that is not loaded reads as content_ignore and is refused, since nothing is known
    // about what stands there.
    auto buildable = [this](node_pos p) {
        const node n = p_.map.get_node(p);
        return n.id != content_ignore && p_.registry.def(n.id).buildable_to;
    };
    // The pointed cell itself is tried first, so a book replaces something like loose grass; only
    // when that can't be built on does it go to the cell above the pointed face.
    node_pos target = pointed.under;
    if (!buildable(target)) {
        target = pointed.above;
        if (!buildable(target)) return stack;
    }
    const std::string who = placer.name();
    // Checked on the cell finally chosen, as the two candidates may differ in protection.
    if (p_.map.is_protected(target, who)) return stack;
    // The mask keeps the lowest two bits, the four level facings 0 to 3, so the book always lies
    // flat.
    p_.map.set_node(target, "hearthware:book_" + std::string(colour), dir_to_facedir(placer.look_dir()) & 3);

    // Read as data only: whatever does not decode to a map places an empty book, and text
    // that decodes to something else is kept for whoever can recover it.
    const std::string raw = stack.meta.get_string("");
    // Three outcomes: a map gives the fields, undecodable text gives an empty book, and any other
    // value also gives an empty book but with the raw text kept under "_recover".
    const std::optional<value> decoded = deserialize(raw);
    const value_map empty;
    const value_map& content = decoded && decoded->is_map() ? decoded->map() : empty;
    const node_meta_ref meta = p_.map.meta(target);
    if (decoded && !decoded->is_map()) meta.set_string("_recover", raw);
    // A key that is missing, or holds something other than a string, reads as empty text.
    auto text_of = [&](std::string_view key) {
        const auto it = content.find(key);
        return it == content.end() ? std::string() : std::string(it->second.as_string_or(""));
    };
    for (const char* key : {"title", "text", "owner"}) meta.set_string(key, text_of(key));
    // Carries an earlier rescue through another dig and place. It can't overwrite the raw text set
    // above, because in that case the content map is empty.
    if (content.contains("_recover")) meta.set_string("_recover", text_of("_recover"));
    if (!text_of("title").empty()) meta.set_string("infotext", text_of("title"));
    // In creative mode the item stays in hand, content and all, so each placing makes a further
    // copy.
    if (!p_.actions.is_creative_enabled(who)) stack.take(1);
    return stack;
}

}  // namespace wh::mods
