/*
 * Turns the words of a command into checked values. Each reader returns either a whole value or
 * nothing, and then `error` quotes the word it was given. They build on one another: a slot reads
 * its node through the node position, which rounds a position, which reads three numbers. No state
 * is kept between calls, so they can be used in any order.
 */
#include "app/console/arguments.h"

#include <charconv>
#include <cmath>

namespace wh::app {

namespace {

// Face words and the offset of the cell in front of each.
struct face_word {
    std::string_view word;
    node_pos offset;
};
constexpr face_word face_words[] = {
    {"up", {0, 1, 0}},  {"down", {0, -1, 0}}, {"+x", {1, 0, 0}},
    {"-x", {-1, 0, 0}}, {"+z", {0, 0, 1}},    {"-z", {0, 0, -1}},
};

// Slots are counted from 1 and no list holds more than this.
constexpr long long max_slot = 1 << 16;

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

}  // namespace

std::optional<double> parse_number(std::string_view word, std::string& error) {
    std::string_view digits = word;
    // std::from_chars takes a leading minus but no plus, so one plus is dropped here and "+2.5"
    // reads as 2.5.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The end pointer must reach the end of the word, or "1.5x" would pass as 1.5. std::from_chars
    // also reads "inf" and "nan" without an error, which is why the value is tested as well.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v)) {
        error = "not a number: " + quoted(word);
        return std::nullopt;
    }
    return v;
}

std::optional<long long> parse_whole(std::string_view word, long long lo, long long hi, std::string& error) {
    std::string_view digits = word;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    long long v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // "1.5" stops at the dot and is refused, not cut to 1. A number too long for long long sets
    // `ec`, so it gets this message and not the range one below.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        error = "not a whole number: " + quoted(word);
        return std::nullopt;
    }
    if (v < lo || v > hi) {
        error = "out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + "): " + quoted(word);
        return std::nullopt;
    }
    return v;
}

std::optional<vec3> parse_position(std::string_view word, std::string& error) {
    double c[3];
    std::string_view rest = word;
    for (int i = 0; i < 3; ++i) {
        size_t comma = rest.find(',');
        bool last = i == 2;
        // The first two parts must be followed by a comma and the third must not, so one test
        // catches both wrong counts: "1,2" fails at the second part, "1,2,3,4" at the third.
        if (last != (comma == std::string_view::npos)) {
            error = "a position is x,y,z: " + quoted(word);
            return std::nullopt;
        }
        std::string_view part = last ? rest : rest.substr(0, comma);
        auto v = parse_number(part, error);
        if (!v) {
            // Replaces the message of parse_number, which would quote just the part and not the
            // whole position.
            error = "a position is x,y,z of numbers: " + quoted(word);
            return std::nullopt;
        }
        // A position lies in the world when the node it rounds to does: half a node past the
        // edge below, just short of half a node above.
        if (std::abs(round_coord(*v)) > world_limit) {
            error = "outside the world (" + std::to_string(world_limit) + " each way): " + quoted(word);
            return std::nullopt;
        }
        c[i] = *v;
        if (!last) rest.remove_prefix(comma + 1);
    }
    return vec3{c[0], c[1], c[2]};
}

std::optional<node_pos> parse_node_position(std::string_view word, std::string& error) {
    auto p = parse_position(word, error);
    if (!p) return std::nullopt;
    node_pos n = round_node(*p);
    if (!n.in_world()) {
        error = "outside the world: " + quoted(word);
        return std::nullopt;
    }
    return n;
}

std::optional<std::uint64_t> parse_object_number(std::string_view word, std::string& error) {
    if (!names_object(word)) {
        error = "an object is #ID: " + quoted(word);
        return std::nullopt;
    }
    // The lower bound refuses "#0" and "#-3", so the cast to an unsigned number below can't wrap.
    auto n = parse_whole(word.substr(1), 1, (1ll << 53), error);
    if (!n) {
        error = "an object is #ID with a number from 1: " + quoted(word);
        return std::nullopt;
    }
    return std::uint64_t(*n);
}

std::optional<node_pos> parse_face(std::string_view word, std::string& error) {
    for (const auto& f : face_words)
        if (f.word == word) return f.offset;
    error = "a face is up, down, +x, -x, +z or -z: " + quoted(word);
    return std::nullopt;
}

std::optional<slot_ref> parse_slot(std::string_view word, std::string& error) {
    slot_ref slot;
    std::string_view rest = word;
    // Without a slash `slot.node` stays empty, which stands for the acting player. "3,1,0/fuel:1"
    // gives node 3,1,0 and leaves "fuel:1".
    if (size_t slash = rest.find('/'); slash != std::string_view::npos) {
        auto at = parse_node_position(rest.substr(0, slash), error);
        if (!at) return std::nullopt;
        slot.node = *at;
        rest.remove_prefix(slash + 1);
    }
    // The last colon divides list from number, so a list name may hold colons itself: "a:b:2"
    // gives list "a:b" and index 1. A colon in front would mean an empty list name.
    size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
        error = "a slot is LIST:N, counted from 1: " + quoted(word);
        return std::nullopt;
    }
    auto n = parse_whole(rest.substr(colon + 1), 1, max_slot, error);
    if (!n) {
        error = "a slot is LIST:N, counted from 1: " + quoted(word);
        return std::nullopt;
    }
    slot.list = std::string(rest.substr(0, colon));
    // From counted-from-1 to an index: "main:1" gives 0. max_slot keeps the result well inside an
    // int.
    slot.index = int(*n - 1);
    return slot;
}

}  // namespace wh::app
