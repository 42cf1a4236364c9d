#pragma once
// A running world as the console drives it: the server, and the player the console acts as.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "builtin/client/reward_screens.h"
#include "engine/core/server.h"
#include "platform/platform.h"

namespace wh::app {

// Commands that name areas load at most this many blocks, counted in whole chunks, so that no
// line can ask the world to generate without end.
inline constexpr long long max_area_blocks = 4096;
// The longest a command waits for the map to load or generate what it names.
inline constexpr std::chrono::seconds max_load_wait{120};

class world_session {
public:
    world_session(std::string name, std::unique_ptr<engine::server> server);
    ~world_session();

    const std::string& name() const { return name_; }
    engine::server& server() { return *server_; }
    platform& api() { return server_->api(); }

    // The player the console acts as, joined when absent; invalid when joining failed.
    const std::string& acting_name() const { return acting_; }
    player_ref acting();
    void act_as(std::string name);
    // Why a command that needs the acting player cannot run.
    std::string not_here() const { return "the player " + acting_ + " is not in the world"; }

    // The live object of a console number (#ID), or nothing when it is gone.
    std::optional<object_ref> object(std::uint64_t number);
    std::uint64_t number_of(const object_ref& o);

    // `step`: runs the world on, in whole steps, to the game time that all steps have asked
    // for; what is left short of a step is run with the next.
    void run_for(double seconds);

    // Loads or generates the blocks of an area before a command reads or writes it. Game
    // time does not move. False when the map could not finish within max_load_wait.
    bool load_area(node_pos min, node_pos max);
    bool load(node_pos p) { return load_area(p, p); }
    std::string load_failed() const { return "the map could not load that place in time"; }

private:
    std::string name_;
    std::unique_ptr<engine::server> server_;
    // The client's own scripts: the death and shop screens.
    std::unique_ptr<builtin::reward_screens> client_scripts_;
    std::string acting_ = "singleplayer";
    double asked_until_ = 0;  // game seconds
};

// The number of blocks that loading an area may bring in: those of every chunk it touches.
long long area_blocks(node_pos min, node_pos max);
// Why a command refuses an area of more than max_area_blocks.
std::string area_too_large();

}  // namespace wh::app
