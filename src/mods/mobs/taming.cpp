// What a right-click on a creature does: feeding and taming, protection runes, name tags, and
// the shared steps of the packs' click chains (milking, shearing, paid drops, orders). Also
// old type names and the command that clears untamed creatures.
#include <algorithm>
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double feed_heal = 4;
constexpr double grow_share = 0.1;  // each feed takes a tenth of the growing time left
constexpr size_t nametag_bytes = 64;
constexpr double clear_range = 28;

// Gives the part after the first colon for chat messages, so "mobs_animal:bee" reads "bee"; a name
// without a colon comes back whole.
std::string after_colon(std::string_view name) {
    const auto c = name.find(':');
    return std::string(c == std::string_view::npos ? name : name.substr(c + 1));
}

}  // namespace

// Safe to call on a creature that already has an owner: the first owner stays, and only an empty
// owner is filled in with the given name.
void mob::tame(std::string_view by) {
    tamed = true;
    if (owner.empty()) owner = by;
    // Kept when its area unloads from now on, also a monster an earlier activation let go.
    static_save = true;
    // The properties are read, changed and written back whole, so the creature's other properties
    // keep their current values.
    object_properties props = self.properties();
    props.static_save = true;
    self.set_properties(props);
}

// The result tells the caller how the click ended: fed when an item was eaten, named when the tag
// screen opened, declined otherwise. Food is tested before the name tag, and creative players feed
// without losing the item.
feed_result mobs::feed_tame(mob& m, player_ref player, int feed_count, bool breed, bool tame) {
    if (!m.alive() || !player.valid()) return feed_result::declined;
    const std::string pname = player.name();
    const std::vector<std::string>& follow = m.def().follow;
    if (!follow.empty() && m.follow_holding(player)) {
        if (!is_creative(pname)) {
            item_stack held = player.wielded_item();
            held.take(1);
            player.set_wielded_item(held);
        }
        // Health is capped at hp_max, and the object's own hit points are rounded up and kept at 1
        // or more. From 2.5 with a maximum of 10, a feed gives 6.5 and the object shows 7.
        m.health = std::min(m.health + feed_heal, m.hp_max());
        m.self.set_hp(std::max(1, int(std::ceil(m.health))));
        // For a child, hornytimer runs up towards child_grow_time, and feeding only moves it on:
        // with 100 left, one feed adds 10. A child returns here, so it neither counts food nor
        // gets tamed by feeding.
        if (m.child) {
            m.hornytimer = std::floor(m.hornytimer + (child_grow_time - m.hornytimer) * grow_share);
            m.update_tag();
            return feed_result::fed;
        }
        // food is optional and an unset value counts as zero. With a feed_count of 8, the third
        // feed sets food to 3 and the countdown to 5.
        m.food = m.food.value_or(0) + 1;
        m.breed_countdown = feed_count - *m.food;
        // A full count starts over at zero and drops the countdown. Breeding begins only while
        // hornytimer is 0, and the message goes out before tame() sets the flag, so an already
        // tamed creature is not announced again.
        if (*m.food >= feed_count) {
            m.food = 0;
            m.breed_countdown.reset();
            if (breed && m.hornytimer == 0) m.horny = true;
            if (tame) {
                if (!m.tamed) p_.chat.send_player(pname, S_("@1 has been tamed!", {after_colon(m.name())}));
                m.tame(pname);
            }
            m.mob_sound(m.def().sounds.random);
        }
        m.update_tag();
        return feed_result::fed;
    }
    const item_stack held = player.wielded_item();
    if (held.name == "mobs:nametag" && (m.owner == pname || p_.players.has_privilege(pname, "protection_bypass"))) {
        // The screen sends back only text, so the creature is remembered under the player's name
        // until the form arrives. Using a tag on another creature replaces the entry.
        naming_[pname] = m.self;
        screen s{.size = {8, 4}};
        s.add(ui::field{
            .pos = {0.5, 1}, .size = {7.5, 0}, .name = "name", .label = S_("Enter name:"), .text = m.nametag});
        s.add(ui::button{.pos = {2.5, 3.5}, .size = {3, 1}, .name = "mob_rename", .text = S_("Rename"), .exit = true});
        p_.screens.show(pname, "mobs_nametag", std::move(s));
        return feed_result::named;
    }
    // Sneaking only lists the food and still returns declined. The message text supplies the first
    // dash, so the loop adds "\n- " only before later entries.
    if (!follow.empty() && player.controls().sneak) {
        std::string list;
        for (const std::string& f : follow) {
            if (!list.empty()) list += "\n- ";
            list += f;
        }
        p_.chat.send_player(pname, S_("@1 follows:\n- @2", {after_colon(m.name()), list}));
    }
    return feed_result::declined;
}

void mobs::register_nametag_screen() {
    // Returning false leaves the form to other handlers; true marks it as dealt with, even when
    // nothing was renamed.
    p_.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& f) {
        if (screen_name != "mobs_nametag") return false;
        auto name = f.find("name");
        if (name == f.end() || name->second.empty()) return true;
        const std::string pname = player.name();
        auto it = naming_.find(pname);
        if (it == naming_.end()) return true;
        // The creature may be gone or the tag put away while the screen was open, so both are
        // looked up again before anything changes.
        mob* m = as_mob(it->second);
        item_stack held = player.wielded_item();
        if (!m || held.name != "mobs:nametag") return true;
        m->nametag = cut_utf8(name->second, nametag_bytes);
        m->update_tag();
        // One tag from what the player holds now, not from a stack remembered at opening.
        if (!is_creative(pname)) {
            held.take(1);
            player.set_wielded_item(held);
        }
        // One use of the tag allows one rename: without the entry, a repeated form finds nothing
        // to name.
        naming_.erase(it);
        return true;
    });
    p_.players.on_leaveplayer([this](player_ref player, bool) {
        naming_.erase(player.name());
        texturing_.erase(player.name());
    });
}

// Returns true whenever a rune is in the hand, also when it is refused, so that the click goes no
// further. Both refusals come before the rune is taken, so they cost nothing.
bool mobs::protect(mob& m, player_ref player) {
    const item_stack held = player.wielded_item();
    const bool level1 = held.name == "mobs:protector", level2 = held.name == "mobs:protector2";
    if (!level1 && !level2) return false;
    const std::string pname = player.name();
    if (!m.tamed) {
        p_.chat.send_player(pname, S_("Not tamed!"));
        return true;
    }
    // Level 1 can be raised to level 2 with the second rune, but the first rune is refused on any
    // protected creature and the second only at level 2.
    if ((m.protection != 0 && level1) || (m.protection == 2 && level2)) {
        p_.chat.send_player(pname, S_("Already protected!"));
        return true;
    }
    if (!is_creative(pname)) {
        item_stack left = held;
        left.take(1);
        player.set_wielded_item(left);
    }
    if (level1) {
        m.protection = 1;
    } else {
        m.protection = 2;
        m.own.fire_damage = 0;
    }
    if (auto p = m.pos())
        effect(*p + vec3{0, m.collisionbox.min.y + 0.5, 0}, 25, "mobs_protect_particle.png", 0.5, 4, 2, 15);
    m.mob_sound("mobs_spell");
    m.update_tag();
    return true;
}

// Stands in for a creature of an older type name: activating it makes the new creature.
class mob_alias final : public entity {
public:
    mob_alias(mobs& fw, std::string target) : fw_(fw), target_(std::move(target)) {}
    void on_activate(std::string_view staticdata, double) override {
        // The position has to be read before remove(), while the object still exists. The saved
        // data is passed on so the new creature starts from the old one's state; if the target
        // type is not registered, the old object just disappears.
        auto p = self.pos();
        self.remove();
        if (p && fw_.api().registry.entity(target_)) fw_.api().objects.add_entity(*p, target_, staticdata);
    }

private:
    mobs& fw_;
    std::string target_;
};

void mobs::alias_mob(std::string_view old_name, std::string_view new_name) {
    std::string from(old_name.starts_with(':') ? old_name.substr(1) : old_name);
    if (p_.registry.entity(from)) return;
    p_.registry.register_alias(from, new_name);
    object_properties props;
    props.physical = false;
    props.static_save = false;
    p_.registry.register_entity(from, {.initial_properties = props, .make = [this, to = std::string(new_name)] {
                                           return std::make_unique<mob_alias>(*this, to);
                                       }});
}

void mobs::register_clear_command() {
    p_.chat.register_chatcommand(
        "clear_mobs", {.params = "<text>",
                       .description = S_("Remove untamed mobs from around players."),
                       .privs = {"server"},
                       .func = [this](std::string_view, std::string_view) -> command_result {
                           // Searches around each connected player in turn, so areas without
                           // players are left alone and the count is 0 when nobody is online.
                           // Where two players' ranges overlap, a creature already removed for one
                           // must not be counted for the other.
                           int count = 0;
                           for (const player_ref& pl : p_.players.connected()) {
                               auto at = pl.pos();
                               if (!at) continue;
                               for (const object_ref& o : p_.objects.objects_inside_radius(*at, clear_range)) {
                                   mob* m = as_mob(o);
                                   if (!m || m->tamed || !o.valid()) continue;
                                   remove(*m, true);
                                   ++count;
                               }
                           }
                           return {.ok = true, .message = S_("@1 mobs removed.", {std::to_string(count)})};
                       }});
}

// ---- The click chain -------------------------------------------------------------------------

namespace {

// One overload for each kind of step, picked by std::visit from the step's type. True means the
// click is used up and the chain stops; false offers it to the next step.
struct click_runner {
    mobs& fw;
    platform& api;
    mob& m;
    player_ref player;

    bool operator()(const feed_step& s) const {
        const feed_result r = fw.feed_tame(m, player, s.count, s.breed, s.tame);
        if (r == feed_result::fed) {
            // Tests food after the feed, when a completed count is already back at 0. With a count
            // of 8 and a limit of 6, the seventh feed lets the creature give again, while the
            // eighth leaves gotten as it is.
            if (s.refills_gotten_above && m.food.value_or(0) > *s.refills_gotten_above) m.gotten = false;
            if (s.after_fed) s.after_fed(m, player);
        }
        return handled(r);
    }
    bool operator()(const protect_step&) const { return fw.protect(m, player); }
    bool operator()(const capture_step& s) const {
        return bool(fw.capture_mob(m, player, s.hand, s.net, s.lasso, s.force, s.replace_with));
    }
    bool operator()(const milk_step& s) const {
        item_stack held = player.wielded_item();
        if (std::find(s.buckets.begin(), s.buckets.end(), held.name) == s.buckets.end()) return false;
        if (m.child) return true;
        if (m.gotten) {
            api.chat.send_player(player.name(), s.already_milked);
            return true;
        }
        // The empty bucket is used up in creative mode too.
        held.take(1);
        // The hand is written back before the inventory is asked for room, so the check sees the
        // bucket already gone. Milk that does not fit is dropped at the creature.
        player.set_wielded_item(held);
        const item_stack milk(s.gives, 1);
        inventory_ref inv = player.inventory();
        if (inv.room_for_item("main", milk))
            inv.add_item("main", milk);
        else
            api.objects.add_item(m.pos().value_or(vec3{}) + vec3{0, 0.5, 0}, milk);
        m.gotten = true;
        m.show_gotten_look();
        return true;
    }
    bool operator()(const shear_step& s) const {
        item_stack held = player.wielded_item();
        if (held.name != s.tool) return false;
        // With the right tool in hand the click ends here even if nothing can be shorn, so later
        // steps do not act on it. Only the owner can shear.
        if (m.gotten || m.child || m.owner != player.name() || (s.needs_wool_package && !fw.has_wool())) return true;
        m.gotten = true;
        const std::string wool = s.wool_of ? s.wool_of(m) : s.wool;
        random_source& rnd = api.random;
        if (auto p = m.pos(); p && !wool.empty()) {
            if (auto o = api.objects.add_item(*p, item_stack(wool, rnd.range(s.min, s.max))))
                o->set_velocity({double(rnd.range(-1, 1)), 5, double(rnd.range(-1, 1))});
        }
        held.wear += s.wear;
        if (held.wear > max_wear) held.clear();
        player.set_wielded_item(held);
        if (!s.shorn_texture.empty()) {
            object_properties props = m.self.properties();
            props.textures = s.shorn_texture;
            m.self.set_properties(props);
        } else {
            m.show_gotten_look();
        }
        if (s.after_shorn) s.after_shorn(m, player);
        return true;
    }
    bool operator()(const paid_drop_step& s) const {
        item_stack held = player.wielded_item();
        if (held.empty() || !fw.check_for(held.name, s.payment)) return false;
        const std::vector<paid_drop_entry> list = paid_drop_list(s);
        if (list.empty()) return false;  // nothing to sell: the payment stays in the hand
        const std::string pname = player.name();
        if (!fw.is_creative(pname)) {
            held.take(1);
            player.set_wielded_item(held);
        }
        random_source& rnd = api.random;
        // The range includes both ends, hence size minus one; the list was checked for being empty
        // above.
        const paid_drop_entry& e = list[size_t(rnd.range(0, int(list.size()) - 1))];
        std::string payout = e.item;
        // The chance counts only when there is a consolation item. With one_in at 4, a roll of 1
        // gives the entry and 2 to 4 give the consolation; an unregistered entry always does.
        if (!s.consolation.empty() && (!api.registry.find(payout) || rnd.range(1, std::max(1, e.one_in)) > 1))
            payout = s.consolation;
        if (auto o = api.objects.add_item(m.pos().value_or(vec3{}) + vec3{0, s.raise, 0}, item_stack(payout, 1));
            o && s.toss_to_player) {
            // The player looks towards the creature, so the reversed horizontal look direction
            // throws the item back to the player.
            const vec3 look = player.look_dir();
            o->set_velocity({-look.x, 1.5, -look.z});
        }
        if (!s.message.empty()) api.chat.send_player(pname, s.translate ? s.translate(s.message) : s.message);
        return true;
    }
    // A list as a creature field or the framework table holds it: names, or a name and its chance.
    static std::vector<paid_drop_entry> entries_of(const value& v) {
        std::vector<paid_drop_entry> out;
        // A plain name gets the default chance, a pair such as {name, 5} gets one_in 5, and
        // entries of any other form are skipped.
        for (const value& e : v.list()) {
            if (e.is_string())
                out.push_back({.item = e.as_string()});
            else if (e.is_list() && !e.list().empty() && e.list()[0].is_string())
                out.push_back(
                    {.item = e.list()[0].as_string(), .one_in = e.list().size() > 1 ? e.list()[1].as_int(1) : 1});
        }
        return out;
    }
    // The creature's own list comes before the framework's table, and that before the step's
    // drops. A list that is found but empty still wins, and the sale is then declined.
    std::vector<paid_drop_entry> paid_drop_list(const paid_drop_step& s) const {
        if (!s.own_list.empty())
            if (auto own = m.fields.find(s.own_list); own != m.fields.end() && own->second.is_list())
                return entries_of(own->second);
        if (!s.table_list.empty())
            if (auto shared = fw.fields.find(s.table_list); shared != fw.fields.end() && shared->second.is_list())
                return entries_of(shared->second);
        return s.drops;
    }
    bool operator()(const order_step& s) const {
        if (m.owner.empty() || m.owner != player.name()) return false;
        auto say = [&](const std::string& whole, std::string_view tail) {
            api.chat.send_player(player.name(), whole.empty() ? s.role + std::string(tail) : whole);
        };
        // Any order other than "follow" turns into "follow". Standing also clears the target and
        // the speed, or the creature would carry on with what it was doing.
        if (m.order == "follow") {
            m.order = "stand";
            m.state = mob_state::stand;
            m.attack = {};
            m.set_velocity(0);
            m.set_animation(anim_id::stand);
            say(s.stands_message, " stands still.");
        } else {
            m.order = "follow";
            say(s.follows_message, " will follow you.");
        }
        return true;
    }
    bool operator()(const pet_toggle_step& s) const {
        if (m.owner.empty() || m.owner != player.name()) return false;
        // Toggles between "stand" and no order at all, so a pet that gets up is free to roam
        // rather than told to follow.
        if (m.order != "stand") {
            m.order = "stand";
            m.state = mob_state::stand;
            m.set_velocity(0);
            m.set_animation("stand");
        } else {
            m.order = "";
            m.set_animation(s.stood_up_animation);
        }
        return true;
    }
    bool operator()(const lava_orb_step& s) const {
        item_stack held = player.wielded_item();
        if (held.name != s.orb) return false;
        if (!fw.is_creative(player.name())) {
            held.take(1);
            player.set_wielded_item(held);
        }
        // base_texture is set along with textures, and show_look() comes after both so that it can
        // show the new skin.
        m.base_texture = s.texture;
        m.textures = m.base_texture;
        m.show_look();
        m.own.type = mob_kind::monster;
        m.health = s.health;
        m.self.set_hp(int(s.health));
        m.own.passive = false;
        if (!s.keeps_fleeing) m.own.runaway = false;
        return true;
    }
    // A step without a function counts as not handled, so the chain moves on.
    bool operator()(const custom_step& s) const { return s.run && s.run(m, player); }
};

}  // namespace

bool mobs::run_click_chain(mob& m, player_ref player, const std::vector<click_step>& steps) {
    for (const click_step& step : steps) {
        // An earlier step may have removed the creature and still returned false, so validity is
        // checked before every step; a vanished creature ends the chain as handled.
        if (!m.self.valid()) return true;
        if (std::visit(click_runner{*this, p_, m, player}, step)) return true;
    }
    return false;
}

void mob::on_rightclick(object_ref clicker) {
    if (!clicker.is_player() || state == mob_state::die) return;
    player_ref player(clicker, &fw_.api().players);
    // A definition's own handler replaces the click chain completely; the two are not combined.
    if (def().on_rightclick) {
        def().on_rightclick(*this, player);
        return;
    }
    if (!def().click.empty()) fw_.run_click_chain(*this, player, def().click);
}

}  // namespace wh::mods
