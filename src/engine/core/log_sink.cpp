/*
 * Writes each text to the event log, if there is one, and then to standard error through one of
 * two loggers that this object owns. Levelled lines must pass a severity threshold and get a
 * timestamp and a prefix; printed texts skip the threshold and go out bare. The threshold governs
 * standard error alone, so a line hidden there is still in the event log.
 */
#include "engine/core/log_sink.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/event_log.h"

namespace wh::engine {

namespace {

// Deprecation notes are as urgent as warnings.
int severity(log_level level) {
    switch (level) {
        case log_level::none:
            return 0;
        case log_level::error:
            return 1;
        case log_level::warning:
        case log_level::deprecated:
            return 2;
        case log_level::action:
            return 3;
        case log_level::info:
            return 4;
        case log_level::verbose:
            return 5;
    }
    return 5;
}

const char* label(log_level level) {
    switch (level) {
        case log_level::none:
            return "";
        case log_level::error:
            return "ERROR: ";
        case log_level::warning:
            return "WARNING: ";
        case log_level::deprecated:
            return "DEPRECATED: ";
        case log_level::action:
            return "ACTION: ";
        case log_level::info:
            return "INFO: ";
        case log_level::verbose:
            return "VERBOSE: ";
    }
    return "";
}

std::shared_ptr<spdlog::logger> stderr_logger(const char* name, const char* pattern) {
    // Built directly and not through spdlog's factories, which would register the name and refuse
    // a second logger of the same one.
    auto logger = std::make_shared<spdlog::logger>(name, std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern(pattern);
    // Lets everything through, since log() has already done the filtering.
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);
    return logger;
}

}  // namespace

log_sink::log_sink(event_log* events, log_level shown)
    : events_(events),
      shown_(shown),
      lines_(stderr_logger("wildhearth", "%Y-%m-%d %H:%M:%S: %v")),
      printed_(stderr_logger("print", "%v")) {}

log_sink::~log_sink() = default;

void log_sink::log(log_level level, std::string_view text) {
    if (events_) events_->log(text);
    // none needs its own test: its severity of 0 would pass every threshold. With action (3)
    // shown, a warning (2) is printed and info (4) is not.
    if (level == log_level::none || severity(level) > severity(shown_)) return;
    lines_->info("{}{}", label(level), text);
}

void log_sink::print(std::string_view text) {
    if (events_) events_->log(text);
    printed_->info("{}", text);
}

std::optional<log_level> log_sink::parse_level(std::string_view name) {
    if (name == "none") return log_level::none;
    if (name == "error") return log_level::error;
    if (name == "warning") return log_level::warning;
    if (name == "action") return log_level::action;
    if (name == "info") return log_level::info;
    if (name == "verbose" || name == "trace") return log_level::verbose;
    return std::nullopt;
}

}  // namespace wh::engine
