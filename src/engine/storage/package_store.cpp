/*
 * Hands out one storage table and one folder object per package, built at the first request and
 * kept as long as the store. Saves pass through here: add_changes() gathers from the tables, and
 * mark_saved() sends committed changes back to the table of their package. The world_db must
 * outlive the store, which goes back to it whenever a new package is asked for.
 */
#include "engine/storage/package_store.h"

#include "engine/storage/file_name.h"
#include "engine/storage/world_db.h"

namespace wh::engine {

package_store::package_store(world_db& db, std::filesystem::path shipped_root, std::filesystem::path writable_root)
    : db_(db), shipped_root_(std::move(shipped_root)), writable_root_(std::move(writable_root)) {}

// Nothing is erased from the map and the table sits behind a unique_ptr, so the returned reference
// holds until the store goes.
package_storage& package_store::storage(std::string_view package) {
    auto it = storage_.find(package);
    if (it == storage_.end())
        it = storage_
                 .emplace(std::string(package), std::make_unique<package_storage_table>(
                                                    std::string(package), db_.load_package_storage(package)))
                 .first;
    return *it->second;
}

package_files& package_store::files(std::string_view package) {
    auto it = folders_.find(package);
    if (it == folders_.end()) {
        // A name that would leave the folders gets neither of them.
        bool safe = is_single_path_part(package);
        auto shipped = safe && !shipped_root_.empty() ? shipped_root_ / package : std::filesystem::path();
        auto writable = safe && !writable_root_.empty() ? writable_root_ / package : std::filesystem::path();
        it = folders_
                 .emplace(std::string(package),
                          std::make_unique<package_folder>(std::move(shipped), std::move(writable), db_.world_dir()))
                 .first;
    }
    return *it->second;
}

void package_store::add_changes(save_batch& batch) const {
    // A package whose storage was not asked for has no table, and so nothing to save.
    for (const auto& [name, table] : storage_) table->add_changes(batch);
}

void package_store::mark_saved(const std::vector<package_storage_change>& saved) {
    for (const package_storage_change& change : saved)
        if (auto it = storage_.find(change.package); it != storage_.end()) it->second->mark_saved(change);
}

}  // namespace wh::engine
