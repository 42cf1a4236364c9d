#pragma once
// The nodes of a generated chunk and its shell, or of any area of the map, as generation
// and the generated-chunk callbacks see them.
//
// A generated chunk is 80 nodes a side with a shell of 16 around it. The shell holds the
// neighbours' shape (their land and water, which generation can compute without them), so
// that a tree at the edge grows through the air that will be there. What later passes write
// into the shell (trees, dungeon walls, ores) is marked as overhang: the map writes it into
// the neighbours, over air only, and never the shell's shape itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/map.h"
#include "platform/terrain.h"

namespace wh::engine {

class terrain_gen;

class chunk_buffer final : public voxel_buffer {
public:
    static constexpr int chunk_size = 80;  // nodes a side
    static constexpr int shell = 16;       // nodes around it on every side

    // A buffer over a chunk and its shell, for generation.
    chunk_buffer(const terrain_gen& gen, node_pos chunk_min, std::uint64_t seed);
    // A buffer over an area of the map, read now and written back by write_to_map.
    chunk_buffer(const terrain_gen& gen, voxel_area area, node_map* map, std::uint64_t seed);

    node_pos emin() const override { return area_.min; }
    node_pos emax() const override { return area_.max; }
    node get(node_pos p) const override;
    void set(node_pos p, node n) override;
    std::vector<node>& data() override { return area_.nodes; }
    void generate_ores() override;
    void generate_decorations() override;
    void set_light(node_pos min, node_pos max, int light) override;
    void calc_lighting() override;
    void update_liquids() override { liquids_requested_ = true; }
    void write_to_map() override;
    std::optional<std::string> biome_at(node_pos p) const override;

    // The chunk itself, without its shell (for a map area: the whole area).
    node_pos chunk_min() const { return chunk_min_; }
    node_pos chunk_max() const { return chunk_max_; }
    bool in_chunk(node_pos p) const {
        return p.x >= chunk_min_.x && p.x <= chunk_max_.x && p.y >= chunk_min_.y && p.y <= chunk_max_.y &&
               p.z >= chunk_min_.z && p.z <= chunk_max_.z;
    }
    std::uint64_t seed() const { return seed_; }
    voxel_area& area() { return area_; }
    const voxel_area& area() const { return area_; }

    // Writes by the passes after the shape: a write into the shell marks the cell as overhang.
    void put(int index, node n) {
        area_.nodes[size_t(index)] = n;
        overhang_[size_t(index)] = true;
    }
    // Cells of the shell that generation or a callback wrote (inside the chunk: always false).
    bool is_overhang(node_pos p) const;
    const std::vector<bool>& overhang_marks() const { return overhang_; }
    // Marks every shell cell that differs from a copy taken before the callbacks ran.
    void mark_changed_shell(const std::vector<node>& before);

    bool liquids_requested() const { return liquids_requested_; }
    std::vector<dungeon_room>& rooms() { return rooms_; }
    const std::vector<dungeon_room>& rooms() const { return rooms_; }

private:
    const terrain_gen* gen_;
    voxel_area area_;
    node_pos chunk_min_, chunk_max_;
    std::uint64_t seed_;
    node_map* map_ = nullptr;
    std::vector<node> original_;  // a map area as read, to write back only what changed
    std::vector<bool> overhang_;
    std::vector<dungeon_room> rooms_;
    bool liquids_requested_ = false;
};

}  // namespace wh::engine
