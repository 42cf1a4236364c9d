/*
 * Brings one world up and manages who is in it. The constructor opens the database, builds the
 * rooms, links them, loads the packages and then prepares the area around the spawn point; each
 * stage needs what the one before left in the members, and a failure passed to fail() ends the
 * start early. Afterwards join(), leave() and act_as() move players between the database, the
 * running world and two maps of data still waiting for a save. The saving code shares those maps
 * and drops an entry once exactly that value has been written.
 */
#include "engine/core/server.h"

#include "assets/schematics/schematic_maker.h"
#include "engine/core/chat_host.h"
#include "engine/core/client_stub.h"
#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/http_client.h"
#include "engine/core/log_sink.h"
#include "engine/core/native_stub.h"
#include "engine/core/package_loader.h"
#include "engine/core/pending_save.h"
#include "engine/core/rng.h"
#include "engine/core/screen_host.h"
#include "engine/core/translation_table.h"
#include "engine/core/world_values.h"
#include "engine/items/interaction.h"
#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/storage/package_store.h"
#include "engine/storage/save_worker.h"
#include "engine/storage/world_db.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr double default_time_speed = 72;  // game days a real day
// The area around the spawn point that is there before the first player joins.
constexpr int start_area_radius = 16;
// Bounds the wait for that area; each round loads or generates a few blocks.
constexpr int start_area_rounds = 5000;

std::vector<std::string> package_names(const std::vector<package_entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

}  // namespace

server::server(server_options opts, wh::settings& user_settings) : opts_(std::move(opts)), settings_(user_settings) {
    // events_ is the pointer in use either way. own_events_ is filled only when the caller gave no
    // log, so a log passed in is not destroyed with the server.
    if (opts_.events) {
        events_ = opts_.events;
    } else {
        own_events_ = std::make_unique<event_log>();
        events_ = own_events_.get();
    }
    events_->watch(opts_.first_player);
    log_ = std::make_unique<log_sink>(events_);
    if (auto level = log_sink::parse_level(settings_.get_or("debug_log_level", "action"))) log_->show_up_to(*level);
    // Without a seed option this starts from 0 only until open_world() knows the world's seed and
    // assigns a new generator over it.
    rng_ = std::make_unique<rng>(opts_.seed.value_or(0));
    clock_ = std::make_unique<clock_impl>(settings_.get_number("time_speed", default_time_speed), opts_.console);
    effects_ = std::make_unique<effect_host>(events_);
    effects_->watch(opts_.first_player);
    // On failure the rooms built later stay null, so join() and leave() test ok() before they
    // touch players_.
    if (!open_world()) return;
    build_rooms();
    wire_rooms();
    load_packages();
    if (ok()) start_world();
}

bool server::open_world() {
    std::string why;
    db_ = world_db::open(opts_.world_dir, why);
    // world_db::open() may leave the reason empty; the fallback text still names the world.
    if (!db_) {
        fail(why.empty() ? "The world \"" + opts_.world_name + "\" could not be opened." : why);
        return false;
    }
    saver_ = std::make_unique<save_worker>();
    // The terrain is built from seed_, but a seed option wins for the random draws. With an option
    // of 7 and a result of 42 here, terrain_gen gets 42 and rng_ starts from 7.
    seed_ = world_seed(*db_, opts_.seed);
    *rng_ = rng(opts_.seed.value_or(seed_));
    // A new world starts at noon.
    if (db_->created()) clock_->set_time_of_day(settings_.get_number("world_start_time", 0.5));
    // An empty result means success; other text is the reason for failing. The last argument says
    // whether rng_ was just started from a seed given for this run.
    if (auto why = restore_world_values(*db_, *clock_, *rng_, *effects_, opts_.seed.has_value()); !why.empty()) {
        fail(why);
        return false;
    }
    return true;
}

// In the order of their seams: each room gets the rooms built before it.
void server::build_rooms() {
    items_ = std::make_unique<item_registry>();
    inventories_ = std::make_unique<inventory_store>(*items_);
    schematics_ = std::make_unique<assets::schematic_maker>(opts_.source_dir / "assets");
    for (const std::string& problem : schematics_->problems()) log_->warning(problem);
    // The callback holds a reference to *schematics_, so that object has to outlive terrain_. Its
    // earlier place in the class ensures this, as members are destroyed in reverse order.
    terrain_ =
        std::make_unique<terrain_gen>(*items_, settings_, seed_, log_.get(),
                                      [&maker = *schematics_](std::string_view name) { return maker.make(name); });
    map_ = std::make_unique<world_map>(*items_, *inventories_, *clock_, *log_, *db_, terrain_.get());
    map_->set_waits_for_chunks(opts_.console);
    node_actions_ = std::make_unique<node_action_runner>(*map_, *items_, *rng_, *log_);
    objects_ = std::make_unique<object_world>(*items_, *map_, *rng_, *log_, settings_);
    players_ = std::make_unique<player_world>(*objects_, *items_, *inventories_, *map_, settings_, *log_);
    actions_ = std::make_unique<interaction>(*items_, *inventories_, *map_, *objects_, *players_, settings_, *rng_);
    screens_ = std::make_unique<screen_host>(*map_, *items_, *players_);
    chat_ = std::make_unique<chat_host>(*players_, events_);
    http_ = std::make_unique<http_client>();
    native_ = std::make_unique<native_stub>(opts_.console);
    native_->set_local_player(opts_.first_player);
    client_ = std::make_unique<client_stub>(*screens_, *effects_, *players_, *native_, *chat_);
    translations_ = std::make_unique<translation_table>();
    translations_->load(opts_.source_dir / "assets", package_names(opts_.packages), settings_.get_or("language", ""),
                        *log_);
    auto writable = opts_.packages_dir.empty() ? opts_.home / "packages" : opts_.packages_dir;
    package_store_ = std::make_unique<package_store>(*db_, opts_.source_dir / "assets", writable);
    packages_ = std::make_unique<package_loader>();
}

// Makes the links that constructors could not take because they run backwards: players_ was built
// from objects_ yet objects_ needs players_, and map_ needs objects_ and actions_, which were both
// built from map_.
void server::wire_rooms() {
    node_lists_ = std::make_unique<inventory_owner_fns>(
        [this](const inventory_location& loc, bool create) { return map_->inventory_lists(loc.pos, create); },
        [this](const inventory_location& loc) { map_->inventory_changed(loc.pos); });
    player_lists_ = std::make_unique<inventory_owner_fns>(
        [this](const inventory_location& loc, bool create) { return players_->lists(loc, create); },
        [this](const inventory_location& loc) { players_->changed(loc); });
    // The store gets plain pointers; the server keeps ownership of both callback pairs. Node lists
    // are found by position alone, player lists by the whole location.
    inventories_->set_owner(inventory_location::kind::node, node_lists_.get());
    inventories_->set_owner(inventory_location::kind::player, player_lists_.get());
    objects_->register_builtin_entities();
    objects_->set_player_side(players_.get());
    map_->connect(objects_.get(), objects_.get(), actions_.get());
    node_actions_->connect(objects_.get());
    map_->set_player_positions([this] {
        std::vector<vec3> out;
        for (const auto& p : players_->connected())
            if (auto pos = p.pos()) out.push_back(*pos);
        return out;
    });
    actions_->set_effects(effects_.get());
    actions_->set_node_screen_opener(
        [this](player_ref p, node_pos pos, std::string_view) { screens_->show_node_screen(p.name(), pos); });
    native_->set_respawn_here([this](std::string_view name) {
        // Back where they died: the normal respawn, then the place of death again.
        auto p = players_->by_name(name);
        if (!p || !players_->is_dead(name)) return;
        // Has to be read before respawn(), since pos() need not be the place of death afterwards.
        // A player who died at (10, 5, 3) ends at (10, 5, 3), whatever point respawn() chose.
        auto where = p->pos();
        p->respawn();
        if (where) p->set_pos(*where);
    });
    // Every room is dereferenced here, so this comes after all of build_rooms(). Designated
    // initialisers must keep the declaration order of wh::platform.
    api_ = std::unique_ptr<wh::platform>(new wh::platform{
        .registry = *items_,
        .map = *map_,
        .node_actions = *node_actions_,
        .actions = *actions_,
        .objects = *objects_,
        .players = *players_,
        .inventories = *inventories_,
        .clock = *clock_,
        .screens = *screens_,
        .chat = *chat_,
        .effects = *effects_,
        .terrain = *terrain_,
        .settings = settings_,
        .log = *log_,
        .http = *http_,
        .native = *native_,
        .client = *client_,
        .random = *rng_,
        .packages = *package_store_,
        .translations = *translations_,
    });
}

void server::load_packages() {
    for (const auto& entry : opts_.packages) {
        packages_->load(*api_, entry);
        // Tested after each package, so that the message can name the one that stopped the load
        // and no later package runs.
        if (const auto& why = items_->abort_reason()) {
            fail("Loading the world \"" + opts_.world_name + "\" was stopped by the package " + entry.name + ": " +
                 *why);
            return;
        }
    }
    // The registry is frozen and the map and objects refreshed before the mods-loaded callbacks
    // run, so those callbacks meet the full set of definitions. The second refresh below covers
    // what they changed.
    items_->freeze();
    map_->refresh_content();
    objects_->refresh_content();
    items_->run_mods_loaded();
    if (const auto& why = items_->abort_reason()) {
        fail("Loading the world \"" + opts_.world_name + "\" was stopped: " + *why);
        return;
    }
    // Biomes, ores and decorations stay editable through the all-loaded callbacks.
    terrain_->freeze();
    map_->refresh_content();
    objects_->refresh_content();
    node_actions_->start();
    // The client's death screen follows the packages' own death handlers.
    players_->on_dieplayer([this](player_ref p, const death_reason&) {
        // The handler runs for any player's death, but the client shows one player's screen. The
        // local name is read at that moment, so a switch made by act_as() counts.
        if (p.name() == native_->local_player()) client_->local_player_died();
    });
}

void server::start_world() {
    vec3 spawn{0, 0.5, 0};
    // A spawn node of (12, 8, -3) gives the point (12, 7.5, -3). Without one, the default above
    // stays.
    if (auto at = terrain_->spawn_point()) spawn = {double(at->x), at->y - 0.5, double(at->z)};
    players_->set_spawn_point(spawn);
    node_pos c = round_node(spawn);
    // Around a centre of (0, 8, 0) the corners are (-16, -8, -16) and (16, 24, 16).
    const node_pos r{start_area_radius, start_area_radius, start_area_radius};
    bool ready = false;
    map_->emerge_area(c - r, c + r, [&] { ready = true; });
    // Calls the block step directly instead of step(), so neither game time nor the step callbacks
    // advance while the area is prepared.
    for (int i = 0; i < start_area_rounds && !ready; ++i) map_->step_blocks(0);
    if (!opts_.first_player.empty()) join(opts_.first_player);
}

server::~server() {
    // After a failed start, shutdown() skips the callbacks and the save and only unloads the
    // packages, if their loader exists.
    if (!shut_down_) shutdown();
}

// Keeps the first reason. A nonempty error_ makes ok() false, which turns step(), save(), join()
// and leave() into no-ops. log_ must exist, so the constructor creates it before any stage that
// can fail.
void server::fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    log_->error(error_);
}

std::optional<player_ref> server::join(std::string_view name) {
    if (!ok() || shut_down_) return std::nullopt;
    if (players_->is_joined(name)) return players_->by_name(name);
    // What this run holds but has not saved yet wins over the world file.
    for (auto& [who, privs] : players_->take_changed_privileges()) changed_privileges_[who] = std::move(privs);
    std::optional<std::string> saved;
    // A player can come back before the save holding their data has succeeded; the database would
    // then give an older state. The entry is erased because take_changes() encodes connected
    // players afresh.
    if (auto left = leaving_players_.find(name); left != leaving_players_.end()) {
        saved = std::move(left->second);
        leaving_players_.erase(left);
    } else {
        saved = db_->load_player(name);
    }
    std::optional<std::vector<std::string>> privileges;
    // Copied, not moved out: unlike the player data, this change still has to reach the next save.
    if (auto changed = changed_privileges_.find(name); changed != changed_privileges_.end())
        privileges = changed->second;
    else
        privileges = db_->load_privileges(name);
    return players_->join(name, saved, privileges);
}

// The constructor joins the first player without a death check, so this call makes up for it.
void server::client_started() { show_death_if_dead(native_->local_player()); }

// A player who left the world dead comes back to the death screen, the only way on from there.
void server::show_death_if_dead(std::string_view name) {
    if (name != native_->local_player()) return;
    if (auto p = players_->by_name(name); p && p->hp() == 0) client_->local_player_died();
}

void server::leave(std::string_view name) {
    if (!ok() || !players_->is_joined(name)) return;
    screens_->forget(name);
    // Encoding comes before players_->leave(), while the player is still there to encode. If the
    // save below fails, the entry stays for the next save or for a new join().
    if (auto bytes = players_->encode(name)) leaving_players_[std::string(name)] = std::move(*bytes);
    players_->leave(name);
    save();
}

std::optional<player_ref> server::act_as(std::string_view name) {
    auto p = join(name);
    // A refused name changes nothing: the previous player stays the local one.
    if (!p) return std::nullopt;
    events_->watch(name);
    effects_->watch(name);
    // Must precede the death check, which ignores every name but the local player's.
    native_->set_local_player(name);
    show_death_if_dead(name);
    return p;
}

// Defined here because the header only declares package_loader, and the conversion to package_set
// needs its full type.
const package_set& server::packages() const { return *packages_; }

double server::game_seconds() const { return clock_->game_time(); }

}  // namespace wh::engine
