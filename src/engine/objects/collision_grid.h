#pragma once
// The boxes of the objects, by small cells of their origins, for the few neighbours a moving
// box can touch in one step. The cells are found through small dense directories, one for
// each group of 8 by 8 cells across and 4 high, so that the cells around a box are found by
// indexing a line or two of a directory. A cell starts on a cache line with its count and first member's box;
// since they were last sorted the cells lie in the order of their groups, whose coordinates'
// bits are interleaved, and within a group by (y, z, x), so the cells around one box lie near
// each other. A cell made afresh in between takes over one that emptied in its group, and so
// lies among its group's cells too.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/huge_pages.h"
#include "engine/objects/fast_floor.h"
#include "platform/math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wh::engine {

class collision_grid {
public:
    static constexpr std::uint32_t no_slot = 0xFFFFFFFF;

    struct member {
        aabb box;  // in the world
        std::uint32_t slot = no_slot;
        bool blocks = false;  // whether it stops other boxes
    };
    // Where a member sits, kept by the caller beside the object so that removal is O(1).
    struct place {
        std::uint32_t entry = no_slot;  // the cell's number
        std::uint32_t index = no_slot;  // index among the cell's members; no_slot when not placed
        std::int64_t key = 0;
    };

    // cell_size in nodes; place_of tells where a member's place is kept, since members move
    // within their cell and the cells among themselves.
    collision_grid(double cell_size, std::function<place&(std::uint32_t slot)> place_of)
        : per_cell_(1.0 / cell_size), place_of_(std::move(place_of)) {}

    void insert(const member& m, vec3 origin, place& where);
    void erase(place& where);
    // After the member moved or changed: into another cell when it crossed one, else in place.
    // Answers whether it may have left its cell: false when it surely stayed (most moves), so
    // that the caller's coarser cells made of these need no look either.
    bool update(const member& m, vec3 origin, place& where) {
        if (where.index == no_slot) return true;
        if (key_of(origin) != where.key) {
            erase(where);
            insert(m, origin, where);
            return true;
        }
        cells_[where.entry].at(where.index, spilled_) = m;
        return false;
    }
    // The same after a move alone, which changes the box and nothing else of the member.
    [[gnu::always_inline]] bool moved(const aabb& box, vec3 origin, place& where) {
        if (where.index == no_slot) return true;
        member& m = cells_[where.entry].at(where.index, spilled_);
        if (key_of(origin) != where.key) {
            member moving = m;
            moving.box = box;
            erase(where);
            insert(moving, origin, where);
            return true;
        }
        m.box = box;
        return false;
    }
    // Asks the memory for the cell of a member, which a search around it reads first.
    void prefetch(const place& where) const {
        if (where.index == no_slot || where.entry >= cells_.size()) return;
        const char* c = reinterpret_cast<const char*>(&cells_[where.entry]);
        __builtin_prefetch(c);
        __builtin_prefetch(c + 64);
    }
    // Lays the cells out again in the order of their groups, leaving the empty ones out. Then
    // a member's place holds its cell's place in that order, below cell_count().
    void sort_cells();
    std::uint32_t cell_count() const { return std::uint32_t(cells_.size()); }
    // Where a point's cell comes in that order: its group's place, then its place in the group.
    struct layout_place {
        std::int64_t group;
        std::uint32_t inside;
        auto operator<=>(const layout_place&) const = default;
    };
    layout_place layout_of(vec3 p) const {
        const int x = cell_coord(p.x), y = cell_coord(p.y), z = cell_coord(p.z);
        return {group_order(x >> group_shift, y >> group_height_shift, z >> group_shift),
                std::uint32_t(in_group(x, y, z))};
    }

    // Calls f(member, there) for every member whose origin's cell touches the box, cells in the
    // order z, y, x and members in their cell's order, however many cells are occupied
    // elsewhere. A cell's second place comes with `there` false when nobody holds it: f tests
    // it all the same and counts it only where `there` holds, so that whether a cell holds one
    // member or two steers no branch.
    template <class F>
    void for_each_in_box(vec3 min, vec3 max, F&& f) const {
        // Cells outside the span of the occupied ones hold nobody: a herd on flat ground fills
        // one layer of cells, whatever the height of the box.
        int x0, x1, y0, y1, z0, z1;
        cells_within(min, max, x0, x1, y0, y1, z0, z1);
        if (x0 > x1 || y0 > y1 || z0 > z1) return;
        // Within one group on each axis where the two ends differ in the low bits alone.
        if ((unsigned(x0 ^ x1) | unsigned(z0 ^ z1)) >> group_shift == 0 &&
            unsigned(y0 ^ y1) >> group_height_shift == 0) {
            // The common case: the whole box in one group.
            const std::uint32_t* group = directory_of(x0 >> group_shift, y0 >> group_height_shift, z0 >> group_shift);
            if (!group) return;
            size_t rows = in_group(0, y0, z0);
            for (int z = z0; z <= z1; ++z, rows += group_side) {
                size_t row = rows;
                for (int y = y0; y <= y1; ++y, row += group_side * group_side) visit_row(group, row, x0, x1, f);
            }
            return;
        }
        if (x1 - x0 >= group_side || y1 - y0 >= 4 || z1 - z0 >= group_side) {
            const double span = double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(z1 - z0 + 1);
            if (span > double(occupied_)) {
                for_each_occupied_in(x0, x1, y0, y1, z0, z1, f);
                return;
            }
        }
        const int gx0 = x0 >> group_shift, gy0 = y0 >> group_height_shift, gz0 = z0 >> group_shift;
        if ((x1 >> group_shift) - gx0 <= 1 && (y1 >> group_height_shift) - gy0 <= 1 && (z1 >> group_shift) - gz0 <= 1) {
            // A box across the edges of two to eight groups: each group looked up once.
            // Each line of groups along x: the first, and the second where the box reaches it.
            const std::uint32_t* groups[2][2][2];
            const bool two_across = (x1 >> group_shift) != gx0;
            for (int gz = gz0; gz <= z1 >> group_shift; ++gz)
                for (int gy = gy0; gy <= y1 >> group_height_shift; ++gy) {
                    const std::uint32_t** across = groups[gz - gz0][gy - gy0];
                    across[0] = directory_of(gx0, gy, gz);
                    across[1] = two_across ? directory_of(gx0 + 1, gy, gz) : nullptr;
                }
            for (int z = z0; z <= z1; ++z)
                for (int y = y0; y <= y1; ++y) {
                    const auto& across = groups[(z >> group_shift) - gz0][(y >> group_height_shift) - gy0];
                    const size_t row = in_group(0, y, z);
                    const int first_last = std::min(x1, x0 | group_mask);
                    if (across[0]) visit_row(across[0], row, x0, first_last, f);
                    if (first_last < x1 && across[1]) visit_row(across[1], row, first_last + 1, x1, f);
                }
            return;
        }
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1;) {
                    const int last = std::min(x1, x | group_mask);
                    if (const std::uint32_t* group =
                            directory_of(x >> group_shift, y >> group_height_shift, z >> group_shift)) {
                        visit_row(group, in_group(0, y, z), x, last, f);
                    }
                    x = last + 1;
                }
    }

private:
    // The cells from min to max, within the span of the occupied ones.
    [[gnu::always_inline]] void cells_within(vec3 min, vec3 max, int& x0, int& x1, int& y0, int& y1, int& z0,
                                             int& z1) const {
#if defined(__SSE2__)
        // Both ends of an axis side by side, clamped to the span before they are rounded down,
        // which rounds them as clamping after would, since the span's ends are whole.
        const __m128d per = _mm_set1_pd(per_cell_);
        __m128d lo = _mm_mul_pd(_mm_set_pd(min.y, min.x), per), hi = _mm_mul_pd(_mm_set_pd(max.y, max.x), per);
        __m128d zs = _mm_mul_pd(_mm_set_pd(max.z, min.z), per);
        if (plain(lo, hi) && plain(zs, zs)) [[likely]] {
            lo = _mm_max_pd(lo, _mm_load_pd(&span_[0]));
            hi = _mm_min_pd(hi, _mm_load_pd(&span_[2]));
            zs = _mm_min_pd(_mm_max_pd(zs, _mm_load_pd(&span_[4])), _mm_load_pd(&span_[6]));
            const auto ends_lo = std::uint64_t(_mm_cvtsi128_si64(floor_two(lo)));
            const auto ends_hi = std::uint64_t(_mm_cvtsi128_si64(floor_two(hi)));
            const auto ends_z = std::uint64_t(_mm_cvtsi128_si64(floor_two(zs)));
            x0 = int(std::uint32_t(ends_lo)), y0 = int(std::uint32_t(ends_lo >> 32));
            x1 = int(std::uint32_t(ends_hi)), y1 = int(std::uint32_t(ends_hi >> 32));
            z0 = int(std::uint32_t(ends_z)), z1 = int(std::uint32_t(ends_z >> 32));
            return;
        }
#endif
        x0 = std::max(cell_coord(min.x), lo_.x), x1 = std::min(cell_coord(max.x), hi_.x);
        y0 = std::max(cell_coord(min.y), lo_.y), y1 = std::min(cell_coord(max.y), hi_.y);
        z0 = std::max(cell_coord(min.z), lo_.z), z1 = std::min(cell_coord(max.z), hi_.z);
    }

    template <class T>
    using big_vector = std::vector<T, huge_page_allocator<T>>;
    using spilled_members = big_vector<member>;

    static constexpr std::int64_t free_key = -1;
    // Set in a place's key where the cell lies at the edge of the coordinates, where all beyond
    // is clamped into it: such a member is taken out and put back at every move.
    static constexpr std::int64_t clamped_key = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t coord_bias = 1 << 20;  // cell coordinates packed in 21 bits each
    static constexpr int coord_limit = (1 << 20) - 1;
    // A cell's members in their order: the first few in the cell itself, the rest in a run of
    // their own in one array beside the cells, which is laid out again with the cells, in their
    // order, each with room for more. Removing one moves the last into its place; a cell whose
    // run is full takes a run twice as long at the end of the array, and a cell that empties
    // gives its run up: the runs left are dropped at the next layout.
    static constexpr std::uint32_t kept_inside = 2;
    struct alignas(64) cell {  // two lines
        std::uint32_t count = 0;
        std::uint32_t more = 0;     // where its run of the members past the first few starts
        member first[kept_inside];  // the first on the cell's first line, with the count
        std::uint32_t listed = 0;   // where its directory holds its number
        std::uint32_t room = 0;     // the length of its run

        member& at(std::uint32_t i, spilled_members& spilled) {
            return i < kept_inside ? first[i] : spilled[more + (i - kept_inside)];
        }
        // Answers the length of the run it left for a longer one, if it did.
        std::uint32_t push(const member& m, spilled_members& spilled) {
            std::uint32_t left = 0;
            if (count < kept_inside) {
                first[count] = m;
            } else {
                const std::uint32_t past = count - kept_inside;
                if (past == room) {
                    left = room;
                    // A longer run at the end, the members so far copied into it.
                    const auto start = std::uint32_t(spilled.size());
                    const std::uint32_t longer = std::max<std::uint32_t>(kept_inside, 2 * room);
                    spilled.resize(spilled.size() + longer);
                    std::copy_n(spilled.begin() + more, past, spilled.begin() + start);
                    more = start;
                    room = longer;
                }
                spilled[more + past] = m;
            }
            ++count;
            return left;
        }
        void pop() { --count; }
        template <class F>
        [[gnu::always_inline]] void for_each(const spilled_members& spilled, F&& f) const {
            static_assert(kept_inside == 2);
            if (count == 0) return;
            f(first[0]);
            if (count == 1) return;
            f(first[1]);
            for (std::uint32_t i = 0; i + kept_inside < count; ++i) f(spilled[more + i]);
        }
        // The same for a cell with members, the second tested whether it is there or not.
        template <class F>
        [[gnu::always_inline]] void for_each_filled(const spilled_members& spilled, F&& f) const {
            static_assert(kept_inside == 2);
            f(first[0], true);
            f(first[1], count > 1);
            if (count > kept_inside) [[unlikely]]
                for (std::uint32_t i = 0; i + kept_inside < count; ++i) f(spilled[more + i], true);
        }
    };

    static_assert(offsetof(cell, first) + sizeof(member) <= 64 && sizeof(cell) == 128);

    static std::int64_t key(int x, int y, int z) {
        return ((std::int64_t(x) + coord_bias) << 42) | ((std::int64_t(y) + coord_bias) << 21) |
               (std::int64_t(z) + coord_bias);
    }
    // The same packing with z first, so that keys sort as z, y, x.
    static std::int64_t order_key(int x, int y, int z) { return key(z, y, x); }
    // The order the groups are laid out in: their coordinates' bits interleaved, so that the
    // groups near one another in space lie near one another in that order at every scale, and
    // a group's neighbours were met a few groups ago rather than a whole row of the world ago.
    static std::int64_t group_order(int x, int y, int z) {
        auto spread = [](int v) {  // the 21 bits of a biased coordinate, two zeros between each
            std::uint64_t b = std::uint64_t(std::int64_t(v) + coord_bias) & 0x1FFFFF;
            b = (b | b << 32) & 0x1F00000000FFFFull;
            b = (b | b << 16) & 0x1F0000FF0000FFull;
            b = (b | b << 8) & 0x100F00F00F00F00Full;
            b = (b | b << 4) & 0x10C30C30C30C30C3ull;
            b = (b | b << 2) & 0x1249249249249249ull;
            return b;
        };
        return std::int64_t(spread(x) | spread(z) << 1 | spread(y) << 2);
    }
    static void unpack(std::int64_t k, int& x, int& y, int& z) {
        x = int((k >> 42) & 0x1FFFFF) - int(coord_bias);
        y = int((k >> 21) & 0x1FFFFF) - int(coord_bias);
        z = int(k & 0x1FFFFF) - int(coord_bias);
    }
    [[gnu::always_inline]] int cell_coord(double v) const {
        const double scaled = v * per_cell_;
        if (std::abs(scaled) < double(coord_limit)) return floor_int(scaled);
        double c = std::floor(scaled);
        if (!(c == c)) return 0;
        return int(std::clamp(c, -double(coord_limit), double(coord_limit)));
    }
    [[gnu::always_inline]] std::int64_t key_of(vec3 p) const {
#if defined(__SSE2__)
        // x and y side by side, and z beside itself: two roundings for the three.
        const __m128d per = _mm_set1_pd(per_cell_);
        const __m128d xy = _mm_mul_pd(_mm_loadu_pd(&p.x), per), zz = _mm_mul_pd(_mm_load1_pd(&p.z), per);
        if (!plain(xy, zz)) [[unlikely]]
            return key(cell_coord(p.x), cell_coord(p.y), cell_coord(p.z));
        const auto cxy = std::uint64_t(_mm_cvtsi128_si64(floor_two(xy)));
        const int cz = _mm_cvtsi128_si32(floor_two(zz));
        return key(int(std::uint32_t(cxy)), int(std::uint32_t(cxy >> 32)), cz);
#else
        return key(cell_coord(p.x), cell_coord(p.y), cell_coord(p.z));
#endif
    }
#if defined(__SSE2__)
    // Whether both pairs of scaled coordinates lie within the range where cell_coord only rounds.
    [[gnu::always_inline]] static bool plain(__m128d a, __m128d b) {
        const __m128d sign = _mm_set1_pd(-0.0), limit = _mm_set1_pd(double(coord_limit));
        const __m128d in =
            _mm_and_pd(_mm_cmplt_pd(_mm_andnot_pd(sign, a), limit), _mm_cmplt_pd(_mm_andnot_pd(sign, b), limit));
        return _mm_movemask_pd(in) == 3;
    }
    // Two scaled coordinates rounded down at once, as floor_int rounds each, in the low two
    // lanes: truncated, and one less where that rounded up.
    [[gnu::always_inline]] static __m128i floor_two(__m128d scaled) {
        const __m128i toward_zero = _mm_cvttpd_epi32(scaled);
        const __m128d above = _mm_cmpgt_pd(_mm_cvtepi32_pd(toward_zero), scaled);
        return _mm_add_epi32(toward_zero, _mm_shuffle_epi32(_mm_castpd_si128(above), _MM_SHUFFLE(3, 3, 2, 0)));
    }
#endif

    // Groups of 8 by 8 cells across and 4 high; a group's directory holds the numbers of its
    // cells, y, z, x.
    static constexpr int group_shift = 3, group_height_shift = 2;
    static constexpr int group_side = 1 << group_shift, group_height = 1 << group_height_shift;
    static constexpr int group_mask = group_side - 1;
    static constexpr int group_cells = group_side * group_side * group_height;
    // A group's directory: its cells' numbers, then a bit a cell that tells whether it holds
    // members, so that a row of empty cells is passed by with one look, then a bit a cell that
    // tells whether it is vacant, so that a cell made afresh finds one of its group to take over.
    static constexpr int bitmap_words = group_cells / 32;
    static constexpr int group_stride = group_cells + 2 * bitmap_words;
    static const std::uint8_t* filled_of(const std::uint32_t* group) {
        return reinterpret_cast<const std::uint8_t*>(group + group_cells);
    }
    void set_bit(std::uint32_t listed, int bitmap, bool on) {
        const size_t group = listed / group_stride, inside = listed % group_stride;
        std::uint8_t& bits = reinterpret_cast<std::uint8_t*>(
            &directory_[group * group_stride + group_cells + size_t(bitmap) * bitmap_words])[inside >> 3];
        const auto bit = std::uint8_t(1u << (inside & 7));
        bits = on ? std::uint8_t(bits | bit) : std::uint8_t(bits & ~bit);
    }
    void set_filled(std::uint32_t listed, bool filled) { set_bit(listed, 0, filled); }
    void set_vacant(std::uint32_t listed, bool vacant_now) { set_bit(listed, 1, vacant_now); }
    // A vacant cell of the group whose directory starts at `group`, taken out of its place
    // there, or no_slot.
    std::uint32_t take_vacant(size_t group);
    // The members of the cells from xa to xb (in one group) of the row that starts at `row`.
    template <class F>
    [[gnu::always_inline]] void visit_row(const std::uint32_t* group, size_t row, int xa, int xb, F& f) const {
        // Only the cells with members, in the order of x: a cell with members is never vacant.
        const unsigned wanted = (2u << (xb & group_mask)) - (1u << (xa & group_mask));
        for (unsigned filled = filled_of(group)[row >> 3] & wanted; filled != 0; filled &= filled - 1)
            cells_[group[row + size_t(__builtin_ctz(filled))]].for_each_filled(spilled_, f);
    }
    static size_t in_group(int x, int y, int z) {
        return size_t((((y & (group_height - 1)) * group_side + (z & group_mask)) * group_side) + (x & group_mask));
    }
    // The directory of the group at (gx, gy, gz), or null where no cell of it was made. The
    // group asked for last is at hand.
    [[gnu::always_inline]] const std::uint32_t* directory_of(int gx, int gy, int gz) const {
        if (gx == last_.x && gy == last_.y && gz == last_.z) return last_.directory;
        const std::uint32_t group = group_number(gx, gy, gz);
        last_ = {gx, gy, gz, group == no_slot ? nullptr : &directory_[size_t(group) * group_stride]};
        return last_.directory;
    }
    // A group's number, or no_slot. Within the box around the groups as they were last laid
    // out, it is read from a table of them all; beyond it, the few asked for before are kept by
    // the low two bits of each coordinate across and the low bit of the height, so that neither
    // the groups one box straddles nor those on either side of the one the step is in push each
    // other out, and the rest are looked up by key.
    [[gnu::always_inline]] std::uint32_t group_number(int gx, int gy, int gz) const {
        if (const std::uint32_t* boxed = boxed_at(gx, gy, gz)) return *boxed;
        recent_group& r = recent_[size_t((gx & 3) | (gz & 3) << 2 | (gy & 1) << 4)];
        if (r.x != gx || r.y != gy || r.z != gz) r = {gx, gy, gz, find_group(gx, gy, gz)};
        return r.group;
    }
    // Where the box's table holds the group at (gx, gy, gz), or null outside the box.
    [[gnu::always_inline]] const std::uint32_t* boxed_at(int gx, int gy, int gz) const {
        const auto ux = unsigned(gx - box_.x), uy = unsigned(gy - box_.y), uz = unsigned(gz - box_.z);
        if (ux >= box_.width || uy >= box_.height || uz >= box_.depth) return nullptr;
        return &boxed_[(size_t(uy) * box_.depth + uz) * box_.width + ux];
    }
    std::uint32_t* boxed_at(int gx, int gy, int gz) {
        return const_cast<std::uint32_t*>(std::as_const(*this).boxed_at(gx, gy, gz));
    }
    // The box and its table made again around the groups there are, if it is not much larger than they are.
    void box_groups();
    void forget_groups() const {
        recent_.fill({});
        last_ = {};
    }
    static std::int64_t group_key(int x, int y, int z) {
        return key(x >> group_shift, y >> group_height_shift, z >> group_shift);
    }
    std::uint32_t find_group(int gx, int gy, int gz) const {
        auto it = groups_.find(key(gx, gy, gz));
        return it == groups_.end() ? no_slot : it->second;
    }
    std::uint32_t find_or_add(int x, int y, int z);
    void add_directory();
    // Keeps the occupied cells, sorted by group and within it, and makes the directories anew.
    void rebuild();
    // A wide box over few objects: the occupied cells inside it, sorted.
    template <class F>
    void for_each_occupied_in(int x0, int x1, int y0, int y1, int z0, int z1, F&& f) const {
        std::vector<std::pair<std::int64_t, std::uint32_t>>& found = scratch_;
        found.clear();
        for (std::uint32_t e = 0; e < cells_.size(); ++e) {
            if (cells_[e].count == 0) continue;
            int x, y, z;
            unpack(keys_[e], x, y, z);
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1)
                found.push_back({order_key(x, y, z), e});
        }
        std::sort(found.begin(), found.end());
        for (const auto& [order, e] : found) cells_[e].for_each_filled(spilled_, f);
    }

    double per_cell_;  // 1 / cell size: a multiply where a divide would be
    std::function<place&(std::uint32_t slot)> place_of_;
    big_vector<cell> cells_;
    big_vector<std::int64_t> keys_;  // each cell's key, apart from the cells that a look-up reads
    spilled_members spilled_;        // the runs of the cells with more members than they keep
    std::size_t spilled_count_ = 0;  // the members in those runs
    std::size_t dropped_ = 0;        // the length of the runs left since the last layout
    std::unordered_map<std::int64_t, std::uint32_t> groups_;  // by key of the group's coordinates
    // A box of groups, from (x, y, z) on, and the numbers of the groups within it, x fastest
    // and y slowest: no_slot where no group was made.
    struct group_box {
        int x = 0, y = 0, z = 0;
        unsigned width = 0, height = 0, depth = 0;
    };
    group_box box_;
    std::vector<std::uint32_t> boxed_;
    // group_stride a group: the numbers of cells with members, or no_slot where no cell was
    // made, or an emptied cell's number with `vacant` set, so that a look-up passes it by
    // without reading it.
    static constexpr std::uint32_t vacant = 0x80000000;
    big_vector<std::uint32_t> directory_;
    struct recent_group {
        int x = std::numeric_limits<int>::min(), y = 0, z = 0;  // no group lies there
        std::uint32_t group = no_slot;
    };
    mutable std::array<recent_group, 32> recent_{};
    // The group asked for last, where the boxes of neighbours in the step mostly lie.
    struct last_group {
        int x = std::numeric_limits<int>::min(), y = 0, z = 0;  // no group lies there
        const std::uint32_t* directory = nullptr;
    };
    mutable last_group last_{};
    size_t occupied_ = 0;  // cells with members
    // The cell coordinates that the occupied cells span, or more: a cell that empties leaves
    // them as they are until the cells are laid out again. Empty: lo_ above hi_.
    struct cell_span {
        int x, y, z;
    };
    cell_span lo_{1, 1, 1}, hi_{0, 0, 0};
    // The same in cells' units as the search clamps with it: the low x and y, the high x and
    // y, then the low z beside no bound, and no bound beside the high z.
    static constexpr double unbounded = std::numeric_limits<double>::infinity();
    alignas(16) std::array<double, 8> span_{1, 1, 0, 0, 1, -unbounded, unbounded, 0};
    void set_span(cell_span lo, cell_span hi) {
        lo_ = lo;
        hi_ = hi;
        span_ = {double(lo.x), double(lo.y), double(hi.x), double(hi.y),
                 double(lo.z), -unbounded,   unbounded,    double(hi.z)};
    }
    void widen_span(int x, int y, int z) {
        if (lo_.x > hi_.x) {
            set_span({x, y, z}, {x, y, z});
            return;
        }
        // Mostly inside it already.
        if (x >= lo_.x && x <= hi_.x && y >= lo_.y && y <= hi_.y && z >= lo_.z && z <= hi_.z) return;
        set_span({std::min(lo_.x, x), std::min(lo_.y, y), std::min(lo_.z, z)},
                 {std::max(hi_.x, x), std::max(hi_.y, y), std::max(hi_.z, z)});
    }
    mutable std::vector<std::pair<std::int64_t, std::uint32_t>> scratch_;
    // Room for laying the cells out again: the groups in their order, and the arrays to be.
    struct kept_group {
        std::int64_t order;
        std::unordered_map<std::int64_t, std::uint32_t>::iterator at;
    };
    std::vector<kept_group> scratch_groups_;
    struct renumbered_member {
        std::uint32_t slot, entry;
    };
    std::vector<renumbered_member> scratch_renumbered_;
    big_vector<cell> spare_cells_;
    big_vector<std::int64_t> spare_keys_;
    big_vector<std::uint32_t> spare_directory_;
    spilled_members spare_spilled_;
};

}  // namespace wh::engine
