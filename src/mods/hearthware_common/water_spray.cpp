// Running water of plumbing: a stream of particles from a fitting's outlet, turned with its
// facing, and a looped sound. The ids of both live in the fitting's metadata, so any later
// call at that position can end them; ids never repeat in a world, so one kept from an
// earlier run ends nothing.
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr int particles_a_second = 60;
constexpr double life_min_s = 2, life_max_s = 4;
constexpr double size_min = 0.5, size_max = 1;
constexpr double downward_drift = -0.05;
constexpr double hearing_distance = 5;

using range = std::pair<double, double>;
range negated(range r) { return {-r.second, -r.first}; }

// The outlet and speeds of a fitting at facedir 0, turned by a quarter turn for each step.
struct turned_stream {
    double dx, dz;
    range vx, vz;
};

turned_stream turn(const particledef& d, int facedir) {
    switch (facedir) {
        case 1:
            return {d.outlet.z, -d.outlet.x, d.velocity_z, negated(d.velocity_x)};
        case 2:
            return {-d.outlet.x, -d.outlet.z, negated(d.velocity_x), negated(d.velocity_z)};
        case 3:
            return {-d.outlet.z, d.outlet.x, negated(d.velocity_z), d.velocity_x};
        default:
            return {d.outlet.x, d.outlet.z, d.velocity_x, d.velocity_z};
    }
}

}  // namespace

bool names_a_sink(std::string_view name) {
    constexpr std::string_view prefix = "hearthware:";
    const auto at = name.find(prefix);
    return at != std::string_view::npos && name.find("sink", at + prefix.size()) != std::string_view::npos;
}

void hearthware::start_particle_spawner(node_pos pos, node n, const particledef& def, std::string_view sound) {
    const node_meta_ref meta = p_.map.meta(pos);
    const long long active = meta.get_int("active");
    if (active != 0) {
        const auto sound_id = std::uint64_t(meta.get_int("sound"));
        p_.clock.after(0, [&fx = p_.effects, sound_id] { fx.sound_stop(sound_id); });
        p_.effects.delete_particlespawner(std::uint64_t(active));
        meta.set_int("active", 0);
        meta.set_int("sound", 0);
        return;
    }
    // A fitting turned onto a side or upside down runs no water.
    if (n.param2 >= 4) return;
    const turned_stream t = turn(def, n.param2);
    const vec3 centre = pos.center();
    const double y = centre.y + def.outlet.y;
    const std::uint64_t spawner = p_.effects.add_particlespawner({
        .amount = particles_a_second,
        .time = 0,
        .minpos = {centre.x + t.dx - def.spread, y, centre.z + t.dz - def.spread},
        .maxpos = {centre.x + t.dx + def.spread, y, centre.z + t.dz + def.spread},
        .minvel = {t.vx.first, def.velocity_y, t.vz.first},
        .maxvel = {t.vx.second, def.velocity_y, t.vz.second},
        .minacc = {0, 0, 0},
        .maxacc = {0, downward_drift, 0},
        .minexptime = life_min_s,
        .maxexptime = life_max_s,
        .minsize = size_min,
        .maxsize = size_max,
        .collisiondetection = true,
        .collision_removal = def.die_on_collision,
        .texture = "hearthware_water_particle.png",
    });
    const std::uint64_t handle = p_.effects.sound_play(
        {.name = std::string(sound)}, {.pos = centre, .max_hear_distance = hearing_distance, .loop = true});
    meta.set_int("active", (long long)spawner);
    meta.set_int("sound", (long long)handle);
}

void hearthware::stop_particle_spawner(node_pos pos) {
    const node_meta_ref meta = p_.map.meta(pos);
    const long long active = meta.get_int("active");
    const long long sound = meta.get_int("sound");
    // Where no stream is recorded nothing is written: the cell above a basin may hold any
    // node, with a state of its own under the same key.
    if (active == 0 && sound == 0) return;
    if (active != 0) p_.effects.delete_particlespawner(std::uint64_t(active));
    p_.clock.after(0, [&fx = p_.effects, id = std::uint64_t(sound)] { fx.sound_stop(id); });
    meta.set_int("active", 0);
    meta.set_int("sound", 0);
}

}  // namespace wh::mods

namespace wh::mods {

std::function<void(node_pos, node, player_ref)> hearthware::spray_over(int depth, const content_set& basins,
                                                                       particledef stream, std::string sound) {
    return [this, depth, &basins, stream, sound](node_pos pos, node n, player_ref) {
        const std::optional<node> basin = p_.map.get_node_or_null({pos.x, pos.y - depth, pos.z});
        if (basin && basins.contains(basin->id)) start_particle_spawner(pos, n, stream, sound);
    };
}

std::function<void(node_pos)> hearthware::stop_spray_above(int cells) {
    return [this, cells](node_pos pos) { stop_particle_spawner({pos.x, pos.y + cells, pos.z}); };
}

}  // namespace wh::mods
