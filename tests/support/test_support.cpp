#include "support/test_support.h"

#include <cstdlib>
#include <random>

namespace wh::test {

temp_dir::temp_dir() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("wildhearth-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

temp_dir::~temp_dir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// As the game finds it: the environment's folder, else the one this build was made from, so
// a program started from any folder loads the same shipped assets.
extern const char* const built_from;  // written by the build

std::filesystem::path source_dir() {
    const char* s = std::getenv("WH_SOURCE_DIR");
    return s && *s ? std::filesystem::path(s) : std::filesystem::path(built_from);
}

}  // namespace wh::test
