#pragma once
// One world on disk: a single SQLite file, world.sqlite, in the world's folder.
//
// The file holds a format version, the blocks (opaque bytes that the map encodes and
// compresses), the players, their privileges, package storage and world values such as the
// clock. A save is one transaction, so the file always equals one of its saves.
//
// Saves are cheap for the game thread whatever the world's size: statements are prepared
// once, the journal is a write-ahead log written without a flush to disk, and folding the log
// back into the file (the part that waits on the disk) happens on a worker thread of its own.
// A save that returns true has committed; one that fails has rolled back. A save may be
// written on another thread than the reads and never holds them up: reads go through a
// connection of their own, which sees the file as of the last save that committed.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_batch.h"
#include "platform/math.h"

namespace wh::engine {

class world_db {
public:
    // The newest format this game writes and reads.
    static constexpr int format_version = 1;
    static constexpr const char* file_name = "world.sqlite";

    // Opens the world in its folder, creating the folder and a new world when there is none.
    // A damaged file, an unknown format version or a world that is already open elsewhere
    // gives nullptr, with an error that names the world; then nothing was written.
    static std::unique_ptr<world_db> open(const std::filesystem::path& world_dir, std::string& error);
    // Whether the folder holds a world file.
    static bool exists(const std::filesystem::path& world_dir);
    // Deletes the world's folder, unless the world is open (here or in another process):
    // then nothing is deleted and `error` says so.
    static bool remove(const std::filesystem::path& world_dir, std::string& error);

    ~world_db();
    world_db(const world_db&) = delete;
    world_db& operator=(const world_db&) = delete;

    const std::string& world_name() const { return name_; }
    const std::filesystem::path& world_dir() const { return dir_; }
    // True when the world was made by this open.
    bool created() const { return created_; }

    // A stored block's bytes; nothing when it was never stored. A block that cannot be read
    // is reported through `error` and is never overwritten by a later save in this run, so
    // its bytes are kept for repair.
    std::optional<std::string> load_block(node_pos block, std::string* error = nullptr);
    bool has_block(node_pos block);
    std::size_t block_count();

    std::optional<std::string> load_player(std::string_view name);
    std::vector<std::string> player_names();
    // Nothing for a player who has none stored yet.
    std::optional<std::vector<std::string>> load_privileges(std::string_view name);
    // One package's storage, key to value.
    std::map<std::string, std::string> load_package_storage(std::string_view package);
    std::optional<std::string> load_value(std::string_view key);

    // Writes the whole batch as one transaction. False when anything failed (a full disk, a
    // block outside the world's key range, a damaged file): then nothing of it was written,
    // and last_error() says why.
    bool save(const save_batch& batch);
    std::string last_error() const;
    // Whether the last save that had something to write failed; false before the first. Safe
    // to ask from any thread while a save is written.
    bool last_save_failed() const;

private:
    struct connection;
    world_db(std::filesystem::path dir, std::string name);

    std::filesystem::path dir_;
    std::string name_;
    bool created_ = false;
    mutable std::mutex read_mutex_;   // over the reading connection
    std::mutex write_mutex_;          // over the writing one: one save at a time
    mutable std::mutex state_mutex_;  // over last_error_ and the blocks that could not be read
    std::string last_error_;
    bool last_save_failed_ = false;
    std::unique_ptr<connection> db_;
};

}  // namespace wh::engine
