#pragma once
// Folds a world's write-ahead log back into its file on a worker thread of its own, so that
// the game thread's saves only ever append to the log and never wait on the disk.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace wh::engine {

class wal_checkpointer {
public:
    explicit wal_checkpointer(std::filesystem::path db_file);
    // Finishes a checkpoint under way, then stops.
    ~wal_checkpointer();
    wal_checkpointer(const wal_checkpointer&) = delete;
    wal_checkpointer& operator=(const wal_checkpointer&) = delete;

    // Asks for a checkpoint soon; returns at once.
    void request();

private:
    void run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace wh::engine
