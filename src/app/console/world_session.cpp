#include "app/console/world_session.h"

#include <algorithm>

#include "engine/map/world_map.h"
#include "engine/players/player_world.h"

namespace wh::app {

namespace {

constexpr int block_size = 16;

int block_coord(int v) { return v >= 0 ? v / block_size : -((-v + block_size - 1) / block_size); }

}  // namespace

long long area_blocks(node_pos min, node_pos max) {
    auto span = [](int a, int b) { return (long long)(std::abs(block_coord(b) - block_coord(a)) + 1); };
    return span(min.x, max.x) * span(min.y, max.y) * span(min.z, max.z);
}

world_session::world_session(std::string name, std::unique_ptr<engine::server> server)
    : name_(std::move(name)), server_(std::move(server)) {}

world_session::~world_session() = default;

player_ref world_session::acting() {
    if (auto p = api().players.by_name(acting_)) return *p;
    server_->players().join(acting_);
    auto p = api().players.by_name(acting_);
    return p ? *p : player_ref{};
}

void world_session::act_as(std::string name) {
    acting_ = std::move(name);
    acting();
}

std::uint64_t world_session::number_of(const object_ref& o) {
    auto key = std::pair{o.id().index, o.id().generation};
    if (auto it = numbers_.find(key); it != numbers_.end()) return it->second;
    std::uint64_t n = next_number_++;
    numbers_[key] = n;
    by_number_[n] = o.id();
    return n;
}

std::optional<object_ref> world_session::object(std::uint64_t number) const {
    auto it = by_number_.find(number);
    if (it == by_number_.end()) return std::nullopt;
    object_ref o(&server_->api().objects, it->second);
    if (!o.valid()) return std::nullopt;
    return o;
}

// The map generates a share of blocks a round; the rounds run here without a game step, so
// the clock stays where it is.
void world_session::load_area(node_pos min, node_pos max) {
    auto& map = server_->map();
    auto done = std::make_shared<bool>(false);
    map.emerge_area(min, max, [done] { *done = true; });
    for (long long round = 0; !*done && round <= area_blocks(min, max) + 1; ++round) map.step_blocks(0);
}

}  // namespace wh::app
