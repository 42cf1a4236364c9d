// What the characters say, and the id that their screens carry.
#include <algorithm>
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {

namespace {

const std::vector<std::string> fallback_chatter = {"??"};

}  // namespace

void npc_pack::npc_talk(const mob& m, player_ref player, const std::vector<std::string>* messages) const {
    const std::vector<std::string>* list = messages;
    if (!list || list->empty()) list = &m.def().messages;
    if (list->empty()) list = &fallback_chatter;
    const std::string& line = (*list)[size_t(p_.random.range(0, int(list->size()) - 1))];
    // Chatter goes out as it stands; an unnamed character opens with an empty pair of brackets.
    p_.chat.send_player(player.name(), "<" + m.nametag + "> " + line);
}

bool npc_pack::drop_trade(mob& m, player_ref player, std::string_view item,
                          const std::vector<paid_drop_entry>& item_list) {
    item_stack held = player.wielded_item();
    if (held.name != item) return false;
    if (!fw_.is_creative(player.name())) {
        held.take(1);
        player.set_wielded_item(held);
    }
    if (item_list.empty()) return true;
    const paid_drop_entry& e = item_list[size_t(p_.random.range(0, int(item_list.size()) - 1))];
    std::string payout = e.item;
    if (!p_.registry.is_registered(payout) || p_.random.range(1, std::max(1, e.one_in)) > 1)
        payout = "default:clay_lump";
    if (auto at = m.pos())
        if (auto dropped = p_.objects.add_item(*at, item_stack(payout))) {
            const vec3 look = player.look_dir();
            dropped->set_velocity({-look.x, 1.5, -look.z});
        }
    return true;
}

std::vector<paid_drop_entry> npc_pack::drops_of(const mob& m, const std::vector<paid_drop_entry>& fallback) const {
    auto own = m.fields.find("npc_drops");
    if (own == m.fields.end() || !own->second.is_list()) return fallback;
    std::vector<paid_drop_entry> list;
    for (const value& e : own->second.list()) {
        if (e.is_string())
            list.push_back({.item = e.as_string()});
        else if (e.is_list() && !e.list().empty() && e.list()[0].is_string())
            list.push_back(
                {.item = e.list()[0].as_string(), .one_in = e.list().size() > 1 ? e.list()[1].as_int(1) : 1});
    }
    return list;
}

std::string npc_pack::set_npc_id(mob& m) {
    value& id = m.fields["id"];
    if (!id.is_string() || id.as_string().empty()) {
        // Nothing keeps two ids apart; the odds of a clash are what they are.
        const long long a = p_.random.range(1, 1000), b = p_.random.range(1, 10000), c = p_.random.range(1, 1000);
        id = std::to_string(a * b) + m.name() + std::to_string(c * c);
    }
    return id.as_string();
}

mob* npc_pack::get_npcself_from_id(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const object_ref& o : p_.objects.all_entities()) {
        mob* m = as_mob(o);
        if (!m || !o.valid()) continue;
        // Looked up without adding the key to creatures that have no id.
        auto own = m->fields.find("id");
        if (own != m->fields.end() && own->second.is_string() && own->second.as_string() == id) return m;
    }
    return nullptr;
}

}  // namespace wh::mods
