/*
 * Reads a whole file into a string, and replaces a file by way of a temporary one in the same
 * folder. A write creates the folder, fills the temporary file, syncs and closes it, renames it
 * over the target and then syncs the folder. Once the temporary file exists, a failed step removes
 * it and leaves the target as it was.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace wh::engine {
namespace {

std::string errno_text() { return std::strerror(errno); }

// A write may take fewer bytes than offered, so the loop drops what was taken and goes on: 10
// bytes with 4 written leave 6.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void sync_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> read_whole_file(const std::filesystem::path& file, std::size_t max_bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > max_bytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(size, '\0');
    in.read(bytes.data(), std::streamsize(size));
    // The file can shrink after its size was taken, so only the bytes that arrived are kept; a
    // short read alone does not set badbit.
    bytes.resize(std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool write_file_atomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    auto folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // A hidden name, so that folder listings never show a half-written file.
    std::string temp = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp fills in the X's in place, so temp then holds the real name.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write in " + folder.string() + ": " + errno_text();
        return false;
    }
    bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    if (!written) error = "cannot write " + file.string() + ": " + errno_text();
    // Closes even after a failed write, but then keeps the first error text.
    if (::close(fd) != 0 && written) {
        written = false;
        error = "cannot write " + file.string() + ": " + errno_text();
    }
    if (written && ::rename(temp.c_str(), file.c_str()) != 0) {
        written = false;
        error = "cannot replace " + file.string() + ": " + errno_text();
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

}  // namespace wh::engine
