// The skin chooser: an information part (preview, raw image, name, author, licence) and a
// selection part (the player's skins as preview buttons, sixteen to a page, with a pager),
// on the command's screen and on the inventory's skins page; and the chat command.

#include <algorithm>
#include <sstream>

#include "mods/guisebook/skins.h"

namespace wh::mods {
namespace {

constexpr std::string_view ui_screen = "guisebook_show_ui";
constexpr std::string_view skin_screen = "guisebook_show_skin";
constexpr int columns = 8;
constexpr double button_size = 0.9;
// Eight columns and their gaps fit the screen's 8 units beside its margin.
constexpr double column_gap = 0.05;
constexpr std::uint32_t current_skin_color = 0xFF00FFFF;

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string colorize(std::uint32_t argb, std::string_view text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", unsigned(argb & 0xFFFFFF));
    return std::string("\x1b(c@#") + hex + ")" + std::string(text) + "\x1b(c@#FFFFFF)";
}

}  // namespace

void skins::add_info(screen& s, skin_class& skin, vec2 o) const {
    s.add(ui::image{.pos = {o.x, o.y}, .size = {1, 2}, .texture = skin.get_preview()});
    if (skin.get_texture()) {
        s.add(ui::label{.pos = {o.x + 1.5, o.y}, .text = S_("Raw texture") + ":"});
        const bool square = skin.get_meta_string("format") == "1.8";
        s.add(
            ui::image{.pos = {o.x + 1.5, o.y + 0.5}, .size = {2, square ? 2.0 : 1.0}, .texture = *skin.get_texture()});
    }
    double y = o.y;
    for (const auto& [key, label] : {std::pair{"name", "Name"}, {"author", "Author"}, {"license", "License"}}) {
        std::string v = skin.get_meta_string(key);
        if (v.empty()) continue;
        s.add(ui::label{.pos = {o.x + 4, y}, .text = S_(label) + ": " + v});
        y += 0.5;
    }
}

screen skins::get_skin_info_formspec(skin_class& skin) const {
    screen s{.size = {8, 3}};
    add_info(s, skin, {0.3, 0.3});
    return s;
}

void skins::add_skin_selection(screen& s, player_ref player, skin_screen_context& ctx, vec2 o) {
    ctx.skins_list = get_skinlist_for_player(player.name());
    ctx.total_pages = 1;
    for (std::size_t i = 0; i < ctx.skins_list.size(); ++i) {
        int page = int(i) / skins_per_page + 1;
        ctx.skins_list[i]->set_meta("inv_page", page);
        ctx.skins_list[i]->set_meta("inv_page_index", int(i) % skins_per_page + 1);
        ctx.total_pages = page;
    }
    int page = 1;
    if (ctx.skins_page)
        page = *ctx.skins_page;
    else if (skin_class* current = get_player_skin(player))
        page = current->get_meta("inv_page").as_int(1);

    const int first = skins_per_page * (page - 1) + 1;
    // A page below 1 (asked for by a caller) holds no positions of the list.
    for (int pos = std::max(first, 1); pos <= skins_per_page * page && pos <= int(ctx.skins_list.size()); ++pos) {
        skin_class* skin = ctx.skins_list[std::size_t(pos - 1)];
        int place = pos - first;
        vec2 at{o.x + (place % columns) * (button_size + column_gap),
                o.y + (place / columns) * (button_size * 2 + 0.1)};
        std::string field = "skins_set$" + std::to_string(pos);
        s.add(ui::button{.pos = at,
                         .size = {button_size, button_size * 2},
                         .name = field,
                         .type = ui::button::kind::image,
                         .image = skin->get_preview()});
        s.add(ui::tooltip{.element = field, .text = skin->get_meta_string("name")});
    }
    ctx.dropdown_values.clear();
    if (ctx.total_pages > 1) {
        int prev = page <= 1 ? ctx.total_pages : page - 1;
        int next = page >= ctx.total_pages ? 1 : page + 1;
        double y = o.y + 2 * (button_size * 2 + 0.1) + 0.1;
        s.add(
            ui::button{.pos = {o.x, y}, .size = {1, 0.8}, .name = "skins_page$" + std::to_string(prev), .text = "<<"});
        ui::dropdown pages{.pos = {o.x + 1.2, y}, .size = {3, 0.8}, .name = "skins_selpg", .selected = page};
        for (int i = 1; i <= ctx.total_pages; ++i) {
            std::string label = S_("Page") + " " + std::to_string(i) + "/" + std::to_string(ctx.total_pages);
            pages.items.push_back(label);
            ctx.dropdown_values[label] = i;
        }
        s.add(std::move(pages));
        s.add(ui::button{
            .pos = {o.x + 4.4, y}, .size = {1, 0.8}, .name = "skins_page$" + std::to_string(next), .text = ">>"});
    }
}

std::optional<std::string> skins::on_skin_selection_receive_fields(player_ref player, skin_screen_context& ctx,
                                                                   const screen_fields& fields) {
    for (const auto& [name, v] : fields) {
        auto dollar = name.find('$');
        std::string head = name.substr(0, dollar);
        std::string tail = dollar == std::string::npos ? std::string{} : name.substr(dollar + 1);
        int n = 0;
        bool numeric = !tail.empty() && tail.size() < 9 && tail.find_first_not_of("0123456789") == std::string::npos;
        if (numeric) n = std::stoi(tail);
        if (head == "skins_set") {
            if (numeric && n >= 1 && n <= int(ctx.skins_list.size()))
                set_player_skin(player, ctx.skins_list[std::size_t(n - 1)]);
            return "set";
        }
        if (head == "skins_page") {
            if (numeric) ctx.skins_page = n;
            return "page";
        }
    }
    if (auto it = fields.find("skins_selpg"); it != fields.end()) {
        auto label = ctx.dropdown_values.find(it->second);
        if (label != ctx.dropdown_values.end())
            ctx.skins_page = label->second;
        else
            ctx.skins_page.reset();
        return "page";
    }
    return std::nullopt;
}

skin_screen_context& skins::get_formspec_context(std::string_view player) { return ui_context_[std::string(player)]; }

void skins::show_ui(player_ref player) {
    screen s{.size = {8, 8}};
    if (skin_class* current = get_player_skin(player)) add_info(s, *current, {0.3, 0.3});
    add_skin_selection(s, player, get_formspec_context(player.name()), {0.3, 3.3});
    p_.screens.show(player.name(), ui_screen, std::move(s));
}

std::vector<screen_element> skins::skins_page(player_ref player, skin_screen_context& context) {
    screen s;
    if (skin_class* current = get_player_skin(player)) add_info(s, *current, {0.3, 0.8});
    add_skin_selection(s, player, context, {0.3, 3.8});
    return std::move(s.elements);
}

void skins::register_inventory_page() {
    tabs_->register_page(
        "skins:overview",
        {
            .title = S_("Skins"),
            .get = [this](player_ref player,
                          base::page_context&) { return skins_page(player, page_context_[player.name()]); },
            .on_player_receive_fields =
                [this](player_ref player, base::page_context&, const screen_fields& fields) {
                    on_skin_selection_receive_fields(player, page_context_[player.name()], fields);
                    tabs_->set_player_inventory_formspec(player);
                    return true;
                },
            .show_inventory = false,
        });
}

void skins::register_chat_command() {
    p_.chat.register_chatcommand(
        "guisebook", {.params = "[set] <skin key> | show [<skin key>] | list | list private | list public | [ui]",
                      .description = S_("Show, list or set player's skin"),
                      .func = [this](std::string_view name, std::string_view param) -> command_result {
                          player_ref player = p_.player(name);
                          if (!player.valid()) return {false, S_("Player not found")};
                          auto w = words(param);
                          std::string command = w.empty() ? "ui" : w[0];
                          std::string argument = w.size() > 1 ? w[1] : "";
                          if (command != "set" && command != "list" && command != "show" && command != "ui") {
                              if (!get(command)) {
                                  return {false, S_("unknown command") + " " + command + ", " +
                                                     S_("see /help guisebook for supported parameters")};
                              }
                              argument = command;
                              command = "set";
                          }
                          if (command == "set") {
                              if (argument.empty()) return {false, S_("Requires skin key")};
                              if (set_player_skin(player, argument)) return {true, S_("skin set to") + " " + argument};
                              return {false, S_("invalid skin") + " " + argument};
                          }
                          if (command == "list") {
                              std::vector<skin_class*> list;
                              if (argument == "private")
                                  list = get_skinlist_with_meta("playername", std::string(name));
                              else if (argument == "public")
                                  list = get_skinlist_for_player(std::nullopt);
                              else if (argument.empty())
                                  list = get_skinlist_for_player(name);
                              else
                                  return {false, S_("unknown parameter")};
                              skin_class* current = get_player_skin(player);
                              for (skin_class* s : list) {
                                  std::string line = s->get_key() + " - " + S_("Name") + "=" +
                                                     s->get_meta_string("name") + " " + S_("Author") + "=" +
                                                     s->get_meta_string("author") + " " + S_("License") + "=" +
                                                     s->get_meta_string("license");
                                  p_.chat.send_player(name, s == current ? colorize(current_skin_color, line) : line);
                              }
                              return {true, ""};
                          }
                          if (command == "show") {
                              skin_class* s = argument.empty() ? get_player_skin(player) : get(argument);
                              if (!s) return {false, S_("invalid skin")};
                              p_.screens.show(name, skin_screen, get_skin_info_formspec(*s));
                              return {true, ""};
                          }
                          show_ui(player);
                          return {true, ""};
                      }});
    p_.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& fields) {
        if (screen_name != ui_screen) return false;
        auto result = on_skin_selection_receive_fields(player, get_formspec_context(player.name()), fields);
        if (result == "set")
            p_.screens.close(player.name(), ui_screen);
        else if (result == "page")
            show_ui(player);
        return true;
    });
}

}  // namespace wh::mods
