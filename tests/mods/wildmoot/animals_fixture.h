#pragma once
// The pack's own animals as the game registers them: their scores asked directly, the
// player's controls held, and what was heard and said.

#include <string>
#include <string_view>

#include "engine/core/event_log.h"
#include "engine/players/player_world.h"
#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {

class animals_fixture : public wildmoot_fixture {
protected:
    // The score of the stack entry for that utility, as the scheduler would ask it now.
    beastcore::score score_of(mob& m, std::string_view utility) {
        for (const auto& e : m.def().utility_stack)
            if (e.utility == utility) return e.get_score(m);
        ADD_FAILURE() << m.name << " has no " << utility;
        return {};
    }
    mob& animal(std::string_view type, vec3 at = {3, 0.5, 0}, std::string_view data = {}) {
        mob& m = add(type, at, data);
        steps(2);
        return m;
    }
    void controls(player_controls c) { world->players().set_controls("singleplayer", c); }
    engine::event_log::batch heard() { return world->events().take(); }
    void click(mob& m) { m.self.right_click(me()); }
    void hit(mob& m, object_ref by) { pack().lib.basic_punch_func(m, by, 1, nullptr, {1, 0, 0}); }
    // The creature as the engine would store and bring it back.
    mob& reload(mob& m, vec3 at) {
        const std::string data = m.staticdata(), type = m.name;
        m.self.remove();
        steps(1);
        return animal(type, at, data);
    }
    std::string node_at(node_pos p) { return api().registry.name(api().map.get_node(p).id); }
};

}  // namespace wh::wildmoot::test
