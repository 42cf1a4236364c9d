/*
 * Forwards metadata, inventory and timer calls for one node to the map, which holds the data. A
 * ref carries just a map pointer and a position, and looks the node up anew on each call. A ref
 * without a map gives empty or zero values on reads and ignores writes.
 */
#include "platform/map.h"

namespace wh {

std::string node_meta_ref::get_string(std::string_view key) const {
    auto* m = map_ ? map_->meta_read(pos_) : nullptr;
    return m ? m->get_string(key) : std::string{};
}
int node_meta_ref::get_int(std::string_view key) const {
    auto* m = map_ ? map_->meta_read(pos_) : nullptr;
    return m ? m->get_int(key) : 0;
}
double node_meta_ref::get_float(std::string_view key) const {
    auto* m = map_ ? map_->meta_read(pos_) : nullptr;
    return m ? m->get_float(key) : 0.0;
}
bool node_meta_ref::contains(std::string_view key) const {
    auto* m = map_ ? map_->meta_read(pos_) : nullptr;
    return m && m->contains(key);
}
// When the block is not loaded, meta_write gives null and the text is dropped; the caller gets no
// sign of it. The other setters that go through meta_write behave alike.
void node_meta_ref::set_string(std::string_view key, std::string_view text) const {
    if (auto* m = map_ ? map_->meta_write(pos_) : nullptr) m->set_string(key, text);
}
void node_meta_ref::set_int(std::string_view key, long long n) const {
    if (auto* m = map_ ? map_->meta_write(pos_) : nullptr) m->set_int(key, n);
}
void node_meta_ref::set_float(std::string_view key, double n) const {
    if (auto* m = map_ ? map_->meta_write(pos_) : nullptr) m->set_float(key, n);
}
metadata node_meta_ref::to_metadata() const {
    auto* m = map_ ? map_->meta_read(pos_) : nullptr;
    return m ? *m : metadata{};
}
void node_meta_ref::from_metadata(const metadata& src) const {
    if (auto* m = map_ ? map_->meta_write(pos_) : nullptr) *m = src;
}
inventory_ref node_meta_ref::inventory() const { return map_ ? map_->node_inventory(pos_) : inventory_ref{}; }
void node_meta_ref::mark_private(std::string_view key, bool hidden) const {
    if (map_) map_->meta_set_private(pos_, key, hidden);
}

void node_timer_ref::start(double timeout) const {
    if (map_) map_->timer_set(pos_, timeout, 0);
}
void node_timer_ref::set(double timeout, double elapsed) const {
    if (map_) map_->timer_set(pos_, timeout, elapsed);
}
void node_timer_ref::stop() const {
    if (map_) map_->timer_stop(pos_);
}
double node_timer_ref::timeout() const {
    auto t = map_ ? map_->timer_get(pos_) : std::nullopt;
    return t ? t->first : 0.0;
}
// A missing timer reads as 0.0, and so does one that has just been started; is_started() tells the
// two apart.
double node_timer_ref::elapsed() const {
    auto t = map_ ? map_->timer_get(pos_) : std::nullopt;
    return t ? t->second : 0.0;
}
bool node_timer_ref::is_started() const { return map_ && map_->timer_get(pos_).has_value(); }

}  // namespace wh
