#pragma once
// Glazed windows in white and black frames: small and medium ones open on a right-click, each
// with a locked twin that only the player who placed it opens; the big one is fixed. A saw
// cuts glass into windows and a lock makes a locked one; both are used up.

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class paneworks final : public package {
public:
    static constexpr std::string_view package_name = "paneworks";
    paneworks(platform& p, const package_set& loaded);

    struct window_def {
        std::string description;
        std::string sides_texture;  // the frame's edges
        std::string glass_texture;  // the glass; also the wield image
        std::string inventory_image;
        std::string type;  // "medium" for the two-by-two window
        bool register_locked = false;
        group_map groups;
    };
    void register_window(std::string_view name, window_def def);
    void register_locked_window(std::string_view name, const node_box& closed, const node_box& open,
                                const window_def& def);
    void register_bigwindow(std::string_view name, const window_def& def);

private:
    item_def window_node(const window_def& def, const node_box& box, bool open) const;

    platform& p_;
};

}  // namespace wh::mods
