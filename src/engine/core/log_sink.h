#pragma once
// The log: lines with a level on standard error (through spdlog), and every line into the
// event log. Texts are written as the packages wrote them, "[package]" prefixes included.
// Nothing here is process-wide: each log_sink has its own unregistered logger.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/log.h"

namespace spdlog {
class logger;
}

namespace wh::engine {

class event_log;

class log_sink final : public log_service {
public:
    // Lines above `shown` (less severe) are kept in the event log but not printed.
    explicit log_sink(event_log* events, log_level shown = log_level::action);
    ~log_sink() override;

    void log(log_level level, std::string_view text) override;
    void print(std::string_view text) override;

    void show_up_to(log_level level) { shown_ = level; }
    log_level shown() const { return shown_; }

    // "none", "error", "warning", "action", "info", "verbose" (the setting debug_log_level).
    static std::optional<log_level> parse_level(std::string_view name);

private:
    event_log* events_;
    log_level shown_;
    std::shared_ptr<spdlog::logger> lines_;
    std::shared_ptr<spdlog::logger> printed_;
};

}  // namespace wh::engine
