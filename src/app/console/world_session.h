#pragma once
// A running world as the console drives it: the server, the player the console acts as, and
// what the console keeps for this run (object numbers, held controls, protected boxes).

#include <string>

namespace wh::app {

class world_session {
public:
    explicit world_session(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace wh::app
