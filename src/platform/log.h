#pragma once
// The log: lines with a level. `print` is what a package prints at load.
#include <string_view>

namespace wh {

enum class log_level { none, error, warning, action, info, verbose, deprecated };

class log_service {
public:
    virtual ~log_service() = default;
    virtual void log(log_level level, std::string_view text) = 0;
    virtual void print(std::string_view text) = 0;
    void error(std::string_view t) { log(log_level::error, t); }
    void warning(std::string_view t) { log(log_level::warning, t); }
    void action(std::string_view t) { log(log_level::action, t); }
    void info(std::string_view t) { log(log_level::info, t); }
};

}  // namespace wh
