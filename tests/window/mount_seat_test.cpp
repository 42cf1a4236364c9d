// A mount carries its rider on its back: the window draws each rideable creature so that the
// seat its definition gives lies on top of its body, however far that seat is from the
// creature's collision box (the horse seats its rider above the box, the sledge well behind).

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "app/window/body_model.h"
#include "assets/models/model_maker.h"
#include "engine/objects/object_world.h"
#include "mods/mobs_animal/pack_fixture.h"

namespace wh::window {
namespace {

assets::box3 box_of(const aabb& b) {
    return {float(b.min.x), float(b.min.y), float(b.min.z), float(b.max.x), float(b.max.y), float(b.max.z)};
}

glm::vec3 gv(vec3 v) { return {float(v.x), float(v.y), float(v.z)}; }

// A row's own extent follows the object's size as a mesh would: a child at half its type's
// visual size is drawn at half; without a row the collision box stands, which shrinks itself.
TEST(DrawnBox, ARowsExtentFollowsTheObjectsSizeOverItsTypes) {
    assets::model_row row;
    row.box = assets::box3{-0.4f, 0, -1, 0.4f, 1.8f, 1};
    const assets::box3 collision{-0.2f, 0, -0.2f, 0.2f, 0.6f, 0.2f};
    const struct {
        glm::vec3 now, type;
        float x1, y1, z1;
    } cases[] = {
        {{1, 1, 1}, {1, 1, 1}, 0.4f, 1.8f, 1},       {{0.5f, 0.5f, 0.5f}, {1, 1, 1}, 0.2f, 0.9f, 0.5f},  // a child
        {{10, 10, 10}, {10, 10, 10}, 0.4f, 1.8f, 1},  // a mesh of its own units
        {{1, 1, 3}, {1, 1, 1}, 0.4f, 1.8f, 3},        // stretched along its length
        {{1, 1, 1}, {0, 0, 0}, 0.4f, 1.8f, 1},        // a type without a size
    };
    for (const auto& c : cases) {
        const assets::box3 b = drawn_box(&row, collision, c.now, c.type);
        EXPECT_FLOAT_EQ(b.x1, c.x1);
        EXPECT_FLOAT_EQ(b.y1, c.y1);
        EXPECT_FLOAT_EQ(b.z1, c.z1);
        EXPECT_FLOAT_EQ(b.z0, -c.z1);
    }
    EXPECT_FLOAT_EQ(drawn_box(nullptr, collision, {0.5f, 0.5f, 0.5f}, {1, 1, 1}).y1, 0.6f);
}

class MountSeats : public mods::test::pack_fixture {
protected:
    void SetUp() override {
        pack_fixture::SetUp();
        settings.set("mobs_spawn", "false");
        start();
    }
};

TEST_F(MountSeats, ARiderSitsOnTheBackOfTheMountAsTheWindowDrawsIt) {
    const assets::model_maker models(wh::test::source_dir() / "assets");
    for (const char* name : {"people:ridehorse", "settlerkin:sledgewithdog", "people:ridepig", "people:rideelephant",
                             "people:rideostrich", "people:ridereindeer"}) {
        SCOPED_TRACE(name);
        mods::mob& mount = add_tamed(name);
        world->step();  // its first step gives it its seat
        me().inventory().add_item("main", item_stack("mobs:saddle"));
        click(mount, "mobs:saddle");
        ASSERT_EQ(me().attached_to(), mount.self);
        // The seat in the mount's own frame, which looks along +z; attachments count in tenths.
        const auto* seated = world->objects().attachment_of(me().id());
        ASSERT_TRUE(seated);
        const vec3 seat = seated->position / 10;

        const object_properties props = mount.self.properties();
        const entity_type* type = api().registry.entity(name);
        ASSERT_TRUE(type);
        const assets::model_row* row = models.find(props.mesh);
        ASSERT_TRUE(row);
        const assets::box3 box =
            drawn_box(row, box_of(props.collisionbox), gv(props.visual_size), gv(type->initial_properties.visual_size));
        // The top of whatever the model has under the seat: the horse's back, the sled's bed.
        float under = box.y0 - 1;
        for (const assets::model_part& p : assets::fit_body(row->plan, box, false, row->build))
            if (p.box.x0 <= seat.x && seat.x <= p.box.x1 && p.box.z0 <= seat.z && seat.z <= p.box.z1 &&
                p.box.y1 <= seat.y + 0.05)
                under = std::max(under, p.box.y1);
        EXPECT_NEAR(under, seat.y, 0.1) << "seat at " << seat.y << ", drawn back at " << under;
        click(mount, "");
    }
}

}  // namespace
}  // namespace wh::window
