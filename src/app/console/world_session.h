#pragma once
// A running world as the console drives it: the server, the player the console acts as, and
// what the console keeps for this run.

#include <memory>
#include <string>

#include "builtin/client/reward_screens.h"
#include "engine/core/server.h"

namespace wh::app {

class world_session {
public:
    world_session(std::string name, std::unique_ptr<engine::server> server);
    ~world_session();

    const std::string& name() const { return name_; }
    engine::server& server() { return *server_; }

    // The player the console acts as.
    const std::string& acting_name() const { return acting_; }

private:
    std::string name_;
    std::unique_ptr<engine::server> server_;
    // The client's own scripts: the death and shop screens.
    std::unique_ptr<builtin::reward_screens> client_scripts_;
    std::string acting_ = "singleplayer";
};

}  // namespace wh::app
