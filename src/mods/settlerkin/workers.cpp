// The six workers that the slave trader sells: three who breed animals for crops or gold, two
// dancers, and the loyal cannibal who only follows and fights. None spawns by itself; each
// first belongs to "singleplayer" until its egg is placed.
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Five of the six rows below follow these foods; the cannibal names a food of its own. Objects in
// one source file are initialised in order of definition, so the list must stay above workers,
// whose rows read it while they are being built.
const std::vector<std::string> dishes = {"farming:turkish_delight", "farming:garlic_bread", "farming:donut",
                                         "farming:donut_chocolate", "farming:donut_apple",  "farming:porridge",
                                         "farming:jaffa_cake",      "farming:apple_pie",    "farming:spaghetti",
                                         "farming:burger",          "farming:bibimbap"};

// Packs the sound names for one row. The four strings share one type, so two swapped arguments
// still compile and the mob merely makes the wrong noise. Without the last argument distance holds
// no value: the chicken breeder and the cow herder pass 10, the other four rows leave it out.
mob_sounds voice(std::string random, std::string attack, std::string damage, std::string death,
                 std::optional<double> distance = {}) {
    return {.random = std::move(random),
            .attack = std::move(attack),
            .damage = std::move(damage),
            .death = std::move(death),
            .distance = distance};
}

// The three stand ranges are the dance, played whenever a dancer stands.
void dancer(mob_def& def) {
    // The assignment replaces the whole set of ranges, so walk and punch have to be listed beside
    // the dances. The ranges adjoin in steps of 100 frames, the end of one being the start of the
    // next, so moving a boundary means changing two rows.
    def.animation.ranges = {{"stand", frames(0, 100)},
                            {"stand2", frames(100, 200)},
                            {"stand3", frames(200, 300)},
                            {"walk", frames(300, 400)},
                            {"punch", frames(400, 500, 100)}};
}

// Fields that a row leaves out keep the defaults of trader_row, and the named fields must follow
// its member order. The breeders name goods, the dancers name a list instead, and the cannibal has
// neither of these nor a payment, but sets a kind.
const trader_row workers[] = {
    {.name = "slavechickenbreeder",
     .egg = "Chicken Breeder",
     .hp_min = 40,
     .hp_max = 60,
     .skins = 3,
     .payment = {"farming:seed_wheat"},
     .goods = {"settlerkin:desertchickentame"},
     .message = "Chicken hatched!",
     .role = "Chicken Breeder",
     .follow = dishes,
     .owner = "singleplayer",
     .sounds = voice("settlerkin_desertfemale", "settlerkin_desertfemale2", "settlerkin_desertfemale4",
                     "settlerkin_icevillagerfemale3", 10)},
    {.name = "slavecowherder",
     .egg = "Cow Herder",
     .hp_min = 40,
     .hp_max = 60,
     .skins = 2,
     .payment = {"farming:wheat"},
     .goods = {"settlerkin:domesticcow"},
     .message = "Cow has been raised!",
     .role = "Cow Herder",
     .follow = dishes,
     .owner = "singleplayer",
     .sounds = voice("settlerkin_grasslandfemale", "settlerkin_grasslandfemale2", "settlerkin_grasslandfemale3",
                     "settlerkin_grasslandfemale3", 10)},
    {.name = "slaveliontrainer",
     .egg = "Lion Trainer",
     .hp_min = 40,
     .hp_max = 90,
     .skins = 3,
     .payment = {"default:gold_lump"},
     .goods = {"settlerkin:femaleliontame", "settlerkin:maleliontame"},
     .message = "Lion has been raised!",
     .role = "Lion Trainer",
     .follow = dishes,
     .owner = "singleplayer",
     .sounds = voice("settlerkin_savannamale", "settlerkin_savannamale3", "settlerkin_savannamale4",
                     "settlerkin_savannamale2")},
    // No package fills the dancers' list: with none, a gold lump is not taken.
    {.name = "slavefemaledancer",
     .egg = "Female Dancer",
     .hp_min = 40,
     .hp_max = 50,
     .skins = 5,
     .payment = {"default:gold_lump"},
     .list = "npc_drops",
     .message = "NPC dropped you an item for gold!",
     .role = "Dancer",
     .stands = "Dancer will dance!.",
     .follow = dishes,
     .owner = "singleplayer",
     .sounds = voice("settlerkin_dancefermale", "settlerkin_dancefermale2", "settlerkin_dancefermale3",
                     "settlerkin_dancefermale4"),
     .adjust = dancer},
    {.name = "slavemaledancer",
     .egg = "Male Dancer",
     .hp_min = 60,
     .hp_max = 70,
     .skins = 4,
     .payment = {"default:gold_lump"},
     .list = "npc_drops",
     .message = "NPC dropped you an item for gold!",
     .role = "Dancer",
     .stands = "Dancer will dance!.",
     .follow = dishes,
     .owner = "singleplayer",
     .sounds =
         voice("settlerkin_dancermale", "settlerkin_dancermale2", "settlerkin_dancermale3", "settlerkin_dancermale4"),
     .adjust = dancer},
    {.name = "slaveloyalcannibal",
     .kind = trader_kind::companion,
     .egg = "Loyal Cannibal",
     .damage = 6,
     .hp_min = 50,
     .hp_max = 100,
     .skins = 3,
     .role = "Cannibal",
     .follow = {"settlerkin:driedhumanmeat"},
     .owner = "singleplayer",
     .sounds = voice("settlerkin_cannibalmale", "settlerkin_cannibalmale2", "settlerkin_cannibalmale3",
                     "settlerkin_cannibalmale4"),
     .adjust =
         [](mob_def& def) {
             // The hook changes four settings in place and leaves the rest of the definition as it
             // was handed in.
             def.reach = 4;
             def.walk_velocity = 2;
             // The reset leaves walk_chance without a value, which is not the same as a chance of
             // 0.
             def.walk_chance.reset();
             // Unlike dancer, this hook keeps the frame ranges it finds and changes just the
             // speed.
             def.animation.speed_normal = 100;
         }},
};

}  // namespace

// Registers the rows in table order. The table has static storage, so the row references passed on
// stay valid after this call returns.
void register_workers(settlerkin& pack) {
    // The dancers' lists are read at each click, from the dancer or from the framework table.
    for (const trader_row& r : workers) register_trader(pack, r);
}

}  // namespace wh::mods::settlers
