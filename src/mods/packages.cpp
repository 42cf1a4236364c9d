/*
 * Fixes which packages make up the game and in what order they load. Each entry pairs a name with
 * a factory that takes the platform and the set of packages loaded so far and builds one package.
 * Building the list constructs no package; that happens when a caller runs the factories, which it
 * must do from first to last. As a package is handed only those before it, its position in the
 * list is its statement of what it depends on. A new package needs its header included here and a
 * row below everything it looks up.
 */
#include "mods/packages.h"

#include <memory>
#include <string>

#include "base/beds/beds_package.h"
#include "base/bucket/bucket_package.h"
#include "base/butterflies/butterflies_package.h"
#include "base/carts/carts_package.h"
#include "base/creative/creative_package.h"
#include "base/default/default_package.h"
#include "base/doors/doors_package.h"
#include "base/dye/dye_package.h"
#include "base/fire/fire_package.h"
#include "base/fireflies/fireflies_package.h"
#include "base/flowers/flowers_package.h"
#include "base/screwdriver/screwdriver_package.h"
#include "base/stairs/stairs_package.h"
#include "base/tabbed_inventory/tabbed_inventory_package.h"
#include "base/tnt/tnt_package.h"
#include "base/vessels/vessels_package.h"
#include "base/walls/walls_package.h"
#include "base/wool/wool_package.h"
#include "base/xpanes/xpanes_package.h"
#include "mods/basic_materials/basic_materials.h"
#include "mods/beastcore/beastcore.h"
#include "mods/building_blocks/building_blocks.h"
#include "mods/daveredo/lava_lamps.h"
#include "mods/default/player_model.h"
#include "mods/emberreach/emberreach.h"
#include "mods/farming/farming_package.h"
#include "mods/faunaverse/faunaverse.h"
#include "mods/glazeline/glazeline.h"
#include "mods/grottoreach/grottoreach.h"
#include "mods/guisebook/skins.h"
#include "mods/hearthware_3d_extras/extras.h"
#include "mods/hearthware_bathroom/bathroom.h"
#include "mods/hearthware_bedroom/bedroom.h"
#include "mods/hearthware_books/books.h"
#include "mods/hearthware_climate_control/climate_control.h"
#include "mods/hearthware_clocks/clocks.h"
#include "mods/hearthware_cobweb/cobweb.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/hearthware_doors_and_gates/doors_and_gates.h"
#include "mods/hearthware_electrical/electrical.h"
#include "mods/hearthware_electronics/electronics.h"
#include "mods/hearthware_exterior/exterior.h"
#include "mods/hearthware_fences/fences.h"
#include "mods/hearthware_foyer/foyer.h"
#include "mods/hearthware_furniture/furniture.h"
#include "mods/hearthware_furniture_medieval/medieval.h"
#include "mods/hearthware_gastronomy/gastronomy.h"
#include "mods/hearthware_inbox/inbox.h"
#include "mods/hearthware_kitchen/kitchen.h"
#include "mods/hearthware_laundry/laundry.h"
#include "mods/hearthware_lighting/lighting.h"
#include "mods/hearthware_misc/misc.h"
#include "mods/hearthware_office/office.h"
#include "mods/hearthware_pictures_and_paintings/pictures.h"
#include "mods/hearthware_roofing/roofing.h"
#include "mods/hearthware_seating/seating.h"
#include "mods/hearthware_tables/tables.h"
#include "mods/hearthware_trash_cans/trash_cans.h"
#include "mods/hearthware_vidirirovudi/vidirirovudi.h"
#include "mods/hearthware_wardrobe/wardrobe.h"
#include "mods/hearthware_windows_and_treatments/windows_and_treatments.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs_animal/animal_pack.h"
#include "mods/mobs_npc/npc_pack.h"
#include "mods/mobs_skeletons/skeletons.h"
#include "mods/nether/nether.h"
#include "mods/paneworks/paneworks.h"
#include "mods/people/people.h"
#include "mods/settlerkin/settlerkin.h"
#include "mods/terrabloom/terrabloom_package.h"
#include "mods/tintwheel/tintwheel.h"
#include "mods/vavevidar/weather.h"
#include "mods/vuvaruvevi/frames.h"
#include "mods/wildmoot/wildmoot.h"
#include "mods/ziri_duvo/fire.h"

namespace wh::mods {

namespace {

// A package whose constructor takes the platform and the packages loaded before it.
template <class T>
package_entry load(std::string name) {
    // The type is fixed at compile time and the lambda captures nothing, so an entry is just a
    // name and a function and can be copied freely. T must derive from package and have a
    // constructor taking these two arguments, or the row does not compile. The declared return
    // type turns the new T into a pointer to package, and ownership passes to whoever calls the
    // factory. The set of loaded packages is only lent, as a const reference.
    return {.name = std::move(name), .load = [](platform& p, const package_set& loaded) -> std::unique_ptr<package> {
                return std::make_unique<T>(p, loaded);
            }};
}

}  // namespace

// The name is independent of the type: loungekit loads as "hearthware_seating", and "default"
// appears twice, for default_package and for player_model, so a name does not identify one entry.
// The order carries real constraints. For example, terrabloom, grottoreach, nether and emberreach
// must keep that sequence: a package that registers biomes and is moved below nether would miss
// the shift out of the realm's heights, which covers only the biomes registered by then. Each call
// builds a new list, and the braces copy every entry into it, so package_entry has to remain
// copyable.
std::vector<package_entry> load_order() {
    return {
        // The base game.
        load<base::default_package>("default"),
        load<base::stairs_package>("stairs"),
        load<base::doors_package>("doors"),
        load<base::flowers_package>("flowers"),
        load<base::dye_package>("dye"),
        load<base::wool_package>("wool"),
        load<base::walls_package>("walls"),
        load<base::xpanes_package>("xpanes"),
        load<base::beds_package>("beds"),
        load<base::bucket_package>("bucket"),
        load<base::vessels_package>("vessels"),
        load<base::fire_package>("fire"),
        load<base::tnt_package>("tnt"),
        load<base::screwdriver_package>("screwdriver"),
        load<base::carts_package>("carts"),
        load<base::butterflies_package>("butterflies"),
        load<base::fireflies_package>("fireflies"),
        load<base::tabbed_inventory_package>("tabbed_inventory"),
        load<base::creative_package>("creative"),
        // The game. Its own part of `default` comes right after the base game's, under the same name.
        load<player_model>("default"),
        load<skins>("guisebook"),
        load<weather>("vavevidar"),
        load<farming_package>("farming"),
        load<mobs>("mobs"),
        load<animal_pack>("mobs_animal"),
        load<npc_pack>("mobs_npc"),
        load<skeletons>("mobs_skeletons"),
        load<beastcore::library>("beastcore"),
        load<wildmoot::wildmoot>("wildmoot"),
        // The biomes before the cave zones, which reach under three of them.
        load<terrabloom_package>("terrabloom"),
        // The wild animals live on the biomes' ground.
        load<faunaverse>("faunaverse"),
        load<grottoreach>("grottoreach"),
        // The realm moves every biome registered before it out of its heights.
        load<nether>("nether"),
        // The nether creatures live on the realm's ground, and their switches clear only what loaded before them.
        load<emberreach>("emberreach"),
        // The villagers name the wild animals they flee and farming's foods, and share the farm
        // animals' custom-spawn flag.
        load<people>("people"),
        // The villages name the villagers' bolt, graves and dog food.
        load<settlerkin>("settlerkin"),
        load<tintwheel>("tintwheel"),
        load<basic_materials>("basic_materials"),
        load<hearthware>("hearthware_common"),
        load<hearthware_bathroom>("hearthware_bathroom"),
        // After the bathroom, whose alias of the old table lamp it replaces.
        load<hearthware_lighting>("hearthware_lighting"),
        load<hearthware_kitchen>("hearthware_kitchen"),
        load<hearthware_gastronomy>("hearthware_gastronomy"),
        load<hearthware_laundry>("hearthware_laundry"),
        load<hearthware_vidirirovudi>("hearthware_vidirirovudi"),
        load<hearthware_climate_control>("hearthware_climate_control"),
        load<hearthware_clocks>("hearthware_clocks"),
        load<hearthware_electrical>("hearthware_electrical"),
        load<hearthware_electronics>("hearthware_electronics"),
        load<hearthware_misc>("hearthware_misc"),
        load<loungekit>("hearthware_seating"),
        load<hearthware_doors_and_gates>("hearthware_doors_and_gates"),
        load<hearthware_windows_and_treatments>("hearthware_windows_and_treatments"),
        load<paneworks>("paneworks"),
        load<hearthware_tables>("hearthware_tables"),
        load<hearthware_bedroom>("hearthware_bedroom"),
        load<hearthware_books>("hearthware_books"),
        load<hearthware_exterior>("hearthware_exterior"),
        load<hearthware_inbox>("hearthware_inbox"),
        load<vuvaruvevi>("vuvaruvevi"),
        load<hearthware_fences>("hearthware_fences"),
        load<hearthware_roofing>("hearthware_roofing"),
        load<hearthware_cobweb>("hearthware_cobweb"),
        load<daveredo>("daveredo"),
        load<glazeline>("glazeline"),
        load<building_blocks>("building_blocks"),
        load<ziri_duvo>("ziri_duvo"),
        load<hearthware_office>("hearthware_office"),
        load<hearthware_trash_cans>("hearthware_trash_cans"),
        load<hearthware_foyer>("hearthware_foyer"),
        load<hearthware_furniture>("hearthware_furniture"),
        load<hearthware_furniture_medieval>("hearthware_furniture_medieval"),
        load<hearthware_pictures_and_paintings>("hearthware_pictures_and_paintings"),
        load<hearthware_wardrobe>("hearthware_wardrobe"),
        // After the base game's packages whose looks it changes.
        load<hearthware_3d_extras>("hearthware_3d_extras"),
    };
}

}  // namespace wh::mods
