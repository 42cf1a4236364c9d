/*
 * Finds sound files by name and plays them through SDL_mixer. The world's sounds arrive through
 * sync() and the window's own through play(); both use start(), which picks a variant, loads it on
 * first use and takes a free channel. The mixer hands finished channels to later sounds, so a
 * stored voice is checked with still_ours() before its channel is touched. While open_ is false,
 * no mixer call is made after construction.
 */
#include "app/window/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace wh::window {
namespace {

constexpr int channels = 32;

// "name.ogg" and "name.3.ogg" are both the sound "name".
std::string sound_name(const std::filesystem::path& p) {
    std::string stem = p.stem().string();
    auto dot = stem.rfind('.');
    // Only digits after the last dot are cut: "step.3" becomes "step", while "step.left" and a
    // stem ending in a dot stay whole.
    if (dot != std::string::npos && dot + 1 < stem.size() &&
        std::all_of(stem.begin() + std::ptrdiff_t(dot) + 1, stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        stem.resize(dot);
    return stem;
}

// A gain of 0.5 gives 64 of the mixer's 128; gains above 1 are held at 128 and negative ones at 0.
int volume_of(double gain) { return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

}  // namespace

std::map<std::string, std::vector<std::filesystem::path>, std::less<>> index_sound_files(
    const std::filesystem::path& assets_root) {
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(assets_root, ec)) return files;
    // The error_code forms keep an unreadable folder from throwing: the walk ends there and what
    // was found so far is kept.
    for (auto it = std::filesystem::recursive_directory_iterator(assets_root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto ext = it->path().extension();
        if (ext == ".ogg" || ext == ".wav") files[sound_name(it->path())].push_back(it->path());
    }
    // Folders are listed in no fixed order; sorting gives each variant a steady index for the
    // random pick.
    for (auto& [name, paths] : files) std::sort(paths.begin(), paths.end());
    return files;
}

sound_player::sound_player(const std::filesystem::path& assets_root) : files_(index_sound_files(assets_root)) {
    if (files_.empty()) return;  // nothing to hear: leave the audio device alone
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the init above, since the destructor does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channels);
    open_ = true;
}

sound_player::~sound_player() {
    if (!open_) return;
    // Channels stop before their chunks are freed, because a playing channel still reads the
    // samples.
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* sound_player::chunk(const std::filesystem::path& p) {
    // A failed load is remembered as null, so the file is not tried again at each play.
    auto [it, fresh] = chunks_.try_emplace(p, nullptr);
    if (fresh) it->second = Mix_LoadWAV(p.string().c_str());  // a broken file stays silent
    return it->second;
}

sound_player::voice sound_player::start(std::string_view name, double gain, bool loop) {
    if (!open_) return {};
    auto it = files_.find(name);
    if (it == files_.end()) return {};
    const auto& variants = it->second;
    Mix_Chunk* c = chunk(variants[std::uniform_int_distribution<std::size_t>(0, variants.size() - 1)(pick_)]);
    if (!c) return {};
    // Takes any free channel, and gets -1 when all 32 are busy: the new sound is then dropped.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return {};
    // Volume belongs to the channel and would otherwise carry over from its previous sound.
    Mix_Volume(channel, volume_of(gain));
    return {channel, c};
}

bool sound_player::still_ours(const voice& v) {
    return v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
}

bool sound_player::play(std::string_view name, double gain, bool loop) {
    const voice v = start(name, gain, loop);
    if (v.channel < 0) return false;
    // Replaces the voice remembered under this name without halting it; playing() then follows the
    // newer one.
    own_voices_.insert_or_assign(std::string(name), v);
    return true;
}

bool sound_player::playing(std::string_view name) const {
    auto it = own_voices_.find(name);
    return open_ && it != own_voices_.end() && still_ours(it->second);
}

// The menu keeps a reference to the player, so the player must outlive the menu's use of it.
void hear_menu(app::menu_host& menu, sound_player& sounds) {
    menu.play_sounds_through([&sounds](const sound_spec& s, bool loop) { sounds.play(s.name, s.gain, loop); });
}

void sound_player::sync(const std::map<std::uint64_t, engine::effect_host::playing_sound>& playing) {
    if (!open_) return;
    // Ended sounds are halted first, which frees their channels for those started below.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!playing.contains(it->first)) {
            if (still_ours(it->second)) Mix_HaltChannel(it->second.channel);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, s] : playing) {
        // The entry stays even when start() fails, so a sound without a file or free channel is
        // not tried again on every call.
        auto [it, fresh] = voices_.try_emplace(id);
        // The sound's gain as it is now: its own and the call's, faded.
        const double gain = s.gain;
        if (fresh)
            it->second = start(s.sound.name, gain, s.params.loop);
        else if (still_ours(it->second))
            Mix_Volume(it->second.channel, volume_of(gain));
    }
}

}  // namespace wh::window
