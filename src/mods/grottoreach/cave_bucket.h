#pragma once
// The cave bucket: a registry of takeable liquids of the package's own, apart from the base
// game's buckets. An empty cave bucket scoops the source of a recorded liquid and becomes
// that liquid's bucket; a filled one pours the source back and becomes empty again. There
// is no creative case: in creative worlds too the bucket is used up and the source taken.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace wh::mods {

struct cave_liquid {
    std::string source;
    std::string flowing;
    std::string itemname;  // the filled bucket; empty when the liquid cannot be taken
    // A scooped source with another source of its liquid among its 26 neighbours stays.
    bool force_renew = false;
};

class bucket_cave {
public:
    static constexpr std::string_view empty_bucket = "grottoreach:bucket_empty";

    explicit bucket_cave(platform& p);

    // Records the liquid under both its node names (a later record replaces an earlier one)
    // and, when an item name is given, registers its filled bucket.
    void register_liquid(std::string source, std::string flowing, std::string itemname, std::string inventory_image,
                         std::string description, group_map groups = {}, bool force_renew = false);
    // The empty bucket and its recipe.
    void register_empty_bucket();

    // The record of a source or flowing node, while loading or running.
    const cave_liquid* liquid(std::string_view node_name) const;

    std::optional<item_stack> scoop(item_stack held, player_ref user, const pointed_thing& pointed);
    std::optional<item_stack> pour(const cave_liquid& liquid, item_stack held, player_ref user,
                                   const pointed_thing& pointed);

private:
    // True when the position is protected against the name; then the attempt is logged and
    // reported to the engine.
    bool check_protection(node_pos pos, std::string_view name, std::string_view action);
    // The records by content id, built once loading has ended.
    void index_liquids();
    const cave_liquid* liquid_of(content_id id) const;

    platform& p_;
    std::map<std::string, std::shared_ptr<const cave_liquid>, std::less<>> by_name_;
    std::vector<std::shared_ptr<const cave_liquid>> by_id_;
    std::vector<content_id> sources_;  // the source's id of each record in by_id_
};

}  // namespace wh::mods
