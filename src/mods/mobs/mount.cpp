#include "mods/mobs/mount.h"

#include <memory>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

bool saddled(const mob& m) {
    auto it = m.fields.find("saddle");
    return it != m.fields.end() && it->second.as_bool(false);
}

bool ridden_by(const mob& m, const object_ref& o) {
    return m.rider.driver.valid() && o.is_player() && o.player_name() == m.rider.driver.name();
}

std::string plain_number(double v) {
    std::string out;
    serialize_number_to(out, v);
    return out;
}

// The mount's riding values, written once: a mount that has `v2` keeps what it has (its
// shoes, saved or carried in an egg).
void seed_rider_fields(const mount_def& mount, rider_fields& r) {
    if (r.v2) return;
    r.v2 = 0;
    r.max_speed_forward = mount.max_speed_forward;
    r.max_speed_reverse = mount.max_speed_reverse;
    r.accel = mount.accel;
    r.terrain_type = mount.terrain_type;
    r.driver_attach_at = mount.driver_attach_at;
    r.driver_eye_offset = mount.driver_eye_offset;
}

// The owner's click: off again if he rides it, on if it is saddled or he holds a saddle, and
// shoes fitted. Getting on or off lets the click go on; fitting shoes ends it.
bool owner_steps(mobs& fw, const mount_def& mount, mob& m, player_ref player) {
    if (!m.tamed || m.owner != player.name()) return false;
    // Seeded here too, before its first step may have run: a rider sits on the seat from the
    // first click, and shoes fitted then are not undone by that step.
    seed_rider_fields(mount, m.rider);
    platform& api = fw.api();
    item_stack held = player.wielded_item();
    if (ridden_by(m, player)) {
        fw.detach(player);
        const item_stack saddle(mount.saddle);
        inventory_ref inv = player.inventory();
        if (inv.room_for_item("main", saddle))
            inv.add_item("main", saddle);
        else
            api.objects.add_item(player.pos_or({}), saddle);
        m.fields.erase("saddle");
    } else if (!m.rider.driver.valid() && ((!m.child && held.name == mount.saddle) || saddled(m))) {
        m.own.stepheight = mount.stepheight;
        fw.attach(m, player);
        // The saddle is taken once, in creative play too.
        if (!saddled(m)) player.inventory().remove_item("main", item_stack(mount.saddle));
        m.fields["saddle"] = true;
    }

    for (const horseshoe_row& shoe : mount.shoes) {
        if (held.name != shoe.item) continue;
        auto shoed = m.fields.find("shoed");
        if (shoed != m.fields.end() && shoed->second.is_string())
            api.objects.add_item(m.pos().value_or(vec3{}), item_stack(shoed->second.as_string()));
        m.rider.max_speed_forward = shoe.speed;
        m.rider.accel = shoe.speed;
        m.own.jump_height = shoe.jump_height;
        m.rider.max_speed_reverse = shoe.reverse;
        m.fields["shoed"] = shoe.item;
        m.texture_mods = "^" + shoe.overlay;
        m.self.set_texture_mod(m.texture_mods);
        auto S = [&](std::string_view text) { return mount.translate ? mount.translate(text) : std::string(text); };
        api.chat.send_player(player.name(), S("Horse shoes fitted -") + S(" speed: ") + plain_number(shoe.speed) +
                                                S(" , jump height: ") + plain_number(shoe.jump_height) +
                                                S(" , stop speed: ") + plain_number(shoe.reverse));
        held.take(1);
        player.set_wielded_item(held);
        return true;
    }
    return false;
}

}  // namespace

click_step make_mount(mobs& fw, mob_def& def, mount_def mount) {
    auto how = std::make_shared<const mount_def>(std::move(mount));
    // Seeds the rider fields once (after that they are saved, shoes and all), and while
    // ridden drives and does nothing of its own.
    def.do_custom = [&fw, how](mob& m, double dtime) {
        rider_fields& r = m.rider;
        seed_rider_fields(*how, r);
        if (!r.driver.valid()) return true;
        fw.drive(m, how->moving_anim, how->standing_anim, false, dtime);
        return false;
    };
    if (how->refuses_rider_punch)
        def.do_punch = [](mob& m, object_ref hitter, double, const tool_capabilities&, std::optional<vec3>) {
            return !ridden_by(m, hitter);
        };
    // A saddled mount leaves its saddle, ridden or not (its rider may have left or died while
    // it stood saddled), and sets a rider down; its shoes stay where it died.
    def.on_die = [&fw, how](mob& m, vec3 pos) {
        platform& api = fw.api();
        if (m.rider.driver.valid() || saddled(m)) {
            api.objects.add_item(pos, item_stack(how->saddle));
            if (m.rider.driver.valid()) fw.detach(m.rider.driver);
            m.fields.erase("saddle");
        }
        auto shoed = m.fields.find("shoed");
        if (shoed != m.fields.end() && shoed->second.is_string())
            api.objects.add_item(pos, item_stack(shoed->second.as_string()));
    };
    return custom_step{.run = [&fw, how](mob& m, player_ref player) { return owner_steps(fw, *how, m, player); }};
}

}  // namespace wh::mods
