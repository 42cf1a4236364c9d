// The Book of Portals: how to build every registered portal type, rebuilt whenever the set of
// types changes, and shown as an open book of two pages.
#include <algorithm>
#include <cmath>

#include "mods/nether/portals/portal_framework.h"
#include "mods/nether/portals/portal_optional.h"

namespace wh::mods {

namespace {

constexpr const char* book_item = ":nether:book_of_portals";
constexpr const char* book_author = "Istvan Morrow, keeper of doors";

// The book's screen: two pages of an open book, in screen units.
constexpr double book_w = 18, book_h = 11;
constexpr double page_w = 8, page_top = 0.5, page_bottom = 10.5;
constexpr double left_page_x = 0.6, right_page_x = 9.4;
constexpr double heading_h = 1.2;  // the book's title and author, above the left page's chapters
constexpr double chapter_title_h = 0.5;
// A diagram's drawn width, the same for every chapter; its height keeps the image's ratio. Narrow
// enough that the tallest built-in diagram fits a chapter that shares its page with another.
constexpr double diagram_w = 1.8;

std::string chapter_heading(std::string_view title) { return "      ──══♦♦♦◊   " + std::string(title) + "   ◊♦♦♦══──"; }

}  // namespace

std::string portal_framework::book_title() const { return S_("A definitive guide to Rifts and Portals"); }

void portal_framework::create_book_of_portals() {
    const int count = registered_portals_count();
    std::string intro =
        count == 1 ? S_("In all my travels, and all my nights among the old libraries, I have heard of many doorways "
                        "into other worlds. Of them all I can vouch for only one as more than a story.")
                   : S_("In all my travels, and all my nights among the old libraries, I have heard of many doorways "
                        "into other worlds. Of them all I can vouch for @1 as more than stories.",
                        {std::to_string(count)});
    const item_def* igniter = ignition_item_.empty() ? nullptr : p_.registry.find(ignition_item_);
    const std::string igniter_name = igniter ? igniter->description : "<error - ignition item not set>";
    intro +=
        "\n\n" + S_("Strike the finished frame with a @1, and the air inside will crackle and glow.", {igniter_name});
    book_.clear();
    book_.push_back({.text = intro});
    std::vector<const portaldef*> types = registered_portals();
    std::stable_partition(types.begin(), types.end(), [](const portaldef* d) { return d->name == "nether_portal"; });
    for (const portaldef* def : types)
        book_.push_back(
            {.title = *def->title, .image = def->shape->diagram_image, .text = *def->book_of_portals_pagetext});

    item_def book{
        .description = S_("Book of Portals"),
        .groups = {{"book", 1}},
        .inventory_image = "nether_book_of_portals.png",
        .stack_max = 1,
        .on_use = [this](item_stack stack, player_ref user, const pointed_thing&) -> std::optional<item_stack> {
            show_book(user);
            return stack;
        }};
    book.fields["_doc_items_hidden"] = true;
    book.fields["_doc_items_longdesc"] =
        S_("A guidebook for how to build portals to other realms. It can sometimes be found in dungeon chests, "
           "however a copy of this book is not needed as its contents are included in this Encyclopedia.") +
        "\n" + S_("Refer: \"Help\" > \"Basics\" > \"Building Portals\"");
    p_.registry.register_craftitem(book_item, std::move(book));

    const bool in_help = add_book_to_help_modpack();
    const bool only_realm_portal = count == 1 && registered("nether_portal");
    if (!in_help && !book_offered_ && book_weighting_ > 0 && !only_realm_portal) add_book_as_treasure();
}

// The book as a help entry, where a help package with its basics is loaded.
bool portal_framework::add_book_to_help_modpack() {
    if (!optional_.help) return false;
    std::string text = S_("Portals to other realms can be opened by building a frame in the right shape with the "
                          "right blocks, then using an item to activate it. A local copy of the guidebook to "
                          "portals is published below.") +
                       "\n---\n\n";
    portal_help::entry entry{.name = S_("Building Portals")};
    for (size_t i = 0; i < book_.size(); ++i) {
        const book_chapter& c = book_[i];
        if (c.image) {
            text += "\n\n\n" + std::to_string(i) + ") " + c.title + "\n\n";
            // The diagram at the top left of a canvas three wide and two high.
            double w = c.image->width, h = w * 2 / 3;
            if (c.image->height > h) {
                h = c.image->height;
                w = h * 3 / 2;
            }
            char buf[96];
            std::snprintf(buf, sizeof buf, "[combine:%gx%g:0,0=", w, h);
            entry.images.push_back(buf + c.image->image);
        }
        text += c.text;
    }
    entry.text = std::move(text);
    return optional_.help->add_entry("basics", "portals_api", entry);
}

// Offered once a run, whether or not a loot package is there to take it.
void portal_framework::add_book_as_treasure() {
    book_offered_ = true;
    if (optional_.loot) optional_.loot->register_loot(book_weighting_ * 1000, 100, "nether:book_of_portals");
    if (optional_.dungeon) optional_.dungeon->register_item("nether:book_of_portals", book_weighting_);
}

screen portal_framework::book_screen() const {
    screen s{.size = {book_w, book_h}, .no_prepend = true};
    s.add(ui::background{.pos = {0, 0}, .size = {book_w, book_h}, .texture = "nether_book_background.png"});
    s.add(ui::button{.pos = {book_w - 1, 0.1},
                     .size = {0.8, 0.8},
                     .name = "close",
                     .type = ui::button::kind::image,
                     .image = "nether_book_close.png",
                     .border = false,
                     .exit = true});
    s.add(ui::label{.pos = {left_page_x, page_top + 0.2}, .text = book_title()});
    s.add(ui::label{.pos = {left_page_x, page_top + 0.7}, .text = book_author});
    const size_t left = book_.size() / 2;
    const auto lay_out = [&](size_t from, size_t to, double x, double top) {
        if (to <= from) return;
        const double share = (page_bottom - top) / double(to - from);
        for (size_t i = from; i < to; ++i) {
            const book_chapter& c = book_[i];
            double y = top + share * double(i - from), room = share;
            if (!c.title.empty()) {
                s.add(ui::label{.pos = {x, y + 0.2}, .text = chapter_heading(c.title)});
                y += chapter_title_h;
                room -= chapter_title_h;
            }
            double text_x = x;
            if (c.image) {
                const double h = diagram_w * c.image->height / c.image->width;
                s.add(ui::image{.pos = {x, y}, .size = {diagram_w, h}, .texture = c.image->image});
                text_x += diagram_w + 0.2;
            }
            s.add(ui::text_area{.pos = {text_x, y},
                                .size = {x + page_w - text_x, room},
                                .name = "chapter" + std::to_string(i + 1),
                                .text = c.text,
                                .readonly = true});
        }
    };
    lay_out(0, left, left_page_x, page_top + heading_h);
    lay_out(left, book_.size(), right_page_x, left == 0 ? page_top + heading_h : page_top);
    return s;
}

void portal_framework::show_book(player_ref reader) const {
    const std::string name = reader.name();
    if (name.empty()) return;
    p_.effects.sound_play({"nether_book_open", 0.25}, {.to_player = name});
    p_.screens.show(name, book_item, book_screen());
}

}  // namespace wh::mods
