#include "engine/core/native_stub.h"

namespace wh::engine {

namespace {
// Steps of 0.05 s do not add up to exactly 3 s.
constexpr double time_epsilon_s = 1e-9;
}  // namespace

native_stub::native_stub(bool wait_for_player) : wait_for_player_(wait_for_player) {}

void native_stub::show_rewarded_ads() {
    // One card at a time: a new start ends the running one unwatched, so that every start
    // still ends in exactly one report.
    if (advert_running_) end_advert(false);
    advert_running_ = true;
    advert_left_s_ = advert_seconds;
}

bool native_stub::end_advert(bool watched) {
    if (!advert_running_) return false;
    advert_running_ = false;
    advert_left_s_ = 0;
    for (std::size_t i = 0; i < advert_done_.size(); ++i) {
        auto f = advert_done_[i];
        f(watched);
    }
    return true;
}

void native_stub::step(double dtime) {
    if (!advert_running_ || wait_for_player_) return;
    advert_left_s_ -= dtime;
    if (advert_left_s_ <= time_epsilon_s) end_advert(true);
}

void native_stub::send_respawn_here() {
    if (respawn_here_) respawn_here_(local_player_);
}

void native_stub::send_shop_action(int pack) {
    for (std::size_t i = 0; i < shop_actions_.size(); ++i) {
        auto f = shop_actions_[i];
        f(local_player_, pack);
    }
}

void native_stub::press_shop() {
    for (std::size_t i = 0; i < shop_requested_.size(); ++i) {
        auto f = shop_requested_[i];
        f();
    }
}

void native_stub::on_rewarded_video_done(std::function<void(bool)> f) {
    if (f) advert_done_.push_back(std::move(f));
}
void native_stub::on_shop_requested(std::function<void()> f) {
    if (f) shop_requested_.push_back(std::move(f));
}
void native_stub::register_on_shopaction(std::function<void(std::string_view, int)> f) {
    if (f) shop_actions_.push_back(std::move(f));
}

}  // namespace wh::engine
