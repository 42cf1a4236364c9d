#pragma once
// `__builtin:item`: a stack lying in the world. Its item text is the object's own (readable and
// writable through the handle); it falls, stops sliding once it lands, merges with a like
// stack that touches it, goes into a player's inventory when punched (never by walking over
// it), and disappears after `item_entity_ttl` seconds (900 by default; 0 or less: never).

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects.h"

namespace wh::engine {

class object_world;

class dropped_item : public entity {
public:
    static constexpr std::string_view entity_name = "__builtin:item";
    static entity_type type(object_world& world);
    static std::string staticdata_for(const item_stack& stack);

    explicit dropped_item(object_world& world) : world_(world) {}

    void on_activate(std::string_view staticdata, double dtime_s) override;
    void on_step(double dtime, const move_result* moveresult) override;
    bool on_punch(object_ref puncher, const punch& p) override;
    std::string get_staticdata() override { return peek_staticdata(); }
    std::string peek_staticdata() const override;
    std::string fields_json() const override;

private:
    void merge_with_neighbours();

    object_world& world_;
    double age_ = 0;
    double ttl_ = 900;
};

}  // namespace wh::engine
