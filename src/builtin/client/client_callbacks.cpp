/*
 * Keeps two lists of callbacks, each stored with the name of the package that registered it, and
 * calls a whole list when its event is run.
 */
#include "builtin/client/client_callbacks.h"

namespace wh::builtin {

void client_callbacks::register_on_client_rewarded_video_done(std::function<void(bool)> f, std::string_view package) {
    registered_on_client_rewarded_video_done_.push_back({std::move(f), std::string(package)});
}

void client_callbacks::register_on_shop_requested(std::function<void()> f, std::string_view package) {
    registered_on_shop_requested_.push_back({std::move(f), std::string(package)});
}

void client_callbacks::run_rewarded_video_done(bool success) const {
    // The loop walks the list itself, so a callback must not register another for the same event
    // while it runs: growing the vector would invalidate the loop.
    for (const auto& e : registered_on_client_rewarded_video_done_) e.f(success);
}

void client_callbacks::run_shop_requested() const {
    for (const auto& e : registered_on_shop_requested_) e.f();
}

std::vector<std::string> client_callbacks::registrants() const {
    std::vector<std::string> out;
    for (const auto& e : registered_on_client_rewarded_video_done_) out.push_back("rewarded_video_done: " + e.package);
    for (const auto& e : registered_on_shop_requested_) out.push_back("shop_requested: " + e.package);
    return out;
}

}  // namespace wh::builtin
