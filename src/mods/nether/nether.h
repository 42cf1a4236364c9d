#pragma once
// The nether: a realm of caverns deep under the world, its stone, bricks, basalt and lava
// sea, the fumaroles that smoke in its floors, the staves that light it and the tools made
// from it.
//
// Every field is set once while the package loads, except `depth_floor_layers`: a package that
// lays a layer of its own under the realm lowers it, and the lava and fumarole tests read it
// at every call.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mods/nether/optional_packages.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {
class default_package;
class stairs_package;
class walls_package;
}  // namespace wh::base

namespace wh::mods {

struct nether_settings {
    double depth_ceiling = -5000;  // the realm's top y
    double depth_floor = -11000;   // its bottom y
    double fasttravel_factor = 8;  // surface nodes a realm node stands for
    double portal_book_loot_weighting = 0.9;
    bool realm_enabled = true;
};

// What the bolt of a staff of light does, open to other packages after loading.
struct lightstaff_config {
    std::map<std::string, std::string, std::less<>> recipes;  // node struck -> node it becomes
    double range = 100;                                       // nodes
    double velocity = 60;                                     // nodes a second
    double gravity = 0;                                       // downward acceleration of the bolt
    int uses = 60;                                            // of the staff of eternal light
    double duration = 40;                                     // seconds the staff of light's glowstone lasts
};

struct nether_context;
class lava_cooling;
class portal_framework;
class realm_generator;

class nether final : public package {
public:
    static constexpr std::string_view package_name = "nether";

    nether(platform& p, const package_set& loaded);
    ~nether() override;

    const nether_settings& settings() const { return settings_; }
    double depth_ceiling() const { return settings_.depth_ceiling; }
    double depth_floor() const { return settings_.depth_floor; }
    // The older name of the ceiling, which the fumaroles read.
    double depth() const { return settings_.depth_ceiling; }
    double depth_floor_layers() const { return depth_floor_layers_; }
    void set_depth_floor_layers(double y) { depth_floor_layers_ = y; }
    // True unless the world's terrain is "v6", whose realm is made by the legacy generator.
    bool use_biomes() const { return use_biomes_; }

    lightstaff_config& lightstaff() { return lightstaff_; }
    // The portal framework, with the package's own portal types.
    portal_framework& portals() const { return *portals_; }
    // The realm's generator; none while the realm is off.
    realm_generator* generator() const { return generator_.get(); }

    // Swaps the node for another, remembering the old one in its metadata so that a later
    // call without a new node puts it back; a permanent change remembers nothing. False when
    // nothing changed.
    bool magically_transmogrify_node(node_pos pos, std::string_view player, std::optional<node> new_node,
                                     const sound_spec& sound, bool permanent);
    // The dig test of the glowstones: a transmogrified one turns back instead.
    bool transmogrified_can_dig(node_pos pos, player_ref digger);
    // Turns realm lava and crust that water touches into basalt, and hands every other lava to
    // the base game's cooling.
    void cool_lava(node_pos pos, node n);

    // The package's debug text goes nowhere as shipped.
    static constexpr int debug_flags = 0;

private:
    platform& p_;
    nether_settings settings_;
    double depth_floor_layers_;
    bool use_biomes_;
    lightstaff_config lightstaff_;
    std::unique_ptr<portal_framework> portals_;
    std::unique_ptr<lava_cooling> lava_cooling_;
    std::unique_ptr<realm_generator> generator_;
    friend struct nether_context;
};

}  // namespace wh::mods
