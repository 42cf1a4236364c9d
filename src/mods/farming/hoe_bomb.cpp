// The hoe bomb: used on a node it tills the land around it and stays in the hand; thrown, it
// flies and tills where it lands.
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

constexpr std::string_view bomb_item = "farming:hoe_bomb";
constexpr std::string_view bomb_entity = "farming:hoebomb_entity";
constexpr const char* bomb_image = "farming_hoe_bomb.png";
constexpr double throw_height = 1.5;
constexpr double throw_speed = 20;
constexpr double air_drag = 3;  // the slowing along the throw, per second
constexpr double gravity = 9.5;

// A thrown bomb. It keeps nothing when its land unloads, so one that comes back has no
// thrower and vanishes when it lands.
class hoe_bomb_flight final : public entity {
public:
    explicit hoe_bomb_flight(farming_package& farming) : farming_(farming) {}

    void on_step(double, const move_result* moved) override {
        const std::optional<vec3> here = self.pos();
        if (!here) return;
        if (!last_) {
            last_ = here;
            return;
        }
        // It bursts on whatever the engine says it struck (a throw along an axis has a
        // velocity component of 0 from the start and must not burst beside the thrower).
        if (moved && moved->collides) {
            if (!thrower_.empty()) farming_.till_area(round_to_node(*last_), thrower_);
            self.remove();
            return;
        }
        last_ = here;
    }
    std::string get_staticdata() override { return {}; }

    void set_thrower(std::string name) { thrower_ = std::move(name); }

private:
    static node_pos round_to_node(vec3 p) {
        return {int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5)), int(std::floor(p.z + 0.5))};
    }

    farming_package& farming_;
    std::optional<vec3> last_;
    std::string thrower_;
};

}  // namespace

void farming_package::till_area(node_pos centre, const std::string& player) {
    node_map& map = p_.map;
    if (map.is_protected(centre, player)) {
        map.record_protection_violation(centre, player);
        return;
    }
    const node_pos lo = centre + node_pos{-5, -1, -5}, hi = centre + node_pos{5, 2, 5};
    for (const node_pos p : map.find_nodes_in_area(lo, hi, {"group:flora"}))
        if (!map.is_protected(p, player)) map.swap_node(p, node{.id = content_air});
    // A swap runs no handlers: wet soil becomes dry soil too, and nothing starts a timer.
    const content_id soil = p_.registry.id("farming:soil");
    for (const node_pos p : map.find_nodes_in_area_under_air(lo, hi, {"group:soil"}))
        if (!map.is_protected(p, player)) map.swap_node(p, node{.id = soil});
}

void farming_package::register_hoe_bomb() {
    item_def bomb{
        .description = S_("Hoe Bomb (use or throw on grassy areas to hoe land)"),
        .groups = {{"flammable", 2}, {"not_in_creative_inventory", 1}},
        .inventory_image = bomb_image,
    };
    bomb.on_use = [this](item_stack stack, player_ref user, const pointed_thing& pt) -> std::optional<item_stack> {
        if (!user) return std::nullopt;
        if (pt.is_node()) {
            till_area(pt.above, user.name());
            return std::nullopt;  // used on a node, the bomb stays in the hand
        }
        throw_hoe_bomb(user);
        if (!is_creative(user.name())) stack.take(1);
        return stack;
    };
    p_.registry.register_craftitem(bomb_item, std::move(bomb));

    object_properties props;
    props.physical = true;
    props.visual = visual_kind::sprite;
    props.visual_size = {1, 1, 1};
    props.textures = {bomb_image};
    props.collisionbox = box6(-0.1, -0.1, -0.1, 0.1, 0.1, 0.1);
    p_.registry.register_entity(bomb_entity, {.initial_properties = props,
                                              .make = [this] { return std::make_unique<hoe_bomb_flight>(*this); }});
}

void farming_package::throw_hoe_bomb(player_ref user) {
    const std::optional<vec3> pos = user.pos();
    if (!pos) return;
    const vec3 dir = user.look_dir();
    const std::optional<object_ref> obj = p_.objects.add_entity(*pos + vec3{0, throw_height, 0}, bomb_entity);
    if (!obj) return;
    obj->set_velocity(dir * throw_speed);
    obj->set_acceleration({-dir.x * air_drag, -gravity, -dir.z * air_drag});
    if (auto* flight = obj->as<hoe_bomb_flight>()) flight->set_thrower(user.name());
}

}  // namespace wh::mods
