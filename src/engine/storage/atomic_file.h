#pragma once
// Whole files: read in one go, written so that they appear whole or not at all.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wh::engine {

// Larger files are refused rather than read into memory.
inline constexpr std::size_t max_whole_file_bytes = 64u * 1024 * 1024;

// The file's bytes, or nothing when it is missing, unreadable, not a regular file or too large.
std::optional<std::string> read_whole_file(const std::filesystem::path& file,
                                           std::size_t max_bytes = max_whole_file_bytes);

// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash leaves either the old file or the new one. Creates missing folders.
// On failure the old file is untouched and `error` says why.
bool write_file_atomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace wh::engine
