#pragma once
// `__builtin:falling_node`: a node that lost its support. It carries the node and its
// metadata, falls, and when it lands sets the node where it came to rest (with the metadata),
// or, where that cell is taken by something that cannot be built over, drops the node as an item.

#include <memory>
#include <string>
#include <string_view>

#include "platform/metadata.h"
#include "platform/node.h"
#include "platform/objects.h"

namespace wh::engine {

class object_world;

class falling_node : public entity {
public:
    static constexpr std::string_view entity_name = "__builtin:falling_node";
    static entity_type type(object_world& world);
    static std::string staticdata_for(std::string_view node_name, int param2, const metadata& meta);

    explicit falling_node(object_world& world) : world_(world) {}

    void on_activate(std::string_view staticdata, double dtime_s) override;
    void on_step(double dtime, const move_result* moveresult) override;
    std::string get_staticdata() override { return peek_staticdata(); }
    std::string peek_staticdata() const override;
    std::string fields_json() const override;

private:
    void land();

    object_world& world_;
    std::string name_;
    int param2_ = 0;
    metadata meta_;
};

}  // namespace wh::engine
