#include "app/console/world_session.h"

namespace wh::app {

world_session::world_session(std::string name, std::unique_ptr<engine::server> server)
    : name_(std::move(name)), server_(std::move(server)) {}

world_session::~world_session() = default;

}  // namespace wh::app
