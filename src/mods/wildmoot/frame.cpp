// The pack's load entry: its storage, the players' pets, the day flag, the load order of its
// parts, and the patches made once every package is loaded.

#include <memory>
#include <string>

#include "mods/farming/farming_package.h"
#include "mods/mobs/mobs.h"
#include "mods/wildmoot/animal_row.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Sets up the pack in one constructor: it loads stored values, hooks players joining, dying and
// leaving, starts two timers, then registers behaviours, items and animals, leaving work that
// depends on other packages' registrations to callbacks after loading. One timer saves the
// storage; the other keeps is_day current for the animals' scorers. The pets and mounts tables are
// keyed by player name, and a player's punch on a framework creature goes through the pets table
// to give assisting pets their target.
constexpr double save_interval = 120;  // seconds between saves of the pack's storage
constexpr double day_check_interval = 10;
// As a fraction of the day this is 0.1875 to 0.8125. Noon, 0.5, gives 12000 and counts as day; the
// two ends themselves count as night.
constexpr double day_start = 4500, day_end = 19500;  // of a day of 24000

// The items of the other creature framework that the pack's own may stand in for.
struct converted_item {
    std::string_view old_item, new_item;
};
constexpr converted_item converted_items[] = {
    {"mobs:leather", "wildmoot:leather"}, {"mobs:meat_raw", "wildmoot:beef_raw"}, {"mobs:meat", "wildmoot:beef_cooked"},
    {"mobs:lasso", "wildmoot:lasso"},     {"mobs:net", "wildmoot:net"},           {"mobs:shears", "wildmoot:shears"},
    {"mobs:saddle", "wildmoot:saddle"},   {"mobs:nametag", "wildmoot:nametag"},
};

// A key never written, text that does not deserialize and a value that is not a map all give an
// empty map, so a first start needs no special case.
value_map read_table(const package_storage& s, std::string_view key) {
    auto v = deserialize(s.get_string(key));
    return v && v->is_map() ? v->map() : value_map{};
}

// A framework creature whose punches its puncher's assisting pets hear of.
class reported_punch final : public entity_wrapper {
public:
    reported_punch(std::unique_ptr<entity> inner, wildmoot& pack) : entity_wrapper(std::move(inner)), pack_(pack) {}

    // The wrapped creature takes the punch first. If it has no position after that, or the puncher
    // is not a player, no pet is told.
    bool on_punch(object_ref puncher, const punch& pt) override {
        entity_wrapper::on_punch(puncher, pt);
        if (!self.pos() || !puncher.is_player()) return false;
        auto it = pack_.pets.find(puncher.player_name());
        if (it == pack_.pets.end()) return false;
        for (const object_ref& pet : it->second) {
            // A listed pet may no longer resolve to a mob, or not to one of the pack's animals, so
            // both are checked before keys_of and state_of are used.
            mob* m = beastcore::as_mob(pet);
            if (!m || !is_animal(*m) || !keys_of(*m).assist_owner) continue;
            state_of(*m).owner_target = self;
        }
        return false;
    }

private:
    wildmoot& pack_;
};

}  // namespace

const std::vector<std::string> wildmoot::animals = {
    "wildmoot:bat",   "wildmoot:bird",   "wildmoot:cat",           "wildmoot:chicken",
    "wildmoot:cow",   "wildmoot:fox",    "wildmoot:frog",          "wildmoot:horse",
    "wildmoot:owl",   "wildmoot:pig",    "wildmoot:rat",           "wildmoot:reindeer",
    "wildmoot:sheep", "wildmoot:turkey", "wildmoot:tropical_fish", "wildmoot:wolf",
};

// The beastcore library has to be loaded, since its pointer is dereferenced here. The farming and
// framework pointers may be null and are tested below before use.
wildmoot::wildmoot(platform& platform_, const package_set& loaded)
    : p(platform_),
      lib(*loaded.find_as<beastcore::library>()),
      farming(loaded.find_as<mods::farming_package>()),
      framework(loaded.find_as<mods::mobs>()) {
    load_storage();
    p.players.on_joinplayer([this](player_ref player, bool) { pets[player.name()] = {}; });
    // A rider who leaves or dies is unseated.
    p.players.on_dieplayer([this](player_ref player, const death_reason&) { unseat_from_mount(player); });
    p.players.on_leaveplayer([this](player_ref player, bool) {
        unseat_from_mount(player);
        pets.erase(player.name());
        save_storage();
    });
    p.clock.on_shutdown([this] { save_storage(); });
    save_job_ = p.clock.after(save_interval, [this] { save_storage(); });
    is_day = true;
    // Runs at once, so the true set above gives way to the real time of day before any animal is
    // registered.
    track_day();

    register_movement_methods();
    register_utilities();
    make_global_utils();
    dropped_items_ = p.objects.kinds_of({"__builtin:item"}, false);
    register_biome_groups();
    // Nodes and biomes may come from packages loaded later, so these lists are made only when
    // loading is over.
    p.registry.on_mods_loaded([this] {
        list_walkable_nodes();
        sort_biomes();
    });
    if (farming) p.registry.on_mods_loaded([this] { patch_crop_stages(); });
    register_lasso();
    register_items();
    register_capture_tools();
    register_guano();
    register_thrown_eggs();
    register_nest();
    register_farm_animals();
    register_horse(*this);
    register_pets(*this);
    register_small_animals(*this);
    register_fliers_and_swimmers(*this);
    if (p.settings.get_bool("spawn_mobs", true)) register_spawn_rules();
    register_guide_book();

    // Waits for the end of loading so that creature kinds registered after this pack are wrapped
    // too.
    p.registry.on_mods_loaded([this] { patch_framework_punches(); });
    if (p.settings.get_bool("convert_lumo_items", false)) convert_framework_items();
    p.log.action("[MOD] Wildmoot [0.4] loaded");
}

void wildmoot::unseat_from_mount(player_ref player) {
    auto it = mounts_.find(player.name());
    // The mob is fetched before the entry is erased, because the iterator is invalid afterwards.
    mob* mount_mob = it == mounts_.end() ? nullptr : beastcore::as_mob(it->second);
    mounts_.erase(player.name());
    // The rider is compared because the animal may carry someone else by now; in that case only
    // the table entry goes.
    if (mount_mob && is_animal(*mount_mob) && state_of(*mount_mob).rider == player) unseat_rider(*mount_mob);
}

void wildmoot::load_storage() {
    const package_storage& s = p.packages.storage("wildmoot");
    spawn_points = read_table(s, "spawn_points");
    tomelet_font_size = read_table(s, "tomelet_font_size");
}

// Runs from the timer, when a player leaves and on shutdown. Cancelling the pending job before
// arming a new one keeps a single chain of saves: a player leaving 100 seconds into the wait moves
// the next save to 120 seconds from then, not 20.
void wildmoot::save_storage() {
    package_storage& s = p.packages.storage("wildmoot");
    s.set_string("spawn_points", serialize(value(spawn_points)));
    s.set_string("tomelet_font_size", serialize(value(tomelet_font_size)));
    // Each save arms the next.
    p.clock.cancel(save_job_);
    save_job_ = p.clock.after(save_interval, [this] { save_storage(); });
}

void wildmoot::track_day() {
    const double t = p.clock.time_of_day() * 24000;
    is_day = t > day_start && t < day_end;
    // Between two checks is_day stands still, so it can be about ten seconds behind the clock.
    p.clock.after(day_check_interval, [this] { track_day(); });
}

const wildmoot::node_sets& wildmoot::node_ids() {
    // The sets are rebuilt only when the definitions have changed since the last call, so repeated
    // calls cost one comparison and nodes registered in the meantime are still picked up.
    if (node_ids_version_ != p.registry.definitions_version()) {
        node_ids_version_ = p.registry.definitions_version();
        node_ids_ = {.water = p.registry.ids({"group:water"}),
                     .crop = p.registry.ids({"group:crop"}),
                     .vessels = p.registry.ids({"vessels:glass_bottle", "vessels:drinking_glass"})};
    }
    return node_ids_;
}

void wildmoot::patch_framework_punches() {
    if (!framework) return;
    for (const std::string& name : p.registry.entity_names()) {
        if (!framework->is_mob_type(name)) continue;
        const entity_type* type = p.registry.entity(name);
        if (!type) continue;
        entity_type patched = *type;
        // The lambda holds its own copy of the first factory, so it still works after the
        // registration below has taken the old type's place.
        patched.make = [inner = type->make, this] { return std::make_unique<reported_punch>(inner(), *this); };
        // The leading colon lets a package register a name that carries another package's prefix.
        p.registry.register_entity(":" + name, std::move(patched));
    }
}

void wildmoot::convert_framework_items() {
    for (const auto& [old_item, new_item] : converted_items) p.registry.register_alias_force(old_item, new_item);
}

}  // namespace wh::wildmoot
