#pragma once
// The terrain room: registered biomes, ores, decorations and schematics, and the
// generation of chunks.
//
// A chunk is generated in this order: shape (land, sea, rivers), biome layers (top, filler, stone,
// water), caves, dungeons, ores, surface ruins, decorations, dust, light, and finally the
// packages' generated-chunk callbacks on the game thread. generate_chunk is pure: worker
// threads may run it, and the same seed gives the same chunk whichever thread ran it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/terrain/chunk_buffer.h"
#include "engine/terrain/landscape.h"
#include "engine/terrain/terrain_content.h"
#include "platform/log.h"
#include "platform/map.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/terrain.h"

namespace wh::engine {

// Lights nodes given as one flat array over emin..emax (param1), with sun from above where
// `sky_above`. The map provides it (world_map::light_voxels); it must be safe to call from
// worker threads.
using light_function = std::function<void(node_pos emin, node_pos emax, std::vector<node>& nodes, bool sky_above)>;

// Where the schematics that packages name as assets come from ("default_apple_tree.mts"): the
// schematic maker over the shipped asset rows, which the server hands in. Any thread may ask
// (the first chunk's worker resolves the decorations), the same name always gives the same
// schematic, and nothing means there is none.
using schematic_source = std::function<std::shared_ptr<const schematic>(std::string_view name)>;

class terrain_gen final : public terrain_service {
public:
    static constexpr int chunk_size = chunk_buffer::chunk_size;
    // Chunks are laid out so that one spans -32 to 47 on each axis.
    static constexpr int chunk_offset = -32;

    // mg_name comes from the setting of that name ("v7" when unset). Without a schematic
    // source, only schematics registered by name exist.
    terrain_gen(const registry& items, const settings& s, std::uint64_t seed, log_service* log = nullptr,
                schematic_source schematics = {});
    ~terrain_gen() override;

    // The map, once it exists: schematics and buffers go through it, chunks are lit by it.
    void attach_map(node_map* map, light_function light);
    // Resolves every registration to content ids. Runs by itself before the first chunk;
    // call it once loading has ended. Registrations made after it are not seen.
    void freeze() const;

    node_pos chunk_origin(node_pos p) const;
    // What a thread that makes chunk after chunk keeps between them, so that making one takes
    // no big allocation: a buffer to make the next chunk in (when it has one), and the light's
    // copy of the chunk.
    struct workspace {
        std::unique_ptr<chunk_buffer> buffer;
        std::vector<node> light;
    };
    std::unique_ptr<chunk_buffer> generate_chunk(node_pos chunk_min) const;
    // The same chunk, made in the workspace's buffer (which it then holds no more).
    std::unique_ptr<chunk_buffer> generate_chunk(node_pos chunk_min, workspace& keep) const;
    // The packages' generated-chunk callbacks, in registration order, on the game thread.
    // The buffer records what they change (chunk_buffer::for_each_changed_row); false when
    // there are none, and so nothing changed.
    bool run_generated_callbacks(chunk_buffer& b);

    // terrain_service
    void register_biome(biome_def def) override;
    void register_ore(ore_def def) override;
    void register_decoration(decoration_def def) override;
    void register_schematic(std::string_view name, std::shared_ptr<const schematic> s) override;
    std::vector<biome_def>& biomes() override { return biome_defs_; }
    std::vector<ore_def>& ores() override { return ore_defs_; }
    std::vector<decoration_def>& decorations() override { return decoration_defs_; }
    void clear_biomes() override { biome_defs_.clear(); }
    void clear_ores() override { ore_defs_.clear(); }
    void clear_decorations() override { decoration_defs_.clear(); }
    void on_generated(std::function<void(chunk_context&)> f) override { callbacks_.push_back(std::move(f)); }
    void claim_heights(int y_min, int y_max) override { claimed_.push_back({y_min, y_max}); }
    std::string mg_name() const override { return mg_name_; }
    std::uint64_t seed() const override { return seed_; }
    std::unique_ptr<noise> make_noise(const noise_params& p) const override;
    double heat(node_pos p) const override;
    double humidity(node_pos p) const override;
    std::optional<biome_data> biome_at(node_pos p) const override;
    std::optional<int> spawn_level(int x, int z) const override;
    // Where a new player starts: standing on dry land near the origin.
    std::optional<node_pos> spawn_point() const;
    std::shared_ptr<const schematic> load_schematic(std::string_view name) const override;
    bool place_schematic(node_pos p, const schematic& s, std::string_view rotation,
                         const std::map<std::string, std::string>& replacements, bool force, unsigned flags) override;
    std::unique_ptr<voxel_buffer> buffer(node_pos min, node_pos max) override;

    // For the passes and the buffers.
    const terrain_content& content() const;
    const landscape& land() const { return land_; }
    bool flat() const { return mg_name_ == "flat"; }
    biome_id biome_index_at(node_pos p) const;
    void light(chunk_buffer& b, node_pos min, node_pos max) const;
    // The same, copying the area into `part` and back.
    void light(chunk_buffer& b, node_pos min, node_pos max, std::vector<node>& part) const;
    void place_ores(chunk_buffer& b) const;
    void place_decorations(chunk_buffer& b) const;
    // A seed of its own for a chunk, for a pass of it.
    std::uint64_t chunk_seed(node_pos chunk_min) const;

private:
    std::shared_ptr<const terrain_content> build_content() const;

    const registry& items_;
    std::string mg_name_;
    std::uint64_t seed_;
    log_service* log_;
    schematic_source schematic_source_;
    landscape land_;
    node_map* map_ = nullptr;
    light_function light_;

    std::vector<biome_def> biome_defs_;
    std::vector<ore_def> ore_defs_;
    std::vector<decoration_def> decoration_defs_;
    std::map<std::string, std::shared_ptr<const schematic>, std::less<>> schematics_;
    std::vector<std::function<void(chunk_context&)>> callbacks_;
    struct height_band {
        int y_min, y_max;
    };
    std::vector<height_band> claimed_;  // remade whole by a callback
    bool claimed(node_pos chunk_min, node_pos chunk_max) const;

    mutable std::once_flag frozen_;
    mutable std::shared_ptr<const terrain_content> content_;
};

}  // namespace wh::engine
