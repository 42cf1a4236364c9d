#pragma once
// What every package keeps: its storage in the world and its folders on disk. Storage lives
// in memory while the world runs; each save takes the changes since the one before, in the
// same transaction as the map.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/package_folder.h"
#include "engine/storage/package_storage_table.h"
#include "engine/storage/save_batch.h"
#include "platform/platform.h"

namespace wh::engine {

class world_db;

class package_store : public package_env {
public:
    // `shipped_root` holds assets/<package>/; `writable_root` the packages' writable folders.
    package_store(world_db& db, std::filesystem::path shipped_root, std::filesystem::path writable_root);

    package_storage& storage(std::string_view package) override;
    package_files& files(std::string_view package) override;

    // The storage changes since the last committed save.
    void add_changes(save_batch& batch) const;
    // Call with what a save took from add_changes() once it committed; after a failed save,
    // and for keys changed since, the changes stay pending for the next one.
    void mark_saved(const std::vector<package_storage_change>& saved);

private:
    world_db& db_;
    std::filesystem::path shipped_root_;
    std::filesystem::path writable_root_;
    std::map<std::string, std::unique_ptr<package_storage_table>, std::less<>> storage_;
    std::map<std::string, std::unique_ptr<package_folder>, std::less<>> folders_;
};

}  // namespace wh::engine
