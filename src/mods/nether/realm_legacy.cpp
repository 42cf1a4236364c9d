// The legacy realm generator, for "v6" worlds: what the native terrain made in the realm's
// heights becomes netherrack with caverns carved by the cave noise, glowstone where precious
// ore lay, nethersand where gravel, dirt or sand lay and lava where mese lay.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "mods/nether/nether.h"
#include "mods/nether/realm_generator.h"

namespace wh::mods {

namespace {

// Everything starts from the constructor: it registers the decorations and hooks the chunk pass,
// and from then on each generated chunk reaches on_generated. Region and chunk-count queries keep
// the base class's answers, so region_at gives nothing and counts stays at zero.
class legacy_realm final : public realm_generator {
public:
    // The chunk callback holds this object's address, so the generator must stay in place, neither
    // moved nor destroyed, for as long as chunks can still be generated.
    legacy_realm(platform& p, nether& pkg)
        : p_(p), ceiling_(pkg.depth_ceiling()), floor_(pkg.depth_floor()), cave_(p.terrain.make_noise(realm::np_cave)) {
        register_realm_decorations(p, pkg);
        p.terrain.on_generated([this](chunk_context& c) { on_generated(c); });
    }

    double find_nether_ground_y(double x, double z, double start_y, std::string_view player) override {
        return search_nether_ground(p_, *cave_, floor_, x, z, start_y, player);
    }

private:
    // Closed caps: the threshold rises beyond the noise's reach at the realm's top and bottom.
    double threshold(double y) const {
        // The cap begins 256 nodes inside each edge and grows with the square of the distance. 128
        // nodes past top the threshold is 0.6 + 1 = 1.6, and at the ceiling itself it is 0.6 + 4 =
        // 4.6.
        const double top = ceiling_ - 2 * realm::blend, bottom = floor_ + 2 * realm::blend;
        if (y > top) return realm::tcave + std::pow((y - top) / realm::blend, 2);
        if (y < bottom) return realm::tcave + std::pow((bottom - y) / realm::blend, 2);
        return realm::tcave;
    }

    // What each node becomes, by its id: in the shell and beyond the realm's heights (the same
    // id where it stays), and inside the realm's part of the chunk where no cavern opens.
    void look_up_ids() {
        // The tables are built once, on the first chunk that touches the realm, so nodes
        // registered after this generator was constructed can still be found by name.
        if (ids_ready_) return;
        auto id = [&](const char* name) { return p_.registry.id(name); };
        const content_id air = id("air"), brick = id("nether:brick"), rack = id("nether:rack"),
                         glowstone = id("nether:glowstone"), sand = id("nether:sand");
        const std::pair<std::vector<content_id>, content_id> outside[] = {
            {p_.registry
                 .ids({"air", "default:lava_source", "default:lava_flowing", "default:water_source",
                       "default:water_flowing"})
                 .ids(),
             air},
            {p_.registry.ids({"default:cobble", "default:mossycobble", "stairs:stair_cobble"}).ids(), brick}};
        const std::pair<std::vector<content_id>, content_id> inside[] = {
            {p_.registry.ids({"default:mese"}).ids(), id("default:lava_source")},
            {p_.registry.ids({"default:stone_with_gold", "default:stone_with_mese", "default:stone_with_diamond"})
                 .ids(),
             glowstone},
            {p_.registry.ids({"default:gravel", "default:dirt", "default:sand"}).ids(), sand}};
        content_id highest = 0;
        for (const auto& [ids, to] : outside)
            for (content_id i : ids) highest = std::max(highest, i);
        for (const auto& [ids, to] : inside)
            for (content_id i : ids) highest = std::max(highest, i);
        // One entry for each id up to the highest listed one: if that is 40, the tables hold 41
        // entries, 0 to 40. A higher id has no entry, and on_generated then leaves it alone
        // outside and turns it into netherrack inside.
        outside_.resize(size_t(highest) + 1);
        for (size_t i = 0; i < outside_.size(); ++i) outside_[i] = content_id(i);
        // Netherrack is the default inside, so stone, and also air and water the native terrain
        // left there, are filled in unless listed above.
        inside_.assign(size_t(highest) + 1, rack);
        for (const auto& [ids, to] : outside)
            for (content_id i : ids) outside_[i] = to;
        for (const auto& [ids, to] : inside)
            for (content_id i : ids) inside_[i] = to;
        air_ = air;
        rack_ = rack;
        ids_ready_ = true;
    }

    void on_generated(chunk_context& c) {
        if (c.minp.y > ceiling_ || c.maxp.y < floor_) return;
        look_up_ids();
        voxel_buffer& vb = c.buffer;
        std::vector<node>& data = vb.data();
        // Rounding inward keeps the rows within the realm when its limits are not whole numbers.
        const int y0 = std::max(c.minp.y, int(std::ceil(floor_))), y1 = std::min(c.maxp.y, int(std::floor(ceiling_)));
        const int s = c.maxp.x - c.minp.x + 1;
        // The noise starts at y0, not at the chunk's bottom, so its rows are counted from y0
        // below. The chunk is taken to be a cube: its x width s serves for all three sides.
        cave_->map_3d({double(c.minp.x), double(y0), double(c.minp.z)}, s, s, s, nvals_);
        const node_pos lo = vb.emin(), hi = vb.emax();
        // Walks the whole buffer in step with the loops, x fastest, then y, then z. It must
        // advance for margin nodes too, or every later node would be mismatched.
        int vi = 0;
        for (int z = lo.z; z <= hi.z; ++z)
            for (int y = lo.y; y <= hi.y; ++y) {
                const bool realm_layer = y >= y0 && y <= y1 && z >= c.minp.z && z <= c.maxp.z;
                const double t = realm_layer ? threshold(y) : 0;
                for (int x = lo.x; x <= hi.x; ++x, ++vi) {
                    content_id& id = data[vi].id;
                    if (realm_layer && x >= c.minp.x && x <= c.maxp.x) {
                        // With s = 80, the node 3 along x, 2 above y0 and 1 along z reads value (1
                        // * 80 + 2) * 80 + 3 = 6563.
                        const double n = nvals_[size_t(((z - c.minp.z) * s + (y - y0)) * s + (x - c.minp.x))];
                        id = n > t ? air_ : id < inside_.size() ? inside_[id] : rack_;
                    } else if (id < outside_.size()) {
                        id = outside_[id];
                    }
                }
            }
        // Decorations come after the carving because they need the finished caverns. The old light
        // is cleared before it is computed anew for the new shape, and the liquids are updated
        // last, once the lava is in place.
        vb.generate_decorations();
        vb.set_light(c.minp, c.maxp, 0);
        vb.calc_lighting();
        vb.update_liquids();
    }

    platform& p_;
    const double ceiling_, floor_;
    std::unique_ptr<noise> cave_;
    // Kept between chunks as a work buffer; its values belong to the chunk last mapped.
    std::vector<double> nvals_;
    bool ids_ready_ = false;
    std::vector<content_id> outside_, inside_;
    content_id air_{}, rack_{};
};

}  // namespace

std::unique_ptr<realm_generator> make_legacy_realm(platform& p, nether& pkg) {
    return std::make_unique<legacy_realm>(p, pkg);
}

}  // namespace wh::mods
