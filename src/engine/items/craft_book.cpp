/*
 * Keeps recipes as they were registered and finds the one that a grid, a cooking input or a fuel
 * item makes. Registering and clearing change only sources_ and mark the index stale. The next
 * craft() compiles each source into resolved matchers, drops those that can't be resolved, and
 * files the rest by method, shape and ingredients. A look-up then trims the grid, gathers
 * candidates from the index, checks them cell by cell and applies the winner to a copy of the
 * grid. The maps hold positions in recipes_, so both must be rebuilt together.
 */
#include "engine/items/craft_book.h"

#include <algorithm>

#include "engine/items/item_registry.h"

namespace wh::engine {

namespace {

constexpr std::string_view group_prefix = "group:";
// Shaped recipes at most this wide and high; a bigger one is a package's mistake.
constexpr int max_recipe_side = 16;
// A shapeless recipe has at most this many ingredients (a grid of 4 by 4 and then some).
constexpr size_t max_shapeless_items = 32;

// Packs the position above the 16 bits of the id: position 2 with id 5 gives 0x20005. Shaped
// positions stay below 16 * 16 = 256, so they fit.
std::uint32_t cell_key(int position, content_id id) { return std::uint32_t(position) << 16 | id; }

}  // namespace

// --- registering and clearing -----------------------------------------------------------

void craft_book::add(shaped_recipe r) {
    // Each add() fills exactly one of the optionals; compile() and referenced_names() rely on that
    // when they follow their pointer to the replacements. The place in sources_ becomes the
    // recipe's seq, so appending keeps the order by which a later recipe wins.
    sources_.push_back({.method = craft_method::normal, .shaped = std::move(r)});
    invalidate();
}
void craft_book::add(shapeless_recipe r) {
    sources_.push_back({.method = craft_method::normal, .shapeless = std::move(r)});
    invalidate();
}
void craft_book::add(cooking_recipe r) {
    sources_.push_back({.method = craft_method::cooking, .cooking = std::move(r)});
    invalidate();
}
void craft_book::add(fuel_recipe r) {
    sources_.push_back({.method = craft_method::fuel, .fuel = std::move(r)});
    invalidate();
}

namespace {
// Reduces an output text to its resolved item name, so neither an amount nor an alias keeps two
// outputs from comparing equal. Text that doesn't parse, or parses to an empty stack, gives an
// empty string.
std::string output_name(const item_registry& items, const std::string& text) {
    auto s = item_stack::parse(text);
    return s && !s->empty() ? items.resolve(s->name) : std::string{};
}
}  // namespace

// Removes the shaped and shapeless recipes that make the wanted item, whatever the amount, and
// returns how many went. Cooking recipes stay even when they yield it.
int craft_book::clear_output(const item_registry& items, std::string_view output) {
    std::string wanted = output_name(items, std::string(output));
    // Without this return, an unreadable output would equal every recipe whose own output can't be
    // read.
    if (wanted.empty()) return 0;
    size_t before = sources_.size();
    std::erase_if(sources_, [&](const source& s) {
        if (s.shaped) return output_name(items, s.shaped->output) == wanted;
        if (s.shapeless) return output_name(items, s.shapeless->output) == wanted;
        return false;
    });
    invalidate();
    return int(before - sources_.size());
}

// Removes the recipes of one method that name the input. Group entries compare as text, so
// clearing an item leaves a recipe that asks for a group holding it. Plain names compare after
// resolving, so an alias in a recipe still matches.
int craft_book::clear_input(const item_registry& items, craft_method method, std::string_view input) {
    std::string wanted = std::string(input).starts_with(group_prefix) ? std::string(input) : items.resolve(input);
    auto same = [&](const std::string& entry) {
        return entry == wanted || (!entry.starts_with(group_prefix) && items.resolve(entry) == wanted);
    };
    size_t before = sources_.size();
    std::erase_if(sources_, [&](const source& s) {
        if (s.method != method) return false;
        if (s.cooking) return same(s.cooking->recipe);
        if (s.fuel) return same(s.fuel->recipe);
        // Normal crafting: every recipe that uses the item.
        if (s.shapeless) return std::any_of(s.shapeless->recipe.begin(), s.shapeless->recipe.end(), same);
        if (s.shaped) {
            return std::any_of(s.shaped->recipe.begin(), s.shaped->recipe.end(),
                               [&](const auto& row) { return std::any_of(row.begin(), row.end(), same); });
        }
        return false;
    });
    invalidate();
    return int(before - sources_.size());
}

// --- compiling ----------------------------------------------------------------------------

std::optional<craft_book::matcher> craft_book::compile_matcher(const item_registry& items,
                                                               std::string_view entry) const {
    // An empty entry is a valid matcher of kind empty; nullopt means that the entry can't be
    // resolved, which makes compile() give up on the recipe.
    if (entry.empty()) return matcher{};
    if (entry.starts_with(group_prefix)) {
        std::string g(entry.substr(group_prefix.size()));
        // A group gets its number, the index into groups_, on first sight, and later entries reuse
        // it without asking the registry again. The set is stored even when it is empty, which
        // keeps group_numbers_ and groups_ in step.
        auto [it, fresh] = group_numbers_.emplace(g, int(groups_.size()));
        if (fresh) groups_.push_back(items.group_ids(g));
        // A group nobody is in matches nothing, like an unknown name.
        if (groups_[size_t(it->second)].empty()) return std::nullopt;
        return matcher{.type = matcher::kind::group, .group = it->second};
    }
    auto id = items.find_id(entry);
    if (!id) return std::nullopt;
    return matcher{.type = matcher::kind::exact, .id = *id};
}

// Resolves one source, or gives nullopt when its shape, an ingredient or its output can't be used,
// so that such a recipe stays out of the index. Compiling also fills groups_, which the matchers
// point into by number.
std::optional<craft_book::compiled> craft_book::compile(const item_registry& items, const source& s, int seq) const {
    compiled c{.method = s.method, .seq = seq};
    std::string output_text;
    const std::vector<replacement>* replacements = nullptr;
    if (s.shaped) {
        const auto& rows = s.shaped->recipe;
        int h = int(rows.size()), w = 0;
        for (const auto& row : rows) w = std::max(w, int(row.size()));
        if (w == 0 || h == 0 || w > max_recipe_side || h > max_recipe_side) return std::nullopt;
        // Trim empty rows and columns at the edges: a shape matches wherever it sits.
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < int(rows[size_t(y)].size()); ++x) {
                if (rows[size_t(y)][size_t(x)].empty()) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        // No filled cell was met, so there is no shape to match.
        if (x1 < 0) return std::nullopt;
        c.width = x1 - x0 + 1;
        c.height = y1 - y0 + 1;
        // Rows may differ in length; a cell past the end of its row counts as empty, so cells gets
        // exactly width * height entries. For the rows {"", "a"} and {"", "b"} the bounds are x 1
        // to 1 and y 0 to 1, a shape 1 wide and 2 high.
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const auto& row = rows[size_t(y)];
                auto m = compile_matcher(items, x < int(row.size()) ? std::string_view(row[size_t(x)]) : "");
                if (!m) return std::nullopt;
                c.cells.push_back(*m);
            }
        }
        output_text = s.shaped->output;
        replacements = &s.shaped->replacements;
    } else if (s.shapeless) {
        c.shapeless = true;
        for (const auto& entry : s.shapeless->recipe) {
            // Gaps are skipped, because shapeless_matches() compares the number of ingredients
            // with the number of filled grid cells.
            if (entry.empty()) continue;
            auto m = compile_matcher(items, entry);
            if (!m) return std::nullopt;
            c.cells.push_back(*m);
        }
        // The upper limit is what lets assign() keep its taken items in 32 bits.
        if (c.cells.empty() || c.cells.size() > max_shapeless_items) return std::nullopt;
        output_text = s.shapeless->output;
        replacements = &s.shapeless->replacements;
    } else if (s.cooking) {
        auto m = compile_matcher(items, s.cooking->recipe);
        if (!m || m->type == matcher::kind::empty) return std::nullopt;
        c.cells.push_back(*m);
        c.time = s.cooking->cooktime;
        output_text = s.cooking->output;
        replacements = &s.cooking->replacements;
    } else if (s.fuel) {
        auto m = compile_matcher(items, s.fuel->recipe);
        if (!m || m->type == matcher::kind::empty) return std::nullopt;
        c.cells.push_back(*m);
        c.time = s.fuel->burntime;
        replacements = &s.fuel->replacements;
    }
    // Fuel has only a time. The other methods need an output that names a registered item, and it
    // takes that item's own name, so a craft doesn't hand out an alias.
    if (s.method != craft_method::fuel) {
        auto out = item_stack::parse(output_text);
        if (!out || out->empty()) return std::nullopt;
        const item_def* d = items.find(out->name);
        if (!d) return std::nullopt;
        out->name = d->name;
        c.output = std::move(*out);
    }
    // A pair that can't be resolved is left out without losing the recipe. An empty right side is
    // kept: apply() lets it claim a cell and adds nothing.
    for (const auto& [from, to] : *replacements) {
        auto m = compile_matcher(items, from);
        auto left = item_stack::parse(to);
        if (!m || m->type == matcher::kind::empty || !left) continue;
        if (!left->empty()) left->name = items.resolve(left->name);
        c.replacements.push_back({*m, std::move(*left)});
    }
    return c;
}

// Rebuilds the whole index from sources_. The containers are emptied first, since old entries hold
// indices into the old recipes_ and groups_. The members are mutable so that craft(), which is
// const, can do this on demand.
void craft_book::build_index(const item_registry& items) const {
    recipes_.clear();
    groups_.clear();
    group_numbers_.clear();
    shaped_exact_.clear();
    shaped_groups_.clear();
    shapeless_exact_.clear();
    shapeless_groups_.clear();
    cooking_exact_.clear();
    fuel_exact_.clear();
    cooking_groups_.clear();
    fuel_groups_.clear();
    indexed_ = true;

    // The maps hold places in recipes_, while seq is the place in sources_; they differ once a
    // recipe is refused. If source 1 of 0, 1 and 2 is refused, source 2 sits at index 1 with seq
    // 2.
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (auto c = compile(items, sources_[i], int(i))) recipes_.push_back(std::move(*c));
    }
    // Files a recipe under one exact cell, or in groups_only when it has none and must be tried
    // whenever its bucket is searched. Each position is listed once, so find_normal() doesn't try
    // the same candidates twice.
    auto index_by_cell = [](group_bucket& b, int idx, std::optional<int> position, content_id id) {
        if (!position) {
            b.groups_only.push_back(idx);
            return;
        }
        if (std::find(b.exact_positions.begin(), b.exact_positions.end(), *position) == b.exact_positions.end()) {
            b.exact_positions.push_back(*position);
        }
        b.by_cell[cell_key(*position, id)].push_back(idx);
    };
    // Recipes come in registration order, so plain assignment into an exact map lets the later of
    // two equal recipes win.
    for (int idx = 0; idx < int(recipes_.size()); ++idx) {
        const compiled& r = recipes_[size_t(idx)];
        bool exact = std::none_of(r.cells.begin(), r.cells.end(),
                                  [](const matcher& m) { return m.type == matcher::kind::group; });
        if (r.method == craft_method::cooking || r.method == craft_method::fuel) {
            auto& by_id = r.method == craft_method::cooking ? cooking_exact_ : fuel_exact_;
            auto& by_group = r.method == craft_method::cooking ? cooking_groups_ : fuel_groups_;
            if (exact) {
                by_id[r.cells[0].id] = idx;
            } else {
                // Groups can overlap, so all these recipes are kept. Inserting at the front lets
                // find_single() stop at its first match, the latest.
                by_group.insert(by_group.begin(), idx);
            }
        } else if (!r.shapeless) {
            // The size leads the key, so 2 by 1 and 1 by 2 layouts of the same items differ. A 3
            // by 1 recipe of ids 5, empty and 7 gets 3, 1, 5, 0xFFFF, 7; find_normal() must build
            // its key the same way.
            std::u16string key{char16_t(r.width), char16_t(r.height)};
            if (exact) {
                for (const matcher& m : r.cells)
                    key += m.type == matcher::kind::empty ? char16_t(empty_cell) : char16_t(m.id);
                shaped_exact_[key] = idx;
                continue;
            }
            // A group has no single id, so this key tells only which cells are filled: a 2 by 2
            // shape without its lower right cell ends in 1110.
            for (const matcher& m : r.cells) key += m.type == matcher::kind::empty ? u'0' : u'1';
            std::optional<int> position;
            for (int p = 0; p < int(r.cells.size()) && !position; ++p) {
                if (r.cells[size_t(p)].type == matcher::kind::exact) position = p;
            }
            index_by_cell(shaped_groups_[key], idx, position, position ? r.cells[size_t(*position)].id : 0);
        } else if (exact) {
            std::u16string key;
            for (const matcher& m : r.cells) key += char16_t(m.id);
            // Sorted like present in trim(), so the layout of the grid doesn't matter. Repeats
            // stay in the key, which tells two of an item from one.
            std::sort(key.begin(), key.end());
            shapeless_exact_[key] = idx;
        } else {
            // Keyed on its smallest exact ingredient, found again from any item of the grid.
            std::optional<content_id> smallest;
            for (const matcher& m : r.cells) {
                if (m.type == matcher::kind::exact && (!smallest || m.id < *smallest)) smallest = m.id;
            }
            // Shapeless cells have no position, so 0 stands in for it here and in find_normal().
            index_by_cell(shapeless_groups_[int(r.cells.size())], idx, smallest ? std::optional<int>(0) : std::nullopt,
                          smallest.value_or(0));
        }
    }
}

// --- matching -----------------------------------------------------------------------------

bool craft_book::cell_matches(const matcher& m, content_id id) const {
    switch (m.type) {
        case matcher::kind::empty:
            return id == empty_cell;
        case matcher::kind::exact:
            return id == m.id;
        case matcher::kind::group:
            return id != empty_cell && groups_[size_t(m.group)].contains(id);
    }
    return false;
}

// Cuts the grid to the rectangle around its filled cells, as compile() does with recipes, so the
// two compare cell by cell. A width of 0 or less, or a grid without items, gives an empty result,
// for which find_normal() finds no recipe.
craft_book::trimmed_grid craft_book::trim(const item_registry& items, int width,
                                          const std::vector<item_stack>& grid) const {
    trimmed_grid g;
    if (width <= 0 || grid.empty()) return g;
    // Rounded up to count an incomplete last row: 5 cells at width 3 give (5 + 2) / 3 = 2 rows.
    // The sixth cell is then read as empty.
    int height = (int(grid.size()) + width - 1) / width;
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int i = 0; i < int(grid.size()); ++i) {
        if (grid[size_t(i)].empty()) continue;
        int x = i % width, y = i / width;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return g;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int i = y * width + x;
            bool filled = i < int(grid.size()) && !grid[size_t(i)].empty();
            g.ids.push_back(filled ? items.id(grid[size_t(i)].name) : empty_cell);
            g.source_index.push_back(i);
            if (filled) g.present += char16_t(g.ids.back());
        }
    }
    std::sort(g.present.begin(), g.present.end());
    return g;
}

bool craft_book::shaped_matches(const compiled& r, const trimmed_grid& g) const {
    if (r.width != g.width || r.height != g.height) return false;
    for (size_t i = 0; i < r.cells.size(); ++i) {
        if (!cell_matches(r.cells[i], g.ids[i])) return false;
    }
    return true;
}

namespace {
// Gives every ingredient its own item of the grid, trying each choice in turn. `taken`
// holds one bit an item; recipes have at most max_shapeless_items ingredients.
template <class Match>
bool assign(size_t ingredient, size_t count, std::uint32_t taken, const std::u16string& present, const Match& match) {
    if (ingredient == count) return true;
    // Groups overlap, so a first choice may have to be undone. With items 5 and 7, and as
    // ingredients a group holding both and then the exact id 5, the group first takes 5, the exact
    // one can't use 7, and the search comes back to give the group 7.
    for (size_t i = 0; i < present.size(); ++i) {
        if ((taken >> i & 1u) || !match(ingredient, content_id(present[i]))) continue;
        if (assign(ingredient + 1, count, taken | 1u << i, present, match)) return true;
    }
    return false;
}
}  // namespace

bool craft_book::shapeless_matches(const compiled& r, const trimmed_grid& g) const {
    // With equal counts, an assignment that serves all ingredients leaves no item over, and the
    // bit numbers in assign() stay below 32.
    if (g.present.size() != r.cells.size()) return false;
    return assign(0, r.cells.size(), 0, g.present,
                  [&](size_t ingredient, content_id id) { return cell_matches(r.cells[ingredient], id); });
}

void craft_book::consider(const compiled*& best, const compiled& candidate, const trimmed_grid& g) const {
    // Candidates from different cells don't arrive in registration order, hence seq. An older one
    // can't win, so its match is skipped.
    if (best && best->seq > candidate.seq) return;
    if (candidate.shapeless ? shapeless_matches(candidate, g) : shaped_matches(candidate, g)) best = &candidate;
}

// Searches in four stages: exact shaped, shaped with groups, exact shapeless, shapeless with
// groups. The first stage with a match wins, so registration order decides only within a stage.
const craft_book::compiled* craft_book::find_normal(const trimmed_grid& g) const {
    if (g.ids.empty()) return nullptr;
    std::u16string key{char16_t(g.width), char16_t(g.height)};
    std::u16string shape = key;
    for (content_id id : g.ids) {
        key += char16_t(id);
        shape += id == empty_cell ? u'0' : u'1';
    }
    if (auto it = shaped_exact_.find(key); it != shaped_exact_.end()) return &recipes_[size_t(it->second)];

    const compiled* best = nullptr;
    if (auto it = shaped_groups_.find(shape); it != shaped_groups_.end()) {
        const group_bucket& b = it->second;
        // The bucket's key includes the size, so its positions are valid in g.ids too.
        for (int p : b.exact_positions) {
            auto c = b.by_cell.find(cell_key(p, g.ids[size_t(p)]));
            if (c == b.by_cell.end()) continue;
            for (int idx : c->second) consider(best, recipes_[size_t(idx)], g);
        }
        for (int idx : b.groups_only) consider(best, recipes_[size_t(idx)], g);
        if (best) return best;
    }

    const std::u16string& present = g.present;
    if (auto it = shapeless_exact_.find(present); it != shapeless_exact_.end()) return &recipes_[size_t(it->second)];

    if (auto it = shapeless_groups_.find(int(present.size())); it != shapeless_groups_.end()) {
        const group_bucket& b = it->second;
        for (size_t i = 0; i < present.size(); ++i) {
            // Equal ids are neighbours in the sorted list, and a repeat would only bring up the
            // same candidates.
            if (i > 0 && present[i] == present[i - 1]) continue;
            auto c = b.by_cell.find(cell_key(0, content_id(present[i])));
            if (c == b.by_cell.end()) continue;
            for (int idx : c->second) consider(best, recipes_[size_t(idx)], g);
        }
        for (int idx : b.groups_only) consider(best, recipes_[size_t(idx)], g);
    }
    return best;
}

// An exact entry beats a group, even a group recipe registered later.
const craft_book::compiled* craft_book::find_single(craft_method method, content_id id) const {
    const auto& by_id = method == craft_method::cooking ? cooking_exact_ : fuel_exact_;
    if (auto it = by_id.find(id); it != by_id.end()) return &recipes_[size_t(it->second)];
    for (int idx : method == craft_method::cooking ? cooking_groups_ : fuel_groups_) {
        if (cell_matches(recipes_[size_t(idx)].cells[0], id)) return &recipes_[size_t(idx)];
    }
    return nullptr;
}

craft_result craft_book::apply(const compiled& r, const item_registry& items, const std::vector<item_stack>& grid,
                               const std::vector<int>& used_cells) const {
    craft_result out{.output = r.output, .time = r.time, .decremented_input = grid};
    // Takes one item from each filled cell. The replacements below match against the original
    // grid, since a cell emptied here no longer tells what it held.
    for (int i : used_cells) {
        item_stack& cell = out.decremented_input[size_t(i)];
        if (--cell.count <= 0) cell.clear();
    }
    // Each pair is used once a craft, for the first cell it fits.
    std::vector<bool> replaced(grid.size(), false);
    for (const auto& rep : r.replacements) {
        for (int i : used_cells) {
            if (replaced[size_t(i)] || !cell_matches(rep.from, items.id(grid[size_t(i)].name))) continue;
            replaced[size_t(i)] = true;
            if (rep.to.empty()) break;
            item_stack& cell = out.decremented_input[size_t(i)];
            // The replacement takes the cell when the last item of the stack was used. From a
            // stack of 3, 2 remain in the cell, and the replacement goes to the caller's list
            // instead.
            if (cell.empty()) {
                cell = rep.to;
            } else {
                out.replacements.push_back(rep.to);
            }
            break;
        }
    }
    return out;
}

craft_result craft_book::craft(const item_registry& items, craft_method method, int width,
                               const std::vector<item_stack>& grid) const {
    if (!indexed_) build_index(items);
    craft_result nothing{.decremented_input = grid};
    std::vector<int> used;
    for (int i = 0; i < int(grid.size()); ++i) {
        if (!grid[size_t(i)].empty()) used.push_back(i);
    }
    if (used.empty()) return nothing;
    const compiled* r = nullptr;
    if (method == craft_method::normal) {
        r = find_normal(trim(items, width, grid));
    } else if (used.size() == 1) {
        // Cooking and fuel need exactly one filled cell, whatever its stack size; otherwise the
        // grid comes back unchanged.
        r = find_single(method, items.id(grid[size_t(used[0])].name));
    }
    return r ? apply(*r, items, grid, used) : nothing;
}

std::optional<shaped_recipe> craft_book::recipe_for(const item_registry& items, std::string_view output) const {
    std::string wanted = items.resolve(output);
    // Walked backwards to show the latest registration. This reads sources_ and not the index, so
    // it can show a recipe that compile() refuses.
    for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
        if (it->shaped && output_name(items, it->shaped->output) == wanted) return *it->shaped;
        if (it->shapeless && output_name(items, it->shapeless->output) == wanted) {
            // Shown as rows of three, the way a guide lays it out.
            shaped_recipe r{.output = it->shapeless->output, .replacements = it->shapeless->replacements};
            for (size_t i = 0; i < it->shapeless->recipe.size(); ++i) {
                if (i % 3 == 0) r.recipe.emplace_back();
                r.recipe.back().push_back(it->shapeless->recipe[i]);
            }
            return r;
        }
    }
    return std::nullopt;
}

// Appends the names as registered, unresolved and with repeats. Names that make compile() refuse a
// recipe are listed as well.
void craft_book::referenced_names(std::vector<std::string>& out) const {
    auto add = [&](const std::string& entry) {
        if (!entry.empty() && !entry.starts_with(group_prefix)) out.push_back(entry);
    };
    auto add_text = [&](const std::string& text) {
        if (auto s = item_stack::parse(text); s && !s->empty()) out.push_back(s->name);
    };
    for (const source& s : sources_) {
        const std::vector<replacement>* reps = nullptr;
        if (s.shaped) {
            add_text(s.shaped->output);
            for (const auto& row : s.shaped->recipe) std::for_each(row.begin(), row.end(), add);
            reps = &s.shaped->replacements;
        } else if (s.shapeless) {
            add_text(s.shapeless->output);
            std::for_each(s.shapeless->recipe.begin(), s.shapeless->recipe.end(), add);
            reps = &s.shapeless->replacements;
        } else if (s.cooking) {
            add_text(s.cooking->output);
            add(s.cooking->recipe);
            reps = &s.cooking->replacements;
        } else if (s.fuel) {
            add(s.fuel->recipe);
            reps = &s.fuel->replacements;
        }
        for (const auto& [from, to] : *reps) {
            add(from);
            add_text(to);
        }
    }
}

}  // namespace wh::engine
