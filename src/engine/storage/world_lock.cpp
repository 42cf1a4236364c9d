#include "engine/storage/world_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wh::engine {

std::unique_ptr<world_lock> world_lock::take(const std::filesystem::path& lock_file, bool& held_elsewhere,
                                             std::string& error) {
    held_elsewhere = false;
    int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // flock, not fcntl locks: these belong to the open file, so a second open in the same
    // process conflicts too, and closing some other descriptor of the file never drops it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        held_elsewhere = errno == EWOULDBLOCK;
        error = held_elsewhere ? "held elsewhere" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<world_lock>(new world_lock(fd));
}

world_lock::~world_lock() { ::close(fd_); }

}  // namespace wh::engine
