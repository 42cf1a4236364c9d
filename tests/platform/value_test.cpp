/*
 * Checks the value type and its three text forms: the engine's own serialization, JSON and base64
 * for bytes. Each form is tested by a round trip or an exact text and then with malformed input,
 * which must come back as an empty result and not as a crash or a partial value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/value.h"

namespace wh {

// A mix of what can go wrong in writing: a nil inside a map, a very large number, lists in lists,
// and quotes, backslashes and control characters in both a key and a value.
value sample_creature() {
    return value_map{{"name", "Daisy"},
                     {"hp", 7.5},
                     {"tamed", true},
                     {"owner", value{}},
                     {"path", value_list{value(vec3{1, 2, 3}), value(vec3{-0.5, 1e300, 0})}},
                     {"quote \"and\" \\ tab\t", "line\nbreak\x01\x7f"},
                     {"nested", value_map{{"deeper", value_list{1, "two", false}}}}};
}

TEST(Serialize, ReadsBackWhatItWrote) {
    for (const value& v : {sample_creature(), value(), value(0.1), value(-0.0), value(""), value(value_list{}),
                           value(value_list{value(), value()})}) {
        auto back = deserialize(serialize(v));
        ASSERT_TRUE(back) << serialize(v);
        EXPECT_EQ(*back, v) << serialize(v);
    }
}

// Numbers are written as the shortest text that reads back exactly; whole numbers and short
// decimals take a quicker road there, which must give the same text.
TEST(Serialize, NumbersAreTheirShortestText) {
    // to_chars without a format or precision gives the shortest text that reads back to the same
    // double, which makes it the reference.
    auto shortest = [](double d) {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
    };
    std::vector<double> numbers = {0,         -0.0,  1,      -1,     0.5,       0.1,      0.001,   0.005,        -0.01,
                                   0.51,      1.2,   180,    9999,   9999.5,    9999.999, 10000,   1e4 - 0.0001, 1000,
                                   100000,    -1000, 0.0001, 0.3,    0.1 + 0.2, 12.65,    123.456, 1e300,        5e-324,
                                   -9999.999, 0.999, 0.0015, 1.0005, 4e15,      2.5e-3};
    // A fixed seed, so a failure can be repeated.
    std::mt19937_64 rnd(7);
    for (int i = 0; i < 20000; ++i) {
        const double scale[] = {1, 10, 100, 1000, 10000};
        const double whole = double(std::int64_t(rnd() % 20000000) - 10000000);
        // Whole numbers up to ten million either way, divided by 1 to 10000, give decimals of at
        // most four places, like 12.65.
        numbers.push_back(whole / scale[i % 5]);
        // Full 53-bit fractions scaled by powers of two, which mostly have no short decimal form.
        numbers.push_back(std::ldexp(double(rnd() >> 11), int(rnd() % 40) - 60));
    }
    for (double d : numbers) {
        ASSERT_EQ(serialize(value(d)), shortest(d)) << d;
        // The x in front shows that the number is appended and what stood there is kept.
        std::string appended = "x";
        serialize_number_to(appended, d);
        ASSERT_EQ(appended.substr(1), shortest(d));
    }
}

TEST(Serialize, InfinitiesAndNanSurvive) {
    auto back = deserialize(serialize(value_list{HUGE_VAL, -HUGE_VAL, std::nan("")}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->list()[0].as_number(), HUGE_VAL);
    EXPECT_EQ(back->list()[1].as_number(), -HUGE_VAL);
    // NaN is unequal to itself, so it needs its own check.
    EXPECT_TRUE(std::isnan(back->list()[2].as_number()));
}

TEST(Serialize, RubbishGivesNothing) {
    // Besides unclosed and misspelt values this holds a second value after the first and a map
    // with a number for a key.
    for (std::string_view bad : {"", "{", "}", "{1,", "{[\"a\"] = }", "\"open", "\"\\q\"", "\"\\x4\"", "nil nil",
                                 "{[1] = 2}", "truee", "{1 2}", "0x", "--"}) {
        EXPECT_FALSE(deserialize(bad)) << bad;
    }
}

TEST(Serialize, DeepNestingIsRefusedWithoutCrashing) {
    // A reader that recursed without a limit could run out of stack on 100000 levels; 30 must
    // still be read.
    std::string deep(100000, '{');
    EXPECT_FALSE(deserialize(deep));
    std::string ok = std::string(30, '{') + std::string(30, '}');
    EXPECT_TRUE(deserialize(ok));
}

TEST(Json, WholeNumbersPrintWithoutFraction) {
    value v = value_map{{"count", 3}, {"half", 0.5}, {"list", value_list{true, value(), "x"}}, {"inf", HUGE_VAL}};
    // JSON has no infinity, so it is written as null, and the keys come out sorted: inf before
    // list.
    EXPECT_EQ(to_json(v), R"({"count":3,"half":0.5,"inf":null,"list":[true,null,"x"]})");
}

TEST(Json, ReadsEscapesAndUnicode) {
    auto v = from_json(R"( {"a" : "q\"\\\/\n\u00e9\ud83d\ude00\ud800x", "b": [1e2, -0.25, {}], "c": null} )");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["a"].as_string(), "q\"\\/\n\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBDx");
    EXPECT_EQ((*v)["b"].list()[0].as_number(), 100);
    EXPECT_TRUE((*v)["c"].is_nil());
    EXPECT_EQ(from_json(to_json(sample_creature()))->map().size(), sample_creature().map().size());
}

TEST(Json, RubbishGivesNothing) {
    for (std::string_view bad :
         {"", "{", "[1,]", "{\"a\"}", "tru", "\"\\u12\"", "\"a\nb\"", "01x", "[1] 2", ".5", "{1:2}", "1e999"}) {
        EXPECT_FALSE(from_json(bad)) << bad;
    }
    EXPECT_FALSE(from_json(std::string(100000, '[')));
}

TEST(Base64, RoundTripsEveryLength) {
    std::string bytes;
    // Lengths 0 to 39 pass through all three remainders by 3, on which the padding depends.
    for (int i = 0; i < 40; ++i) {
        auto back = base64_decode(base64_encode(bytes));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes);
        bytes += char(i * 37);
    }
    EXPECT_EQ(base64_encode("hello"), "aGVsbG8=");
    // Missing padding is accepted, but a single character is refused, as its 6 bits cannot make a
    // byte.
    EXPECT_EQ(base64_decode("aGVsbG8"), "hello");
    EXPECT_FALSE(base64_decode("aGV*bG8="));
    EXPECT_FALSE(base64_decode("a"));
}

TEST(Value, CopiesDoNotShareEdits) {
    value a = value_map{{"k", 1}};
    value b = a;
    b.at_key("k") = 2;
    b.list_mut();  // turns b into a list
    EXPECT_EQ(a["k"].as_number(), 1);
    EXPECT_TRUE(b.is_list());
    EXPECT_EQ(value(vec3{1, 2, 3}).as_vec3(), (vec3{1, 2, 3}));
    // The argument is the fallback for a value that is not a number.
    EXPECT_EQ(value("x").as_int(5), 5);
    // 1e12 does not fit an int and is held at the largest one.
    EXPECT_EQ(value(1e12).as_int(), 2147483647);
}

}  // namespace wh
