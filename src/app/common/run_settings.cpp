/*
 * Answers a lookup from the overrides first, then from the file, or from this run's memory when
 * there is no file. Writes and removals pass the overrides by, so an overridden key reads the same
 * after either. The typed getters build on the plain lookup and give the caller's fallback both
 * for a missing key and for a text that does not parse.
 */
#include "app/common/run_settings.h"

#include <charconv>
#include <cmath>
#include <set>

namespace wh::app {

std::optional<bool> setting_bool(std::string_view text) {
    // The match is exact, case included: "True" gives nothing, so get_bool falls back.
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    return std::nullopt;
}

std::optional<double> setting_number(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one finite number: "1.5x" stops at the x and "inf" parses but is not
    // finite, so both give nothing, while "1e3" gives 1000.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> run_settings::get(std::string_view key) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
    if (file_) return file_->get(key);
    if (auto it = memory_.find(key); it != memory_.end()) return it->second;
    return std::nullopt;
}

bool run_settings::get_bool(std::string_view key, bool fallback) const {
    auto text = get(key);
    return text ? setting_bool(*text).value_or(fallback) : fallback;
}

double run_settings::get_number(std::string_view key, double fallback) const {
    auto text = get(key);
    return text ? setting_number(*text).value_or(fallback) : fallback;
}

void run_settings::set(std::string_view key, std::string_view value) {
    if (file_)
        file_->set(key, value);
    else
        memory_[std::string(key)] = std::string(value);
}

void run_settings::remove(std::string_view key) {
    if (file_)
        file_->remove(key);
    else if (auto it = memory_.find(key); it != memory_.end())
        memory_.erase(it);
}

std::vector<std::string> run_settings::keys() const {
    // The set lists a key once when it is both overridden and stored, and leaves the result
    // sorted.
    std::set<std::string> all;
    for (const auto& [k, v] : overrides_) all.insert(k);
    if (file_)
        for (auto& k : file_->keys()) all.insert(std::move(k));
    for (const auto& [k, v] : memory_) all.insert(k);
    return {all.begin(), all.end()};
}

}  // namespace wh::app
