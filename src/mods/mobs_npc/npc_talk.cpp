// What the characters say, and the id that their screens carry.
#include <algorithm>
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {

void npc_pack::npc_talk(const mob& m, player_ref player, const std::vector<std::string>* messages) const {
    const std::vector<std::string>* list = messages;
    if (!list || list->empty()) list = &m.def().messages;
    // With nothing to say, it says "??".
    const std::string line =
        list->empty() ? std::string("??") : (*list)[size_t(api().random.range(0, int(list->size()) - 1))];
    // Chatter goes out as it stands; an unnamed character opens with an empty pair of brackets.
    api().chat.send_player(player.name(), "<" + m.nametag + "> " + line);
}

std::string npc_pack::set_npc_id(mob& m) {
    value& id = m.fields["id"];
    if (!id.is_string() || id.as_string().empty()) {
        // Nothing keeps two ids apart; the odds of a clash are what they are.
        const long long a = api().random.range(1, 1000), b = api().random.range(1, 10000),
                        c = api().random.range(1, 1000);
        id = std::to_string(a * b) + m.name() + std::to_string(c * c);
    }
    return id.as_string();
}

mob* npc_pack::get_npcself_from_id(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const object_ref& o : api().objects.all_entities()) {
        mob* m = as_mob(o);
        if (!m || !o.valid()) continue;
        // Looked up without adding the key to creatures that have no id.
        auto own = m->fields.find("id");
        if (own != m->fields.end() && own->second.is_string() && own->second.as_string() == id) return m;
    }
    return nullptr;
}

}  // namespace wh::mods
