#pragma once
// The villagers' world fixture: a flat world with the game's packages, the villager package's
// names at hand.

#include <set>
#include <string>

#include "mods/mobs_animal/pack_fixture.h"
#include "mods/people/people.h"

namespace wh::mods::test {

class people_fixture : public pack_fixture {
protected:
    people& pack() { return *world->packages().find_as<people>(); }
    // The package's creature types that have a spawn rule, by the node actions it made.
    std::multiset<std::string> rules() {
        std::multiset<std::string> out;
        constexpr std::string_view suffix = " spawning";
        for (const abm_def& a : api().node_actions.abms())
            if (a.label.starts_with("people:") && a.label.ends_with(suffix))
                out.insert(a.label.substr(0, a.label.size() - suffix.size()));
        return out;
    }
    // The loaded creatures of a kind.
    std::vector<mob*> creatures(std::string_view name) {
        std::vector<mob*> out;
        for (const object_ref& o : api().objects.all_entities())
            if (mob* m = as_mob(o); m && o.valid() && m->name() == name) out.push_back(m);
        return out;
    }
    // Another player, joining where he stands.
    player_ref stranger() {
        auto s = world->join("stranger");
        EXPECT_TRUE(s.has_value());
        return *s;
    }
    void click_as(player_ref who, mob& m, std::string_view wielded) {
        who.set_wielded_item(item_stack::parse(wielded).value_or(item_stack{}));
        m.self.right_click(who);
    }
    std::string last_chat() {
        auto lines = chat_lines();
        return lines.empty() ? std::string() : lines.back();
    }
    // Dropped items near a point, by name.
    std::vector<std::string> dropped_near(vec3 at, double radius = 2) {
        std::vector<std::string> out;
        for (const object_ref& o : api().objects.objects_inside_radius(at, radius))
            if (auto s = o.item()) out.push_back(s->name);
        return out;
    }
    void clear_drops() {
        for (const object_ref& o : api().objects.all_entities())
            if (o.valid() && o.item()) o.remove();
        world->step();
    }
};

}  // namespace wh::mods::test
