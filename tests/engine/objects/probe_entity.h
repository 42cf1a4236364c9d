/*
 * Gives tests an entity whose callbacks write into a probe_log and whose flags, read at each call,
 * make it remove itself inside activation, saving or deactivation. The factory from probe_type
 * makes every entity over the same log, so entities of one type share their records and flags. The
 * log is held by reference and must outlive both the type and its entities.
 */
#pragma once
// An entity that writes down what the engine asks of it, and can be told to remove itself at
// the awkward moments.

#include <memory>
#include <string>
#include <vector>

#include "platform/objects.h"

namespace wh::test {

struct probe_log {
    std::vector<std::string> calls;  // in order: "activate", "staticdata", "step", ...
    std::string activated_with;
    // Stays at -1 until an activation writes its own elapsed time here.
    double activated_dtime = -1;
    int staticdata_asks = 0;
    std::vector<move_result> moves;
    std::vector<punch> punches;
    bool remove_in_activate = false;
    bool remove_in_staticdata = false;
    bool remove_in_deactivate = false;
    bool handle_punch = false;
};

class probe_entity : public entity {
public:
    explicit probe_entity(probe_log& log) : log_(log) {}
    void on_activate(std::string_view staticdata, double dtime_s) override {
        log_.calls.push_back("activate");
        log_.activated_with = std::string(staticdata);
        log_.activated_dtime = dtime_s;
        // Removal comes after the records are written, so the log shows the call even when the
        // entity goes away in it.
        if (log_.remove_in_activate) self.remove();
    }
    void on_deactivate(bool removal) override {
        log_.calls.push_back(removal ? "deactivate_removal" : "deactivate");
        if (log_.remove_in_deactivate) self.remove();
    }
    void on_step(double, const move_result* r) override {
        log_.calls.push_back("step");
        // The result can be null, so moves may hold fewer entries than there are "step" calls.
        if (r) log_.moves.push_back(*r);
    }
    bool on_punch(object_ref, const punch& p) override {
        log_.punches.push_back(p);
        return log_.handle_punch;
    }
    void on_death(object_ref) override { log_.calls.push_back("death"); }
    void on_rightclick(object_ref) override { log_.calls.push_back("rightclick"); }
    void on_detach(object_ref) override { log_.calls.push_back("detach"); }
    std::string get_staticdata() override {
        ++log_.staticdata_asks;
        log_.calls.push_back("staticdata");
        if (log_.remove_in_staticdata) self.remove();
        // The count makes each answer different: "saved:1" for the first ask on this log,
        // "saved:2" for the second.
        return "saved:" + std::to_string(log_.staticdata_asks);
    }
    std::string peek_staticdata() const override { return "peek"; }

private:
    probe_log& log_;
};

inline entity_type probe_type(probe_log& log, object_properties props = {}) {
    return {.initial_properties = props, .make = [&log] { return std::make_unique<probe_entity>(log); }};
}

}  // namespace wh::test
