#pragma once
// Reading a utility's arguments: the winning entry's list, the creature first. A missing or
// different argument reads as nothing.

#include <cmath>
#include <optional>
#include <variant>

#include "mods/beastcore/mob_def.h"

namespace wh::wildmoot {

inline object_ref object_arg(const beastcore::utility_args& a, std::size_t i) {
    return i < a.size() && std::holds_alternative<object_ref>(a[i]) ? std::get<object_ref>(a[i]) : object_ref{};
}
inline std::optional<vec3> pos_arg(const beastcore::utility_args& a, std::size_t i) {
    if (i < a.size() && std::holds_alternative<beastcore::found_pos>(a[i]) && std::get<beastcore::found_pos>(a[i]))
        return *std::get<beastcore::found_pos>(a[i]);
    return std::nullopt;
}
inline double number_arg(const beastcore::utility_args& a, std::size_t i, double fallback) {
    return i < a.size() && std::holds_alternative<double>(a[i]) ? std::get<double>(a[i]) : fallback;
}
inline bool flag_arg(const beastcore::utility_args& a, std::size_t i) {
    return i < a.size() && std::holds_alternative<bool>(a[i]) && std::get<bool>(a[i]);
}
// The yaw of a direction.
inline double yaw_of(vec3 d) { return -std::atan2(d.x, d.z); }

}  // namespace wh::wildmoot
