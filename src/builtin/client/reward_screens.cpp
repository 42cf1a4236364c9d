/*
 * Shows the death screen and the give-away shop, and sends the reward once an advert has ended in
 * success. Native events pass through callbacks_, where the built-in handlers are registered first
 * and so run before those added later. on_input records the player's choice in pending_ and
 * pending_pack_ before the advert starts; on_advert_done reads that choice, pays it out and clears
 * it.
 */
#include "builtin/client/reward_screens.h"

namespace wh::builtin {
namespace {

constexpr std::uint32_t death_background = 0xA0600000;  // dark red, translucent
const vec2 death_size{10, 6};
const vec2 respawn_button_size{3, 1.5};
const vec2 shop_size{12, 9};
const vec2 collect_button_size{3, 1.2};
constexpr int pack_count = 3;

ui::button image_button(vec2 pos, vec2 size, std::string name, std::string image, bool exit) {
    return {.pos = pos,
            .size = size,
            .name = std::move(name),
            .type = ui::button::kind::image,
            .image = std::move(image),
            .border = false,
            .exit = exit};
}

}  // namespace

reward_screens::reward_screens(client_env& client, native_layer& native, const translations& tr)
    : client_(client), native_(native), tr_(&tr, "__builtin") {
    // The handlers installed here keep `this`, so the object must stay at its address for as long
    // as the client and the native layer can call them.
    client_.on_death([this] { on_death(); });
    client_.on_formspec_input([this](std::string_view name, const screen_fields& f) { return on_input(name, f); });
    callbacks_.register_on_client_rewarded_video_done([this](bool ok) { on_advert_done(ok); }, "builtin");
    callbacks_.register_on_shop_requested([this] { on_shop_requested(); }, "builtin");
    native_.on_rewarded_video_done([this](bool ok) { callbacks_.run_rewarded_video_done(ok); });
    native_.on_shop_requested([this] { callbacks_.run_shop_requested(); });
    client_.sound_play({.name = "ingame"}, true);
}

screen reward_screens::death_screen() const {
    screen s{.size = death_size};
    s.add(ui::background_color{.color = death_background, .fullscreen = true});
    s.add(ui::label{.pos = {death_size.x / 2 - 1, 1}, .text = tr_("You died.")});
    // The buttons sit at y = 6 - 1.5 - 1 = 3.5. With adverts there are two, at x = 1.5 and 5.5;
    // without, a single one is centred at x = 3.5.
    const double y = death_size.y - respawn_button_size.y - 1;
    if (native_.has_rewarded_ads()) {
        s.add(image_button({1.5, y}, respawn_button_size, "btn_respawn", "resp1_btn.png", true));
        s.add(image_button({death_size.x - 1.5 - respawn_button_size.x, y}, respawn_button_size, "btn_rewarded",
                           "resp2_btn.png", false));
    } else {
        s.add(image_button({(death_size.x - respawn_button_size.x) / 2, y}, respawn_button_size, "btn_respawn",
                           "resp1_btn.png", true));
    }
    return s;
}

screen reward_screens::shop_screen() const {
    screen s{.size = shop_size};
    s.add(ui::background_color{.color = 0x00000000, .fullscreen = true});
    s.add(ui::image{.pos = {0, 0}, .size = shop_size, .texture = "window_all.png"});
    s.add(image_button({shop_size.x - 1, 0}, {0.8, 0.8}, "btn_close_inventory", "cross.png", true));
    const bool live = native_.has_rewarded_ads();
    const double x = shop_size.x - collect_button_size.x - 0.5;
    // The buttons stand at y = 1.5, 4 and 6.5. Without adverts they carry the name "unused", which
    // on_input does not look for, so pressing one starts nothing.
    for (int i = 0; i < pack_count; ++i) {
        vec2 pos{x, 1.5 + i * 2.5};
        if (live)
            s.add(image_button(pos, collect_button_size, "collect_" + std::to_string(i + 1), "collect_btn.png", false));
        else
            s.add(image_button(pos, collect_button_size, "unused", "collect_inactive_btn.png", false));
    }
    return s;
}

void reward_screens::on_death() {
    client_.display_chat_message("You died.");
    client_.show_screen(death_screen_name, death_screen(), false);
}

void reward_screens::on_shop_requested() { client_.show_screen(shop_screen_name, shop_screen(), true); }

bool reward_screens::on_input(std::string_view screen_name, const screen_fields& fields) {
    if (screen_name != death_screen_name && screen_name != shop_screen_name) return false;
    if (advert_running_) return true;
    const bool closing = fields.contains("quit");
    if (screen_name == death_screen_name) {
        // The buttons are tested before `closing`, so if a press arrives together with "quit", the
        // press decides.
        if (fields.contains("btn_respawn")) {
            client_.send_respawn();
        } else if (fields.contains("btn_rewarded")) {
            pending_ = pending_action::respawn;
            start_advert();
        } else if (closing) {
            offer_respawn_if_dead();
        }
        return true;
    }
    pending_ = pending_action::shop;
    // Every input from the shop starts from no choice, so a pack chosen earlier cannot be paid out
    // by a later event.
    pending_pack_.reset();
    for (int i = 0; i < pack_count; ++i) {
        if (fields.contains("collect_" + std::to_string(i + 1))) {
            // Field names count from 1 but packs from 0: "collect_2" stores pack 1.
            pending_pack_ = i;
            break;
        }
    }
    if (pending_pack_)
        start_advert();
    else if (closing)
        offer_respawn_if_dead();
    return true;
}

void reward_screens::offer_respawn_if_dead() {
    // The screen is built anew each time, so its buttons match whether adverts are available at
    // that moment.
    if (client_.local_player_dead()) client_.show_screen(death_screen_name, death_screen(), false);
}

void reward_screens::start_advert() {
    // Set before the native call: should the result arrive during that call, on_advert_done must
    // be the last to write the flag, or input would stay blocked.
    advert_running_ = true;
    native_.show_rewarded_ads();
}

void reward_screens::on_advert_done(bool success) {
    advert_running_ = false;
    // Closing must come before offer_respawn_if_dead() below, otherwise it would close the death
    // screen just offered.
    client_.close_screen();
    if (success) {
        if (pending_ == pending_action::respawn) native_.send_respawn_here();
        // A shop advert without a pack sends nothing: there is nothing to pay out.
        if (pending_ == pending_action::shop && pending_pack_) native_.send_shop_action(*pending_pack_);
    }
    // After a skipped advert, or a death while a shop advert ran, the player is still dead.
    offer_respawn_if_dead();
    // Once cleared, a further success report without a new choice pays nothing.
    pending_ = pending_action::none;
    pending_pack_.reset();
}

}  // namespace wh::builtin
