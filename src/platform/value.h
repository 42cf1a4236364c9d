#pragma once
// A small dynamic value: nothing, a flag, a number, a text, a list or a map.
// It carries what a creature saves, what a pack adds to a definition, and what goes
// through the table serialization, JSON and package storage.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace wh {

class value;
using value_list = std::vector<value>;
using value_map = std::map<std::string, value, std::less<>>;

class value {
public:
    value() = default;
    value(std::nullptr_t) {}
    value(bool b) : v_(b) {}
    value(int n) : v_(double(n)) {}
    value(long n) : v_(double(n)) {}
    value(long long n) : v_(double(n)) {}
    value(unsigned n) : v_(double(n)) {}
    value(double n) : v_(n) {}
    value(const char* s) : v_(std::string(s)) {}
    value(std::string s) : v_(std::move(s)) {}
    value(std::string_view s) : v_(std::string(s)) {}
    value(value_list l) : v_(std::make_shared<value_list>(std::move(l))) {}
    value(value_map m) : v_(std::make_shared<value_map>(std::move(m))) {}
    value(vec3 p);

    bool is_nil() const { return v_.index() == 0; }
    bool is_bool() const { return v_.index() == 1; }
    bool is_number() const { return v_.index() == 2; }
    bool is_string() const { return v_.index() == 3; }
    bool is_list() const { return v_.index() == 4; }
    bool is_map() const { return v_.index() == 5; }

    // Readers with a fallback: a value of another kind gives the fallback.
    bool as_bool(bool fallback = false) const { return is_bool() ? std::get<1>(v_) : fallback; }
    double as_number(double fallback = 0) const { return is_number() ? std::get<2>(v_) : fallback; }
    int as_int(int fallback = 0) const;
    const std::string& as_string() const;
    std::string_view as_string_or(std::string_view fallback) const {
        return is_string() ? std::string_view(std::get<3>(v_)) : fallback;
    }
    std::optional<vec3> as_vec3() const;
    // Truthiness as scripts see it: nothing and false are false, all else true.
    explicit operator bool() const { return !is_nil() && !(is_bool() && !std::get<1>(v_)); }

    const value_list& list() const;
    const value_map& map() const;
    value_list& list_mut();
    value_map& map_mut();

    // Map access: a missing key reads as nothing.
    const value& operator[](std::string_view key) const;
    value& at_key(std::string_view key);  // makes this a map if it is nothing

    bool operator==(const value& o) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<value_list>, std::shared_ptr<value_map>> v_;
};

// The engine's table serialization: a text that reads back to the same value.
// Reading never throws and never allocates without bound; rubbish gives nothing.
std::string serialize(const value& v);
// Appends what serialize() gives for `v` to `out`, for writers that put a large table
// together entry by entry without building it as a value first.
void serialize_to(std::string& out, const value& v);
void serialize_number_to(std::string& out, double d);
void serialize_text_to(std::string& out, std::string_view s);
std::optional<value> deserialize(std::string_view text);

// JSON, as far as a value holds it. Numbers that are whole print without a fraction.
std::string to_json(const value& v);
std::optional<value> from_json(std::string_view text);

std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace wh
