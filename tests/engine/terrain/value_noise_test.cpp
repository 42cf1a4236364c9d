#include "engine/terrain/value_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wh::engine {

namespace {

const noise_params cases[] = {
    {.offset = 0, .scale = 1, .spread = {250, 250, 250}, .seed = 5, .octaves = 3, .persistence = 0.6},
    {.offset = 10,
     .scale = 3,
     .spread = {40, 13, 97},
     .seed = -7,
     .octaves = 11,
     .persistence = 3.0,
     .lacunarity = 1.7},
    {.offset = -2,
     .scale = 0.5,
     .spread = {16, 64, 8},
     .seed = 1234,
     .octaves = 4,
     .persistence = 0.5,
     .lacunarity = 2.5,
     .eased = true},
    {.offset = 0,
     .scale = 1,
     .spread = {30, 30, 30},
     .seed = 9,
     .octaves = 5,
     .persistence = 0.7,
     .eased = true,
     .absvalue = true},
};

}  // namespace

TEST(ValueNoise, BulkMapsEqualThePointSampler) {
    for (const auto& p : cases) {
        value_noise n(p, 42);
        std::vector<double> m3, m2;
        const vec3 origin{-37, 11, 5003};
        const int sx = 23, sy = 17, sz = 19;
        n.map_3d(origin, sx, sy, sz, m3);
        ASSERT_EQ(m3.size(), size_t(sx * sy * sz));
        for (int z = 0; z < sz; ++z)
            for (int y = 0; y < sy; ++y)
                for (int x = 0; x < sx; ++x)
                    ASSERT_EQ(m3[size_t((z * sy + y) * sx + x)], n.at(origin + vec3{double(x), double(y), double(z)}))
                        << "octaves " << p.octaves << " at " << x << "," << y << "," << z;
        n.map_2d(-31000, 30950, 41, 29, m2);
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 41; ++x) ASSERT_EQ(m2[size_t(y * 41 + x)], n.at(-31000.0 + x, 30950.0 + y));
    }
}

// Point reads remember the cells and lines read last: reads that jump about, between noises of
// the same seeds that differ only in easing, and back to a line left before, still give the
// bulk maps' values.
TEST(ValueNoise, PointReadsInAnyOrderEqualTheBulkMaps) {
    std::vector<noise_params> params(std::begin(cases), std::end(cases));
    noise_params twin = cases[2];  // the same seeds and cells, other weights
    twin.eased = false;
    params.push_back(twin);
    std::vector<value_noise> noises;
    for (const auto& p : params) noises.emplace_back(p, 42);
    const vec3 origin{1000.5, -40.25, -77};
    const int sx = 29, sy = 13, sz = 11, count = sx * sy * sz;
    std::vector<std::vector<double>> maps3(noises.size()), maps2(noises.size());
    for (size_t n = 0; n < noises.size(); ++n) {
        noises[n].map_3d(origin, sx, sy, sz, maps3[n]);
        noises[n].map_2d(origin.x, origin.z, sx, sz, maps2[n]);
    }
    // Every cell once, in a stride prime to the count, each noise in turn; then along lines of x
    // with a noise of the same seeds between every read.
    for (int i = 0, c = 0; i < count; ++i, c = (c + 1009) % count)
        for (size_t n = 0; n < noises.size(); ++n) {
            const int x = c % sx, y = c / sx % sy, z = c / (sx * sy);
            ASSERT_EQ(maps3[n][size_t(c)], noises[n].at(origin + vec3{double(x), double(y), double(z)}))
                << "noise " << n << " at " << x << "," << y << "," << z;
            ASSERT_EQ(maps2[n][size_t(z * sx + x)], noises[n].at(origin.x + x, origin.z + z));
        }
    for (int c = 0; c < count; ++c) {
        const int x = c % sx, y = c / sx % sy, z = c / (sx * sy);
        const vec3 p = origin + vec3{double(x), double(y), double(z)};
        ASSERT_EQ(maps3[2][size_t(c)], noises[2].at(p));
        ASSERT_EQ(maps3[4][size_t(c)], noises[4].at(p));
    }
}

TEST(ValueNoise, OneOctaveSpansMinusOneToOneAndSumsAreNotNormalised) {
    value_noise one({.offset = 0, .scale = 1, .spread = {1, 1, 1}, .seed = 3, .octaves = 1}, 7);
    double lo = 0, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        double v = one.at(vec3{double(i), double(i * 7 % 13), double(i / 97)});
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.0);
    EXPECT_LE(hi, 1.0);
    EXPECT_LT(lo, -0.99);
    EXPECT_GT(hi, 0.99);

    // Three octaves of persistence 3 reach well past one: 1 + 3 + 9 at most, times the scale.
    noise_params loud{.offset = 100, .scale = 2, .spread = {50, 50, 50}, .seed = 1, .octaves = 3, .persistence = 3.0};
    value_noise n(loud, 7);
    double far = 0;
    for (int i = 0; i < 5000; ++i) {
        double v = n.at(vec3{i * 3.1, i * 0.7, i * 1.3});
        EXPECT_LE(std::fabs(v - 100), 2 * 13.0);
        far = std::max(far, std::fabs(v - 100));
    }
    EXPECT_GT(far, 2 * 3.0);
}

TEST(ValueNoise, SameSeedSameFieldOtherSeedOtherField) {
    noise_params p{.spread = {20, 20, 20}, .seed = 11};
    value_noise a(p, 99), b(p, 99), c(p, 100);
    p.seed = 12;
    value_noise d(p, 99);
    int differ_world = 0, differ_own = 0;
    for (int i = 0; i < 100; ++i) {
        vec3 q{i * 1.5, -i * 0.5, i * 2.5};
        EXPECT_EQ(a.at(q), b.at(q));
        differ_world += a.at(q) != c.at(q);
        differ_own += a.at(q) != d.at(q);
    }
    EXPECT_GT(differ_world, 90);
    EXPECT_GT(differ_own, 90);
}

}  // namespace wh::engine
