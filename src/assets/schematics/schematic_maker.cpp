/*
 * Draws tree, bush, log, rock and ruin schematics on request from rows that the constructor reads
 * once. The constructor appends the rows of the packages' files to two lists, and make walks them,
 * cave rows first, until a pattern fits the name. draw sends a plant row by its shape to a maker
 * here or to draw_wide_shape, and fit_footprint then widens the result if the row asks for more
 * room. The makers share no state: each fills a canvas of its own, trunk before leaves, because
 * leaf skips taken cells while put overwrites them. The canvas drops writes outside its box, so
 * small sizes clip instead of failing.
 */
#include "assets/schematics/schematic_maker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/rows_files.h"
#include "assets/schematics/cave_schematic_row.h"
#include "assets/schematics/schematic_canvas.h"
#include "assets/schematics/schematic_row.h"

namespace wh::assets {

namespace {

using namespace shapes;

// With height 5 and radius 2 the canvas is 5 x 7 x 5: trunk on layers 0 to 4, full leaf layers on
// 3 to 5, and a cap of radius 1 on layer 6. At radius 0 the cap's radius is -1, its loops do not
// run, and the top layer stays air.
std::shared_ptr<const schematic> round_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 2, 2 * r + 1});
    trunk(c, row, r, r, h);
    // Starts two layers below the trunk's top. For a height of 1 the first y is -1, which the
    // canvas treats as taken, so nothing is drawn there.
    for (int y = h - 2; y <= h; ++y) leaf_layer(c, row, r, r, y, r);
    leaf_layer(c, row, r, r, h + 1, r - 1, sparse);
    return c.done();
}

// The crown is four layers and a cap, its lowest layer one node narrower. Height 10 and radius 2
// give radius 1 on layer 7, radius 2 on layers 8 to 10 and radius 1 on layer 11.
std::shared_ptr<const schematic> tall_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 2, 2 * r + 1});
    trunk(c, row, r, r, h);
    for (int y = h - 3; y <= h; ++y) leaf_layer(c, row, r, r, y, y == h - 3 ? r - 1 : r);
    // Held at 0 so that a tree of radius 0 still gets one leaf on top; a radius of -1 would draw
    // nothing.
    leaf_layer(c, row, r, r, h + 1, std::max(r - 1, 0), sparse);
    // Tufts on the trunk below the crown.
    for (int y = h / 2; y < h - 4; y += 3) {
        // Tufts come in pairs on two neighbouring layers, and y + 1 reaches h - 4 at most, one
        // layer below the crown. Height 10 gives one round, on layers 5 and 6; height 8 gives
        // none, since 4 < 4 fails. They use put and not leaf, so a tuft is never a fruit.
        c.put(r + 1, y, r, row.leaves, ragged);
        c.put(r - 1, y + 1, r, row.leaves, ragged);
        c.put(r, y, r + 1, row.leaves, ragged);
        c.put(r, y + 1, r - 1, row.leaves, ragged);
    }
    return c.done();
}

std::shared_ptr<const schematic> cone_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 3, 2 * r + 1});
    trunk(c, row, r, r, h);
    constexpr int bare = 3;  // the lowest nodes of the trunk have no needles
    for (int y = bare; y <= h; ++y) {
        // Rings narrow upward, widening again a little at every third layer; the top keeps
        // needles round the trunk, so that no bare trunk stands out of the crown.
        int ring = std::max(1, (r * (h - y) + (h - bare) / 2) / (h - bare));
        // The widening stops at r, the widest ring the canvas holds. With height 14 and radius 5,
        // layer 6 comes to (5 * 8 + 5) / 11 = 4 and widens to 5, layer 9 goes from 2 to 3, and
        // layer 3 is already 5 and stays so.
        if ((y - bare) % 3 == 0 && ring < r) ++ring;
        leaf_layer(c, row, r, r, y, ring);
    }
    c.put(r, h + 1, r, row.leaves);
    // put ignores an empty name, so a row without fruit simply ends in the leaf at h + 1. With
    // fruit_chance 0 this cap is the one place where the fruit appears.
    c.put(r, h + 2, r, row.fruit);  // the snowy pine's cap
    return c.done();
}

// Compares squared distances, so the crown is a disc and not a square. For radius 7 the lower
// layer takes cells up to 49, ragged from 36 outward, and the upper layer takes cells up to 25.
// The trunk ends at h - 1, so the disc on layer h also covers its top.
std::shared_ptr<const schematic> flat_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 2, 2 * r + 1});
    trunk(c, row, r, r, h);
    for (int dz = -r; dz <= r; ++dz)
        for (int dx = -r; dx <= r; ++dx) {
            int d2 = dx * dx + dz * dz;
            if (d2 <= r * r) leaf(c, row, r + dx, h, r + dz, d2 >= (r - 1) * (r - 1) ? ragged : always);
            // The square of r - 2 grows again below radius 2: at radius 1 the limit is 1, so the
            // upper layer is a plus as wide as the lower one.
            if (d2 <= (r - 2) * (r - 2)) leaf(c, row, r + dx, h + 1, r + dz, always);
        }
    return c.done();
}

// The column has radius 1 whatever the row says; the row's radius only sets the canvas width and
// so whether the side leaves two nodes out have room. They fit from radius 2 up and are dropped
// below that.
std::shared_ptr<const schematic> slim_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 2, 2 * r + 1});
    trunk(c, row, r, r, h);
    for (int y = 3; y <= h; ++y) {
        // Height 8 makes layers 4 to 6 wide, with full corners and four side leaves; layers 3, 7
        // and 8 keep ragged corners and no side leaves.
        bool wide = y >= h / 2 && y <= h - 2;
        leaf_layer(c, row, r, r, y, 1, wide ? always : ragged);
        if (wide) {
            c.put(r - 2, y, r, row.leaves, ragged);
            c.put(r + 2, y, r, row.leaves, ragged);
            c.put(r, y, r - 2, row.leaves, ragged);
            c.put(r, y, r + 2, row.leaves, ragged);
        }
    }
    c.put(r, h + 1, r, row.leaves);
    return c.done();
}

// Always three layers high, whatever the row's height. Without a trunk the middle cell is still
// empty when the leaves are drawn, so a leaf fills it.
std::shared_ptr<const schematic> bush(const schematic_row& row) {
    int r = row.radius;
    canvas c({2 * r + 1, 3, 2 * r + 1});
    if (!row.trunk.empty()) c.put(r, 0, r, row.trunk, always, true);
    leaf_layer(c, row, r, r, 0, r, sparse);
    leaf_layer(c, row, r, r, 1, r, ragged);
    leaf(c, row, r, 2, r, always);
    // Thins the top to a plus around its middle leaf. A cell that fruit_here picks is placed with
    // full probability, so the low value here, as on the corners below, applies only to cells that
    // become leaves.
    for (auto [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) leaf(c, row, r + dx, 2, r + dz, sparse);
    return c.done();
}

// The row's height is the length along x. The trunk is not forced here, unlike in the standing
// trees.
std::shared_ptr<const schematic> log(const schematic_row& row) {
    canvas c({row.height, 2, 1});
    for (int x = 0; x < row.height; ++x) {
        c.put(x, 0, 0, row.trunk, always, false, row.trunk_param2);
        // fruit_chance becomes the cell's own probability and is not settled by scatter while
        // drawing, so the drawing has a candidate above each trunk node. A chance of 0 leaves a
        // cell that counts as air. The clamp keeps the narrowing to one byte from wrapping.
        if (!row.fruit.empty()) c.put(x, 1, 0, row.fruit, std::uint8_t(std::clamp(row.fruit_chance, 0, 255)));
    }
    return c.done();
}

// The height is raised to at least 4 because the arms use layers 2 and 3. At exactly 4 the ragged
// tip on layer 4 falls outside the canvas and is dropped; from 5 up it is kept.
std::shared_ptr<const schematic> cactus(const schematic_row& row) {
    int h = std::max(row.height, 4);
    canvas c({5, h, 1});
    for (int y = 0; y < h; ++y) c.put(2, y, 0, row.trunk, always, y == 0);
    c.put(1, 2, 0, row.trunk);
    c.put(0, 2, 0, row.trunk);
    c.put(0, 3, 0, row.trunk);
    c.put(3, 3, 0, row.trunk);
    c.put(4, 3, 0, row.trunk);
    c.put(4, 4, 0, row.trunk, ragged);
    return c.done();
}

// A full square, then a diamond, then one ragged node, so radius 1 gives 9, 5 and at most 1 nodes.
// The row's height is not used.
std::shared_ptr<const schematic> rock(const schematic_row& row) {
    int r = row.radius;
    canvas c({2 * r + 1, 3, 2 * r + 1});
    for (int dz = -r; dz <= r; ++dz)
        for (int dx = -r; dx <= r; ++dx) {
            c.put(r + dx, 0, r + dz, row.trunk, always, true);
            if (std::abs(dx) + std::abs(dz) <= r) c.put(r + dx, 1, r + dz, row.trunk, always, true);
        }
    c.put(r, 2, r, row.trunk, ragged);
    return c.done();
}

std::shared_ptr<const schematic> ruin_wall(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 1, 2 * r + 1});
    for (int z = 0; z <= 2 * r; ++z)
        for (int x = 0; x <= 2 * r; ++x) {
            // Depends on x and z alone, so a wall column has the same node as the floor under it.
            // The test holds where x and z leave the same remainder by 4: at radius 2 that is the
            // diagonal and two opposite corners, 7 of 25 cells.
            bool mossy = (x * 5 + z * 3) % 4 == 0;
            c.put(x, 0, z, mossy ? row.leaves : row.trunk, always, true);
            bool edge = x == 0 || z == 0 || x == 2 * r || z == 2 * r;
            if (!edge) continue;
            for (int y = 1; y <= h; ++y) c.put(x, y, z, mossy ? row.leaves : row.trunk, std::uint8_t(always - y * 60));
        }
    return c.done();
}

// A value of plant_shape without a case here goes to draw_wide_shape, so a new shape needs either
// a case here or a drawing there.
std::shared_ptr<const schematic> draw(const schematic_row& row) {
    switch (row.shape) {
        case plant_shape::round_tree:
            return round_tree(row);
        case plant_shape::tall_tree:
            return tall_tree(row);
        case plant_shape::cone_tree:
            return cone_tree(row);
        case plant_shape::flat_tree:
            return flat_tree(row);
        case plant_shape::slim_tree:
            return slim_tree(row);
        case plant_shape::bush:
            return bush(row);
        case plant_shape::log:
            return log(row);
        case plant_shape::cactus:
            return cactus(row);
        case plant_shape::rock:
            return rock(row);
        case plant_shape::ruin_wall:
            return ruin_wall(row);
        default:
            return draw_wide_shape(row);
    }
}

// Widens a drawing to the row's footprint, keeping its middle in the middle.
std::shared_ptr<const schematic> fit_footprint(const schematic_row& row, std::shared_ptr<const schematic> s) {
    const int wide_x = 2 * row.half_x + 1, wide_z = 2 * row.half_z + 1;
    // Half sizes of 0 ask for a width of 1, which no drawing is narrower than, so such rows get
    // their drawing back uncopied. A null drawing is passed on as it is.
    if (!s || (wide_x <= s->size.x && wide_z <= s->size.z)) return s;
    // Takes the larger width on each axis by itself, so an axis can grow but is never cropped.
    canvas c({std::max(wide_x, s->size.x), s->size.y, std::max(wide_z, s->size.z)});
    // A flat tree of radius 7 with half_x 9 and half_z 8 grows from 15 x 15 to 19 x 17. The
    // offsets are 2 and 1, which move the trunk from (7, 7) to (9, 8), the new middle.
    const int ox = (c.size().x - s->size.x) / 2, oz = (c.size().z - s->size.z) / 2;
    for (int z = 0; z < s->size.z; ++z)
        for (int y = 0; y < s->size.y; ++y)
            for (int x = 0; x < s->size.x; ++x) {
                const schematic::cell& cell = s->data[size_t(s->index(x, y, z))];
                // Air cells are skipped because the new canvas already starts as air. Force and
                // param2 are carried over, or the trunk's foot would lose its hold on the ground
                // and a turned node its direction.
                if (cell.prob > 0) c.put(x + ox, y, z + oz, cell.name.c_str(), cell.prob, cell.force, cell.param2);
            }
    return c.done();
}

}  // namespace

// A package whose file cannot be read is passed over without an entry in problems_. Rows are
// appended package by package, and that order decides which of two fitting rows make finds first.
// The package's folder name goes into the reported file name, since the files are all called the
// same.
schematic_maker::schematic_maker(const std::filesystem::path& assets_root) {
    // Only the schematics' own files: the image rows are many and name no schematic.
    for (const auto& pkg : package_folders(assets_root))
        if (auto text = read_file(pkg / "schematics.rows"))
            parse_schematic_rows(*text, pkg.filename().string() + "/schematics.rows", plants_, caves_, problems_);
}

// Draws afresh at each call and keeps nothing, so a caller that needs the same schematic often
// should hold on to the pointer. The first fitting row wins, so a broad '*' pattern hides a more
// exact one that comes after it in the same list.
std::shared_ptr<const schematic> schematic_maker::make(std::string_view name) const {
    // Packages name their files with a folder ("schematics/x.mts"); rows match the file's name.
    if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // A cave row beats a plant row for the same name, even one from an earlier package, and its
    // drawing does not go through fit_footprint.
    for (const cave_schematic_row& row : caves_)
        if (matches_pattern(row.pattern, name)) return draw_cave_schematic(row);
    for (const schematic_row& row : plants_)
        if (matches_pattern(row.pattern, name)) return fit_footprint(row, draw(row));
    // One cell of air, so that an unmatched name still gives the caller a schematic to read and
    // not a null pointer.
    canvas nothing({1, 1, 1});
    return nothing.done();
}

}  // namespace wh::assets
