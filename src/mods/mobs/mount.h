#pragma once
// A mount: a creature its owner saddles, rides and steers, and fits with shoes. One record
// says how a kind of mount rides; `make_mount` gives a definition the mount's step, punch and
// death hooks and returns the owner's click step, which goes after feeding and protection and
// before capture:
//
//     mob_def horse{...};
//     click_step ride = make_mount(fw, horse, {.max_speed_forward = 6, .shoes = horseshoes});
//     horse.click = {feed_step{.count = 10}, protect_step{}, ride, capture_step{.lasso = 80}};
//
// The creature keeps `saddle` (true while saddled) and `shoed` (the shoe's item name) among
// its pack fields, and the rider fields of the framework.

#include <string>
#include <vector>

#include "mods/mobs/mob_def.h"

namespace wh::mods {

class mobs;

// A horseshoe and what it gives: the forward speed and acceleration, the jump height, the
// reverse speed, and the overlay drawn on the creature.
struct horseshoe_row {
    std::string item;
    double speed = 7, jump_height = 4, reverse = 2;
    std::string overlay;
};

struct mount_def {
    double max_speed_forward = 6, max_speed_reverse = 2, accel = 6;
    int terrain_type = 3;  // afloat at the surface of a liquid
    vec3 driver_attach_at, driver_eye_offset;
    std::string saddle = "mobs:saddle";
    std::vector<horseshoe_row> shoes;
    double stepheight = 1.1;          // set as the owner gets on
    bool refuses_rider_punch = true;  // the rider's own punches do nothing
    std::string moving_anim = "walk", standing_anim = "stand";
    // The texts of the shoe message, through the pack's translator where given.
    std::function<std::string(std::string_view)> translate;
};

click_step make_mount(mobs& fw, mob_def& def, mount_def mount);

}  // namespace wh::mods
