#include "app/console/world_session.h"

namespace wh::app {

world_session::world_session(std::string name, std::unique_ptr<engine::server> server)
    : name_(std::move(name)), server_(std::move(server)) {
    platform& p = server_->api();
    client_scripts_ = std::make_unique<builtin::reward_screens>(p.client, p.native, p.translations);
}

world_session::~world_session() = default;

}  // namespace wh::app
