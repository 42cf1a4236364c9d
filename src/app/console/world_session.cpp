#include "app/console/world_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::app {

namespace {

constexpr int block_size = 16;

int floor_div(int v, int by) { return v >= 0 ? v / by : -((-v + by - 1) / by); }

}  // namespace

// Land never generated comes in whole chunks: a box one block thick along a line of them
// loads every block of each.
long long area_blocks(node_pos min, node_pos max) {
    using engine::terrain_gen;
    auto chunk = [](int v) { return floor_div(v - terrain_gen::chunk_offset, terrain_gen::chunk_size); };
    auto span = [&](int a, int b) {
        return (long long)(std::abs(chunk(b) - chunk(a)) + 1) * (terrain_gen::chunk_size / block_size);
    };
    return span(min.x, max.x) * span(min.y, max.y) * span(min.z, max.z);
}

std::string area_too_large() {
    return "a box whose chunks hold at most " + std::to_string(max_area_blocks) + " blocks";
}

world_session::world_session(std::string name, std::unique_ptr<engine::server> server)
    : name_(std::move(name)), server_(std::move(server)) {
    platform& p = server_->api();
    client_scripts_ = std::make_unique<builtin::reward_screens>(p.client, p.native, p.translations);
    server_->client_started();
}

world_session::~world_session() = default;

player_ref world_session::acting() {
    if (auto p = api().players.by_name(acting_)) return *p;
    auto p = server_->join(acting_);
    return p ? *p : player_ref{};
}

void world_session::act_as(std::string name) {
    acting_ = std::move(name);
    server_->act_as(acting_);
}

void world_session::run_for(double seconds) {
    const double now = server_->game_seconds();
    asked_until_ = std::max(asked_until_, now) + seconds;
    server_->run_for(asked_until_ - now);
}

std::optional<object_ref> world_session::object(std::uint64_t number) {
    object_ref o = server_->objects().by_number(number);
    if (!o.valid()) return std::nullopt;
    return o;
}

std::uint64_t world_session::number_of(const object_ref& o) { return server_->objects().number_of(o.id()); }

// The map loads and generates a share of blocks a round, after the requests before this one,
// and generates chunks on its workers; the rounds run here without a game step, so the clock
// stays where it is.
bool world_session::load_area(node_pos min, node_pos max) {
    auto& map = server_->map();
    auto done = std::make_shared<bool>(false);
    map.emerge_area(min, max, [done] { *done = true; });
    const auto give_up = std::chrono::steady_clock::now() + max_load_wait;
    while (!*done && std::chrono::steady_clock::now() < give_up) {
        map.step_blocks(0);
        if (!*done) std::this_thread::yield();
    }
    return *done;
}

}  // namespace wh::app
