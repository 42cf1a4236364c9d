#pragma once
// The farm animals' world fixture, with the wild animals' names at hand.

#include <set>
#include <string>
#include <vector>

#include "mods/faunaverse/faunaverse.h"
#include "mods/mobs_animal/pack_fixture.h"

namespace wh::mods::test {

class fauna_fixture : public pack_fixture {
protected:
    faunaverse& pack() { return *world->packages().find_as<faunaverse>(); }
    // The pack's creature types that have a spawn rule, by the node actions it made.
    std::set<std::string> types_with_rules() {
        std::set<std::string> out;
        constexpr std::string_view suffix = " spawning";
        for (const abm_def& a : api().node_actions.abms())
            if (a.label.starts_with("faunaverse:") && a.label.ends_with(suffix))
                out.insert(a.label.substr(0, a.label.size() - suffix.size()));
        return out;
    }
    // What a grid of these items gives, one of each.
    craft_result craft(craft_method how, std::vector<std::string> grid) {
        std::vector<item_stack> stacks;
        for (const auto& n : grid) stacks.emplace_back(n);
        return api().registry.craft(how, int(stacks.size()), stacks);
    }
    // Killed at once, by the player or by a hot node; what it dropped lies around `at`.
    vec3 kill(mob& m, bool by_player, bool hot = false) {
        const vec3 at = *m.pos();
        m.health = 0;
        if (by_player)
            m.check_for_death({.type = death_cause::kind::punch, .puncher = me()});
        else
            m.check_for_death(
                {.type = death_cause::kind::environment, .hot = hot ? std::optional<double>(1) : std::nullopt});
        return at;
    }
};

}  // namespace wh::mods::test
