#pragma once
// Every recipe of a world, and the index that finds the one a grid makes.
//
// Recipes keep their names as registered; the index resolves them (aliases, groups) at the
// first look-up once loading has ended, and again at the first one after any change.
// Shaped recipes with exact names are found by a hash of the trimmed grid; recipes with
// groups by their shape and one exact cell, so a look-up among thousands of recipes tries
// only a handful.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/crafting.h"
#include "platform/registry.h"

namespace wh::engine {

class item_registry;

class craft_book {
public:
    void add(shaped_recipe r);
    void add(shapeless_recipe r);
    void add(cooking_recipe r);
    void add(fuel_recipe r);
    int clear_output(const item_registry& items, std::string_view output);
    int clear_input(const item_registry& items, craft_method method, std::string_view input);

    // Builds the index; needs the frozen registry. After invalidate() (a recipe or an item
    // changed) the next look-up rebuilds it.
    void build_index(const item_registry& items) const;
    void invalidate() { indexed_ = false; }
    craft_result craft(const item_registry& items, craft_method method, int width,
                       const std::vector<item_stack>& grid) const;
    std::optional<shaped_recipe> recipe_for(const item_registry& items, std::string_view output) const;
    // Every item name the recipes mention (groups left out), for the unresolved listing.
    void referenced_names(std::vector<std::string>& out) const;

private:
    // One cell or ingredient, resolved.
    struct matcher {
        enum class kind : std::uint8_t { empty, exact, group } type = kind::empty;
        content_id id = 0;
        int group = -1;  // index into groups_
    };
    struct compiled_replacement {
        matcher from;
        item_stack to;
    };
    struct compiled {
        craft_method method = craft_method::normal;
        bool shapeless = false;
        int width = 0, height = 0;
        std::vector<matcher> cells;  // shaped: row by row; shapeless: the ingredients
        item_stack output;
        double time = 0;
        std::vector<compiled_replacement> replacements;
        int seq = 0;  // registration order: among equals the later wins
    };
    struct source {
        craft_method method = craft_method::normal;
        std::optional<shaped_recipe> shaped;
        std::optional<shapeless_recipe> shapeless;
        std::optional<cooking_recipe> cooking;
        std::optional<fuel_recipe> fuel;
    };
    // Recipes with groups, found by one exact cell (position and id) or tried all.
    struct group_bucket {
        std::vector<int> exact_positions;  // positions some recipe keys on (shapeless: unused)
        std::unordered_map<std::uint32_t, std::vector<int>> by_cell;
        std::vector<int> groups_only;
    };
    struct trimmed_grid {
        int width = 0, height = 0;
        std::vector<content_id> ids;    // row by row; empty_cell for empty
        std::vector<int> source_index;  // cell of the caller's grid
        std::u16string present;         // the ids of the filled cells, sorted
    };
    static constexpr content_id empty_cell = 0xFFFF;

    std::optional<compiled> compile(const item_registry& items, const source& s, int seq) const;
    std::optional<matcher> compile_matcher(const item_registry& items, std::string_view entry) const;
    bool cell_matches(const matcher& m, content_id id) const;
    trimmed_grid trim(const item_registry& items, int width, const std::vector<item_stack>& grid) const;
    const compiled* find_normal(const trimmed_grid& g) const;
    const compiled* find_single(craft_method method, content_id id) const;
    bool shaped_matches(const compiled& r, const trimmed_grid& g) const;
    bool shapeless_matches(const compiled& r, const trimmed_grid& g) const;
    craft_result apply(const compiled& r, const item_registry& items, const std::vector<item_stack>& grid,
                       const std::vector<int>& used_cells) const;
    void consider(const compiled*& best, const compiled& candidate, const trimmed_grid& g) const;

    std::vector<source> sources_;

    // The index, rebuilt after a change.
    mutable bool indexed_ = false;
    mutable std::vector<compiled> recipes_;
    mutable std::vector<content_set> groups_;
    mutable std::unordered_map<std::string, int> group_numbers_;
    mutable std::unordered_map<std::u16string, int> shaped_exact_;
    mutable std::unordered_map<std::u16string, group_bucket> shaped_groups_;  // by shape
    mutable std::unordered_map<std::u16string, int> shapeless_exact_;         // by sorted ids
    mutable std::unordered_map<int, group_bucket> shapeless_groups_;          // by count
    mutable std::unordered_map<content_id, int> cooking_exact_, fuel_exact_;
    mutable std::vector<int> cooking_groups_, fuel_groups_;  // latest first
};

}  // namespace wh::engine
