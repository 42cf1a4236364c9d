#pragma once
// An advisory lock on a world, held for as long as the world is open, so that a second
// process (or a second open in this one) is refused instead of writing beside the first.
// The system drops it when the holder dies, even by SIGKILL, so a crash never locks a world.

#include <filesystem>
#include <memory>
#include <string>

namespace wh::engine {

class world_lock {
public:
    // Nothing when the lock is held elsewhere (`held_elsewhere` then says so) or the lock
    // file cannot be made; `error` says which.
    static std::unique_ptr<world_lock> take(const std::filesystem::path& lock_file, bool& held_elsewhere,
                                            std::string& error);
    ~world_lock();
    world_lock(const world_lock&) = delete;
    world_lock& operator=(const world_lock&) = delete;

private:
    explicit world_lock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace wh::engine
