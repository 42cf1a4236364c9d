// Eggs: thrown, they break on what they hit and now and then hatch; cooked, they are fried.

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Registers for each table row a throwable egg item, its fried form with a cooking recipe, and the
// entity that flies. Using the item spawns the entity and gives it speed and a pull; the entity
// then waits for its first collision, breaks there, may hatch a young animal and removes itself.
// The items and entities refer back to the static table, so a row's text is stored only once.
constexpr double throw_speed = 19;
constexpr int hatch_chance = 3;  // one in this many thrown eggs hatches

// All names are written out rather than built from the egg's name, because they don't follow one
// pattern: song_bird_egg flies as bird_egg_entity and hatches wildmoot:bird.
struct egg_row {
    std::string_view egg, label, image, hatches, fried, fried_label, fried_image, thrown;
};
// Has static lifetime, which the callbacks and flying eggs rely on: they keep references to these
// rows long after registration.
constexpr egg_row eggs[] = {
    {"wildmoot:chicken_egg", "Chicken Egg", "wildmoot_egg.png", "wildmoot:chicken", "wildmoot:chicken_egg_fried",
     "Fried Chicken Egg", "wildmoot_egg_fried.png", "wildmoot:chicken_egg_entity"},
    {"wildmoot:turkey_egg", "Turkey Egg", "wildmoot_egg.png", "wildmoot:turkey", "wildmoot:turkey_egg_fried",
     "Fried Turkey Egg", "wildmoot_egg_fried.png", "wildmoot:turkey_egg_entity"},
    {"wildmoot:song_bird_egg", "Song Bird Egg", "wildmoot_song_bird_egg.png", "wildmoot:bird",
     "wildmoot:song_bird_egg_fried", "Fried Song Bird Egg", "wildmoot_song_bird_egg_fried.png",
     "wildmoot:bird_egg_entity"},
};

// What an egg hits: one fleshy point.
const tool_capabilities egg_hit{.full_punch_interval = 0.1, .damage_groups = {{"fleshy", 1}}};

// The egg in flight. It holds no state of its own beyond the two references, so all it does is
// decided in the step where it hits something.
class flying_egg final : public entity {
public:
    flying_egg(wildmoot& pack, const egg_row& row) : pack_(pack), row_(row) {}

    void on_step(double, const move_result* moved) override {
        // Without a reported collision the egg just flies on. The list is checked too, since its
        // first entry is used below.
        if (!moved || !moved->collides || moved->collisions.empty()) return;
        // With no position the hit is skipped, as both the fragments and the hatchling need one.
        const auto pos = self.pos();
        if (!pos) return;
        // Only the first collision counts, so an egg that touches a node and an animal in the same
        // step either splashes or punches, not both.
        const auto& first = moved->collisions[0];
        if (first.type == move_result::collision::kind::node) {
            // Fragments start from a flat square 0.875 wide, 5/16 below the egg's centre, and are
            // thrown upward before gravity takes them.
            const double r = 7.0 / 16;
            pack_.p.effects.add_particlespawner({.amount = 6,
                                                 .time = 0.1,
                                                 .minpos = {pos->x - r, pos->y - 5.0 / 16, pos->z - r},
                                                 .maxpos = {pos->x + r, pos->y - 5.0 / 16, pos->z + r},
                                                 .minvel = {-1, 2, -1},
                                                 .maxvel = {1, 5, 1},
                                                 .minacc = {0, -9.8, 0},
                                                 .maxacc = {0, -9.8, 0},
                                                 .collisiondetection = true,
                                                 .collision_removal = true,
                                                 .texture = "wildmoot_egg_fragment.png"});
        } else if (first.object.valid()) {
            // The puncher is the egg, not the player who threw it. The 2.0 seconds passed are well
            // above the full punch interval of 0.1, so the blow has its full strength.
            first.object.punch(self, 2.0, &egg_hit);
        }
        // Drawn after either kind of hit: of the values 1, 2 and 3 only 1 hatches. The young
        // animal comes from add_child_at, as in breeding, and so starts at growth 0.7.
        if (pack_.p.random.range(1, hatch_chance) == 1) pack_.add_child_at(std::string(row_.hatches), *pos);
        // Comes last because the code above still uses the egg as puncher. Without it the egg
        // would break again on later collisions.
        self.remove();
    }

private:
    wildmoot& pack_;
    const egg_row& row_;
};

}  // namespace

void wildmoot::register_thrown_eggs() {
    // The loop variable is a reference into the static table, so capturing it by reference in the
    // callbacks stays valid after the loop.
    for (const egg_row& row : eggs) {
        p.registry.register_craftitem(row.egg,
                                      {.description = std::string(row.label),
                                       .groups = {{"food_egg", 1}, {"flammable", 2}},
                                       .inventory_image = std::string(row.image),
                                       .on_use = [this, &row](item_stack stack, player_ref user,
                                                              const pointed_thing&) -> std::optional<item_stack> {
                                           auto pos = user.pos();
                                           // A user without a position keeps the egg, as the stack
                                           // is returned before anything is taken.
                                           if (!pos) return stack;
                                           p.effects.sound_play({.name = "default_place_node_hard"},
                                                                {.pos = *pos, .gain = 1.0, .max_hear_distance = 5});
                                           const vec3 look = user.look_dir();
                                           // Starts 1.5 nodes above the user's position, about eye
                                           // height, and not at the feet. If the entity can't be
                                           // added, the egg is still used up below.
                                           if (auto egg = p.objects.add_entity(*pos + vec3{0, 1.5, 0}, row.thrown)) {
                                               egg->set_velocity(look * throw_speed);
                                               // Slows the egg along the direction of the throw
                                               // while pulling it down. Thrown level, it falls the
                                               // 1.5 nodes to foot height in about 0.58 seconds and
                                               // covers roughly 19 * 0.58 - 0.5, or 10.5 nodes.
                                               egg->set_acceleration({-3 * look.x, -9, -3 * look.z});
                                           }
                                           // Thrown away in creative mode too.
                                           stack.take(1);
                                           return stack;
                                       }});
        p.registry.register_craftitem(row.fried, {.description = std::string(row.fried_label),
                                                  .groups = {{"food_egg", 1}, {"flammable", 2}},
                                                  .inventory_image = std::string(row.fried_image),
                                                  .on_use = p.actions.eats(4)});
        // The raw egg is the input and the fried one the output, so both items must carry the
        // names from the same row.
        p.registry.register_craft(cooking_recipe{.output = std::string(row.fried), .recipe = std::string(row.egg)});
        // It must be physical, or no collision would be reported and the egg would never break.
        // With static_save off, an egg in flight isn't stored with the map.
        p.registry.register_entity(row.thrown,
                                   {.initial_properties = {.hp_max = 1,
                                                           .physical = true,
                                                           .collisionbox = box6(-0.1, -0.1, -0.1, 0.1, 0.1, 0.1),
                                                           .visual = visual_kind::sprite,
                                                           .visual_size = {0.5, 0.5, 0.5},
                                                           .textures = {std::string(row.image)},
                                                           .static_save = false},
                                    .make = [this, &row] { return std::make_unique<flying_egg>(*this, row); }});
    }
}

}  // namespace wh::wildmoot
