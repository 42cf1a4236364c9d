// Flocking: creatures of one type that move together. Two forms: a flock cached in each
// creature's movement state giving a unit heading, and an explicit member list giving a yaw and
// a lift.

#include <algorithm>
#include <cmath>

#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

namespace {

double yaw_of(vec3 d) { return -std::atan2(d.x, d.z); }
vec3 dir_of(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }

double average_angle(const std::vector<double>& yaws) {
    double s = 0, c = 0;
    for (double y : yaws) {
        s += std::sin(y);
        c += std::cos(y);
    }
    return std::atan2(s, c);
}

double interp_rad(double a, double b, double w) {
    return std::atan2((1 - w) * std::sin(a) + w * std::sin(b), (1 - w) * std::cos(a) + w * std::cos(b));
}

double dist_2d(vec3 a, vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool listed(const std::vector<object_ref>& list, const object_ref& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

std::optional<std::vector<object_ref>> library::get_boid_cached(mob& m) {
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    const double radius = m.def().tracking_range / 2;
    const int max_boids = m.def().max_boids;
    auto& cached = m._movement_data.boids;
    if (cached) std::erase_if(*cached, [](const object_ref& o) { return !o.valid(); });
    if (cached && int(cached->size()) >= max_boids) return *cached;
    const std::vector<object_ref> around = p.objects.objects_inside_radius(*pos, radius);
    if (around.size() < 2) return std::vector<object_ref>{};
    std::vector<object_ref> list = cached ? *cached : std::vector<object_ref>{};
    for (const object_ref& o : around) {
        if (int(list.size()) >= max_boids) break;
        if (o == m.self) continue;
        const mob* other = as_mob(o);
        if (!other || other->name != m.name || listed(list, o)) continue;
        if (other->_movement_data.boids && int(other->_movement_data.boids->size()) >= max_boids) continue;
        list.push_back(o);
    }
    if (cached)
        *cached = list;
    else
        cached = std::make_shared<std::vector<object_ref>>(list);
    return list;
}

std::optional<library::boid_heading> library::get_boid_dir(mob& m) {
    auto members = get_boid_cached(m);
    if (!members || members->size() < 2) return std::nullopt;
    const vec3 pos = m.self.pos_or({});
    vec3 centre;
    std::vector<double> yaws;
    double lift = 0;
    int n = 0;
    std::optional<vec3> closest;
    double closest_d = 0;
    for (const object_ref& o : *members) {
        auto mp = o.pos();
        if (!mp) continue;
        ++n;
        centre += *mp;
        yaws.push_back(o.yaw());
        lift += o.velocity().y;
        const double d = distance(pos, *mp);
        if (!closest || d < closest_d) {
            closest = *mp;
            closest_d = d;
        }
    }
    if (n == 0) return std::nullopt;
    centre = centre / n;
    lift /= n;
    const double alignment = average_angle(yaws);
    const double radius = m.def().tracking_range / 2;
    const double nearness = (radius - closest_d) / radius;
    const double separation = yaw_of(pos - *closest), cohesion = yaw_of(centre - pos);
    const double rule = nearness > 0.9 ? interp_rad(alignment, separation, 0.5) : cohesion;
    const double heading = std::atan2(std::sin(rule) + std::sin(alignment), std::cos(rule) + std::cos(alignment));
    vec3 dir = dir_of(heading);
    dir.y = lift;
    return boid_heading{dir.normalized(), *members};
}

std::vector<object_ref> library::get_boid_members(vec3 pos, double radius, std::string_view type) {
    const std::vector<object_ref> around = p.objects.objects_inside_radius(pos, radius);
    if (around.size() < 2) return {};
    const mob_def* d = mob_definition(type);
    const int limit = d ? d->max_boids : 7;
    auto list = std::make_shared<std::vector<object_ref>>();
    for (const object_ref& o : around) {
        if (int(list->size()) > limit) break;
        if (!o.is_player() && o.entity_name() == type) list->push_back(o);
    }
    if (list->size() > 1)
        for (const object_ref& o : *list)
            if (mob* member = as_mob(o)) member->_movement_data.boids = list;
    return *list;
}

std::optional<library::boid_angle> library::get_boid_angle(mob& m, const std::vector<object_ref>* given,
                                                           std::optional<double> range) {
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    const std::vector<object_ref> found = given ? *given : get_boid_members(*pos, range.value_or(4), m.name);
    if (found.size() < 3) return std::nullopt;
    const double own_yaw = m.self.yaw(), own_lift = m.self.velocity().y;
    std::vector<vec3> positions;
    std::vector<double> yaws, lifts;
    std::optional<vec3> closest;
    double closest_d = 0;
    for (const object_ref& o : found) {
        auto mp = o.pos();
        if (!mp || o == m.self) continue;
        const vec3 v = o.velocity();
        if (!(std::abs(v.x) > 0.1 || std::abs(v.z) > 0.1)) continue;
        positions.push_back(*mp);
        yaws.push_back(o.yaw());
        lifts.push_back(v.normalized().y);
        const double d = distance(*pos, *mp);
        if (!closest || d < closest_d) {
            closest = *mp;
            closest_d = d;
        }
    }
    if (positions.size() < 3) return std::nullopt;
    const double alignment = average_angle(yaws);
    vec3 centre;
    for (vec3 q : positions) centre += q;
    centre = centre / double(positions.size()) + dir_of(alignment);
    const vec3 to_closest = (*closest - *pos).normalized(), to_centre = (centre - *pos).normalized();
    const double separation = 2 * own_yaw - yaw_of(to_closest), cohesion = yaw_of(to_centre);
    const double sep = m.def().boid_seperation.value_or(3 * m.width);
    std::vector<double> horizontal{alignment};
    if (dist_2d(*pos, *closest) < sep)
        horizontal.push_back(separation);
    else if (dist_2d(*pos, centre) > found.size() * 0.33 * sep)
        horizontal.push_back(cohesion);
    double mean_lift = 0;
    for (double l : lifts) mean_lift += l;
    std::vector<double> vertical{mean_lift / double(lifts.size())};
    const double speed = m.speed;
    const double dy = std::abs(pos->y - closest->y);
    if (dy < sep) {
        vertical.push_back(speed * -to_closest.y);
    } else if (dy > 1.5 * sep) {
        const double c = speed * to_centre.y;
        vertical.push_back(c + (own_lift - c) * 0.1);
    }
    double lift = 0;
    for (double v : vertical) lift += v;
    return boid_angle{average_angle(horizontal), lift / double(vertical.size())};
}

}  // namespace wh::beastcore
