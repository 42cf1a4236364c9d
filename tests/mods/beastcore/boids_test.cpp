// Both flocking forms.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// These tests place flyers, which have no gravity, at fixed points and ask the library for their
// flock in three forms: the cached member list, a heading vector and an angle. None of them steps
// the world, so each expected value follows from the positions, yaws and velocities set by hand.
class flocking : public beastcore_fixture {};

TEST_F(flocking, a_creature_alone_has_no_flock_and_a_pair_is_too_small_for_a_heading) {
    types["test:flyer"].max_boids = 2;
    start();
    mob& a = add("test:flyer", {0, 3, 0});
    EXPECT_TRUE(lib().get_boid_cached(a)->empty());
    EXPECT_FALSE(lib().get_boid_dir(a));
    mob& b = add("test:flyer", {2, 3, 0});
    EXPECT_EQ(*lib().get_boid_cached(a), std::vector<object_ref>{b.self});
    EXPECT_EQ(*lib().get_boid_cached(b), std::vector<object_ref>{a.self});
    // One neighbour is enough for the member list but not for a heading.
    EXPECT_FALSE(lib().get_boid_dir(a));
    b.self.remove();
    EXPECT_TRUE(lib().get_boid_cached(a)->empty());  // gone members leave the cache
}

TEST_F(flocking, the_cached_heading_aligns_coheres_and_separates) {
    start();
    mob& a = add("test:flyer", {0, 3, 0});
    mob& b = add("test:flyer", {4, 3, 0});
    mob& c = add("test:flyer", {4, 3, 2});
    for (mob* m : {&a, &b, &c}) m->self.set_yaw(0);
    auto heading = lib().get_boid_dir(a);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->members.size(), 2u);
    EXPECT_NEAR(heading->dir.length(), 1, 1e-9);
    // Cohesion toward the centre of the others, averaged with their heading (+z).
    const double cohesion = -std::atan2(4.0, 1.0);
    // Averages the two yaws as unit vectors. The centre of the others is 4 along x and 1 along z
    // from a, so cohesion is about -1.326, and with their yaw of 0 the result is about -0.663.
    const double expected = std::atan2(std::sin(cohesion), std::cos(cohesion) + 1);
    EXPECT_NEAR(heading->dir.x, -std::sin(expected), 1e-9);
    EXPECT_NEAR(heading->dir.z, std::cos(expected), 1e-9);
    // The closest member nearer than a tenth of the radius (0.8): separation from it.
    b.self.set_pos({0.5, 3, 0});
    auto apart = lib().get_boid_dir(a);
    ASSERT_TRUE(apart);
    EXPECT_LT(apart->dir.x, 0);  // away from the member at +x
}

TEST_F(flocking, member_lists_hold_up_to_one_more_than_the_limit_and_are_shared) {
    start();
    std::vector<mob*> flock;
    // The flyers stand at x 0 to 2.7, at most 1.5 from the query point, so the limit and not the
    // distance of 4 cuts the list to 8.
    for (int i = 0; i < 10; ++i) flock.push_back(&add("test:flyer", {i * 0.3, 3, 0}));
    const std::vector<object_ref> members = lib().get_boid_members({1.5, 3, 0}, 4, "test:flyer");
    EXPECT_EQ(members.size(), 8u);
    EXPECT_EQ(flock.front()->_movement_data.boids, flock[1]->_movement_data.boids);
    EXPECT_FALSE(lib().get_boid_angle(*flock.front()));  // nobody moves
    for (mob* m : flock) {
        m->self.set_yaw(0.3);
        m->self.set_velocity({0, 0, 1});
    }
    auto angle = lib().get_boid_angle(*flock.front());
    ASSERT_TRUE(angle);
    EXPECT_TRUE(std::isfinite(angle->yaw));
    EXPECT_TRUE(std::isfinite(angle->lift));
}

}  // namespace
}  // namespace wh::beastcore::test
