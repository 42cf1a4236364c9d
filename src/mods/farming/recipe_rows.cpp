// Reads the recipe rows of the crop files (recipe_row.h) into the registry's recipes.
#include <charconv>
#include <optional>
#include <string_view>

#include "mods/farming/farming_package.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

// Strips spaces only, not tabs or line breaks. The result is a view into the caller's text and
// must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Returns at least one part: empty text gives one empty string, and a separator at the end gives
// an empty last part.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    for (;;) {
        auto at = s.find(sep);
        parts.emplace_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

// "cooking 10: x" and "fuel 80: x" carry their seconds between the word and the colon.
std::optional<double> seconds_after(std::string_view head, std::string_view word) {
    // The caller must have checked that head starts with word, since its length is cut off
    // blindly: "cooking 10" leaves "10".
    head = trim(head.substr(word.size()));
    double s = 0;
    auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), s);
    // The number must use up the whole text, so "10s" is refused, as are a missing number, zero
    // and negative seconds.
    if (ec != std::errc() || end != head.data() + head.size() || s <= 0) return std::nullopt;
    return s;
}

// Returns false before anything reaches the registry, so a refused row leaves no partial recipe
// behind.
bool register_row(registry& r, const recipe_row& row) {
    std::string_view text = row.recipe;
    // Only the first colon matters: "cooking 10: group:food_potato" splits into the head "cooking
    // 10" and a body that keeps its own colon.
    const auto colon = text.find(':');
    const std::string_view head = colon == std::string_view::npos ? std::string_view() : trim(text.substr(0, colon));
    // A head is a word without a colon of its own; item names hold one ("farming:x").
    const bool has_head = head == "shapeless" || head.starts_with("cooking") || head.starts_with("fuel");
    // has_head implies that a colon was found, because the head is empty otherwise; colon + 1 is
    // therefore a valid start.
    const std::string_view body = has_head ? trim(text.substr(colon + 1)) : trim(text);
    if (body.empty()) return false;
    if (head == "shapeless") {
        r.register_craft(
            shapeless_recipe{.output = row.output, .recipe = split(body, ','), .replacements = row.replacements});
        return true;
    }
    if (has_head && head.starts_with("cooking")) {
        auto s = seconds_after(head, "cooking");
        if (!s) return false;
        r.register_craft(cooking_recipe{
            .output = row.output, .recipe = std::string(body), .cooktime = *s, .replacements = row.replacements});
        return true;
    }
    if (has_head) {
        auto s = seconds_after(head, "fuel");
        if (!s) return false;
        r.register_craft(fuel_recipe{.recipe = std::string(body), .burntime = *s, .replacements = row.replacements});
        return true;
    }
    shaped_recipe shaped{.output = row.output, .replacements = row.replacements};
    for (const std::string& line : split(body, '/')) {
        std::vector<std::string> cells = split(line, ',');
        for (std::string& cell : cells)
            if (cell == "-") cell.clear();
        // Each line must be as wide as the first: "a, b / c" has widths 2 and 1 and is refused. An
        // empty cell therefore has to be written as '-' to keep its place.
        if (!shaped.recipe.empty() && cells.size() != shaped.recipe.front().size()) return false;
        shaped.recipe.push_back(std::move(cells));
    }
    r.register_craft(std::move(shaped));
    return true;
}

}  // namespace

void register_recipes(farming_package& f, const std::vector<recipe_row>& rows) {
    for (const recipe_row& row : rows)
        if (!register_row(f.api().registry, row))
            f.api().log.error("[farming] a recipe of " + row.output + " does not read: " + row.recipe);
}

}  // namespace wh::mods::crops
