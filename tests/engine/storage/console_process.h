#pragma once
// The real game binary in console mode, as a child process: commands in on its standard
// input, one JSON reply a line back from its standard output.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wh::test {

class console_process {
public:
    console_process(const std::filesystem::path& binary, const std::vector<std::string>& args,
                    const std::filesystem::path& stderr_file);
    ~console_process();
    console_process(const console_process&) = delete;
    console_process& operator=(const console_process&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends one line without waiting for its reply.
    bool send(const std::string& line);
    // The next reply line; nothing when the process closed its output or took longer than
    // the timeout (a hang is a failure, not a wait).
    std::optional<std::string> read_reply(int timeout_ms = 120000);
    std::optional<std::string> command(const std::string& line) { return send(line) ? read_reply() : std::nullopt; }
    // SIGKILL, then reaps the child.
    void kill_now();
    // Sends the signal and waits for the child to exit; its exit status, or -1 when a
    // signal ended it.
    int stop_with(int signal);
    // Closes its input and waits for it to exit; its exit status, or -1.
    int finish();

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// The game binary beside the test programs' folder in the build tree, or the one that
// WH_GAME_BINARY names.
std::filesystem::path game_binary();

}  // namespace wh::test
