// Where a model is drawn: at the size its entity asks for against the one it was registered
// with, turned by yaw, pitch and roll. A rope from a fence post to a tied cow, drawn so, ends at
// the cow however far and high it is.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "app/window/body_model.h"
#include "engine/items/interaction.h"
#include "mods/beastcore/mob.h"
#include "support/world_fixture.h"

namespace wh::window {
namespace {

glm::vec3 placed(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1)); }

TEST(ModelPlacement, PitchLiftsTheFrontAndYawTurnsItAsTheWorldDoes) {
    // Yaw 0 faces +z and a quarter turn faces -x; a positive pitch lifts the +z end.
    const float quarter = float(M_PI / 2);
    const glm::vec3 front(0, 0, 1);
    struct row {
        float yaw, pitch;
        glm::vec3 end;
    };
    const row rows[] = {
        {0, 0, {0, 0, 1}}, {quarter, 0, {-1, 0, 0}}, {0, quarter, {0, 1, 0}}, {quarter, -quarter, {0, -1, 0}}};
    for (const row& r : rows) {
        const glm::vec3 got = placed(model_placement({}, r.yaw, r.pitch, 0, glm::vec3(1)), front);
        EXPECT_NEAR(glm::distance(got, r.end), 0, 1e-5) << r.yaw << " " << r.pitch;
    }
    // The scale stretches the model's own axes before it is turned.
    const glm::vec3 got = placed(model_placement({1, 2, 3}, quarter, 0, 0, {1, 1, 4}), front);
    EXPECT_NEAR(glm::distance(got, glm::vec3(-3, 2, 3)), 0, 1e-5);
}

TEST(ModelPlacement, SizeIsMeasuredAgainstTheRegisteredOne) {
    EXPECT_EQ(size_ratio({7, 7, 7}, {10, 10, 10}), glm::vec3(0.7f));
    EXPECT_EQ(size_ratio({1, 1, 5}, {1, 1, 1}), glm::vec3(1, 1, 5));
    // An axis registered at no size, or asked for at none that makes sense, keeps its box.
    EXPECT_EQ(size_ratio({3, -1, NAN}, {0, 1, 1}), glm::vec3(1));
}

class tied_rope : public engine::test::world_fixture {};

TEST_F(tied_rope, reaches_from_the_post_to_the_cow) {
    const node_pos post{0, 1, 0};
    api().map.set_node(post, "default:fence_wood");
    auto cow = api().objects.add_entity({6, 0.5, 3}, "wildmoot:cow");
    ASSERT_TRUE(cow);
    steps(2);
    me().set_wielded_item(*item_stack::parse("wildmoot:lasso 2"));
    world->actions().place_wielded(me(), pointed_thing::at_object(*cow));
    steps(1);
    world->actions().place_wielded(me(), pointed_thing::at_node(post, post.above()));
    steps(2);
    std::optional<object_ref> rope;
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "wildmoot:lasso_entity") rope = o;
    ASSERT_TRUE(rope);
    const entity_type* type = world->items().entity("wildmoot:lasso_entity");
    ASSERT_NE(type, nullptr);
    const vec3 at = *rope->pos(), turn = rope->rotation();
    const glm::mat4 m =
        model_placement({float(at.x), float(at.y), float(at.z)}, float(turn.y), float(turn.x), float(turn.z),
                        size_ratio(rope->properties().visual_size, type->initial_properties.visual_size));
    const vec3 cow_at = *cow->pos() + vec3{0, beastcore::as_mob(*cow)->height / 2, 0};
    const glm::vec3 end = placed(m, {0, 0, 1});
    // The rope is drawn anew only when its length changes by a tenth of a node.
    EXPECT_NEAR(glm::distance(end, glm::vec3(float(cow_at.x), float(cow_at.y), float(cow_at.z))), 0, 0.25);
    EXPECT_GT(distance(at, cow_at), 5);
}

}  // namespace
}  // namespace wh::window
