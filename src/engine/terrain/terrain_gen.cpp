/*
 * Generates chunks from the world seed and answers questions about the land, such as heat, biome
 * and spawn height. Registrations gather in plain lists until the first use of content() resolves
 * them once, and generation then reads only that result. generate_chunk runs its passes over one
 * chunk_buffer, with the column data of the shape pass handed on to later passes, and lights the
 * result. Changes to the existing map take another way: buffer() reads an area out of the attached
 * map, and place_schematic draws into it and writes it back.
 */
#include "engine/terrain/terrain_gen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/terrain/chunk_passes.h"

namespace wh::engine {

namespace {

std::string strip_colon(std::string_view name) {
    if (!name.empty() && name.front() == ':') name.remove_prefix(1);
    return std::string(name);
}

// Spreads each input bit over the whole word. Every step can be undone, so different inputs never
// give the same output; 0 stays 0.
std::uint64_t mix64(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero: with b
// = 80, -1 and -80 give -1, and -81 gives -2.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

terrain_gen::terrain_gen(const registry& items, const settings& s, std::uint64_t seed, log_service* log,
                         schematic_source schematics)
    : items_(items),
      mg_name_(s.get_or("mg_name", "v7")),
      seed_(seed),
      log_(log),
      schematic_source_(std::move(schematics)),
      land_(seed) {
    // A setting that is present but empty counts as unset too.
    if (mg_name_.empty()) mg_name_ = "v7";
}

terrain_gen::~terrain_gen() = default;

// The map is borrowed and has to outlive its use here. Both members are read without a lock, so
// attach them before other threads generate. Without a light function light() does nothing;
// without a map buffer() gives null and place_schematic false.
void terrain_gen::attach_map(node_map* map, light_function light) {
    map_ = map;
    light_ = std::move(light);
}

void terrain_gen::register_biome(biome_def def) {
    def.name = strip_colon(def.name);
    // A later registration of a name replaces the earlier one in place.
    for (auto& b : biome_defs_)
        if (b.name == def.name) {
            // Replacing in place keeps the position, and with it the ids of this biome and those
            // after it.
            b = std::move(def);
            return;
        }
    biome_defs_.push_back(std::move(def));
}

// Ores and decorations are not matched by name; each registration adds an entry, in order.
void terrain_gen::register_ore(ore_def def) { ore_defs_.push_back(std::move(def)); }

void terrain_gen::register_decoration(decoration_def def) { decoration_defs_.push_back(std::move(def)); }

// A name registered again replaces the earlier schematic. Decorations already resolved by freeze()
// keep the one they had.
void terrain_gen::register_schematic(std::string_view name, std::shared_ptr<const schematic> s) {
    schematics_[std::string(name)] = std::move(s);
}

void terrain_gen::freeze() const {
    // Threads that arrive together wait until one of them has built the content. If building
    // throws, the flag stays unset and the next call tries again.
    std::call_once(frozen_, [this] { content_ = build_content(); });
}

const terrain_content& terrain_gen::content() const {
    freeze();
    return *content_;
}

// Shifts by the offset so that chunk borders fall on multiples of the chunk size, then shifts
// back: -32 to 47 give -32, 48 gives 48, and -33 gives -112.
node_pos terrain_gen::chunk_origin(node_pos p) const {
    auto axis = [](int v) { return floor_div(v - chunk_offset, chunk_size) * chunk_size + chunk_offset; };
    return {axis(p.x), axis(p.y), axis(p.z)};
}

// The coordinates are mixed in one after another, so swapping two of them changes the seed. The
// cast to 32 bits first keeps a negative coordinate from filling the upper half with ones.
std::uint64_t terrain_gen::chunk_seed(node_pos m) const {
    std::uint64_t h = mix64(seed_ ^ 0x5DEECE66Dull);
    h = mix64(h ^ std::uint64_t(std::uint32_t(m.x)));
    h = mix64(h ^ (std::uint64_t(std::uint32_t(m.y)) << 21));
    h = mix64(h ^ (std::uint64_t(std::uint32_t(m.z)) << 42));
    return h;
}

std::unique_ptr<chunk_buffer> terrain_gen::generate_chunk(node_pos chunk_min) const {
    workspace once;
    return generate_chunk(chunk_min, once);
}

// Takes the buffer out of the workspace, so the caller must put one back to have it used again.
// With none there, a new one is made.
std::unique_ptr<chunk_buffer> terrain_gen::generate_chunk(node_pos chunk_min, workspace& keep) const {
    const terrain_content& c = content();
    std::unique_ptr<chunk_buffer> b = std::move(keep.buffer);
    if (b)
        b->reuse_for(chunk_min, chunk_seed(chunk_min));
    else
        b = std::make_unique<chunk_buffer>(*this, chunk_min, chunk_seed(chunk_min));
    if (flat()) {
        flat_pass(*this, c, *b);
    } else if (claimed(b->chunk_min(), b->chunk_max())) {
        // A callback remakes the chunk from its rough shape and its dungeons' rooms, and places
        // the ores and decorations and lights it itself.
        column_data cols = shape_pass(*this, c, *b);
        dungeon_pass(*this, c, *b, cols);
        return b;
    } else {
        // The shape pass comes first because its column data feeds the caves, dungeons, ruins and
        // dust. Light comes last, when no pass will change the nodes any more.
        column_data cols = shape_pass(*this, c, *b);
        cave_pass(*this, c, *b, cols);
        dungeon_pass(*this, c, *b, cols);
        place_ores(*b);
        ruin_pass(*this, c, *b, cols);
        place_decorations(*b);
        dust_pass(c, *b, cols);
    }
    light(*b, b->chunk_min(), b->chunk_max(), keep.light);
    return b;
}

// The chunk must lie wholly inside a single band; bands that touch are not joined. A chunk from 48
// to 127 is not claimed by a band from 48 to 100.
bool terrain_gen::claimed(node_pos chunk_min, node_pos chunk_max) const {
    return std::any_of(claimed_.begin(), claimed_.end(),
                       [&](const height_band& band) { return chunk_min.y >= band.y_min && chunk_max.y <= band.y_max; });
}

bool terrain_gen::run_generated_callbacks(chunk_buffer& b) {
    if (callbacks_.empty()) return false;
    // Recording starts only now, so the generator's own nodes do not count as changes. All
    // callbacks share one context and buffer, so later ones see what earlier ones wrote.
    b.record_changes();
    chunk_context ctx{.minp = b.chunk_min(), .maxp = b.chunk_max(), .seed = b.seed(), .buffer = b, .rooms = b.rooms()};
    for (auto& f : callbacks_) f(ctx);
    // What a callback wrote into the shell through data() is overhang too.
    b.mark_changed_shell();
    return true;
}

void terrain_gen::light(chunk_buffer& b, node_pos min, node_pos max) const {
    std::vector<node> part;
    light(b, min, max, part);
}

void terrain_gen::light(chunk_buffer& b, node_pos min, node_pos max, std::vector<node>& part) const {
    if (!light_) return;
    voxel_area& a = b.area();
    // Clipped to the buffer's area, so a caller may ask for more than it holds. A box wholly
    // outside leaves nothing to light.
    min = {std::max(min.x, a.min.x), std::max(min.y, a.min.y), std::max(min.z, a.min.z)};
    max = {std::min(max.x, a.max.x), std::min(max.y, a.max.y), std::min(max.z, a.max.z)};
    if (min.x > max.x || min.y > max.y || min.z > max.z) return;
    const int sx = max.x - min.x + 1, sy = max.y - min.y + 1;
    part.resize(size_t(sx) * size_t(sy) * size_t(max.z - min.z + 1));
    // Copies whole rows along x, then steps y, then z, which is the flat order the light function
    // receives. The same walk serves both directions, so each node returns to its place.
    auto copy_rows = [&](bool into_part) {
        size_t k = 0;
        for (int z = min.z; z <= max.z; ++z)
            for (int y = min.y; y <= max.y; ++y, k += size_t(sx)) {
                node* row = &a.nodes[size_t(a.index({min.x, y, z}))];
                if (into_part)
                    std::copy(row, row + sx, part.begin() + std::ptrdiff_t(k));
                else
                    std::copy(part.begin() + std::ptrdiff_t(k), part.begin() + std::ptrdiff_t(k) + sx, row);
            }
    };
    copy_rows(true);
    // The sun reaches the area unless the ground of every column lies above it.
    bool sky_above = false;
    // Samples every eighth column on both axes and stops at the first hit; an area 80 wide both
    // ways needs at most 100 surface lookups.
    constexpr int probe_step = 8;
    for (int z = min.z; z <= max.z && !sky_above; z += probe_step)
        for (int x = min.x; x <= max.x && !sky_above; x += probe_step)
            sky_above = land_.surface(x, z) <= max.y || flat();
    light_(min, max, part, sky_above);
    copy_rows(false);
}

void terrain_gen::place_ores(chunk_buffer& b) const {
    if (flat()) return;
    ore_pass(*this, content(), b);
}

void terrain_gen::place_decorations(chunk_buffer& b) const {
    if (flat()) return;
    decoration_pass(*this, content(), b);
}

std::unique_ptr<noise> terrain_gen::make_noise(const noise_params& p) const {
    return std::make_unique<value_noise>(p, seed_);
}

double terrain_gen::heat(node_pos p) const { return land_.heat(p.x, p.z); }
double terrain_gen::humidity(node_pos p) const { return land_.humidity(p.x, p.z); }

// Gives the plain choice by climate and height. Unlike biome_at, it makes no exception for flat
// worlds.
biome_id terrain_gen::biome_index_at(node_pos p) const {
    const terrain_content& c = content();
    return pick_biome(c, land_.heat(p.x, p.z), land_.humidity(p.x, p.z), p.y);
}

std::optional<biome_data> terrain_gen::biome_at(node_pos p) const {
    const terrain_content& c = content();
    double h = land_.heat(p.x, p.z), u = land_.humidity(p.x, p.z);
    biome_id b = pick_biome(c, h, u, p.y);
    // In a flat world, a biome that reaches flat_biome_floor or higher is reported as none.
    if (flat() && b != no_biome && c.biomes[b].y_max >= flat_biome_floor) b = no_biome;
    if (b == no_biome) return std::nullopt;
    return biome_data{.biome = c.biomes[b].name, .heat = h, .humidity = u};
}

// Returns the node above the ground. Ground exactly at water level is accepted here, while
// spawn_point wants it at least one higher.
std::optional<int> terrain_gen::spawn_level(int x, int z) const {
    if (flat()) return 1;
    int s = land_.surface(x, z);
    // Under the sea there is no standing on the ground.
    if (s < water_level()) return std::nullopt;
    return s + 1;
}

std::optional<node_pos> terrain_gen::spawn_point() const {
    if (flat()) return node_pos{0, 1, 0};
    // Walk a square spiral out from the origin to the first dry, low column.
    constexpr int step = 8, max_rings = 400;
    // Each ring is finished before the next, so nearer columns win. The search reaches 400 * 8 =
    // 3200 nodes along each axis, then gives up with nothing.
    for (int ring = 0; ring <= max_rings; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            const node_pos candidates[] = {{i * step, 0, -ring * step},
                                           {i * step, 0, ring * step},
                                           {-ring * step, 0, i * step},
                                           {ring * step, 0, i * step}};
            for (node_pos c : candidates) {
                int s = land_.surface(c.x, c.z);
                if (s >= water_level() + 1 && s <= 40) return node_pos{c.x, s + 1, c.z};
            }
        }
    }
    return std::nullopt;
}

// Registered schematics come before the source's. The result may be null, so callers have to test
// it.
std::shared_ptr<const schematic> terrain_gen::load_schematic(std::string_view name) const {
    auto it = schematics_.find(name);
    if (it != schematics_.end()) return it->second;
    return schematic_source_ ? schematic_source_(name) : nullptr;
}

bool terrain_gen::place_schematic(node_pos p, const schematic& s, std::string_view rotation,
                                  const std::map<std::string, std::string>& replacements, bool force, unsigned flags) {
    if (!map_ || s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) return false;
    auto resolved = resolve_schematic(s, items_, replacements);
    // Seeded from the world seed and the position, so the same call at the same place makes the
    // same random choices, the rotation included.
    std::uint64_t seed = mix64(seed_ ^ std::hash<node_pos>{}(p));
    int turns = rotation_turns(rotation);
    if (turns < 0) turns = int(mix64(seed) % 4);
    // An odd number of quarter turns swaps the x and z sides: 5x7x3 becomes 3x7x5.
    node_pos size = turns % 2 ? node_pos{s.size.z, s.size.y, s.size.x} : s.size;
    node_pos at = schematic_corner(p, size, flags, false);
    // The far corner is inclusive, hence the minus one. The pointer is not null, as map_ was
    // tested above, and the cast holds because buffer() always makes a chunk_buffer.
    auto b = buffer(at, at + size - node_pos{1, 1, 1});
    auto& cb = static_cast<chunk_buffer&>(*b);
    place_schematic_into(content(), cb, *resolved, at, turns,
                         force || (flags & unsigned(schematic_flag::force_placement)), seed);
    cb.write_to_map();
    return true;
}

std::unique_ptr<voxel_buffer> terrain_gen::buffer(node_pos min, node_pos max) {
    if (!map_) return nullptr;
    voxel_area a = map_->read_area(min, max);
    // The buffer's seed depends on the minimum corner only, so two buffers with the same corner
    // but different sizes share it.
    return std::make_unique<chunk_buffer>(*this, std::move(a), map_, mix64(seed_ ^ std::hash<node_pos>{}(min)));
}

}  // namespace wh::engine
