// How much the pack's foods satiate, for the hunger package where one is loaded. The glass of
// milk keeps only its eat value.
#include "mods/faunaverse/fauna.h"

namespace wh::mods::fauna {

// Gives the hunger package a satiation value for the foods in a fixed table. The table pairs an
// item name with its value, and one loop passes the pairs on in table order. A null pointer ends
// the call before anything is registered, so a caller need not test for the package first.
void register_hunger(hunger_ng* hunger) {
    if (!hunger) return;
    struct food {
        const char* item;
        double satiates;
    };
    // Cooking raises the value: raw pork gives 1 and cooked pork 4, raw whale meat 5 and cooked
    // 15. A new food needs only a row here.
    static constexpr food foods[] = {
        {"faunaverse:egg", 1.0},
        {"faunaverse:chicken_egg_fried", 2.0},
        {"faunaverse:chicken_raw", 1.0},
        {"faunaverse:chicken_cooked", 3.0},
        {"faunaverse:pork_raw", 1.0},
        {"faunaverse:pork_cooked", 4.0},
        {"faunaverse:rawfish", 1.0},
        {"faunaverse:cookedfish", 2.0},
        {"faunaverse:rabbit_raw", 1.0},
        {"faunaverse:rabbit_cooked", 3.0},
        {"faunaverse:rat_cooked", 2.0},
        {"faunaverse:raw_athropod", 1.0},
        {"faunaverse:cooked_athropod", 2.0},
        {"faunaverse:rawmollusk", 1.0},
        {"faunaverse:cookedmollusk", 2.0},
        {"faunaverse:butter", 1.0},
        {"faunaverse:bucket_milk", 1.0},
        {"faunaverse:cheese", 2.0},
        {"faunaverse:anteggs_raw", 1.0},
        {"faunaverse:anteggs_cooked", 2.0},
        {"faunaverse:termitequeen", 1.0},
        {"faunaverse:escargots", 5.0},
        {"faunaverse:locust_roasted", 1.0},
        {"faunaverse:bugice", 1.0},
        {"faunaverse:whalemeat_raw", 5.0},
        {"faunaverse:whalemeat_cooked", 15.0},
        {"faunaverse:roastroach", 1.0},
    };
    // Only satiates is set by name; other members of the argument, if it has them, keep their
    // defaults.
    for (const food& f : foods) hunger->add_hunger_data(f.item, {.satiates = f.satiates});
}

}  // namespace wh::mods::fauna
