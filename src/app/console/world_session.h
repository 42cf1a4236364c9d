#pragma once
// A running world as the console drives it: the server, the player the console acts as, and
// what the console keeps for this run (object numbers, the last punch of each player).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/server.h"
#include "platform/platform.h"

namespace wh::app {

// Commands that name areas stay within this many blocks, so that no line can ask the world to
// generate without end.
inline constexpr long long max_area_blocks = 4096;

class world_session {
public:
    world_session(std::string name, std::unique_ptr<engine::server> server);
    ~world_session();

    const std::string& name() const { return name_; }
    engine::server& server() { return *server_; }
    platform& api() { return server_->api(); }

    // The player the console acts as, joined when absent.
    const std::string& acting_name() const { return acting_; }
    player_ref acting();
    void act_as(std::string name);

    // Objects are named by numbers that the console hands out as it first shows them, so
    // that the same commands give the same numbers; a number never passes to another object.
    std::uint64_t number_of(const object_ref& o);
    // The live object of a number, or nothing when it is gone.
    std::optional<object_ref> object(std::uint64_t number) const;

    // Loads or generates the blocks of an area before a command reads or writes it. Game
    // time does not move.
    void load_area(node_pos min, node_pos max);
    void load(node_pos p) { load_area(p, p); }

    // Game time of the acting player's last punch, for the punch interval.
    std::map<std::string, double, std::less<>>& last_punch() { return last_punch_; }

private:
    std::string name_;
    std::unique_ptr<engine::server> server_;
    std::string acting_ = "singleplayer";
    std::map<std::uint64_t, object_id> by_number_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint64_t> numbers_;
    std::uint64_t next_number_ = 1;
    std::map<std::string, double, std::less<>> last_punch_;
};

// The number of blocks an area touches.
long long area_blocks(node_pos min, node_pos max);

}  // namespace wh::app
