// The guide book: it records in its own metadata which animals its holder has met, lists them
// on three home pages, and shows a page for each, with a text that ships with the pack, a model
// that goes through the animal's looks, the biomes it lives in, its health, whether the lasso and
// the net take it, and what it follows and drops. Each player picks a text size, kept in the
// pack's storage.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Turns page descriptions into screens for the book item and feeds button presses back into the
// same drawing routine. Registration installs the item and the callbacks first; once the mods are
// loaded, build_tomelet_pages fills tomelet->pages with finished elements and with records, which
// show_page resolves at each drawing. Item use, page buttons, the size dropdown and the redraw
// timer go through show_page, which notes the page in tomelet_players. The timer reads that map to
// find whose animal page to draw again. Met animals live in the item's metadata, while the
// position in the looks and biomes lives in the records and is shared by all viewers.
constexpr std::string_view book_item = "wildmoot:tomelet_wildmoot";
constexpr std::string_view screen_prefix = "wildmoot:tomelet_";
constexpr double redraw_interval = 2;
constexpr std::uint32_t black = 0xFF000000;
// Kept as texts because the dropdown sends its choice back as text, and the field handler compares
// that text with this list before storing it.
const std::vector<std::string> font_scales = {"0.25", "0.5", "0.75", "1"};

// Prints without trailing zeros, so a size of 24 * 0.5 becomes "12" and 7.5 stays "7.5".
std::string number_text(double n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

// Without a colon, find gives npos, npos + 1 wraps to 0 and the whole name comes back. The result
// forms button names, text file names and screen names, so two animals with the same part after
// the colon would collide.
std::string short_name(std::string_view entity) { return std::string(entity.substr(entity.find(':') + 1)); }

// Each animal with a chapter, and the biome group its page shows.
struct chapter_row {
    std::string_view animal, group;
};
// The row's name is the key for the page, the mob definition and the fields handler. The order
// here does not set the order of the home lists, which follow `animals`; an animal that is in this
// table but not in `animals` gets a page but no button.
constexpr chapter_row chapter_rows[] = {
    {"wildmoot:bat", "cave"},
    {"wildmoot:bird", "temperate"},
    {"wildmoot:cat", "urban"},
    {"wildmoot:chicken", "tropical"},
    {"wildmoot:cow", "grassland"},
    {"wildmoot:owl", "temperate"},
    {"wildmoot:tropical_fish", "ocean"},
    {"wildmoot:fox", "boreal"},
    {"wildmoot:horse", "grassland"},
    {"wildmoot:pig", "temperate"},
    {"wildmoot:rat", "urban"},
    {"wildmoot:reindeer", "boreal"},
    {"wildmoot:sheep", "grassland"},
    {"wildmoot:turkey", "boreal"},
    {"wildmoot:wolf", "boreal"},
    {"wildmoot:frog", "swamp"},
};

// Each kind is a case in render. The two biome kinds share a case, since both must pick the same
// biome.
enum class record_kind { label, chapters, model, biome_image, biome_tooltip };

// An element drawn afresh each time its page is shown.
struct record {
    record_kind kind;
    // Size is read for the model and the biome kinds; labels have a fixed size of their own, and
    // chapter lists use the fixed size of their buttons.
    vec2 offset, size;
    std::string file;  // a label's text file
    // The size before the player's scale is applied: 24 at a scale of 0.75 is drawn at 18.
    double font_size = 16;
    int start_iter = 0;  // chapters the pages before list
    std::string animal;
    std::string group;
    std::vector<std::string> models;  // one mesh a look, or none: the definition's
    // Moved on by the redraw timer and taken modulo the list length when drawn, so a list that has
    // become shorter still gives a valid index.
    std::size_t texture_iter = 0, biome_iter = 0;
};

using page_element = std::variant<record, screen_element>;

// Metadata that is missing, unreadable or not a map counts as no chapters, so a fresh book needs
// no setup. The format is a map from full entity name to true, as on_secondary_use writes it.
std::set<std::string, std::less<>> read_chapters(const item_stack& book) {
    std::set<std::string, std::less<>> out;
    auto v = deserialize(book.meta.get_string("chapters"));
    if (!v || !v->is_map()) return out;
    for (const auto& [name, on] : v->map())
        if (on) out.insert(name);
    return out;
}

}  // namespace

struct wildmoot::tomelet_book {
    // Keyed by "home_1" and so on, or by an animal's full entity name. Empty until the mods are
    // loaded; show_page does nothing for a key that is not here.
    std::map<std::string, std::vector<page_element>, std::less<>> pages;
    // Biome name to the texture string of a cube made from the biome's top node.
    std::map<std::string, std::string, std::less<>> biome_cubes;
};

wildmoot::~wildmoot() = default;

// The lambdas below capture `this` and are handed to the platform, so this object has to outlive
// their registrations. The small helpers are captured by copy, because they are locals that end
// with this call while the callbacks run later.
void wildmoot::register_guide_book() {
    tomelet = std::make_shared<tomelet_book>();

    // Texts of the chapter buttons of a list, and where they stand: from `at` down by two, in
    // columns 8.5 apart, as far as the list reaches.
    auto chapter_buttons = [this](const std::set<std::string, std::less<>>& chapters, vec2 at, int start,
                                  std::vector<screen_element>& out) {
        // `index` counts met animals, as the short circuit skips the increment for the others.
        // With start 4, the first four met animals are passed over wherever they stand in
        // `animals`. `listed` counts the buttons made, which the caller needs to decide on a next
        // button.
        int index = 0, listed = 0;
        vec2 pos = at;
        for (const std::string& animal : animals) {
            if (!chapters.contains(animal) || index++ < start) continue;
            out.push_back(ui::button{.pos = pos,
                                     .size = {4, 1},
                                     .name = "btn_" + short_name(animal),
                                     .text = correct_name(animal).value_or("")});
            ++listed;
            pos.y += 2;
            // A column holds four buttons, at y 1.5, 3.5, 5.5 and 7.5. A list that starts at x
            // 10.25 ends after one column, since 18.75 is past the limit; one that starts at 1.75
            // gets a second column at 10.25 and so holds eight. The start values in
            // build_tomelet_pages (0, 4, 12) depend on these numbers.
            if (pos.y > 7.5) {
                pos.x += 8.5;
                pos.y = 1.5;
            }
            if (pos.x > 10.25) break;
        }
        return listed;
    };
    // One entry for each look, itself a list of textures. Male looks come before female ones, and
    // the definition's own textures serve when neither is set. An unknown animal gives an empty
    // list, which callers must handle before taking a modulo.
    auto texture_list = [this](const std::string& animal) {
        animal_keys::texture_list out;
        const beastcore::mob_def* d = lib.mob_definition(animal);
        if (!d) return out;
        const auto* k = d->pack_as<animal_keys>();
        if (k && (k->male_textures || k->female_textures)) {
            if (k->male_textures) out = *k->male_textures;
            if (k->female_textures) out.insert(out.end(), k->female_textures->begin(), k->female_textures->end());
        } else {
            out = d->textures;
        }
        return out;
    };
    // Never returns an empty list: a missing or empty group falls back to one biome. Both render
    // and the redraw timer take a modulo by its size and rely on that.
    auto biome_list = [this](const std::string& group) {
        auto it = registered_biome_groups.find(group);
        if (it == registered_biome_groups.end() || it->second.biomes.empty())
            return std::vector<std::string>{"grassland"};
        return it->second.biomes;
    };

    // Appends what one record stands for and leaves the record unchanged; moving the counters on
    // is the timer's work.
    auto render = [this, chapter_buttons, texture_list, biome_list](const record& r,
                                                                    const std::set<std::string, std::less<>>& chapters,
                                                                    double scale, std::vector<screen_element>& out) {
        switch (r.kind) {
            case record_kind::label: {
                // Read again at each drawing. Without the text file the page appears without its
                // label.
                auto text = p.packages.files("wildmoot").read("tomelet", r.file);
                if (!text) return;
                std::string body = "<global color=#000000 size=" + number_text(r.font_size * scale) + " halign=center>";
                std::size_t from = 0;
                while (from < text->size()) {
                    // At the last line find returns npos, and the min turns that into the end of
                    // the text. Each line gets a newline, also a last one that had none in the
                    // file.
                    const std::size_t end = std::min(text->find('\n', from), text->size());
                    body += text->substr(from, end - from) + "\n";
                    from = end + 1;
                }
                // Shifts the text right as it shrinks: by nothing at scale 1, by 0.175 at scale
                // 0.5.
                out.push_back(ui::rich_text{.pos = {r.offset.x + 0.35 - 0.35 * scale, r.offset.y},
                                            .size = {8, 9},
                                            .name = "text",
                                            .text = std::move(body)});
                return;
            }
            case record_kind::chapters: {
                const int listed = chapter_buttons(chapters, r.offset, r.start_iter, out);
                // Another page is offered when the book holds more chapters than this page and
                // those before it show. With five chapters, the first page lists four and 5 > 0 +
                // 4 brings the button.
                if (int(chapters.size()) > r.start_iter + listed)
                    out.push_back(ui::button{.pos = {15, 9},
                                             .size = {1, 1},
                                             .name = "btn_next",
                                             .type = ui::button::kind::image,
                                             .image = "wildmoot_tomelet_icon_next.png",
                                             .border = false});
                // True for the pages after the first, whose lists start at 4 and 12.
                if (r.start_iter >= 4)
                    out.push_back(ui::button{.pos = {1, 9},
                                             .size = {1, 1},
                                             .name = "btn_last",
                                             .type = ui::button::kind::image,
                                             .image = "wildmoot_tomelet_icon_last.png",
                                             .border = false});
                return;
            }
            case record_kind::model: {
                const auto looks = texture_list(r.animal);
                const beastcore::mob_def* d = lib.mob_definition(r.animal);
                // The same index picks the textures and the mesh, so that the two belong together;
                // without looks it is 0 and the texture list is left empty.
                const std::size_t i = looks.empty() ? 0 : r.texture_iter % looks.size();
                std::string mesh = d ? d->properties.mesh : std::string();
                // Looks beyond the end of the mesh list use its last mesh. With three meshes,
                // looks 0, 1 and 2 take their own and a fourth look would take the third mesh.
                if (!r.models.empty()) mesh = r.models[std::min(i, r.models.size() - 1)];
                out.push_back(ui::model{.pos = r.offset,
                                        .size = r.size,
                                        .name = "mesh",
                                        .mesh = mesh,
                                        .textures = looks.empty() ? std::vector<std::string>{} : looks[i],
                                        .rotation = {-30, 225},
                                        .mouse_control = false});
                return;
            }
            case record_kind::biome_image:
            case record_kind::biome_tooltip: {
                const auto biomes = biome_list(r.group);
                const std::string& biome = biomes[r.biome_iter % biomes.size()];
                if (r.kind == record_kind::biome_tooltip) {
                    out.push_back(
                        ui::tooltip{.text = correct_name(biome).value_or(""), .pos = r.offset, .size = r.size});
                    return;
                }
                // A biome that is not registered has no picture; its tooltip still names it.
                auto cube = tomelet->biome_cubes.find(biome);
                if (cube != tomelet->biome_cubes.end())
                    out.push_back(ui::image{.pos = r.offset, .size = r.size, .texture = cube->second});
                return;
            }
        }
    };

    // Lays items out three to a row from one step right of `o`. One item has size 1, two have 0.5,
    // and three or more would have a third but are held at 0.45. An empty list makes the size
    // infinite, which does no harm because the loop then does not run.
    auto item_list = [](const std::vector<std::string>& names, vec2 o, std::vector<screen_element>& out) {
        const std::size_t n = names.size();
        double size = n < 3 ? 1.0 / double(n) : 1.0 / 3;
        size = std::max(size, 0.45);
        const double step = size * 1.5;
        for (std::size_t i = 1; i <= n; ++i) {
            // Integer division gives the row, and 3 * step * row brings x back to the row's start.
            // Of four items (step 0.675), the fourth is in row 1 and stands at o.x + 0.675, o.y +
            // 0.675, right below the first.
            const double row = double((i - 1) / 3);
            out.push_back(ui::item_image{.pos = {o.x + step * double(i) - 3 * step * row, o.y + step * row},
                                         .size = {size, size},
                                         .item = names[i - 1]});
        }
    };

    // The single way to a page. It builds the screen from nothing each time, so a changed scale,
    // look or chapter list shows at the next call.
    auto show_page = [this, render, item_list](player_ref player, const std::string& key) {
        auto page = tomelet->pages.find(key);
        if (page == tomelet->pages.end()) return;
        // Taken from the item in the player's hand at this moment, not from a stack kept since the
        // book was opened.
        const auto chapters = read_chapters(player.wielded_item());
        double scale = 1;
        if (auto it = tomelet_font_size.find(player.name()); it != tomelet_font_size.end()) {
            const value& v = it->second;
            // The handler below stores the scale as text, but a number in the stored value is
            // accepted too. A player with no entry gets 1.
            scale = v.is_number() ? v.as_number() : std::atof(std::string(v.as_string_or("1")).c_str());
        }
        screen s{.size = {16, 10}};
        s.add(ui::background{.pos = {-0.7, -0.5}, .size = {17.5, 11.5}, .texture = "wildmoot_tomelet_bg.png"});
        for (const page_element& e : page->second) {
            if (const auto* r = std::get_if<record>(&e)) {
                render(*r, chapters, scale, s.elements);
            } else {
                s.elements.push_back(std::get<screen_element>(e));
            }
        }
        // Beside the book, where it covers nothing of the page.
        s.add(ui::dropdown{.pos = {17, 0}, .size = {0.75, 0.5}, .name = "drp_font_scale", .items = font_scales});
        // Home pages have no animal behind them, so the food and drop lists are added for the
        // other keys alone.
        if (const beastcore::mob_def* d = key.starts_with("home_") ? nullptr : lib.mob_definition(key)) {
            item_list(d->follow, {12.45, 8.05}, s.elements);
            std::vector<std::string> drops;
            for (const auto& drop : d->drops) drops.push_back(drop.name);
            item_list(drops, {8, 8.05}, s.elements);
        }
        // The name carries state: the fields handler reads the home page's number from its last
        // character, and the timer compares the name with the page it expects. Both break if this
        // form changes.
        const std::string screen_name = std::string(screen_prefix) + (key.starts_with("home_") ? key : short_name(key));
        p.screens.show(player.name(), screen_name, std::move(s));
        // Written after the screen is shown; from here on the timer takes this as the player's
        // open page.
        tomelet_players[player.name()] = key;
    };

    auto open_home = [show_page](item_stack stack, player_ref user, const pointed_thing&) -> std::optional<item_stack> {
        show_page(user, "home_1");
        return stack;
    };
    p.registry.register_craftitem(
        book_item,
        {.description = "Tomelet Wildmoot",
         .inventory_image = "wildmoot_tomelet_wildmoot.png",
         .stack_max = 1,
         .on_place = open_home,
         .on_secondary_use = [this, open_home](item_stack stack, player_ref user,
                                               const pointed_thing& pt) -> std::optional<item_stack> {
             if (!pt.is_object()) return open_home(std::move(stack), user, pt);
             // Using the book on an object records the animal instead of opening a page. It must
             // be a mob with a page, so other objects and animals without a definition add
             // nothing, and one already listed is not written again.
             const std::string animal = pt.object.entity_name();
             auto chapters = read_chapters(stack);
             if (beastcore::as_mob(pt.object) && tomelet->pages.contains(animal) && !chapters.contains(animal)) {
                 chapters.insert(animal);
                 value_map saved;
                 for (const std::string& c : chapters) saved.insert_or_assign(c, value(true));
                 stack.meta.set_string("chapters", serialize(value(std::move(saved))));
             }
             stack.meta.set_string("pages", "");
             return stack;
         }});

    // A copy made with a book in the grid carries that book's chapters.
    p.actions.on_craft([](item_stack result, player_ref, const std::vector<item_stack>& old_grid,
                          inventory_ref) -> std::optional<item_stack> {
        // Results of a single item are left alone. For more than one, the first grid slot that
        // holds chapters wins and its text is copied unparsed.
        if (result.name != book_item || result.count <= 1) return std::nullopt;
        for (const item_stack& s : old_grid) {
            const std::string chapters = s.meta.get_string("chapters");
            if (chapters.empty()) continue;
            result.meta.set_string("chapters", chapters);
            return result;
        }
        return std::nullopt;
    });

    p.screens.on_receive_fields(
        [this, show_page](player_ref player, std::string_view screen_name, const screen_fields& f) {
            // False leaves the fields of other screens to other handlers; for a screen of the book
            // the answer is true even when no button matched.
            if (screen_name.find(screen_prefix) == std::string_view::npos) return false;
            for (const chapter_row& row : chapter_rows)
                if (f.contains("btn_" + short_name(row.animal))) {
                    show_page(player, std::string(row.animal));
                    return true;
                }
            const char last = screen_name.empty() ? ' ' : screen_name.back();
            if (last >= '0' && last <= '9') {
                // The digit at the end of the screen name is the current home page. From home_1,
                // next gives home_2, while last would give home_0, which is not in the page map
                // and is ignored, as is a step past the last page.
                for (const auto& [button, step] : {std::pair{"btn_next", 1}, {"btn_last", -1}}) {
                    const std::string home = "home_" + std::to_string(last - '0' + step);
                    if (f.contains(button) && tomelet->pages.contains(home)) {
                        show_page(player, home);
                        return true;
                    }
                }
            }
            if (auto drop = f.find("drp_font_scale"); drop != f.end()) {
                // The text comes from the client, so it is kept only if it is one of the offered
                // scales; show_page later turns it into a number and multiplies font sizes by it.
                if (std::find(font_scales.begin(), font_scales.end(), drop->second) != font_scales.end()) {
                    tomelet_font_size.insert_or_assign(player.name(), value(drop->second));
                    if (auto open = tomelet_players.find(player.name()); open != tomelet_players.end())
                        show_page(player, std::string(open->second));
                }
            }
            // Without this the timer would go on treating the page as open.
            if (f.contains("quit") || f.contains("key_enter")) tomelet_players.erase(player.name());
            return true;
        });
    p.players.on_leaveplayer([this](player_ref player, bool) { tomelet_players.erase(player.name()); });

    // Pages are built from mob definitions, node tiles and biomes that other code registers, so
    // this has to wait until loading is done.
    p.registry.on_mods_loaded([this] { build_tomelet_pages(); });

    // Every 2 s the models and biome pictures move on, and the animal pages open are drawn again.
    auto redraw = std::make_shared<std::function<void()>>();
    *redraw = [this, show_page, texture_list, biome_list, weak = std::weak_ptr(redraw)] {
        for (auto& [key, page] : tomelet->pages)
            for (page_element& e : page) {
                auto* r = std::get_if<record>(&e);
                if (!r) continue;
                if (r->kind == record_kind::model) {
                    // At least 1, because an animal without looks would otherwise cause a modulo
                    // by zero.
                    const std::size_t n = std::max<std::size_t>(1, texture_list(r->animal).size());
                    r->texture_iter = (r->texture_iter + 1) % n;
                } else if (r->kind == record_kind::biome_image || r->kind == record_kind::biome_tooltip) {
                    // The picture and its tooltip are separate records with the same group, both
                    // starting at 0. They must advance together, or the tooltip would name another
                    // biome than the one shown.
                    r->biome_iter = (r->biome_iter + 1) % biome_list(r->group).size();
                }
            }
        for (const player_ref& player : p.players.connected()) {
            auto open = tomelet_players.find(player.name());
            // Home pages hold nothing that moves, so they are not sent again.
            if (open == tomelet_players.end() || open->second.starts_with("home_")) continue;
            // Only while that page is still what the player has open.
            if (p.screens.open_screen(player.name()) != std::string(screen_prefix) + short_name(open->second)) continue;
            show_page(player, std::string(open->second));
        }
        if (auto again = weak.lock()) p.clock.after(redraw_interval, *again);
    };
    // Keeps the function alive after this method returns; the closure's weak pointer alone would
    // not.
    tomelet_redraw_ = redraw;
    p.clock.after(redraw_interval, *redraw);
}

void wildmoot::build_tomelet_pages() {
    for (const biome_def& b : p.terrain.biomes()) {
        const item_def* top = b.node_top.empty() ? nullptr : p.registry.find(b.node_top);
        // A biome with no known top node, or one without tiles, still gets an entry, so its page
        // shows a placeholder cube rather than a gap.
        if (!top || top->tiles.empty()) {
            tomelet->biome_cubes[b.name] = "[inventorycube{unknown_node.png{unknown_node.png{unknown_node.png";
            continue;
        }
        const std::string& face = top->tiles[0].name;
        // Tile 0 is the top and tile 2 a side. With fewer than three tiles, tile 0 covers all
        // three visible faces.
        const std::string& side = top->tiles.size() >= 3 ? top->tiles[2].name : face;
        tomelet->biome_cubes[b.name] = "[inventorycube{" + face + "{" + side + "{" + side;
    }
    auto& pages = tomelet->pages;
    pages["home_1"] = {
        record{.kind = record_kind::label, .offset = {0, 1.5}, .file = "wildmoot_tomelet_home.txt", .font_size = 24},
        record{.kind = record_kind::chapters, .offset = {10.25, 1.5}, .start_iter = 0}};
    // Starts where the first page's four buttons end; its eight bring the next page's start to 12.
    pages["home_2"] = {record{.kind = record_kind::chapters, .offset = {1.75, 1.5}, .start_iter = 4}};
    pages["home_3"] = {record{.kind = record_kind::chapters, .offset = {1.75, 1.5}, .start_iter = 12}};
    for (const chapter_row& row : chapter_rows) {
        const std::string animal(row.animal);
        const beastcore::mob_def* d = lib.mob_definition(animal);
        // An animal without a definition gets no page, and so the book cannot record it either.
        if (!d) continue;
        const auto* k = d->pack_as<animal_keys>();
        // An animal whose definition carries no animal_keys shows both catching tools as false.
        const bool lasso = k && k->catch_with_lasso, net = k && k->catch_with_net;
        auto flag = [](bool on) { return std::string("wildmoot_tomelet_") + (on ? "true" : "false") + "_icon.png"; };
        record model{.kind = record_kind::model, .offset = {1.5, 1.5}, .size = {5, 5}, .animal = animal};
        if (animal == "wildmoot:tropical_fish")
            model.models = {"wildmoot_clownfish.b3d", "wildmoot_clownfish.b3d", "wildmoot_angelfish.b3d"};
        const std::string group(row.group);
        // The picture and tooltip records share one spot and group. Health is shown halved, so 20
        // points read "x10". The last image has the place and size of show_page's background, and
        // elements are added to the screen in this order.
        pages[animal] = {
            record{.kind = record_kind::label,
                   .offset = {8, 1.5},
                   .file = "wildmoot_tomelet_" + short_name(animal) + ".txt",
                   .font_size = 20},
            model,
            record{.kind = record_kind::biome_image, .offset = {0.825, 8.15}, .size = {1, 1}, .group = group},
            record{.kind = record_kind::biome_tooltip, .offset = {0.825, 8.15}, .size = {1, 1}, .group = group},
            screen_element{
                ui::image{.pos = {2.535, 8.15}, .size = {1, 1}, .texture = "wildmoot_tomelet_health_fg.png"}},
            screen_element{ui::label{.pos = {3.25, 9},
                                     .text = "x" + number_text(d->max_health / 2) + "\n",
                                     .font_size = 16,
                                     .color = black}},
            screen_element{ui::item_image{.pos = {4.25, 8.15}, .size = {1, 1}, .item = "wildmoot:lasso"}},
            screen_element{ui::image{.pos = {4.75, 8.75}, .size = {0.5, 0.5}, .texture = flag(lasso)}},
            screen_element{ui::item_image{.pos = {6, 8.15}, .size = {1, 1}, .item = "wildmoot:net"}},
            screen_element{ui::image{.pos = {6.5, 8.75}, .size = {0.5, 0.5}, .texture = flag(net)}},
            screen_element{
                ui::image{.pos = {-0.7, -0.5}, .size = {17.5, 11.5}, .texture = "wildmoot_tomelet_info_fg.png"}},
        };
    }
}

}  // namespace wh::wildmoot
