#include "engine/storage/wal_checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>

namespace wh::engine {

wal_checkpointer::wal_checkpointer(std::filesystem::path db_file)
    : file_(std::move(db_file)), worker_([this] { run(); }) {}

wal_checkpointer::~wal_checkpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void wal_checkpointer::request() {
    {
        std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    wake_.notify_one();
}

void wal_checkpointer::run() {
    std::unique_ptr<SQLite::Database> db;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return wanted_ || stopping_; });
            if (stopping_) return;
            wanted_ = false;
        }
        // A failed checkpoint loses nothing: the log still holds every commit, and the next
        // request tries again.
        try {
            if (!db) db = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE);
            // A passive checkpoint never blocks the game thread's writers or readers.
            db->exec("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::exception&) { db.reset(); }
    }
}

}  // namespace wh::engine
