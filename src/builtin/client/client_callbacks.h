#pragma once
// The two callback lists that the client adds beside the engine's own. The native layer
// runs them: one when a rewarded advert ends, one when the player presses the shop button.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::builtin {

class client_callbacks {
public:
    void register_on_client_rewarded_video_done(std::function<void(bool success)> f, std::string_view package);
    void register_on_shop_requested(std::function<void()> f, std::string_view package);

    // Every callback runs, in registration order; their results are not used.
    void run_rewarded_video_done(bool success) const;
    void run_shop_requested() const;

    // Who registered what, for diagnostics.
    std::vector<std::string> registrants() const;

private:
    template <class F>
    struct entry {
        F f;
        std::string package;
    };
    std::vector<entry<std::function<void(bool)>>> registered_on_client_rewarded_video_done_;
    std::vector<entry<std::function<void()>>> registered_on_shop_requested_;
};

}  // namespace wh::builtin
