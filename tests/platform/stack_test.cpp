/*
 * Checks metadata, the item stacks that carry it, and the filling of translated texts. Stacks are
 * parsed from text, printed and parsed again, so the two directions must agree, metadata included.
 */
#include <gtest/gtest.h>

#include "platform/metadata.h"
#include "platform/stack.h"
#include "platform/translate.h"

namespace wh {

TEST(Metadata, EmptyTextRemovesButZeroStays) {
    metadata m;
    m.set_int("n", 0);
    EXPECT_TRUE(m.contains("n"));
    EXPECT_EQ(m.get_string("n"), "0");
    // Setting an empty string erases the key, whereas the integer 0 is stored as the text "0" and
    // stays.
    m.set_string("n", "");
    EXPECT_FALSE(m.contains("n"));
    EXPECT_TRUE(m.empty());
}

TEST(Metadata, NumberViews) {
    metadata m;
    m.set_string("a", "12abc");
    m.set_string("b", "  -3.75");
    m.set_string("c", "word");
    m.set_float("d", 0.1);
    m.set_string("e", "1e99");
    EXPECT_EQ(m.get_int("a"), 12);
    // The fraction is cut towards zero, so -3.75 gives -3 and not -4.
    EXPECT_EQ(m.get_int("b"), -3);
    EXPECT_DOUBLE_EQ(m.get_float("b"), -3.75);
    EXPECT_EQ(m.get_int("c"), 0);
    EXPECT_EQ(m.get_float("d"), 0.1);
    // Too large for an int, so it is held at the largest one.
    EXPECT_EQ(m.get_int("e"), 2147483647);
    EXPECT_EQ(m.get_int("absent"), 0);
}

TEST(ItemText, PrintsAndParses) {
    struct row {
        const char* text;
        const char* name;
        int count, wear;
        const char* printed;
    };
    // A count of 1 is left out of the print unless wear follows it. A count of 0 gives the empty
    // stack, and its wear of 70 goes with it.
    for (auto r : {row{"default:dirt", "default:dirt", 1, 0, "default:dirt"},
                   row{"default:dirt 5", "default:dirt", 5, 0, "default:dirt 5"},
                   row{"  default:pick_steel   1 3000 ", "default:pick_steel", 1, 3000, "default:pick_steel 1 3000"},
                   row{"default:dirt 0 70", "", 0, 0, ""}, row{"", "", 0, 0, ""}}) {
        auto s = item_stack::parse(r.text);
        ASSERT_TRUE(s) << r.text;
        EXPECT_EQ(s->name, r.name);
        EXPECT_EQ(s->count, r.count);
        EXPECT_EQ(s->wear, r.wear);
        EXPECT_EQ(s->to_string(), r.printed);
    }
}

TEST(ItemText, MetadataTravelsInTheText) {
    item_stack egg("mobs:cow_set");
    // The empty key is a key like another, and the quotes and backslashes in its value must
    // survive a second layer of quoting.
    egg.meta.set_string("", "{hp = 7, name = \"Daisy \\\"the\\\" cow\"}");
    egg.meta.set_string("owner", "sam");
    auto text = egg.to_string();
    auto back = item_stack::parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, egg);
}

TEST(ItemText, MalformedGivesNothing) {
    // Covers bad numbers, a fourth field, metadata that is not an object of strings, a quoted
    // name, trailing text and a control character.
    for (const char* bad : {"a -1", "a 1.5", "a 70000", "a 1 70000", "a 1 2 3", "a 1 2 \"{\"", "a 1 2 \"[1]\"",
                            "a 1 2 \"{\\\"k\\\":1}\"", "\"a\"", "a b", "a 1 2 \"{}\" x", "a\x01"}) {
        EXPECT_FALSE(item_stack::parse(bad)) << bad;
    }
}

TEST(ItemStack, TakeSplitsAndKeepsMetadata) {
    item_stack s("default:dirt", 5);
    s.meta.set_string("k", "v");
    auto part = s.take(3);
    EXPECT_EQ(part.count, 3);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(part.meta.get_string("k"), "v");
    // Asking for 10 gives just the 2 that are left, and an empty stack then gives an empty one.
    auto rest = s.take(10);
    EXPECT_EQ(rest.count, 2);
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(s.take(1).empty());
}

TEST(Translation, PlaceholdersAndEscapes) {
    // @@ becomes a single @, while @3, with no third argument, and the @ at the end stay as
    // written.
    EXPECT_EQ(fill_placeholders("@1 has @2 @@ home @3@", {"Sam", "3"}), "Sam has 3 @ home @3@");
    struct table : translations {
        const std::string* find(std::string_view domain, std::string_view text) const override {
            static const std::string cow = "Kuh von @1";
            return domain == "mobs" && text == "Cow of @1" ? &cow : nullptr;
        }
    } t;
    // The text is looked up with its placeholders still in it and filled afterwards, so one entry
    // serves every name.
    EXPECT_EQ(translator(&t, "mobs")("Cow of @1", {"Sam"}), "Kuh von Sam");
    EXPECT_EQ(translator(&t, "farming")("Cow of @1", {"Sam"}), "Cow of Sam");
    EXPECT_EQ(translator()("Plain"), "Plain");
}

}  // namespace wh
