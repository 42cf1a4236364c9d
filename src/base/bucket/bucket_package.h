#pragma once
// The base game's `bucket`: an empty bucket scoops the source of a registered liquid and
// becomes that liquid's bucket, which pours it back out. The registry of liquids is read at
// every use, so a package may add to it or edit it at any time.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

struct bucket_liquid {
    std::string source;
    std::string flowing;
    std::string itemname;  // the filled bucket; empty: the liquid cannot be taken
    // A scooped source with another source of its liquid next to it stays where it was.
    bool force_renew = false;
};

class bucket_package : public package {
public:
    bucket_package(platform& p, const package_set& loaded);

    // Records the liquid under its source and its flowing name, and registers its bucket.
    void register_liquid(bucket_liquid liquid, std::string_view inventory_image, std::string_view description,
                         group_map groups = {});
    // Keyed by node name, source and flowing alike.
    std::map<std::string, bucket_liquid, std::less<>>& liquids() { return liquids_; }

private:
    std::optional<item_stack> scoop(item_stack stack, player_ref user, const pointed_thing& pointed);
    std::optional<item_stack> pour(const std::string& source, item_stack stack, player_ref user,
                                   const pointed_thing& pointed);
    bool refused(node_pos pos, player_ref user, const std::string& action) const;

    platform& p_;
    translator S_;
    std::map<std::string, bucket_liquid, std::less<>> liquids_;
};

}  // namespace wh::base
