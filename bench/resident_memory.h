#pragma once
// The process's resident memory, as the system counts it.
#include <fstream>
#include <string>

namespace wh::bench {

inline double resident_megabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace wh::bench
