/*
 * Runs a program as a child with pipes on its standard input and output, so tests can send it
 * lines and read lines back. The constructor forks and starts it; send and read_reply then work on
 * the two pipe ends, with bytes read past a newline kept for the next reply. The child is ended
 * and reaped by one of kill_now, stop_with or finish, and the destructor kills it if none was
 * called. A pid_ of -1 marks that nothing is left to reap, which makes further calls harmless.
 */
#include "console_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace wh::test {

console_process::console_process(const std::filesystem::path& binary, const std::vector<std::string>& args,
                                 const std::filesystem::path& stderr_file) {
    // A child killed mid-command must not take the test with it on the next write.
    ::signal(SIGPIPE, SIG_IGN);
    // Close-on-exec keeps the parent's pipe ends out of the new program; the copies made by dup2
    // lose the flag and stay open. A child holding the write end of its own input would never see
    // it end.
    int to_child[2], from_child[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0) return;
    if (::pipe2(from_child, O_CLOEXEC) != 0) {
        ::close(to_child[0]);
        ::close(to_child[1]);
        return;
    }
    std::vector<std::string> argv_text{binary.string()};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    // Points into the strings above, so that list must be complete first: growing it could move
    // their text.
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string err_path = stderr_file.string();

    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(to_child[0], STDIN_FILENO);
        ::dup2(from_child[1], STDOUT_FILENO);
        int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
    // Without a child both ends are closed at once, so send and read_reply fail directly instead
    // of waiting.
    if (pid_ < 0) {
        ::close(in_);
        ::close(out_);
        in_ = out_ = -1;
    }
}

console_process::~console_process() {
    if (pid_ > 0) kill_now();
}

bool console_process::send(const std::string& line) {
    if (in_ < 0) return false;
    std::string text = line + "\n";
    std::string_view rest = text;
    // A pipe may take only part of a long line, so the rest is written in further rounds.
    while (!rest.empty()) {
        ssize_t n = ::write(in_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        rest.remove_prefix(std::size_t(n));
    }
    return true;
}

std::optional<std::string> console_process::read_reply(int timeout_ms) {
    // Fixed once, so output that trickles in without a newline cannot stretch the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // One read may bring several replies; those already here are handed out before the pipe is
        // touched again.
        if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        if (out_ < 0) return std::nullopt;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{.fd = out_, .events = POLLIN, .revents = 0};
        int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[65536];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            // Goes round once more to return nothing through the check on out_; an unfinished last
            // line is not handed out.
            continue;
        }
        buffer_.append(chunk, std::size_t(n));
    }
}

void console_process::kill_now() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    in_ = out_ = -1;
}

int console_process::stop_with(int signal) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    in_ = out_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int console_process::finish() {
    if (pid_ <= 0) return -1;
    // Must come before the wait: the end of its input is what tells the child to exit. Its output
    // stays open until then for the last replies.
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    if (out_ >= 0) ::close(out_);
    out_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path game_binary() {
    if (const char* chosen = std::getenv("WH_GAME_BINARY"); chosen && *chosen) return chosen;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Two levels up from the running test: build/tests/some_test leads to build/wildhearth.
    return self.parent_path().parent_path() / "wildhearth";
}

}  // namespace wh::test
