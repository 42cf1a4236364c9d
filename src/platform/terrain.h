#pragma once
// Terrain: noise, biomes, ores, decorations, schematics, voxel buffers over generated chunks,
// and callbacks when a chunk is generated.
//
// Rules the packages count on:
// - Chunks are 80 nodes a side with a shell of 16, as one flat id array (x fastest, then y,
//   then z). Order: shape, biome layers, caves, dungeons, ores, decorations, light,
//   generated-chunk callbacks. What overhangs into the shell survives the neighbour's
//   generation. The world reaches 31000 each way; the sea's surface is y = 1.
// - Noise: each octave spans -1 to 1 and the sum is not normalised: offset + scale times the
//   sum of persistence^i times octave. Up to 11 octaves, persistence up to 3, any
//   lacunarity, unequal spreads, optional easing. The bulk map and the point sampler agree.
// - The biome is the nearest heat and humidity point among those whose y range holds that
//   height; stone where none does. Fillers cross chunk borders.
// - Decorations run in registration order over the live buffer, each seeing the ones before.
//   Picks a square are density times area, noise read at its centre; a fraction of a pick is
//   a chance, and densities above 1 occur. Height bounds truncate toward zero. The ground is
//   the column's top ground node, under water too; all_floors and all_ceilings take every
//   boundary. spawn_by counts up to 8. A biome list is tested against the column's biome
//   (at its highest ground in the chunk, or the chunk's top where it is solid). Unknown
//   biome names match nothing; a list of only unknown names places nothing.
// - A simple decoration stands at floor + 1 + offset (ceiling - 1 - offset), only in air
//   unless forced. A schematic's lowest layer is level with the floor node + offset (its top
//   with the ceiling node - offset); centring per axis, quarter turns that turn facedir,
//   per-node and per-slice probabilities, force flags, name replacements.
// - A callback can have all ores and decorations placed into its buffer again; seed them
//   from the chunk.
// - Ores: scatter and blob. Dungeons are built of the biome's nodes and report each room.
//   A spawn level at (x, z) is known without generating.
// - mg_name is readable; `flat` is level ground, and `v6` is accepted as ordinary terrain.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/node.h"

namespace wh {

struct noise_params {
    double offset = 0, scale = 1;
    vec3 spread{250, 250, 250};
    int seed = 0;
    int octaves = 3;
    double persistence = 0.6;
    double lacunarity = 2.0;
    bool eased = false;
    bool absvalue = false;
};

// A noise field seeded from the world seed and its params.
class noise {
public:
    virtual ~noise() = default;
    virtual double at(double x, double y) const = 0;
    virtual double at(vec3 p) const = 0;
    // Bulk maps: x fastest, then y (or z for 2-D), then z.
    virtual void map_2d(double x0, double z0, int sx, int sz, std::vector<double>& out) const = 0;
    virtual void map_3d(vec3 origin, int sx, int sy, int sz, std::vector<double>& out) const = 0;
};

struct biome_def {
    std::string name;
    std::string node_dust;
    std::string node_top;
    int depth_top = 1;
    std::string node_filler;
    int depth_filler = 3;
    std::string node_stone;
    std::string node_water_top;
    int depth_water_top = 0;
    std::string node_water;
    std::string node_river_water;
    std::string node_riverbed;
    int depth_riverbed = 2;
    std::string node_cave_liquid;
    std::vector<std::string> node_cave_liquids;
    std::string node_dungeon, node_dungeon_alt, node_dungeon_stair;
    int y_min = -world_limit, y_max = world_limit;
    int vertical_blend = 0;
    double heat_point = 50, humidity_point = 50;
};

struct ore_def {
    enum class kind { scatter, sheet, puff, blob, vein, stratum } type = kind::scatter;
    std::string ore;
    int ore_param2 = 0;
    std::vector<std::string> wherein;
    int clust_scarcity = 8 * 8 * 8;  // one cluster in this many nodes
    int clust_num_ores = 1;
    int clust_size = 1;
    int y_min = -world_limit, y_max = world_limit;
    std::optional<noise_params> noise;
    double noise_threshold = 0;
    std::vector<std::string> biomes;
};

// A schematic held in memory: a size, nodes (x fastest, then y, then z), per-node
// probabilities and per-slice (y) probabilities, both on a scale of 0 to 255 (255: always,
// 0: never, so the world keeps its node). A forced cell replaces whatever is there; an
// unforced one goes only into air.
struct schematic {
    node_pos size;
    struct cell {
        std::string name = "air";
        std::uint8_t prob = 255;
        std::uint8_t param2 = 0;
        bool force = false;
    };
    std::vector<cell> data;
    // Empty: all 255. A skipped layer takes no room: the layers above it go one node lower.
    std::vector<std::uint8_t> yslice_prob;
    int index(int x, int y, int z) const { return (z * size.y + y) * size.x + x; }
};

enum class schematic_flag : unsigned {
    place_center_x = 1,
    place_center_y = 2,
    place_center_z = 4,
    force_placement = 8
};

struct decoration_def {
    enum class kind { simple, schematic } deco_type = kind::simple;
    std::string name;  // optional, for lookups
    std::vector<std::string> place_on;
    int sidelen = 8;
    double fill_ratio = 0.02;
    std::optional<noise_params> noise;
    std::vector<std::string> biomes;
    int y_min = -world_limit, y_max = world_limit;
    std::vector<std::string> spawn_by;
    std::optional<int> check_offset;  // spawn_by also counts this far up from the first node (-1: the ground)
    int num_spawn_by = -1;
    bool all_floors = false, all_ceilings = false, liquid_surface = false, force_placement = false;
    // simple
    std::vector<std::string> decoration;
    int height = 1, height_max = 0;
    int param2 = 0, param2_max = 0;
    int place_offset_y = 0;
    // schematic: an asset name or an in-memory schematic
    std::string schematic_name;
    std::shared_ptr<const wh::schematic> schematic;
    std::map<std::string, std::string> replacements;
    unsigned flags = 0;          // schematic_flag bits
    std::string rotation = "0";  // "0", "90", "180", "270", "random"
};

// A room of a dungeon that generation built in the chunk. Its corridors are not reported;
// where they change level they climb by the biome's dungeon stair node.
struct dungeon_room {
    node_pos centre;    // on the floor inside the room, in its middle: the lowest open node there
    node_pos min, max;  // the room's open inside, walls left out: at most 18 a side
};

// A buffer over a generated chunk and its shell, or over any area of the map; reads and
// writes run no callbacks. Nodes are one flat array, x fastest, then y, then z.
class voxel_buffer {
public:
    virtual ~voxel_buffer() = default;
    virtual node_pos emin() const = 0;
    virtual node_pos emax() const = 0;
    int ystride() const { return emax().x - emin().x + 1; }
    int zstride() const { return ystride() * (emax().y - emin().y + 1); }
    int index(node_pos p) const {
        node_pos o = emin();
        return (p.z - o.z) * zstride() + (p.y - o.y) * ystride() + (p.x - o.x);
    }
    bool contains(node_pos p) const {
        node_pos a = emin(), b = emax();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    // Outside the buffer: ignore, and writes do nothing.
    virtual node get(node_pos p) const = 0;
    virtual void set(node_pos p, node n) = 0;
    // The nodes of the box min..max (held to the buffer) whose id is one of `ids`, in the
    // buffer's order. A read in bulk: a callback that looks for a few kinds of node in the
    // whole chunk asks this rather than reading every node.
    virtual std::vector<node_pos> find_nodes_in_area(node_pos min, node_pos max,
                                                     const std::vector<content_id>& ids) const = 0;
    // The array itself, for writes in bulk. Taking it costs a copy of the buffer in a
    // generated-chunk callback, where changes are otherwise tracked a row at a time.
    virtual std::vector<node>& data() = 0;
    // Places every registered ore and decoration into the buffer again, seeded from the chunk.
    virtual void generate_ores() = 0;
    virtual void generate_decorations() = 0;
    // Sets the light of an area to one value, by day and by night; then recalculates the
    // light of the chunk (of the whole buffer over a map area).
    virtual void set_light(node_pos min, node_pos max, int light) = 0;
    virtual void calc_lighting() = 0;
    // Asks for the liquids of the buffer to start flowing once it is in the map.
    virtual void update_liquids() = 0;
    // Writes the buffer back into the map (no callbacks). A chunk's buffer is written once
    // its callbacks are done, whether or not they call this.
    virtual void write_to_map() = 0;
    virtual std::optional<std::string> biome_at(node_pos p) const = 0;
};

struct chunk_context {
    node_pos minp, maxp;  // the chunk, without its shell
    std::uint64_t seed;   // the chunk's own seed
    voxel_buffer& buffer;
    std::vector<dungeon_room> rooms;
};

struct biome_data {
    std::string biome;
    double heat = 50, humidity = 50;
};

class terrain_service {
public:
    virtual ~terrain_service() = default;
    virtual void register_biome(biome_def def) = 0;
    virtual void register_ore(ore_def def) = 0;
    virtual void register_decoration(decoration_def def) = 0;
    virtual void register_schematic(std::string_view name, std::shared_ptr<const schematic> s) = 0;
    // Listable and editable until loading ends.
    virtual std::vector<biome_def>& biomes() = 0;
    virtual std::vector<ore_def>& ores() = 0;
    virtual std::vector<decoration_def>& decorations() = 0;
    virtual void clear_biomes() = 0;
    virtual void clear_ores() = 0;
    virtual void clear_decorations() = 0;

    virtual void on_generated(std::function<void(chunk_context&)> f) = 0;
    // Heights whose chunks a generated-chunk callback remakes itself, placing ores and
    // decorations and lighting them on its own: a chunk that lies wholly between y_min and
    // y_max gets only its shape and dungeons from the engine, without caves, ores, ruins,
    // decorations, dust or light. A chunk that reaches out of the band is generated in full.
    // Called while loading.
    virtual void claim_heights(int y_min, int y_max) = 0;

    virtual std::string mg_name() const = 0;
    virtual std::uint64_t seed() const = 0;
    virtual int water_level() const { return 1; }
    virtual std::unique_ptr<noise> make_noise(const noise_params& p) const = 0;
    // The climate noise the generator itself uses, readable by packages.
    virtual double heat(node_pos p) const = 0;
    virtual double humidity(node_pos p) const = 0;
    virtual std::optional<biome_data> biome_at(node_pos p) const = 0;  // without generating
    virtual std::optional<int> spawn_level(int x, int z) const = 0;
    // Asset schematic by name ("terrabloom_palm.mts"), through the makers.
    virtual std::shared_ptr<const schematic> load_schematic(std::string_view name) const = 0;
    // Places a schematic into the map (no callbacks); false when it could not be placed.
    virtual bool place_schematic(node_pos p, const schematic& s, std::string_view rotation,
                                 const std::map<std::string, std::string>& replacements, bool force,
                                 unsigned flags) = 0;
    // A buffer over an area of the map (loads, never generates).
    virtual std::unique_ptr<voxel_buffer> buffer(node_pos min, node_pos max) = 0;
};

}  // namespace wh
