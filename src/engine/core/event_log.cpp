/*
 * Collects texts in bounded lists and hands them all over at once, moving the strings out instead
 * of copying them.
 */
#include "engine/core/event_log.h"

namespace wh::engine {

namespace {
std::vector<std::string> drain(std::deque<std::string>& list) {
    std::vector<std::string> out(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    // Moved-from strings still count as elements, so without this they would turn up in the next
    // batch.
    list.clear();
    return out;
}
}  // namespace

void event_log::chat(std::string_view player, std::string_view text) {
    if (player == watched_) keep(chat_, text);
}

void event_log::keep(std::deque<std::string>& list, std::string_view text) {
    if (list.size() == kept_per_list) list.pop_front();
    list.emplace_back(text);
}

event_log::batch event_log::take() { return {drain(chat_), drain(log_), drain(sounds_), drain(particles_)}; }

}  // namespace wh::engine
