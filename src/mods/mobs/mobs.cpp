// The framework's load: settings, the table, the privilege and the framework's own parts.
#include "mods/mobs/mobs.h"

#include <algorithm>

#include "base/default/default_package.h"
#include "base/tnt/tnt_package.h"

namespace wh::mods {

namespace {

// A setting that is absent, or not a number, keeps its default.
double number_setting(const wh::settings& s, std::string_view key, double fallback) {
    return s.get_number(key, fallback);
}

}  // namespace

// Defined ahead of the constructor and destructor because the unique_ptr to it needs the complete
// type in both.
struct mobs::impl {};

// Settings are read before the first test of only_peaceful, and fallback_node is settled before
// build_node_traits() turns it into an id. The callbacks registered here hold this, so the object
// must stay at its address for as long as the platform can call them.
mobs::mobs(platform& p, const package_set& loaded)
    : p_(p),
      player_model_(loaded.find_as<player_api>()),
      tnt_(loaded.find_as<base::tnt_package>()),
      default_(loaded.find_as<base::default_package>()),
      has_wool_(loaded.has("wool")),
      has_farming_(loaded.has("farming")),
      has_dye_(loaded.has("dye")),
      S_(p.translator_for("mobs")),
      impl_(std::make_unique<impl>()) {
    // general_attack() passes over players who hold this privilege.
    p_.players.register_privilege("peaceful_player", {.description = "Prevents Mobs Lumo mobs from attacking player",
                                                      .give_to_singleplayer = false});
    lexikit = S_;
    read_settings();
    if (settings_.only_peaceful) {
        p_.players.on_joinplayer([this](player_ref player, bool) {
            p_.chat.send_player(player.name(), S_("** Peaceful Mode Active - No Monsters Will Spawn"));
        });
    }
    // The node the alias "mapgen_dirt" stands for builds paths and stands in for unknown nodes.
    if (std::string dirt = p_.registry.resolve("mapgen_dirt"); dirt != "mapgen_dirt" && !dirt.empty())
        fallback_node = dirt;
    register_nametag_screen();
    register_clear_command();
    register_riding_callbacks();
    register_items();
    register_texture_screen();
    register_spawner();
    // Types may name items and creatures that are registered later, so names become ids only when
    // every mod has loaded.
    p_.registry.on_mods_loaded([this] { resolve_types(); });
    // A creature's kind can differ from one step to the next, so the counts by kind are trusted
    // for one step at most.
    p_.clock.on_step([this](double) { kinds_stale_ = true; });
    p_.log.print("[MOD] Mobs Lumo loaded");
}

mobs::~mobs() = default;

// Copies the settings into settings_, which the creatures read instead of the platform's. A
// setting changed later has no effect here until this runs again.
void mobs::read_settings() {
    const wh::settings& s = p_.settings;
    mobs_settings& m = settings_;
    m.creative_mode = s.get_bool("creative_mode", false);
    // While this is false, general_attack() leaves players out of its candidates.
    m.enable_damage = s.get_bool("enable_damage", false);
    m.spawn = s.get_bool("mobs_spawn", true);
    m.only_peaceful = s.get_bool("only_peaceful_mobs", false);
    m.disable_blood = s.get_bool("mobs_disable_blood", false);
    m.drop_items = s.get_bool("mobs_drop_items", true);
    m.griefing = s.get_bool("mobs_griefing", true);
    m.spawn_protected = s.get_bool("mobs_spawn_protected", true);
    m.spawn_monster_protected = s.get_bool("mobs_spawn_monster_protected", true);
    // While this is true, mob_expire() returns before it counts down, so no lifetime runs out
    // there.
    m.remove_far = s.get_bool("remove_far_mobs", true);
    m.area_spawn = s.get_bool("mob_area_spawn", false);
    m.difficulty = number_setting(s, "mob_difficulty", 1.0);
    m.max_objects_per_block = number_setting(s, "max_objects_per_block", 99);
    m.nospawn_range = number_setting(s, "mob_nospawn_range", 12);
    m.active_limit = value(number_setting(s, "mob_active_limit", 0)).as_int();
    m.chance_multiplier = number_setting(s, "mob_chance_multiplier", 1);
    m.peaceful_player = s.get_bool("enable_peaceful_player", false);
    m.smooth_rotate = s.get_bool("mob_smooth_rotate", true);
    m.active_block_range = number_setting(s, "active_block_range", 4);
}

bool mobs::is_creative(std::string_view player) const {
    return settings_.creative_mode || p_.players.has_privilege(player, "creative");
}

// A player without an entry in invis is visible, and so is one whose entry is false. The look-up
// uses find() so that asking adds no entry.
bool mobs::is_invisible(const mob& m, std::string_view player) const {
    if (m.def().ignore_invisibility) return false;
    auto it = invis.find(player);
    return it != invis.end() && it->second;
}

double mobs::get_distance(std::optional<vec3> a, std::optional<vec3> b) {
    // A missing position reads as 50 nodes away, not as 0, which would look like contact.
    if (!a || !b) return 50;
    return distance(*a, *b);
}

bool mobs::check_for(std::string_view name, const std::vector<std::string>& list) const {
    return p_.registry.matches(name, list);
}

// Gives null for a name that is not registered. The type stays owned by types_, so callers must
// not delete it.
const mob_type* mobs::type_of(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

}  // namespace wh::mods

namespace wh::mods {

// Fills a table indexed by content id, so a step reads a node's traits without touching its
// definition. It has to run after all nodes are registered, because the table is sized by the
// highest id.
void mobs::build_node_traits() {
    const registry& r = p_.registry;
    // Starting at content_ignore guarantees a slot for it, even when every registered node has a
    // lower id. Ids that no node uses keep the default traits.
    content_id highest = content_ignore;
    for (const item_def* d : r.all_items())
        if (d->is_node()) highest = std::max(highest, r.id(d->name));
    traits_.assign(size_t(highest) + 1, node_traits{});
    for (const item_def* d : r.all_items()) {
        if (!d->is_node()) continue;
        content_id id = r.id(d->name);
        node_traits& t = traits_[id];
        t.walkable = d->walkable;
        t.water = d->group("water") != 0;
        t.lava = d->group("lava") != 0;
        t.fire = d->group("fire") != 0;
        t.liquid = d->group("liquid") != 0;
        t.igniter = d->group("igniter") != 0;
        t.normal = d->drawtype == drawtype::normal;
        t.airlike = d->drawtype == drawtype::airlike;
        const bool regular_collision = !d->collision_box || d->collision_box->type == node_box::kind::regular;
        const bool regular_box = d->node_box.type == node_box::kind::regular;
        // Only a solid full cube suffocates: a special collision box or node box rules it out. The
        // group opts a node out with exactly 1; a value of 2 does not.
        t.suffocates = d->walkable && regular_collision && regular_box && d->group("disable_suffocation") != 1;
        t.viscosity = d->liquid_viscosity;
        t.buildable_to = d->buildable_to;
        // A match anywhere in the name is enough, so a node called "gatehouse" counts as well.
        t.fence_like = d->name.find("fence") != std::string::npos || d->name.find("gate") != std::string::npos ||
                       d->name.find("wall") != std::string::npos;
        t.damage_per_second = d->damage_per_second;
    }
    fallback_id_ = r.id(fallback_node);
    snow_id_ = r.id("default:snow");
    // do_states() looks for these under air when a walking creature turns away from water or lava.
    land_ids_ = r.ids({"group:soil", "group:stone", "group:sand", "default:ice", "default:snowblock"});
    water_ids_ = r.ids({"group:water"});
    // Air can be built into, as every node placed into it knows.
    traits_[content_air] = node_traits{.airlike = true, .buildable_to = true};
    // Not loaded, or nobody registered it: nothing here; node_ok gives the fallback node.
    traits_[content_ignore] = node_traits{};
    traits_[content_unknown] = node_traits{};
    // Packed from traits_ only after air, ignore and unknown have their final values, so both
    // tables agree.
    steer_bits_.assign(traits_.size(), 0);
    for (size_t id = 0; id < traits_.size(); ++id)
        steer_bits_[id] = (traits_[id].water ? steer_water : 0) | (traits_[id].igniter ? steer_igniter : 0);
}

const item_def& mobs::node_ok(node_pos p, content_id fallback) const {
    content_id id = p_.map.get_node(p).id;
    if (id == content_ignore || id == content_unknown) return p_.registry.def(fallback);
    return p_.registry.def(id);
}

// Like node_ok(), but stops at the id and reads no definition. With no fallback given, an unloaded
// or unknown node becomes fallback_id_.
content_id mobs::node_id_ok(node_pos p, std::optional<content_id> fallback) const {
    const content_id id = p_.map.get_node(p).id;
    if (id == content_ignore || id == content_unknown) return fallback.value_or(fallback_id_);
    return id;
}

bool mobs::near_water_or_igniter(node_pos p, bool water, bool igniter) const {
    // The buffer is a member that each call overwrites, which saves an allocation. Though the
    // method is const, two threads must not run it at once.
    p_.map.peek_nodes(p - node_pos{1, 1, 1}, p + node_pos{1, 1, 1}, scratch_nodes_);
    // Nearly always none of the 27 is either: one byte a node, gathered without a branch.
    const std::uint8_t wanted = (water ? steer_water : 0) | (igniter ? steer_igniter : 0);
    std::uint8_t seen = 0;
    // The bits of all nodes are merged first and compared with the wanted ones at the end. Water
    // nearby with only igniters asked for gives 0. An id past the table adds nothing.
    for (const node& n : scratch_nodes_) seen |= n.id < steer_bits_.size() ? steer_bits_[n.id] : 0;
    return (seen & wanted) != 0;
}

const item_def& mobs::node_ok(node_pos p, std::string_view fallback) const {
    return node_ok(p, fallback.empty() ? fallback_id_ : p_.registry.id(fallback));
}

// Calling it twice counts once, thanks to counted_. The creature remembers its slot in loaded_,
// which lets count_out() take it out without a search.
void mobs::count_in(mob& m) {
    if (m.counted_) return;
    m.counted_ = true;
    ++active_mobs_;
    m.loaded_at_ = loaded_.size();
    loaded_.push_back(&m);
    const std::uint16_t type = m.type().index;
    // The table grows on demand, so a type index above all earlier ones gets its own counter,
    // starting from 0.
    if (type >= loaded_types_.size()) loaded_types_.resize(size_t(type) + 1, 0);
    ++loaded_types_[type];
    kinds_stale_ = true;
}

void mobs::count_out(mob& m) {
    if (!m.counted_) return;
    m.counted_ = false;
    if (active_mobs_ > 0) --active_mobs_;
    // The last creature moves into the freed slot and learns its new index. With slots 0 to 3 and
    // slot 1 leaving, the one from 3 goes to 1. If the leaving one is last itself, it is written
    // over itself and popped.
    mob* last = loaded_.back();
    loaded_[m.loaded_at_] = last;
    last->loaded_at_ = m.loaded_at_;
    loaded_.pop_back();
    // The type index must still be the one count_in() used, or the wrong counter drops.
    --loaded_types_[m.type().index];
    kinds_stale_ = true;
}

bool mobs::any_loaded(mob_kind k) const {
    // Recounts only on the first question after a step began or a creature came or went; later
    // questions read the stored counts.
    if (kinds_stale_) {
        loaded_kinds_.fill(0);
        for (const mob* m : loaded_) ++loaded_kinds_[size_t(m->kind())];
        kinds_stale_ = false;
    }
    return loaded_kinds_[size_t(k)] > 0;
}

// Needs no stale check, since count_in() and count_out() keep the counts by type exact. An empty
// list gives false.
bool mobs::any_loaded_of(const std::vector<std::uint16_t>& types) const {
    for (std::uint16_t i : types)
        if (i < loaded_types_.size() && loaded_types_[i] > 0) return true;
    return false;
}

// The flag is ignored, so true and false act alike. Callers must not use the creature's entity
// afterwards.
void mobs::remove(mob& m, bool) {
    // The count follows the loaded creatures: it drops once, when the entity goes.
    count_out(m);
    m.self.remove();
}

}  // namespace wh::mods
