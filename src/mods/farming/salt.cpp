// Salt crystallises from dropped salt in still water: eight salt lying alone in a water
// source, or nine in a river-water source, become one salt crystal.
#include <cmath>

#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

constexpr std::string_view dropped_item = "__builtin:item";
constexpr double test_every_s = 15;
constexpr double alone_within = 0.5;
constexpr int salt_for_sea_water = 8, salt_for_river_water = 9;

// A dropped item that tests, every 15 seconds, whether it is salt that can crystallise.
class salt_watch final : public entity_wrapper {
public:
    salt_watch(std::unique_ptr<entity> inner, farming_package& farming, const content_id* ids)
        : entity_wrapper(std::move(inner)), farming_(farming), ids_(ids) {}

    void on_step(double dtime, const move_result* moved) override {
        if (!crystallised(dtime)) entity_wrapper::on_step(dtime, moved);
    }

private:
    // True when the salt became a crystal (and this item is gone).
    bool crystallised(double dtime) {
        const std::optional<item_stack> stack = self.item();
        if (!stack || stack->name != "farming:salt") return false;
        ctimer_ += dtime;
        if (ctimer_ < test_every_s) return false;
        ctimer_ = 0;
        const std::optional<vec3> pos = self.pos();
        if (!pos) return false;
        platform& p = farming_.api();
        const content_id inside =
            p.map
                .get_node({int(std::floor(pos->x + 0.5)), int(std::floor(pos->y + 0.5)), int(std::floor(pos->z + 0.5))})
                .id;
        const int needed = inside == ids_[0] ? salt_for_sea_water : inside == ids_[1] ? salt_for_river_water : 0;
        if (needed == 0) return false;
        const std::vector<object_ref> near = p.objects.objects_inside_radius(*pos, alone_within);
        if (near.size() != 1 || !(near.front() == self)) return false;
        // The item text exactly: a worn or marked stack is no plain salt.
        if (stack->to_string() != "farming:salt " + std::to_string(needed)) return false;
        self.remove();
        p.objects.add_item(*pos, item_stack("farming:salt_crystal"));
        return true;
    }

    farming_package& farming_;
    const content_id* ids_;  // the water source and the river-water source
    double ctimer_ = 0;
};

}  // namespace

void farming_package::register_salt_crystals() {
    registry& r = p_.registry;
    const entity_type* builtin = r.entity(dropped_item);
    if (!builtin) return;
    entity_type wrapped = *builtin;
    wrapped.make = [this, inner = builtin->make] {
        return std::make_unique<salt_watch>(inner(), *this, salt_waters_.data());
    };
    r.register_entity(dropped_item, std::move(wrapped));
    r.on_mods_loaded([this] {
        salt_waters_ = {p_.registry.id("default:water_source"), p_.registry.id("default:river_water_source")};
    });
}

}  // namespace wh::mods
