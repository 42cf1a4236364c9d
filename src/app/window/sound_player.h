#pragma once
// Sounds in the window: a sound that the world plays is heard when assets/ holds a file of its
// name (name.ogg or name.wav, or numbered variants name.1.ogg, name.2.ogg, of which one is
// picked each time). Without a file, or without an audio device, the world stays silent.

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/menu_host.h"
#include "engine/core/effect_host.h"

struct Mix_Chunk;

namespace wh::window {

// The sound files below an assets folder, by sound name.
std::map<std::string, std::vector<std::filesystem::path>, std::less<>> index_sound_files(
    const std::filesystem::path& assets_root);

class sound_player {
public:
    explicit sound_player(const std::filesystem::path& assets_root);
    ~sound_player();
    sound_player(const sound_player&) = delete;
    sound_player& operator=(const sound_player&) = delete;

    bool has_file(std::string_view name) const { return files_.contains(name); }
    // Starts what began since the last call, follows fades, and stops what has ended.
    void sync(const std::map<std::uint64_t, engine::effect_host::playing_sound>& playing);
    // A sound of the window's own (the menu's), not tied to the world; true when it started.
    bool play(std::string_view name, double gain, bool loop);
    // Whether the last sound of the window's own by that name still plays.
    bool playing(std::string_view name) const;

private:
    struct voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    voice start(std::string_view name, double gain, bool loop);
    // The voice still plays its own sound: a finished channel may carry another by now.
    static bool still_ours(const voice& v);
    Mix_Chunk* chunk(const std::filesystem::path& p);

    bool open_ = false;
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files_;
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
    std::map<std::uint64_t, voice> voices_;                 // by world sound id
    std::map<std::string, voice, std::less<>> own_voices_;  // the window's own, by name
    std::mt19937 pick_{1};
};

// The main menu's sounds (its click) are heard through the window's sound player.
void hear_menu(app::menu_host& menu, sound_player& sounds);

}  // namespace wh::window
