#include "app/window/window_app.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/console/console_session.h"
#include "app/console/world_session.h"
#include "app/window/gl_program.h"
#include "app/window/gui_textures.h"
#include "app/window/notices.h"
#include "app/window/play_view.h"
#include "app/window/screen_view.h"
#include "app/window/sound_player.h"
#include "builtin/mainmenu/main_tab.h"
#include "engine/core/quit_signals.h"
#include "engine/storage/paths.h"

namespace wh::window {
namespace {

constexpr int initial_width = 960, initial_height = 540;
// The one line printed when no window opens, with the reason the graphics library gave.
std::string console_hint(const std::string& problem) {
    return "Wildhearth needs a display with OpenGL for its window (" + problem +
           "); run `wildhearth --console` to play through the console.";
}

// The display drivers to try, in order: the one the user chose, or else the desktop's X and
// Wayland displays where they are named. The graphics library is never left to pick on its own,
// since without a display it would draw off screen, where nobody could see or close the game.
std::vector<std::string> display_drivers() {
    auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (named("SDL_VIDEODRIVER")) return {std::getenv("SDL_VIDEODRIVER")};
    std::vector<std::string> drivers;
    if (named("DISPLAY")) drivers.emplace_back("x11");
    if (named("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    return drivers;
}

struct sdl_window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool es = true;
    std::string problem;  // why no driver gave a window, for the console hint

    bool open() {
        for (const std::string& driver : display_drivers()) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 && open_on_driver()) return true;
            problem += (problem.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
            close();
        }
        if (problem.empty()) problem = "no display is named";
        return false;
    }
    // A window with a GL ES 3 context, or else a desktop GL 3.3 one.
    bool open_on_driver() {
        const std::pair<int, int> tries[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3}, {SDL_GL_CONTEXT_PROFILE_CORE, 3}};
        for (auto [profile, major] : tries) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile == SDL_GL_CONTEXT_PROFILE_ES ? 0 : 3);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            // The window was made for the first profile's GL library; make it again for the next.
            if (window) SDL_DestroyWindow(window);
            window = SDL_CreateWindow("Wildhearth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initial_width,
                                      initial_height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
            if (!window) continue;
            gl = SDL_GL_CreateContext(window);
            if (gl) {
                es = profile == SDL_GL_CONTEXT_PROFILE_ES;
                return true;
            }
        }
        return false;
    }
    void close() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        gl = nullptr;
        window = nullptr;
        SDL_Quit();
    }
    ~sdl_window() { close(); }
};

constexpr const char* starting_caption = "Starting the world...";

void begin_frame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

// A frame that shows only the progress bar, on the screen at once, for the work that follows.
void present_progress(SDL_Window* window, int w, int h, float fraction, world_start& start) {
    begin_frame();
    draw_progress(w, h, starting_caption, fraction);
    ImGui::Render();
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
    ++start.frames_shown;
}

// Low on the menu, under its buttons and over the version line.
void draw_menu_notice(int w, int h, const std::string& text, notice_trace& trace) {
    if (text.empty()) {
        trace.cleared();
        return;
    }
    const float ui = gui_scale(float(h)), px = ImGui::GetIO().Fonts->Fonts[0]->FontSize * ui;
    draw_notice(ImGui::GetForegroundDrawList(), float(w) / 2, float(h) * 0.875f, float(w) * 0.8f, px, text);
    trace.shown(text);
}

}  // namespace

int run_window(const app::launch_options& opts) {
    const std::filesystem::path& source_dir = opts.source_dir;
    sdl_window win;
    if (!win.open()) {
        std::fprintf(stderr, "%s\n", console_hint(win.problem).c_str());
        return 2;
    }
    SDL_GL_SetSwapInterval(1);
    set_shader_header(win.es);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    style_gui();
    ImGui_ImplSDL2_InitForOpenGL(win.window, win.gl);
    ImGui_ImplOpenGL3_Init(win.es ? "#version 300 es" : "#version 330 core");

    {
        std::string problem;
        std::optional<engine::paths> paths = app::open_home(opts, problem);
        if (!paths) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return 2;
        }
        app::launch_options window_opts = opts;
        window_opts.window = true;
        // Made before the session, whose menu plays through it.
        sound_player sounds(source_dir / "assets");
        app::console_session session(window_opts, *paths);
        hear_menu(session.menu(), sounds);
        session.show_main_page();
        assets::image_maker maker(source_dir / "assets");
        assets::model_maker models(source_dir / "assets");
        gui_textures textures(maker);
        screen_view menu_view(textures);
        std::unique_ptr<play_view> play;
        world_start start;
        // Why the last world did not start, or what leaving it lost: shown on the menu until
        // the next button is pressed.
        std::string menu_notice;
        notice_trace trace;

        bool running = true;
        auto last = std::chrono::steady_clock::now();
        while (running) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                ImGui_ImplSDL2_ProcessEvent(&ev);
                if (ev.type == SDL_QUIT) running = false;
                if (play) play->handle_event(ev);
            }
            auto now = std::chrono::steady_clock::now();
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(win.window, &w, &h);

            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            // The pointer where the window's own events put it: the desktop-wide position that
            // the GUI library asks for lags behind a pointer that another program moved.
            if (int x = 0, y = 0; SDL_GetMouseFocus() == win.window && !SDL_GetRelativeMouseMode()) {
                SDL_GetMouseState(&x, &y);
                ImGui::GetIO().MousePos = {float(x), float(y)};
            }
            ImGui::NewFrame();
            glViewport(0, 0, w, h);

            // A signal (SIGINT, SIGTERM) saves the world and closes the window like its own button,
            // also while the game is paused and no step runs to take the signal; at the menu there
            // is no world to save.
            if (engine::quit_signal_received()) running = false;
            if (session.in_world() && session.world().server().quit_requested()) running = false;
            if (session.in_world()) {
                if (!play) {
                    // Making the world's view holds the window too: the bar stays on the screen.
                    play = std::make_unique<play_view>(session, win.window, maker, models, textures, sounds, start);
                }
                play->frame(dt, w, h);
                if (play->wants_menu()) {
                    const int unsaved_minutes = play->unsaved_minutes();
                    play.reset();
                    const std::string left = session.world().name();
                    if (!session.leave_world()) menu_notice = unsaved_leave_notice(left, unsaved_minutes);
                    session.show_main_page();
                    menu_view.reset();
                    SDL_SetRelativeMouseMode(SDL_FALSE);
                }
            } else {
                glClearColor(0.16f, 0.12f, 0.10f, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                auto& menu = session.menu();
                if (menu.shown_screen()) {
                    screen_backend none{.item_image = [](const std::string& n) { return n; },
                                        .stacks = [](const inventory_location&,
                                                     const std::string&) { return std::vector<item_stack>{}; },
                                        .move = [](auto&&...) {}};
                    if (auto r = menu_view.draw(*menu.shown_screen(), float(w), float(h), none, "")) {
                        menu_notice.clear();
                        if (menu.shown_name() != "main") {
                            session.show_main_page();
                        } else if (!r->fields.contains("quit")) {
                            builtin::handle_main_buttons(menu, r->fields);
                            if (menu.start_requested()) {
                                // The world starts behind the progress bar, which is on the
                                // screen before making the world holds the window.
                                ImGui::EndFrame();
                                start = world_start{};
                                present_progress(win.window, w, h, 0, start);
                                if (app::reply made = session.start_requested_world(); !made.ok()) {
                                    std::fprintf(stderr, "The world did not start: %s\n", made.error.c_str());
                                    menu_notice = start_failure_line(made.error);
                                }
                                begin_frame();
                                draw_progress(w, h, starting_caption, world_start::world_made);
                                ++start.frames_shown;
                            }
                        }
                    }
                }
                if (!session.in_world()) draw_menu_notice(w, h, menu_notice, trace);
            }
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            SDL_GL_SwapWindow(win.window);
        }
        play.reset();
        if (session.in_world()) session.leave_world();  // closing the window saves
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return 0;
}

}  // namespace wh::window
