/*
 * Builds the whole nether package in one constructor: it reads the settings, checks the depth
 * range and the packages it depends on, then registers nodes, tools, crafts, the realm generator
 * and the portals in a fixed order. A failed check aborts loading and returns early, with the
 * later members still unset. The helpers above the constructor supply its settings, the default
 * staff recipes, the death sound and the skies. Callbacks registered here keep references to the
 * platform or the package, so both must outlive them.
 */
#include "mods/nether/nether.h"

#include <charconv>
#include <cmath>

#include "base/bucket/bucket_package.h"
#include "mods/nether/nether_context.h"
#include "mods/nether/portals/portal_optional.h"
#include "mods/nether/portals/portal_types.h"
#include "mods/nether/realm_generator.h"

namespace wh::mods {

namespace {

constexpr double least_realm_height = 1000;

std::string shortest(double v) {
    // The shortest form of a double that reads back exactly takes at most 24 characters, so 32
    // always suffice and the error code needs no check.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A number setting that does not parse keeps its default, with a warning.
double number_setting(platform& p, std::string_view key, double fallback) {
    const auto text = p.settings.get(key);
    // A setting that is absent is no mistake, so it falls back without a warning.
    if (!text) return fallback;
    std::string_view s = *text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" would pass as 12 without
    // the comparison with the end. It also accepts "inf" and "nan", which isfinite turns away. A
    // leading plus sign is not accepted, so "+5" keeps the default.
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value) || s.empty()) {
        p.log.warning("nether: the setting " + std::string(key) + " = \"" + *text + "\" is not a number; it stays " +
                      shortest(fallback));
        return fallback;
    }
    return value;
}

// Each field's built-in default serves as its own fallback. The two depths are not compared here;
// the constructor does that.
nether_settings read_settings(platform& p) {
    nether_settings s;
    s.fasttravel_factor = number_setting(p, "nether_fasttravel_factor", s.fasttravel_factor);
    if (s.fasttravel_factor <= 0) {
        p.log.warning("nether: nether_fasttravel_factor must be above 0; it stays 8");
        // The default is taken from a fresh object because the field has already been overwritten.
        // The warning spells out the number, so the two must be kept in step.
        s.fasttravel_factor = nether_settings{}.fasttravel_factor;
    }
    s.portal_book_loot_weighting = number_setting(p, "nether_portalBook_loot_weighting", s.portal_book_loot_weighting);
    s.realm_enabled = p.settings.get_bool("nether_realm_enabled", s.realm_enabled);
    s.depth_ceiling = number_setting(p, "nether_depth_ymax", s.depth_ceiling);
    s.depth_floor = number_setting(p, "nether_depth_ymin", s.depth_floor);
    return s;
}

// Maps what a bolt can hit to what it becomes, with deep variants giving deep glowstone. Slabs
// become whole nodes; on a temporary change their param2 is stored, so they return facing as
// before.
lightstaff_config default_lightstaff() {
    return {.recipes = {{"nether:rack", "nether:glowstone"},
                        {"nether:brick", "nether:glowstone"},
                        {"nether:brick_cracked", "nether:glowstone"},
                        {"nether:brick_compressed", "nether:glowstone"},
                        {"stairs:slab_netherrack", "nether:glowstone"},
                        {"nether:rack_deep", "nether:glowstone_deep"},
                        {"nether:brick_deep", "nether:glowstone_deep"},
                        {"stairs:slab_netherrack_deep", "nether:glowstone_deep"}}};
}

// A death in lava, or on the crust, bubbles for the one who died.
void register_lava_death_sound(platform& p) {
    p.players.on_dieplayer([&p](player_ref player, const death_reason& why) {
        if (why.node.empty()) return;
        const item_def* def = p.registry.find(why.node);
        // The crust has no lava group of its own and is therefore named. The sea source takes its
        // groups from the base lava.
        if (!def || (def->group("lava") <= 0 && def->name != "nether:lava_crust")) return;
        p.effects.sound_play({"nether_lava_bubble", 0.8, 0.3}, {.to_player = std::string(player.name())});
    });
}

// Underground skies, for a weather package where one is loaded: the package never sets a sky
// itself.
void register_skies(climate_api& climate, const nether& pkg) {
    climate.register_influence("nether_biome", [&pkg](vec3 pos) -> std::string {
        // Both limits count as inside the realm. No sky below asks for "surface", so these skies
        // stay away outside it.
        if (pos.y < pkg.depth_floor() || pos.y > pkg.depth_ceiling()) return "surface";
        const auto region = pkg.generator() ? pkg.generator()->region_at(pos) : std::nullopt;
        // Without a generator, or where it reports no region, a place within the depth limits
        // still gets the general nether sky.
        if (!region) return "nether";
        switch (region->region) {
            case realm_region::center:
            case realm_region::center_shell:
                return "mantle";
            case realm_region::negative:
            case realm_region::negative_shell:
                return "geode";
            default:
                return "nether";
        }
    });
    struct sky_row {
        const char *weather, *influence, *colour;
    };
    // The second column must match the strings returned by the influence above, or that sky would
    // never be chosen.
    const sky_row rows[] = {{"nether:nether", "nether", "#1D0504"},
                            {"nether:mantle", "mantle", "#070916"},
                            {"nether:geode", "geode", "#300530"}};
    for (const sky_row& row : rows)
        climate.register_weather(
            row.weather, {.conditions = {{"nether_biome", row.influence}}, .skybox = {.base_color = row.colour}});
}

}  // namespace

// Members are initialised in the order of their declaration, so settings_ must be declared before
// depth_floor_layers_, which reads it.
nether::nether(platform& p, const package_set& loaded)
    : p_(p),
      settings_(read_settings(p)),
      depth_floor_layers_(settings_.depth_floor),
      use_biomes_(p.terrain.mg_name() != "v6"),
      lightstaff_(default_lightstaff()) {
    // A gap of exactly 1000 passes: with a ceiling of -5000, a floor of -6000 gives -5000 > -5000,
    // which is false, while -5500 gives -4500 and aborts.
    if (settings_.depth_floor + least_realm_height > settings_.depth_ceiling) {
        p.registry.abort_loading(
            "The lower limit of the Nether must be set at least 1000 lower than the upper limit, and more than 3000 is "
            "recommended. Set settingtypes.txt, or 'All Settings' -> 'Mods' -> 'nether' -> 'Nether depth'");
        return;
    }
    auto* stairs = loaded.find_as<base::stairs_package>();
    if (!stairs || !loaded.find_as<base::default_package>()) {
        p.registry.abort_loading("nether needs the base game's default and stairs");
        return;
    }
    // Comes before register_lava_sea, which takes it by reference. The bucket package may be
    // absent; install then skips the bucket entry.
    lava_cooling_ = std::make_unique<lava_cooling>(p, loaded.find_as<base::bucket_package>());
    // Lives only as long as this constructor, so callbacks that run later must capture the
    // platform or the package instead.
    const nether_context c{.p = p,
                           .pkg = *this,
                           .stairs = *stairs,
                           .walls = loaded.find_as<base::walls_package>(),
                           .shapes = find_optional<moreblocks>(loaded),
                           .S = p.translator_for("nether")};
    // The portal framework loads first; the wormholes are the node file's first nodes.
    const bool help = loaded.has("doc_basics");
    portals_ = std::make_unique<portal_framework>(p,
                                                  portal_optional_packages{
                                                      .help = help ? find_optional<portal_help>(loaded) : nullptr,
                                                      .loot = find_optional<portal_loot>(loaded),
                                                      .dungeon = find_optional<dungeon_loot>(loaded),
                                                  },
                                                  settings_.portal_book_loot_weighting);
    register_wormhole_nodes(*portals_, c.S);
    register_realm_nodes(c);
    register_lava_sea(c, *lava_cooling_);
    register_fumaroles(c);
    register_darkness(c);
    register_light_staves(c);
    register_nether_tools(c);
    register_nether_crafts(c);
    // Stays null with the realm disabled, so users of generator() have to check it, as the sky
    // influence does.
    if (settings_.realm_enabled) generator_ = use_biomes_ ? make_biome_realm(p, *this) : make_legacy_realm(p, *this);
    // The ignition item comes before any portal type: the Book of Portals names it.
    portals_->register_portal_ignition_item("default:mese_crystal_fragment",
                                            sound_spec{"nether_portal_ignition_failure", 0.3});
    register_example_portals(p, *portals_, c.S);
    if (settings_.realm_enabled) register_nether_portal(p, *portals_, *this, c.S);
    if (climate_api* climate = find_climate_api(loaded); climate && settings_.realm_enabled)
        register_skies(*climate, *this);
    register_lava_death_sound(p);
}

// Defined here because destroying the unique_ptr members needs their complete types.
nether::~nether() = default;

}  // namespace wh::mods
