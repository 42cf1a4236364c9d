// Reading schematic rows from a rows file: the plant and rock shapes by `shape`, the cave
// shapes by `cave`, then the nodes and the sizes that the shape draws with.
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/schematics/schematic_maker.h"
#include "platform/keyvalue.h"

namespace wh::assets {

namespace {

// A new plant_shape value needs an entry here before a rows file can name it; until then its rows
// are reported as unknown and dropped. The keys are views of string literals, so they stay valid.
// The map is filled during start-up, so no global object in another source file should parse rows
// in its constructor.
const std::map<std::string_view, plant_shape> plant_shapes = {
    {"round_tree", plant_shape::round_tree},
    {"tall_tree", plant_shape::tall_tree},
    {"cone_tree", plant_shape::cone_tree},
    {"flat_tree", plant_shape::flat_tree},
    {"slim_tree", plant_shape::slim_tree},
    {"bush", plant_shape::bush},
    {"log", plant_shape::log},
    {"cactus", plant_shape::cactus},
    {"rock", plant_shape::rock},
    {"ruin_wall", plant_shape::ruin_wall},
    {"palm_tree", plant_shape::palm_tree},
    {"weeping_tree", plant_shape::weeping_tree},
    {"banana_plant", plant_shape::banana_plant},
    {"bamboo_clump", plant_shape::bamboo_clump},
    {"grass_clump", plant_shape::grass_clump},
    {"pool", plant_shape::pool},
    {"standing_stone", plant_shape::standing_stone},
    {"colonnade", plant_shape::colonnade},
    {"spire_bush", plant_shape::spire_bush},
    {"hut", plant_shape::hut},
    {"stilt_house", plant_shape::stilt_house},
};

// "pool" is in both maps; the line's key, `shape` or `cave`, decides which one is searched.
const std::map<std::string_view, cave_shape> cave_shapes = {
    {"column", cave_shape::column}, {"column_group", cave_shape::column_group}, {"patch", cave_shape::patch},
    {"pool", cave_shape::pool},     {"pit_trap", cave_shape::pit_trap},         {"nest", cave_shape::nest},
};

// A schematic is at most this many nodes along any axis; a row that asks for more is mistyped.
constexpr int largest_size = 64;

// Accepts text only if all of it is a number within lo and hi. For a height from 1 to 64, "12"
// gives 12, while "12m", " 12", "+12", an empty text and "65" give nothing. A number too large for
// int fails through ec and does not wrap.
std::optional<int> whole_number(std::string_view text, int lo, int hi) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size() || n < lo || n > hi) return std::nullopt;
    return n;
}

using complaint = std::function<void(const std::string&)>;

// A row being read: which kind it is becomes known at its `shape` or `cave` line, and the
// lines before that wait for it.
struct pending_row {
    // The section name, which later becomes the row's pattern and may hold a '*'.
    std::string name;
    // Where the section's first entry stands; used when the row as a whole is at fault and no
    // single line can be named.
    int line = 0;
    // Exactly one of plant and cave must be set by the end of the file. An unknown shape name sets
    // neither, and a later valid line replaces an earlier one.
    std::optional<plant_shape> plant;
    std::optional<cave_shape> cave;
    // Copies in file order, so when a key is given twice the later valid value stands.
    std::vector<keyvalue_entry> fields;
};

// The keys of one kind of row: texts, whole numbers within their bounds, and true-or-false flags.
template <class Row>
struct row_keys {
    // One whole-number key, the member it sets and its inclusive bounds. The pointer to member
    // lets one fill serve both kinds of row.
    struct number {
        std::string_view key;
        int Row::*field;
        int lo, hi;
    };
    std::vector<std::pair<std::string_view, std::string Row::*>> texts;
    std::vector<number> numbers;
    std::vector<std::pair<std::string_view, bool Row::*>> flags;
};

// The lower bound of 1 on height gives every parsed row at least one trunk layer, and the bounds
// of 255 let fruit_chance and trunk_param2 fit in the single byte that a cell stores. `hanging` is
// a node name here but a true-or-false flag in a cave row, which is one reason why fields wait
// until the row's kind is known.
const row_keys<schematic_row> plant_keys = {
    .texts = {{"trunk", &schematic_row::trunk},
              {"leaves", &schematic_row::leaves},
              {"fruit", &schematic_row::fruit},
              {"hanging", &schematic_row::hanging}},
    .numbers = {{"height", &schematic_row::height, 1, largest_size},
                {"radius", &schematic_row::radius, 0, largest_size / 2},
                {"fruit_chance", &schematic_row::fruit_chance, 0, 255},
                {"trunk_param2", &schematic_row::trunk_param2, 0, 255},
                {"half_x", &schematic_row::half_x, 0, largest_size / 2},
                {"half_z", &schematic_row::half_z, 0, largest_size / 2}},
};

const row_keys<cave_schematic_row> cave_keys = {
    .texts = {{"body", &cave_schematic_row::body},
              {"end", &cave_schematic_row::end},
              {"rock", &cave_schematic_row::rock},
              {"accent", &cave_schematic_row::accent}},
    .numbers = {{"sunk", &cave_schematic_row::sunk, 0, largest_size},
                {"height", &cave_schematic_row::height, 1, largest_size},
                {"radius", &cave_schematic_row::radius, 0, largest_size / 2}},
    .flags = {{"hanging", &cave_schematic_row::hanging}},
};

// Looks for the key among texts, numbers and flags in turn and stops at the first hit. A value
// that is refused leaves the field as it was and does not drop the row: "height = 70" in a plant
// row is reported and the default of 5 stays.
template <class Row>
void fill(Row& row, const row_keys<Row>& keys, const keyvalue_entry& e, const complaint& bad) {
    for (const auto& [key, field] : keys.texts)
        if (e.key == key) {
            row.*field = e.value;
            return;
        }
    for (const auto& n : keys.numbers)
        if (e.key == n.key) {
            if (auto v = whole_number(e.value, n.lo, n.hi))
                row.*n.field = *v;
            else
                bad(e.key + " takes a whole number from " + std::to_string(n.lo) + " to " + std::to_string(n.hi));
            return;
        }
    for (const auto& [key, field] : keys.flags)
        if (e.key == key) {
            if (e.value == "true" || e.value == "false")
                row.*field = e.value == "true";
            else
                bad(e.key + " takes true or false");
            return;
        }
    // Also reached by a key of the other kind of row, such as `body` under a plant shape.
    bad("unknown key '" + e.key + "'");
}

}  // namespace

// The name must be longer than the ending, so ".mts" alone does not count.
bool is_schematic_name(std::string_view name) { return name.size() > 4 && name.substr(name.size() - 4) == ".mts"; }

// The '*' may stand for nothing: "default_apple_tree*.mts" fits "default_apple_tree.mts" as well
// as names with more in the middle. A second '*' is part of the tail and must appear literally in
// the name.
bool matches_pattern(std::string_view pattern, std::string_view name) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    // The length test has to come first. It keeps head and tail from sharing characters, so
    // "ab*ba" does not fit "aba", and it keeps name.size() - tail.size() from wrapping below zero.
    return name.size() >= head.size() + tail.size() && name.substr(0, head.size()) == head &&
           name.substr(name.size() - tail.size()) == tail;
}

// Works in two passes: the first gathers entries by section, the second builds rows once each
// section's kind is known. Results are appended to the three lists, so one caller can gather many
// files in order.
void parse_schematic_rows(std::string_view text, std::string_view file_name, std::vector<schematic_row>& plants,
                          std::vector<cave_schematic_row>& caves, std::vector<std::string>& problems) {
    const keyvalue_file file = parse_keyvalue(text, file_name);
    std::vector<pending_row> rows;
    // Maps a section's name to its position in rows. A position stays right when the vector grows,
    // where a pointer or reference would not.
    std::map<std::string, std::size_t, std::less<>> index;
    auto report = [&](int line, const std::string& what) {
        problems.push_back(std::string(file_name) + ":" + std::to_string(line) + ": " + what);
    };
    for (const keyvalue_entry& e : file.entries) {
        if (!is_schematic_name(e.section)) continue;  // the image and model rows' own
        // rows.size() is read before the new row is added, so it is the position that row will
        // take. A section that appears again finds its first row and adds to it.
        auto [it, fresh] = index.try_emplace(e.section, rows.size());
        if (fresh) rows.push_back({.name = e.section, .line = e.line});
        // Taken only after the push_back above, which may move the rows; it must not be kept for
        // the next round.
        pending_row& row = rows[it->second];
        if (e.key == "shape" || e.key == "cave") {
            const bool cave = e.key == "cave";
            if (cave) {
                // An unknown name is reported here, and if nothing else sets the kind the second
                // pass reports the section again and drops it.
                if (auto s = cave_shapes.find(e.value); s != cave_shapes.end())
                    row.cave = s->second;
                else
                    report(e.line, "unknown cave shape '" + e.value + "'");
            } else {
                if (auto s = plant_shapes.find(e.value); s != plant_shapes.end())
                    row.plant = s->second;
                else
                    report(e.line, "unknown shape '" + e.value + "'");
            }
        } else {
            row.fields.push_back(e);
        }
    }
    for (const pending_row& row : rows) {
        // Equal means both or neither: a section with a shape and a cave is refused just like one
        // without either.
        if (row.plant.has_value() == row.cave.has_value()) {
            report(row.line, "[" + row.name + "] needs one shape or cave");
            continue;
        }
        if (row.plant) {
            schematic_row out{.pattern = row.name, .shape = *row.plant};
            // The complaint carries the entry's own line, so a bad value is reported where it
            // stands and not at the head of its section.
            for (const keyvalue_entry& e : row.fields)
                fill(out, plant_keys, e, [&](const std::string& w) { report(e.line, w); });
            plants.push_back(std::move(out));
        } else {
            cave_schematic_row out{.pattern = row.name, .shape = *row.cave};
            for (const keyvalue_entry& e : row.fields)
                fill(out, cave_keys, e, [&](const std::string& w) { report(e.line, w); });
            caves.push_back(std::move(out));
        }
    }
}

}  // namespace wh::assets
