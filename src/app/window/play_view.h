#pragma once
// A world in the window: the view, the HUD, the open screen and the pause screen, and the
// player's keys and mouse turned into the same actions as the console's.

#include <SDL.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/console/console_session.h"
#include "app/window/chat_lines.h"
#include "app/window/gui_textures.h"
#include "app/window/notices.h"
#include "app/window/object_view.h"
#include "app/window/screen_view.h"
#include "app/window/sky_view.h"
#include "app/window/sound_player.h"
#include "app/window/tile_textures.h"
#include "app/window/world_view.h"
#include "assets/images/image_maker.h"
#include "assets/models/model_maker.h"
#include "engine/core/server.h"

namespace wh::window {

// Sky colours and daylight for a time of day (0 midnight, 0.5 noon). A regular sky is the
// player's colour overhead by day, paler toward the horizon, which glows orange about sunrise
// and sunset, and dark at night, with the sun and moon; a plain one is the colour that its
// package gives all over, which already follows the time if it means to, with neither.
sky_look sky_at(double time_of_day, const sky_params& sky);

// Draws a centred progress bar with a caption, for a world that is starting.
void draw_progress(int w, int h, const char* caption, float fraction = 0.0f);

// A world's start as the player watches it: from the press of its button until the ground
// around the player is drawn, with the frames that showed the progress bar meanwhile.
struct world_start {
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    int frames_shown = 0;
    // How far the start has come, 0 .. 1: the world is made, then its view, then the ground.
    static constexpr float world_made = 0.3f, view_made = 0.4f;
};

class play_view {
public:
    play_view(app::console_session& session, SDL_Window* window, const assets::image_maker& maker,
              const assets::model_maker& models, gui_textures& textures, sound_player& sounds, world_start start);
    ~play_view();

    void handle_event(const SDL_Event& ev);
    void frame(double dt, int w, int h);
    bool wants_menu() const { return exit_to_menu_; }
    // How long the world's saves have been failing, in whole minutes rounded up; 0 while they work.
    int unsaved_minutes() const;

private:
    engine::server& srv();
    player_ref player();
    void apply_controls();
    void step_world(double dt);
    // A frame of the start: true once the ground around the player is there and drawn.
    bool start_frame(int w, int h);
    camera make_camera(int w, int h);
    void draw_hud(int w, int h);
    void draw_open_screen(int w, int h);
    void draw_pause(int w, int h);
    // Follows the world file's saves: a failure is told once, until a save works again.
    void note_saving();
    void draw_save_notice(int w, int h);
    void draw_chat(int w, int h);
    void draw_wielded(int w, int h, const sky_look& sky);
    void draw_native(int w, int h);
    std::optional<pointed_thing> pointed();
    // What a punch carries as the time since this player's last one.
    double seconds_since_last_punch();
    // How many slots of the main list the hotbar shows, as the packages set for the player.
    int hotbar_slots();
    screen_backend backend();
    void inventory_screen();

    app::console_session& session_;
    SDL_Window* window_;
    gui_textures& textures_;
    const assets::model_maker& models_;
    sound_player& sounds_;
    tile_textures tiles_;
    std::unique_ptr<world_view> world_;
    std::unique_ptr<object_view> objects_;
    std::unique_ptr<sky_view> sky_;
    screen_view screen_view_;
    std::optional<std::string> last_screen_;  // the name of the screen open at the last frame
    bool loading_ = true;
    world_start start_;
    bool paused_ = false;
    bool chatting_ = false;
    bool swallow_text_ = false;  // the chat key's own character is still to come
    bool send_chat_ = false;     // Enter was pressed on the chat line
    bool third_person_ = false;
    bool exit_to_menu_ = false;
    bool digging_ = false;
    bool clicked_ = false;              // the left button went down since the last step
    std::optional<node_pos> dig_node_;  // the node being dug while the button is held
    double dig_time_ = 0;
    std::optional<double> last_punch_s_;  // game time of the player's last punch at an object
    float dig_fraction_ = 0;
    double step_acc_ = 0;
    double clock_ = 0;
    double trace_s_ = 0, trace_longest_ = 0, trace_step_ms_ = 0, trace_mesh_ms_ = 0;
    int trace_frames_ = 0;
    std::string chat_line_;
    chat_arrivals chat_seen_;
    std::optional<std::chrono::steady_clock::time_point> failing_since_;  // saves have failed since
    std::string save_notice_;
    notice_trace trace_;
    int view_range_ = 80;
};

}  // namespace wh::window
