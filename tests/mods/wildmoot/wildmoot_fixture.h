#pragma once
// A flat world with every package, the animal pack among them, and a test animal of the pack's
// kind beside its own: a cow-sized creature with the pack's keys and state. Tests change its
// keys before start().

#include <memory>
#include <string>

#include "../beastcore/beastcore_fixture.h"
#include "engine/items/interaction.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot::test {

using beastcore::test::beastcore_fixture;

class wildmoot_fixture : public beastcore_fixture {
protected:
    animal_keys keys;
    beastcore::mob_def animal_def() {
        beastcore::mob_def d{.max_health = 20,
                             .hitbox = {.width = 0.45, .height = 1.2},
                             .follow = {"farming:wheat"},
                             .textures = {{"adult_a.png"}, {"adult_b.png"}}};
        // An entry that never wins keeps the scheduler running for the utilities a test starts.
        d.utility_stack = {{"wildmoot:wander", [](mob&) { return beastcore::score{}; }}};
        d.pack = std::make_shared<animal_keys>(keys);
        d.make_state = [] { return std::make_unique<animal_state>(); };
        d.activate_func = [this](mob& m, std::string_view, double) { pack().initialize_api(m); };
        d.step_func = [this](mob& m, double, const move_result*) {
            pack().step_timers(m);
            pack().do_growth(m, 60);
        };
        return d;
    }
    wildmoot_fixture() {
        // A utility that only lets the actions a test installs run.
        extra = [](beastcore::library& l) {
            l.register_utility(
                "test:hold", [](mob& m, const beastcore::utility_args&) { m.set_utility([](mob&) { return false; }); });
        };
    }
    void start_with_animal() {
        types["test:animal"] = animal_def();
        start();
    }
    wildmoot& pack() { return *world->packages().find_as<wildmoot>(); }
    // Starts a utility as the scheduler would adopt a winner, with the creature first.
    static void begin(mob& m, std::string_view utility, beastcore::utility_args args = {}) {
        args.insert(args.begin(), m.self);
        m._utility_data.emplace();
        m.try_initiate_utility(utility, 1, args);
    }
    void hold(std::string_view stack) { me().set_wielded_item(*item_stack::parse(stack)); }
    // The player's clicks with what he holds: on an object, on the top of a node, at nothing.
    void click(object_ref o) { world->actions().place_wielded(me(), pointed_thing::at_object(o)); }
    void place_on(node_pos under) {
        world->actions().place_wielded(me(), pointed_thing::at_node(under, under.above()));
    }
    void use(const pointed_thing& pt = {}) { world->actions().use_wielded(me(), pt); }
    int count(std::string_view type) {
        int n = 0;
        for (const object_ref& o : api().objects.all_entities()) n += o.entity_name() == type;
        return n;
    }
    mob* find(std::string_view type) {
        for (const object_ref& o : api().objects.all_entities())
            if (o.entity_name() == type) return beastcore::as_mob(o);
        return nullptr;
    }
};

}  // namespace wh::wildmoot::test
