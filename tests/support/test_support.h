#pragma once
// Shared fixtures for the tests.
#include <filesystem>
#include <string>

namespace wh::test {

// A fresh folder under the system's temporary folder, removed at exit of the fixture.
class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The project's source folder (for shipped assets and examples).
std::filesystem::path source_dir();

}  // namespace wh::test
