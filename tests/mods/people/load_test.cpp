// The package's load: what it registers, its translator and banner, the spawn flag it shares
// with the farm animals, and the foods it hands a hunger package.
#include <gtest/gtest.h>

#include "engine/terrain/terrain_gen.h"
#include "mods/people/people_fixture.h"
#include "platform/optional_packages.h"

namespace wh::mods {
namespace {

class PeopleLoad : public test::people_fixture {};

TEST_F(PeopleLoad, RegistersEveryCreatureEggRuleListAndGood) {
    start();
    // 57 creature types, each with its plain and tamed egg.
    int types = 0;
    for (const std::string& name : api().registry.entity_names())
        if (name.starts_with("people:") && fw().is_mob_type(name)) {
            ++types;
            EXPECT_TRUE(api().registry.is_registered(name)) << name;
            EXPECT_TRUE(api().registry.is_registered(name + "_set")) << name;
        }
    EXPECT_EQ(types, 57);
    // 44 spawn rules: 25 traders, 5 villagers, 3 hostile miners, 4 plunderers, 7 zombies.
    const auto r = rules();
    EXPECT_EQ(r.size(), 44u);
    EXPECT_EQ(r.count("people:norfarmer"), 1u);
    EXPECT_EQ(r.count("people:medwarrior"), 0u) << "warriors come only from eggs";
    EXPECT_EQ(r.count("people:ridehorse"), 0u);
    // The trade lists stand in the framework table under the traders' words.
    const std::pair<std::string_view, size_t> lists[] = {
        {"meddoctor_drops", 4}, {"norfarmer_drops", 5}, {"aboinstructor_drops", 1},
        {"eweminer_drops", 12}, {"samsmith_drops", 32},
    };
    for (const auto& [list, size] : lists) {
        ASSERT_TRUE(fw().fields.contains(list)) << list;
        EXPECT_EQ(fw().fields.at(std::string(list)).list().size(), size) << list;
    }
    EXPECT_EQ(fw().fields.at("norfarmer_drops").list().back().as_string(), "people:ridehorse");
    EXPECT_EQ(fw().fields.at("aboinstructor_drops").list().front().as_string(), "people:samwarrior");
    // Egg labels: traders, warriors and mounts through the translator, the rest as written.
    EXPECT_EQ(api().registry.find("people:norsmith")->description, "Blacksmith Pine");
    EXPECT_EQ(api().registry.find("people:papvillager")->description, "Villager Jungle");
    EXPECT_EQ(api().registry.find("people:ridehorse_set")->description, "Ridable Horse (Tamed)");
    // The villages, loaded after, hold theirs in the table last.
    EXPECT_EQ(fw().lexikit.domain(), "settlerkin");
    // The recipes: two shaped, four cooked, twelve fuels.
    auto made = [this](craft_method how, std::vector<item_stack> grid) {
        return api().registry.craft(how, grid.size() == 9 ? 3 : 1, grid);
    };
    const item_stack b("people:bandage"), f("people:dogfood");
    EXPECT_EQ(made(craft_method::normal, {b, b, b, b, b, b, b, b, b}).output.name, "people:firsaidkit");
    EXPECT_EQ(made(craft_method::normal, {f, f, f, f, f, f, f, f, f}).output.name, "people:dogfoodsack");
    for (std::string_view raw : {"people:forge", "people:weaponstand"})
        EXPECT_EQ(made(craft_method::cooking, {item_stack(std::string(raw))}).output.name, "default:steel_ingot");
    EXPECT_EQ(made(craft_method::cooking, {item_stack("people:mutton_raw")}).time, 5);
    EXPECT_EQ(made(craft_method::cooking, {item_stack("people:dogfood")}).output.name, "people:dogfood_cooked");
    const std::pair<std::string_view, double> fuels[] = {
        {"people:feeder", 4},        {"people:villagerbed", 6},  {"people:mineshaft", 8},
        {"people:firstaidnode", 4},  {"people:bootynode", 4},    {"people:doctorgrave", 6},
        {"people:farmergrave", 6},   {"people:smithgrave", 6},   {"people:minergrave", 6},
        {"people:villagergrave", 6}, {"people:warriorgrave", 6}, {"people:instructorgrave", 6},
    };
    for (const auto& [item, seconds] : fuels)
        EXPECT_EQ(made(craft_method::fuel, {item_stack(std::string(item))}).time, seconds) << item;
    EXPECT_EQ(made(craft_method::fuel, {item_stack("people:emblemoftriumph")}).time, 0);
}

TEST_F(PeopleLoad, ASpawnFileHereOrTheFarmAnimalsFlagSkipsTheRules) {
    struct spawn_case {
        std::string_view folder;  // where the spawn file lies
        bool rules_kept;
    };
    for (const spawn_case c : {spawn_case{"", true}, {"people", false}, {"mobs_animal", false}}) {
        SCOPED_TRACE(c.folder);
        world.reset();
        std::filesystem::remove_all(home.path() / "packages");
        // A rule of the package's own: it runs only from this package's folder.
        if (!c.folder.empty())
            write_package_file(c.folder, "spawn", "[people:medvillager]\nnodes = default:stone\nchance = 7\n");
        start();
        const auto r = rules();
        if (c.rules_kept) {
            EXPECT_EQ(r.size(), 44u);
        } else {
            EXPECT_EQ(r.size(), c.folder == "people" ? 1u : 0u);
            EXPECT_TRUE(fw().fields.at("custom_spawn_animal").as_bool(false));
        }
        // Booty lies on cobble whatever the file says.
        const auto& decos = world->terrain().decorations();
        EXPECT_EQ(std::count_if(decos.begin(), decos.end(),
                                [](const decoration_def& d) {
                                    return d.decoration == std::vector<std::string>{"people:bootynode"};
                                }),
                  1);
    }
}

// A stand-in for the hunger package this game lacks, loaded right before the villagers.
class recording_hunger : public package, public hunger_ng {
public:
    void add_hunger_data(std::string_view item, const hunger_food& food) override {
        if (item.starts_with("people:")) calls.emplace_back(item, food);
    }
    std::vector<std::pair<std::string, hunger_food>> calls;
};

TEST_F(PeopleLoad, AHungerPackageGetsFiveFoodsAndTheBandageHealsOnly) {
    recording_hunger* hunger = nullptr;
    engine::server_options o = options();
    auto at =
        std::find_if(o.packages.begin(), o.packages.end(), [](const package_entry& e) { return e.name == "people"; });
    o.packages.insert(at, {std::string(hunger_ng::package_name), [&hunger](platform&, const package_set&) {
                               auto h = std::make_unique<recording_hunger>();
                               hunger = h.get();
                               return std::unique_ptr<package>(std::move(h));
                           }});
    world = std::make_unique<engine::server>(o, settings);
    ASSERT_TRUE(world->ok()) << world->error();
    ASSERT_TRUE(hunger);
    ASSERT_EQ(hunger->calls.size(), 5u);
    EXPECT_EQ(hunger->calls[0].first, "people:mutton_raw");
    EXPECT_EQ(hunger->calls[0].second.satiates, 1.0);
    EXPECT_EQ(hunger->calls[3].first, "people:dogfood_cooked");
    EXPECT_EQ(hunger->calls[3].second.satiates, 3.0);
    EXPECT_FALSE(hunger->calls[3].second.heals);
    EXPECT_EQ(hunger->calls[4].first, "people:bandage");
    EXPECT_FALSE(hunger->calls[4].second.satiates);
    EXPECT_EQ(hunger->calls[4].second.heals, 20.0);
}

}  // namespace
}  // namespace wh::mods
