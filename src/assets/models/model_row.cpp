/*
 * Turns the text of a rows file into model rows, and tells which names and animation frames a row
 * covers. parse_model_rows takes the entries in order and gathers those of one section into one
 * row, whose plan, sizes, colours and frame ranges come from small readers. A reader accepts a
 * value whole or not at all, so a refused one leaves the row's earlier or default setting and adds
 * a line to the caller's problems. Lookups afterwards need only the row itself.
 */
#include "assets/models/model_row.h"

#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "platform/keyvalue.h"

namespace wh::assets {
namespace {

const std::map<std::string_view, body_plan> plan_names = {
    {"four_legged", body_plan::four_legged},
    {"two_legged", body_plan::two_legged},
    {"bird", body_plan::bird},
    {"fish", body_plan::fish},
    {"insect", body_plan::insect},
    {"serpent", body_plan::serpent},
    {"rotor", body_plan::rotor},
    {"sledge", body_plan::sledge},
};

const std::map<std::string_view, pose> pose_names = {
    {"stand", pose::stand}, {"walk", pose::walk}, {"strike", pose::strike},
    {"sit", pose::sit},     {"lie", pose::lie},   {"walk_strike", pose::walk_strike},
};

// from_chars skips no blanks, so they are dropped before each number and at the end: "0 30" gives
// 0 and 30, while "0 30 x" fails on the rest. A nan fails too, since its comparison is false.
bool parse_range(std::string_view text, double& from, double& to) {
    auto skip = [&] {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    };
    auto number = [&](double& out) {
        skip();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (ec != std::errc{}) return false;
        text.remove_prefix(std::size_t(end - text.data()));
        return true;
    };
    if (!number(from) || !number(to)) return false;
    skip();
    return text.empty() && from <= to;
}

// Exactly N numbers apart by spaces, and nothing else.
template <std::size_t N>
bool read_numbers(std::string_view rest, float (&v)[N]) {
    // N comes from the caller's array: float[6] takes six numbers, and five or seven give false.
    // The array may then be partly filled, so it is to be used only after true.
    for (float& x : v) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), x);
        if (ec != std::errc{}) return false;
        rest.remove_prefix(std::size_t(end - rest.data()));
    }
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return rest.empty();
}

}  // namespace

bool is_model_name(std::string_view name) {
    // The name must be longer than its ending, so ".x" alone is no model; case counts.
    for (std::string_view ending : {".b3d", ".obj", ".x", ".gltf", ".glb"})
        if (name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending) return true;
    return false;
}

bool is_node_name(std::string_view name) {
    const std::size_t colon = name.find(':');
    // The npos test must stay: npos + 1 wraps to 0, so a name without a colon would pass the other
    // two.
    return colon != std::string_view::npos && colon > 0 && colon + 1 < name.size();
}

std::optional<body_plan> plan_named(std::string_view name) {
    auto it = plan_names.find(name);
    if (it == plan_names.end()) return std::nullopt;
    return it->second;
}

bool model_row::matches(std::string_view name) const {
    auto star = match.find('*');
    if (star == std::string::npos) return name == match;
    std::string_view head = std::string_view(match).substr(0, star), tail = std::string_view(match).substr(star + 1);
    // The length test keeps head and tail from sharing characters: "ab*ba" needs four, so "aba"
    // does not match though it starts and ends rightly. The '*' may stand for nothing, and a
    // second one is an ordinary character.
    return name.size() >= head.size() + tail.size() && name.substr(0, head.size()) == head &&
           name.substr(name.size() - tail.size()) == tail;
}

// With stand 0 100 and walk 35 75, frames 40 to 60 lie in both, and walk wins with width 40
// against 100. Equal widths keep the range listed first.
std::optional<pose> model_row::pose_at(double from, std::optional<double> to) const {
    const frame_range* narrowest = nullptr;
    const double last = to.value_or(from);
    for (const auto& r : ranges)
        if (from >= r.from && last <= r.to && (!narrowest || r.to - r.from < narrowest->to - narrowest->from))
            narrowest = &r;
    if (narrowest) return narrowest->what;
    // No range holds both ends here: with stand 0 30 and walk 35 75, frames 20 to 40 count as
    // stand by their start, and a start at 32 gives none.
    for (const auto& r : ranges)
        if (from >= r.from && from <= r.to) return r.what;
    return std::nullopt;
}

namespace {

// One to six whole numbers from 1, apart by spaces; none for anything else.
std::optional<std::vector<int>> read_picks(std::string_view rest) {
    std::vector<int> picks;
    while (true) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.empty()) break;
        int n = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        // A number too large for int sets ec as well, so it is refused rather than cut short.
        if (ec != std::errc{} || n < 1) return std::nullopt;
        picks.push_back(n);
        rest.remove_prefix(std::size_t(end - rest.data()));
    }
    if (picks.empty() || picks.size() > 6) return std::nullopt;
    return picks;
}

// The result points into the caller's features, so writing through it sets the row's colour. The
// key for legs is "leg_color" because "legs" already holds their measures.
std::optional<std::uint32_t>* feature_named(body_features& f, std::string_view key) {
    const std::pair<std::string_view, std::optional<std::uint32_t>*> named[] = {
        {"eyes", &f.eyes},   {"eye_patches", &f.eye_patches},
        {"ears", &f.ears},   {"face", &f.face},
        {"snout", &f.snout}, {"tusks", &f.tusks},
        {"mane", &f.mane},   {"leg_color", &f.legs},
        {"beak", &f.beak},   {"comb", &f.comb},
    };
    for (const auto& [name, field] : named)
        if (key == name) return field;
    return nullptr;
}

std::optional<std::uint32_t> read_colour(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    std::uint32_t c = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + 6, c, 16);
    // Parsing stops at the first character that is no hexadecimal digit, so "1a16zz" ends after
    // four and is refused; a "0x" in front fails likewise.
    if (ec != std::errc() || end != text.data() + 6) return std::nullopt;
    return c;
}

}  // namespace

std::vector<model_row> parse_model_rows(std::string_view text, std::string_view file_name,
                                        std::vector<std::string>& problems) {
    auto file = parse_keyvalue(text, file_name);
    std::vector<model_row> rows;
    std::map<std::string, std::size_t> index;
    for (const auto& e : file.entries) {
        if (!is_model_name(e.section) && !is_node_name(e.section)) continue;
        // The map holds positions, not pointers, because rows moves its elements as it grows. A
        // section that appears again continues its first row.
        auto [it, fresh] = index.try_emplace(e.section, rows.size());
        if (fresh) rows.push_back({.match = e.section});
        // Taken after the push_back, which could otherwise leave this reference dangling.
        model_row& row = rows[it->second];
        auto bad = [&](const std::string& what) {
            problems.push_back(std::string(file_name) + ":" + std::to_string(e.line) + ": " + what);
        };
        if (e.key == "plan") {
            if (auto p = plan_named(e.value))
                row.plan = *p;
            else
                bad("unknown body plan '" + e.value + "'");
        } else if (e.key == "box") {
            float v[6];
            // The order is x, y, z of the minimum, then of the maximum. Equal ends pass, so a box
            // may be flat.
            if (read_numbers(e.value, v) && v[0] <= v[3] && v[1] <= v[4] && v[2] <= v[5])
                row.box = box3{v[0], v[1], v[2], v[3], v[4], v[5]};
            else
                bad("a box is six numbers, each minimum not above its maximum");
        } else if (e.key == "tiles") {
            if (auto picks = read_picks(e.value))
                row.tiles = std::move(*picks);
            else
                bad("tiles are one to six numbers from 1");
        } else if (e.key == "wears") {
            if (auto picks = read_picks(e.value))
                row.wears = std::move(*picks);
            else
                bad("wears is one to six numbers from 1");
        } else if (e.key == "legs") {
            float v[2];
            // Both measures are fractions and are set together or not at all: "0.3 0.36" passes,
            // "0.3 0.8" changes neither.
            if (read_numbers(e.value, v) && v[0] > 0 && v[0] <= 0.5f && v[1] > 0 && v[1] <= 0.7f)
                row.build.leg_thickness = v[0], row.build.leg_height = v[1];
            else
                bad("legs are a thickness above 0 up to 0.5 and a height above 0 up to 0.7");
        } else if (e.key == "horns") {
            if (e.value == "true" || e.value == "false")
                row.build.horns = e.value == "true";
            else
                bad("horns takes true or false");
        } else if (auto f = feature_named(row.build.features, e.key)) {
            if (auto c = read_colour(e.value))
                *f = *c;
            else
                bad("a feature's colour is six hexadecimal digits");
        } else if (e.key == "skin") {
            if (e.value == "true" || e.value == "false")
                row.skin_layout = e.value == "true";
            else
                bad("skin takes true or false");
        } else if (auto p = pose_names.find(e.key); p != pose_names.end()) {
            frame_range r{.what = p->second};
            // Ranges add up, so a repeated pose key gives that pose another range, where other
            // repeated keys replace the value.
            if (parse_range(e.value, r.from, r.to))
                row.ranges.push_back(r);
            else
                bad("a frame range is two numbers, the first not above the second");
        } else {
            bad("unknown key '" + e.key + "'");
        }
    }
    return rows;
}

}  // namespace wh::assets
