#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ranges>

#include "assets/images/image_expression.h"
#include "assets/images/image_maker.h"
#include "assets/models/body_plan.h"
#include "assets/models/model_maker.h"
#include "support/test_support.h"

namespace wh::assets {
namespace {

void write(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

bool inside(const box3& part, const box3& box) {
    constexpr float slack = 1e-4f;
    return part.x0 >= box.x0 - slack && part.x1 <= box.x1 + slack && part.y0 >= box.y0 - slack &&
           part.y1 <= box.y1 + slack && part.z0 >= box.z0 - slack && part.z1 <= box.z1 + slack;
}

}  // namespace

TEST(ModelMaker, RowsBesideImageRowsNameThePlanAndThePoses) {
    test::temp_dir dir;
    write(dir.path() / "pkg/images.rows", "[pkg_cow.png]\npattern = spots\ncolors = 6b4a2e f0e8dc\n");
    write(dir.path() / "pkg/models.rows",
          "[pkg_cow.b3d]\nplan = four_legged\nstand = 0 30\nwalk = 35 75\nstrike = 80 110\n"
          "[pkg_bee*.b3d]\nplan = insect\n"
          "[pkg_bad.b3d]\nplan = six_legged\nwalk = 9 3\nwings = 2\n");
    model_maker models(dir.path());
    image_maker images(dir.path());

    const model_row* cow = models.find("pkg_cow.b3d");
    ASSERT_TRUE(cow);
    EXPECT_EQ(cow->plan, body_plan::four_legged);
    EXPECT_EQ(cow->pose_at(35), pose::walk);
    EXPECT_EQ(cow->pose_at(80), pose::strike);
    EXPECT_FALSE(cow->pose_at(200));
    ASSERT_TRUE(models.find("pkg_bee_queen.b3d"));
    EXPECT_EQ(models.find("pkg_bee_queen.b3d")->plan, body_plan::insect);
    EXPECT_FALSE(models.find("pkg_cow.png"));

    // Each bad line is reported once, with its file and line; the image rows ignore model names.
    ASSERT_EQ(models.problems().size(), 3u);
    EXPECT_EQ(models.problems()[0].rfind("pkg/models.rows:9:", 0), 0u) << models.problems()[0];
    EXPECT_TRUE(images.problems().empty()) << images.problems().front();
    EXPECT_TRUE(images.has_row("pkg_cow.png"));
}

TEST(BodyPlan, EveryPlanFitsInItsBoxInEveryPose) {
    const box3 boxes[] = {{-0.4f, -0.01f, -0.4f, 0.4f, 1.2f, 0.4f},
                          {-0.3f, 0, -0.3f, 0.3f, 1.7f, 0.3f},
                          {-0.1f, 0, -0.25f, 0.1f, 0.15f, 0.25f}};
    const body_plan plans[] = {body_plan::four_legged, body_plan::two_legged, body_plan::bird,  body_plan::fish,
                               body_plan::insect,      body_plan::serpent,    body_plan::rotor, body_plan::sledge};
    for (const box3& box : boxes)
        for (body_plan plan : plans) {
            auto parts = fit_body(plan, box);
            ASSERT_FALSE(parts.empty());
            int heads = 0;
            for (const auto& p : parts) {
                EXPECT_TRUE(inside(p.box, box)) << int(plan) << " part " << int(p.role);
                EXPECT_LE(p.box.x0, p.box.x1);
                heads += p.role == part_role::head;
            }
            EXPECT_GE(heads, plan == body_plan::fish || plan == body_plan::rotor ? 0 : 1);
        }
}

// A rotor stands in a box its row gives; its blades spread about the hub, and turn only while
// its turning animation plays, which a still frame range of the same start tells apart.
TEST(BodyPlan, ARotorTurnsItsBladesOnlyWhileItsTurningRangePlays) {
    test::temp_dir dir;
    write(dir.path() / "pkg/models.rows",
          "[pkg_fan.b3d]\nplan = rotor\nbox = -0.3 -0.375 -0.2 0.3 0.45 0.15\nstand = 0 0\nwalk = 0 96\n"
          "[pkg_bad_fan.b3d]\nbox = 1 2 3\n"
          "[pkg_sink.obj]\ntiles = 3 1\n[pkg_bad_sink.obj]\ntiles = 0 2\n");
    model_maker models(dir.path());
    const model_row* fan = models.find("pkg_fan.b3d");
    ASSERT_TRUE(fan && fan->box);
    EXPECT_EQ(fan->plan, body_plan::rotor);
    EXPECT_FLOAT_EQ(fan->box->y1, 0.45f);
    EXPECT_EQ(fan->pose_at(0, 96), pose::walk);
    EXPECT_EQ(fan->pose_at(0, 0), pose::stand);
    EXPECT_EQ(fan->pose_at(0), pose::stand);
    EXPECT_FALSE(models.find("pkg_bad_fan.b3d")->box);
    // A node mesh's row picks the tiles its box wears, counted from 1.
    EXPECT_EQ(models.find("pkg_sink.obj")->tiles, (std::vector<int>{3, 1}));
    EXPECT_TRUE(models.find("pkg_bad_sink.obj")->tiles.empty());
    EXPECT_EQ(models.problems().size(), 2u);

    std::vector<float> still, turning;
    for (const auto& p : fit_body(body_plan::rotor, *fan->box)) {
        if (p.role != part_role::blade || p.index == 0) continue;
        still.push_back(turn_of(p, body_plan::rotor, pose::stand, 0.5).roll);
        turning.push_back(turn_of(p, body_plan::rotor, pose::walk, 0.5).roll);
    }
    ASSERT_EQ(still.size(), 2u);  // three blades, the first of them unturned at rest
    EXPECT_NEAR(still[1] - still[0], 2.0943951f, 1e-5);
    EXPECT_NE(turning[0], still[0]);
    EXPECT_EQ(turn_of(fit_body(body_plan::rotor, *fan->box)[0], body_plan::rotor, pose::walk, 0.5).roll, 0);
}

// Nodes that share one mesh but list its materials in different orders (a tabletop alone, the
// same top on legs) each get their own row, which wins over the mesh's; the image rows leave
// node names alone.
TEST(ModelMaker, ANodesOwnRowWinsOverItsMeshsRow) {
    test::temp_dir dir;
    write(dir.path() / "pkg/models.rows",
          "[pkg_table.obj]\ntiles = 1 1 2\n[pkg:*_legs]\ntiles = 3 3 5\n[pkg:oak_table_with_iron_legs]\ntiles = 3 5\n");
    write(dir.path() / "pkg/images.rows", "[pkg_top.png]\npattern = solid\ncolors = 7a4a18\n");
    const model_maker models(dir.path());
    const image_maker images(dir.path());
    EXPECT_EQ(models.find_node("pkg:oak_table", "pkg_table.obj")->tiles, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(models.find_node("pkg:oak_table_with_wood_legs", "pkg_table.obj")->tiles, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(models.find_node("pkg:oak_table_with_iron_legs", "pkg_table.obj")->tiles, (std::vector<int>{3, 5}));
    EXPECT_FALSE(models.find_node("pkg:chair", "pkg_chair.obj"));
    EXPECT_TRUE(models.problems().empty());
    EXPECT_TRUE(images.problems().empty()) << images.problems().front();
    EXPECT_FALSE(images.has_row("pkg:oak_table_with_iron_legs"));
}

// A sledge is a sled with its dog before it: the dog's legs and head stand ahead of the sled's
// bed, which lies low and wide behind it, and the dog walks as any four-legged beast does,
// diagonal legs together, while the sled stays as it is.
TEST(BodyPlan, ASledgeIsASledWithItsDogBeforeIt) {
    const box3 box{-0.45f, -0.01f, -2.3f, 0.45f, 1, 0.6f};
    const auto parts = fit_body(body_plan::sledge, box);
    const model_part* bed = nullptr;
    std::vector<const model_part*> legs;
    for (const auto& p : parts) {
        if (p.role == part_role::leg) legs.push_back(&p);
        if (p.role == part_role::body && p.solid && (!bed || p.box.width() > bed->box.width())) bed = &p;
    }
    ASSERT_TRUE(bed);
    ASSERT_EQ(legs.size(), 4u) << "one dog";
    EXPECT_LT(bed->box.y1, box.y0 + 0.7f * box.height());
    EXPECT_GT(bed->box.length(), 0.4f * box.length());
    EXPECT_GT(bed->box.width(), 0.8f * box.width());
    for (const auto* leg : legs) EXPECT_GT(leg->box.z0, bed->box.z1);
    const auto head = std::ranges::find(parts, part_role::head, &model_part::role);
    ASSERT_NE(head, parts.end());
    EXPECT_GT(head->box.z0, bed->box.z1);

    auto pitch = [&](int i) { return turn_of(*legs[std::size_t(i)], body_plan::sledge, pose::walk, 0.3).pitch; };
    EXPECT_NE(pitch(0), 0);
    EXPECT_FLOAT_EQ(pitch(0), pitch(3));
    EXPECT_FLOAT_EQ(pitch(1), -pitch(0));
    EXPECT_EQ(turn_of(*legs[0], body_plan::sledge, pose::stand, 0.3).pitch, 0);
}

TEST(BodyPlan, LimbsMoveByThePose) {
    const box3 box{-0.3f, 0, -0.3f, 0.3f, 1.7f, 0.3f};
    auto parts = fit_body(body_plan::two_legged, box, true);
    const model_part* right_leg = nullptr;
    const model_part* right_arm = nullptr;
    for (const auto& p : parts) {
        if (p.role == part_role::leg && p.side < 0) right_leg = &p;
        if (p.role == part_role::arm && p.side < 0) right_arm = &p;
    }
    ASSERT_TRUE(right_leg && right_arm);
    EXPECT_LT(right_arm->px, 0) << "the right hand is at -x";
    // Standing still: nothing turns. Walking: the legs swing against each other.
    EXPECT_EQ(turn_of(*right_leg, body_plan::two_legged, pose::stand, 0.3).pitch, 0);
    EXPECT_NE(turn_of(*right_leg, body_plan::two_legged, pose::walk, 0.3).pitch, 0);
    EXPECT_LT(turn_of(*right_arm, body_plan::two_legged, pose::strike, 0.3).pitch, -1.0f);
    // Sitting folds the legs forward and lowers the body by their length.
    EXPECT_FLOAT_EQ(turn_of(*right_leg, body_plan::two_legged, pose::sit, 0).pitch, -1.5707963f);
    EXPECT_NEAR(pose_of_body(body_plan::two_legged, pose::sit, box).drop, right_leg->box.height(), 1e-4);
    EXPECT_NE(pose_of_body(body_plan::two_legged, pose::lie, box).pitch, 0);
    // The skin layout: the head's front face is the 8 by 8 square at (8, 8).
    const model_part& head = parts[1];
    ASSERT_EQ(head.role, part_role::head);
    EXPECT_FLOAT_EQ(head.faces[4].u0 * 64, 8);
    EXPECT_FLOAT_EQ(head.faces[4].v0 * 32, 8);
    EXPECT_FLOAT_EQ(head.faces[4].u1 * 64, 16);
}

}  // namespace wh::assets

namespace wh::assets {

// The cow stands on sturdy legs with horns on its head, all inside its collision box, and wears
// a patched hide with dark hooves and pale horns; it does not read as a skeleton or a sheep.
TEST(ShippedLooks, ACowIsSturdyHornedAndPatched) {
    model_maker models(test::source_dir() / "assets");
    image_maker images(test::source_dir() / "assets");
    EXPECT_TRUE(models.problems().empty()) << models.problems().front();
    const model_row* cow = models.find("mobs_cow.b3d");
    ASSERT_TRUE(cow);
    const box3 box{-0.4f, -0.01f, -0.4f, 0.4f, 1.2f, 0.4f};
    const auto parts = fit_body(cow->plan, box, false, cow->build);
    const auto plain = fit_body(body_plan::four_legged, box);
    auto first = [](const std::vector<model_part>& ps, part_role role) {
        return *std::find_if(ps.begin(), ps.end(), [&](const model_part& p) { return p.role == role; });
    };
    EXPECT_GT(first(parts, part_role::leg).box.width(), 1.4f * first(plain, part_role::leg).box.width());
    EXPECT_GT(first(parts, part_role::body).box.width(), first(plain, part_role::body).box.width());
    int horns = 0;
    for (const auto& p : parts) {
        EXPECT_TRUE(inside(p.box, box)) << int(p.role);
        if (p.role == part_role::head && p.index == 1) {
            ++horns;
            EXPECT_FLOAT_EQ(p.faces[0].u1, 1.0f / 16);  // the image's top-left pixel
        }
    }
    EXPECT_EQ(horns, 4) << "two horns, each out and up";
    EXPECT_EQ(plain.size() + 4, parts.size());

    for (const char* name : {"mobs_cow.png", "mobs_cow2.png"}) {
        SCOPED_TRACE(name);
        const std::optional<image> hide = images.make(name);
        ASSERT_TRUE(hide);
        const rgba main = hide->at(8, 13), hoof = hide->at(5, 15), horn = hide->at(0, 0);
        int patched = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const rgba c = hide->at(x, y);
                patched +=
                    std::abs(int(c.r) - main.r) + std::abs(int(c.g) - main.g) + std::abs(int(c.b) - main.b) > 150;
            }
        EXPECT_GE(patched, 20) << "patches of a second colour";
        EXPECT_LE(patched, 150) << "on a coat of the first";
        EXPECT_LT(hoof.r + hoof.g + hoof.b, 200);
        EXPECT_GT(horn.r, horn.b);
    }
}

// Each species keeps what tells it apart, in colours of their own, on every hide it wears: a
// black sheep keeps its pale face and ears, a black hen her red comb and yellow beak and feet,
// the panda its black legs, ears and eye patches on white, the warthog its snout and tusks.
TEST(ShippedLooks, FeaturesStandOutOnEveryHide) {
    model_maker models(test::source_dir() / "assets");
    image_maker images(test::source_dir() / "assets");
    auto mean = [](const image& img) {
        double sum[3] = {0, 0, 0};
        for (const rgba& p : img.pixels()) sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        const double n = double(img.pixels().size());
        return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    auto apart = [](std::array<double, 3> hide, std::uint32_t c) {
        return std::hypot(hide[0] - double(c >> 16), hide[1] - double((c >> 8) & 255), hide[2] - double(c & 255));
    };
    const std::string wool = "mobs_sheep_base.png^(mobs_sheep_wool.png^[multiply:";
    const struct {
        const char* mesh;
        box3 box;
        std::vector<std::string> hides;
        int features;  // solid parts: features, and legs of one colour
    } cases[] = {
        {"mobs_sheep.b3d",
         {-0.5f, -1, -0.5f, 0.5f, 0.3f, 0.5f},
         {wool + "#212121b0)", wool + "#ffffffc0)", wool + "#663300a0)", "mobs_sheep_base.png^mobs_sheep_shaved.png"},
         1 + 2 + 4},
        {"mobs_chicken.b3d",
         {-0.3f, -0.75f, -0.3f, 0.3f, 0.1f, 0.3f},
         {"mobs_chicken.png", "mobs_chicken_brown.png", "mobs_chicken_black.png"},
         1 + 4 + 2 + 2},
        {"mobs_panda.b3d", {-0.4f, -0.45f, -0.4f, 0.4f, 0.45f, 0.4f}, {"mobs_panda.png"}, 4 + 2 + 2 + 1 + 4},
        {"mobs_pumba.b3d", {-0.4f, -0.01f, -0.4f, 0.4f, 0.95f, 0.4f}, {"mobs_pumba.png"}, 4 + 2 + 1 + 2 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesh);
        const model_row* row = models.find(c.mesh);
        ASSERT_TRUE(row);
        const auto parts = fit_body(row->plan, c.box, false, row->build);
        std::vector<std::uint32_t> solid;
        for (const model_part& p : parts)
            if (p.solid) solid.push_back(*p.solid);
        EXPECT_EQ(int(solid.size()), c.features);
        for (const std::string& hide : c.hides) {
            const std::optional<image> look = render_expression(hide, images);
            ASSERT_TRUE(look) << hide;
            // The eyes' pupils, the face, the comb or the legs: something of the head or legs stands
            // well apart from the hide.
            const double most =
                std::ranges::max(solid | std::views::transform([&](std::uint32_t s) { return apart(mean(*look), s); }));
            EXPECT_GT(most, 120) << hide;
        }
    }
    // The panda is white with black legs: its hide is no spotted one.
    const std::optional<image> panda = images.make("mobs_panda.png");
    ASSERT_TRUE(panda);
    for (const rgba& p : panda->pixels()) EXPECT_GT(p.r + p.g + p.b, 500);
}

TEST(ModelRows, ABadBuildIsReportedAndTheDefaultKept) {
    std::vector<std::string> problems;
    const auto rows = parse_model_rows(
        "[a.b3d]\nlegs = 0.9 0.3\nhorns = yes\nears = red\n[b.b3d]\nlegs = 0.3 0.35\nhorns = true\nears = 26221E\n",
        "m.rows", problems);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_FALSE(rows[0].build.features.ears);
    EXPECT_EQ(rows[1].build.features.ears, 0x26221eu);
    EXPECT_FLOAT_EQ(rows[0].build.leg_thickness, body_build{}.leg_thickness);
    EXPECT_FALSE(rows[0].build.horns);
    EXPECT_FLOAT_EQ(rows[1].build.leg_height, 0.35f);
    EXPECT_TRUE(rows[1].build.horns);
}

}  // namespace wh::assets
