#pragma once
// What decor storage offers an optional item conveyor, probed by the name "hopper". This game
// has none, so no decor storage feeds one; with one, every storage piece and oven is offered
// as a container, a locked one only to a conveyor that keeps to owners.

#include <string>
#include <vector>

namespace wh::mods {

class conveyor_api {
public:
    // One face of a container: "top", "bottom" or "side", and the list it reaches.
    struct container {
        std::string face;
        std::string node_name;
        std::string list;
        bool operator==(const container&) const = default;
    };

    virtual ~conveyor_api() = default;
    // A conveyor keeps to owners when it offers its table of neighbours, or when its
    // version is "20220123" or later.
    virtual bool has_neighbours() const = 0;
    virtual std::string version() const = 0;
    virtual void add_container(const std::vector<container>& faces) = 0;
};

}  // namespace wh::mods
