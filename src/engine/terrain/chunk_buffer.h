#pragma once
// The nodes of a generated chunk and its shell, or of any area of the map, as generation
// and the generated-chunk callbacks see them.
//
// A generated chunk is 80 nodes a side with a shell of 16 around it. The shell holds the
// neighbours' shape (their land and water, which generation can compute without them), so
// that a tree at the edge grows through the air that will be there. What later passes write
// into the shell (trees, dungeon walls, ores) is marked as overhang: the map writes it into
// the neighbours, over air only, and never the shell's shape itself.

#include <bit>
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
    // The same buffer over another chunk, as new, keeping the room it took.
    void reuse_for(node_pos chunk_min, std::uint64_t seed);
    // A buffer over an area of the map, read now and written back by write_to_map.
    chunk_buffer(const terrain_gen& gen, voxel_area area, node_map* map, std::uint64_t seed);

    node_pos emin() const override { return area_.min; }
    node_pos emax() const override { return area_.max; }
    node get(node_pos p) const override;
    void set(node_pos p, node n) override;
    std::vector<node_pos> find_nodes_in_area(node_pos min, node_pos max,
                                             const std::vector<content_id>& ids) const override;
    // Writes through the array are not seen one by one: while the callbacks' changes are
    // recorded, handing it out keeps the whole buffer as it was.
    std::vector<node>& data() override {
        keep_whole();
        relit_ = false;
        return area_.nodes;
    }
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
        if (recording_) note_row(index / row_length());
        area_.nodes[size_t(index)] = n;
        overhang_[size_t(index) / 64] |= std::uint64_t(1) << (size_t(index) % 64);
    }
    // Cells of the shell that generation or a callback wrote (inside the chunk: always false).
    bool is_overhang(node_pos p) const;
    // Calls f(index) for each such cell, in the buffer's order.
    template <class F>
    void for_each_overhang(F&& f) const;

    // What the generated-chunk callbacks change. From record_changes() on, the first write
    // into a row of the buffer keeps that row as it was, so that taking their changes in
    // looks at the rows they wrote and copies nothing else.
    void record_changes();
    // Calls f(first_index, before) for every row that may have changed since, in the buffer's
    // order, with the row as it was (row_length() nodes).
    template <class F>
    void for_each_changed_row(F&& f) const;
    int row_length() const { return area_.max.x - area_.min.x + 1; }
    // Marks every shell cell that the callbacks changed as overhang.
    void mark_changed_shell();

    bool liquids_requested() const { return liquids_requested_; }
    // A callback worked out the chunk's light again after its own changes: the map takes it as
    // it stands rather than lighting each change once more.
    bool relit() const { return relit_; }
    std::vector<dungeon_room>& rooms() { return rooms_; }
    const std::vector<dungeon_room>& rooms() const { return rooms_; }

private:
    void note_row(int row) {
        if (!whole_ && row_copy_[size_t(row)] < 0) keep_row(row);
    }
    void keep_row(int row);
    void keep_whole();

    const terrain_gen* gen_;
    voxel_area area_;
    node_pos chunk_min_, chunk_max_;
    std::uint64_t seed_;
    node_map* map_ = nullptr;
    std::vector<node> original_;           // a map area as read, to write back only what changed
    std::vector<std::uint64_t> overhang_;  // a bit a cell
    // The callbacks' changes: each row's place in kept_rows_ (or -1), or the whole buffer.
    bool recording_ = false, whole_ = false;
    std::vector<int> row_copy_;
    std::vector<node> kept_rows_, whole_before_;
    std::vector<dungeon_room> rooms_;
    bool liquids_requested_ = false;
    bool relit_ = false;
};

template <class F>
void chunk_buffer::for_each_overhang(F&& f) const {
    for (size_t w = 0; w < overhang_.size(); ++w)
        for (std::uint64_t bits = overhang_[w]; bits; bits &= bits - 1) {
            const size_t i = w * 64 + size_t(std::countr_zero(bits));
            const int x = int(i % size_t(row_length())) + area_.min.x;
            const int row = int(i / size_t(row_length()));
            const int sy = area_.max.y - area_.min.y + 1;
            if (!in_chunk({x, area_.min.y + row % sy, area_.min.z + row / sy})) f(i);
        }
}

template <class F>
void chunk_buffer::for_each_changed_row(F&& f) const {
    if (!recording_) return;
    const size_t sx = size_t(row_length());
    for (size_t row = 0; row < row_copy_.size(); ++row) {
        if (whole_)
            f(row * sx, &whole_before_[row * sx]);
        else if (row_copy_[row] >= 0)
            f(row * sx, &kept_rows_[size_t(row_copy_[row]) * sx]);
    }
}

}  // namespace wh::engine
