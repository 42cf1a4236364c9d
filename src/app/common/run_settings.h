#pragma once
// The settings of one run: the user's settings file, with `--set` overrides on top that
// hold for this run only and are never written.

#include <map>
#include <string>

#include "platform/settings.h"

namespace wh::app {

class run_settings : public settings {
public:
    // `file` may be null: then nothing outlives the run.
    explicit run_settings(settings* file) : file_(file) {}

    void override_value(std::string key, std::string value) { overrides_[std::move(key)] = std::move(value); }

    std::optional<std::string> get(std::string_view key) const override;
    bool get_bool(std::string_view key, bool fallback) const override;
    double get_number(std::string_view key, double fallback) const override;
    // Writes go to the file (or this run's memory); an override still wins for this run.
    void set(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    std::vector<std::string> keys() const override;
    bool write() override { return file_ ? file_->write() : true; }

private:
    settings* file_;
    std::map<std::string, std::string, std::less<>> overrides_;
    std::map<std::string, std::string, std::less<>> memory_;  // when there is no file
};

// Setting texts as booleans and numbers; anything else gives nothing.
std::optional<bool> setting_bool(std::string_view text);
std::optional<double> setting_number(std::string_view text);

}  // namespace wh::app
