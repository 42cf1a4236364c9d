#pragma once
// The villages' world fixture: a flat world with the game's packages, with no creature spawning
// by itself, and the village package's names at hand.

#include <map>
#include <set>
#include <string>

#include "mods/mobs_animal/pack_fixture.h"

namespace wh::mods::test {

class settlerkin_fixture : public pack_fixture {
protected:
    // The package's spawn rules, by creature type: their floors and anchor nodes.
    std::map<std::string, const abm_def*> rules() {
        std::map<std::string, const abm_def*> out;
        constexpr std::string_view suffix = " spawning";
        for (const abm_def& a : api().node_actions.abms())
            if (a.label.starts_with("settlerkin:") && a.label.ends_with(suffix))
                out[a.label.substr(0, a.label.size() - suffix.size())] = &a;
        return out;
    }
    std::vector<mob*> creatures(std::string_view name) {
        std::vector<mob*> out;
        for (const object_ref& o : api().objects.all_entities())
            if (mob* m = as_mob(o); m && o.valid() && m->name() == name) out.push_back(m);
        return out;
    }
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
    std::string last_chat() {
        auto lines = chat_lines();
        return lines.empty() ? std::string() : lines.back();
    }
};

}  // namespace wh::mods::test
