#pragma once
// What happened since someone last asked (the console's `events`): the chat lines that the
// watched player reads, log lines, the names of sounds played and the textures of particles.
// Each list keeps the newest 10,000 texts.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace wh::engine {

class event_log {
public:
    static constexpr std::size_t kept_per_list = 10000;

    struct batch {
        std::vector<std::string> chat, log, sounds, particles;
    };

    // The player whose chat is kept (the console's acting player).
    void watch(std::string_view player) { watched_ = player; }
    const std::string& watched() const { return watched_; }

    // A chat line for one player; kept when that is the watched player.
    void chat(std::string_view player, std::string_view text);
    void log(std::string_view text) { keep(log_, text); }
    void sound(std::string_view name) { keep(sounds_, name); }
    void particle(std::string_view texture) { keep(particles_, texture); }

    // Everything since the last call, oldest first; the lists start empty again.
    batch take();

private:
    static void keep(std::deque<std::string>& list, std::string_view text);

    std::string watched_ = "singleplayer";
    std::deque<std::string> chat_, log_, sounds_, particles_;
};

}  // namespace wh::engine
