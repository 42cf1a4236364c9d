#pragma once
// Everything a package may use, handed to its constructor. Each member is a service with a
// short header of its own.

#include <string_view>

#include "platform/actions.h"
#include "platform/chat.h"
#include "platform/clock.h"
#include "platform/effects.h"
#include "platform/http.h"
#include "platform/inventory.h"
#include "platform/log.h"
#include "platform/map.h"
#include "platform/native.h"
#include "platform/node_actions.h"
#include "platform/objects.h"
#include "platform/package.h"
#include "platform/players.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/screens.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "platform/terrain.h"
#include "platform/translate.h"

namespace wh {

// Per-package services: storage in the world and files on disk.
class package_env {
public:
    virtual ~package_env() = default;
    virtual package_storage& storage(std::string_view package) = 0;
    virtual package_files& files(std::string_view package) = 0;
};

struct platform {
    wh::registry& registry;
    wh::node_map& map;
    wh::node_actions& node_actions;
    wh::game_actions& actions;
    wh::object_host& objects;
    wh::player_host& players;
    wh::inventory_host& inventories;
    wh::game_clock& clock;
    wh::screen_service& screens;
    wh::chat_service& chat;
    wh::effects& effects;
    wh::terrain_service& terrain;
    wh::settings& settings;
    wh::log_service& log;
    wh::http_service& http;
    wh::native_layer& native;
    wh::client_env& client;
    wh::random_source& random;
    wh::package_env& packages;
    const wh::translations& translations;

    translator translator_for(std::string domain) const { return translator(&translations, std::move(domain)); }
    // The player as a handle, or an invalid one.
    player_ref player(std::string_view name) const {
        auto p = players.by_name(name);
        return p ? *p : player_ref{};
    }
};

}  // namespace wh
