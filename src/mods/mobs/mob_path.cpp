// Path finding toward a target: notice being stuck or losing sight, ask the engine's search
// for a way, and, for creatures that may, dig and build their own way where none is found.
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double stuck_timeout = 3;       // seconds without progress before a search
constexpr double stuck_path_timeout = 5;  // seconds on one path before a new search
// Sideways movement between two calls, added up over x and z. Height is not counted, so a creature
// that only rises or sinks still gathers stuck time.
constexpr double progress = 0.5;
constexpr int search_distance = 16;
constexpr int ground_probe = 4;
constexpr int default_drop = 6;

}  // namespace

// Returns true only when the node was really removed. Every refusal comes before the first drop is
// spawned, so a node that stays in place yields no items.
bool mobs::can_dig_drop(node_pos p) {
    if (p_.map.is_protected(p, "")) return false;
    const node n = p_.map.get_node(p);
    if (n.id == content_ignore || n.id == content_unknown) return false;
    const item_def& d = p_.registry.def(n.id);
    if (d.drawtype == drawtype::airlike || d.group("level") != 0 || d.group("unbreakable") != 0 ||
        d.group("liquid") != 0)
        return false;
    random_source& rnd = p_.random;
    // The drops are worked out from the node read above, which is why they are spawned before the
    // node is taken away.
    for (const item_stack& s : p_.actions.node_drops(n, "", nullptr, p)) {
        const vec3 at = p.center() + vec3{rnd.uniform() - 0.5, rnd.uniform() - 0.5, rnd.uniform() - 0.5};
        p_.objects.add_item(at, s);
    }
    p_.map.remove_node(p);
    return true;
}

void mob::smart_mobs(vec3 s, vec3 p, double dist, double dtime) {
    (void)dist;
    platform& api = fw_.api();
    if (std::abs(s.x - path.lastpos.x) + std::abs(s.z - path.lastpos.z) < progress)
        path.stuck_timer += dtime;
    else
        path.stuck_timer = 0;
    // Updated on each call, so the stuck timer measures movement since the last call and not
    // distance from where the trouble began.
    path.lastpos = s;

    const bool sight = api.map.line_of_sight(s + vec3{0, 0.5, 0}, p + vec3{0, 1.5, 0}).clear;
    bool search = false;
    // The callback holds a reference to the object, not `this`. The creature may be gone a second
    // later, and as_mob then gives null and nothing happens.
    auto clear_following_later = [&] {
        api.clock.after(1, [ref = self] {
            if (mob* m = as_mob(ref)) m->path.following = false;
        });
    };
    // Losing sight counts as an event: the first call without sight asks for a search and turns
    // the switch off, and regaining sight turns it on again. The switch belongs to fw_ and not to
    // the creature, so it is shared.
    if (!sight) {
        if (fw_.los_switcher_) {
            search = true;
            fw_.los_switcher_ = false;
        }
    } else if (!fw_.los_switcher_) {
        fw_.los_switcher_ = true;
        search = false;
        clear_following_later();
    }
    // At 3.5 seconds stuck, a creature with no path searches, while one following a path carries
    // on until the timer passes 5. The timer restarts here so that the next call does not search
    // again.
    if ((path.stuck_timer > stuck_timeout && !path.following) ||
        (path.stuck_timer > stuck_path_timeout && path.following)) {
        search = true;
        path.stuck_timer = 0;
        if (sight) clear_following_later();
    }
    const double step = stepheight();
    // Works like the sight switch, for a height difference larger than one step. When the
    // difference falls back within a step, that call's search is dropped, whatever had asked for
    // it.
    if (std::abs(p.y - s.y) > step) {
        if (fw_.height_switcher_) {
            search = true;
            fw_.height_switcher_ = false;
        }
    } else if (!fw_.height_switcher_) {
        fw_.height_switcher_ = true;
        search = false;
    }
    if (!search) return;

    node_pos start{round_coord(s.x), int(std::floor(s.y + 0.5)), round_coord(s.z)};
    {
        // Looks straight down for up to 4 nodes and starts from the cell above whatever the ray
        // hits: a blocker at y 7 gives a start at y 8. With no hit, the rounded height stands.
        const vec3 from = start.center();
        auto below = api.map.line_of_sight(from, from - vec3{0, double(ground_probe), 0});
        if (!below.clear && below.blocker) start.y = below.blocker->y + 1;
    }
    const std::optional<vec3> tp = attack.pos();
    const node_pos goal = round_node(tp.value_or(p));
    const int drop = fear_height() != 0 ? int(fear_height()) : default_drop;
    int jump = 0;
    // A jump height of 8 allows climbs of 2 nodes, and 20 would give 5 but is capped at 4. Below
    // 4, or when it cannot jump, a step above half a node still allows 1.
    if (can_jump() && jump_height() >= 4)
        jump = std::min(4, int(std::ceil(jump_height() / 4)));
    else if (step > 0.5)
        jump = 1;
    auto way = api.map.find_path(
        {.from = start, .to = goal, .searchdistance = search_distance, .max_jump = jump, .max_drop = drop});
    state = mob_state::none;
    if (attack.valid()) do_attack(attack);

    // An empty way is treated like none at all. Following is switched off, and digging or building
    // needs both a pathfinding value of 2 and the griefing setting.
    if (!way || way->empty()) {
        path.following = false;
        if (def().pathfinding.value_or(0) == 2 && fw_.settings().griefing) {
            node_map& map = api.map;
            // From a start at y 10, a goal at 12 or more builds upward, one at 8 or less digs
            // down, and 9 to 11 digs ahead.
            if (goal.y > start.y + 1) {
                if (!map.is_protected(start, "")) {
                    const node_traits& in = fw_.traits(standing_in);
                    if (in.buildable_to || in.liquid) map.set_node(start, fw_.fallback_node);
                }
                // Clears headroom before the creature is moved up. A box top at 0.8 rounds up to
                // 1, so the cell 2 above the start is dug, the one it is then placed in.
                fw_.can_dig_drop(start.above(int(std::ceil(collisionbox.max.y)) + 1));
                self.set_pos(start.above(2).center());
            } else if (goal.y < start.y - 1) {
                // The node under it. Measured down from the start by the box's half-width and
                // a little, a creature 0.3 wide or narrower would name its own cell.
                fw_.can_dig_drop(start.below());
            } else {
                // Where it looks: a model turned by `rotate` has its face that far round from its yaw.
                const double yaw = self.yaw() + rotate();
                // One node along the facing direction: at yaw 0 this is the neighbour at z + 1.
                // That cell and the one above it are dug, to make an opening two high.
                const node_pos ahead = round_node({start.x - std::sin(yaw), double(start.y), start.z + std::cos(yaw)});
                fw_.can_dig_drop(ahead);
                fw_.can_dig_drop(ahead.above());
            }
            // Leaves the timer at 1 instead of 0, so a creature that stays stuck tries again after
            // a little more than two further seconds.
            path.stuck_timer = stuck_timeout - 2;
        } else {
            path.stuck_timer = stuck_timeout - 2;
        }
        return;
    }
    path.way.clear();
    for (const node_pos& n : *way) path.way.push_back(n.center());
    if (goal.y > start.y && !flies()) {
        do_jump();
        path.following = true;
    } else {
        mob_sound(attack.valid() ? def().sounds.war_cry : def().sounds.random);
        set_velocity(walk_velocity());
        path.following = true;
    }
}

}  // namespace wh::mods
