#include "app/window/window_app.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/console/console_session.h"
#include "app/console/world_session.h"
#include "app/window/gl_program.h"
#include "app/window/gui_textures.h"
#include "app/window/play_view.h"
#include "app/window/screen_view.h"
#include "app/window/sound_player.h"
#include "builtin/mainmenu/main_tab.h"
#include "engine/core/quit_signals.h"
#include "engine/storage/paths.h"

namespace wh::window {
namespace {

constexpr int initial_width = 960, initial_height = 540;
const char* const console_hint =
    "Wildhearth needs a display with OpenGL for its window; run `wildhearth --console` to play through the console.";

struct sdl_window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool es = true;

    bool open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        const std::pair<int, int> tries[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3}, {SDL_GL_CONTEXT_PROFILE_CORE, 3}};
        for (auto [profile, major] : tries) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile == SDL_GL_CONTEXT_PROFILE_ES ? 0 : 3);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            if (!window)
                window = SDL_CreateWindow("Wildhearth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initial_width,
                                          initial_height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
            if (!window) return false;
            gl = SDL_GL_CreateContext(window);
            if (gl) {
                es = profile == SDL_GL_CONTEXT_PROFILE_ES;
                return true;
            }
        }
        return false;
    }
    ~sdl_window() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

}  // namespace

int run_window(const app::launch_options& opts) {
    const std::filesystem::path& source_dir = opts.source_dir;
    sdl_window win;
    if (!win.open()) {
        std::fprintf(stderr, "%s\n", console_hint);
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
        app::console_session session(window_opts, *paths);
        session.show_main_page();
        assets::image_maker maker(source_dir / "assets");
        assets::model_maker models(source_dir / "assets");
        sound_player sounds(source_dir / "assets");
        gui_textures textures(maker);
        screen_view menu_view(textures);
        std::unique_ptr<play_view> play;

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

            // A signal (SIGINT, SIGTERM) saves the world and closes the window like its own button.
            if (session.in_world() && session.world().server().quit_requested()) running = false;
            // At the menu there is no world to save: a signal only closes the window.
            if (!session.in_world() && engine::quit_signal_received()) running = false;
            if (session.in_world()) {
                if (!play) play = std::make_unique<play_view>(session, win.window, maker, models, textures, sounds);
                play->frame(dt, w, h);
                if (play->wants_menu()) {
                    play.reset();
                    session.leave_world();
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
                        if (menu.shown_name() != "main") {
                            session.show_main_page();
                        } else if (!r->fields.contains("quit")) {
                            builtin::handle_main_buttons(menu, r->fields);
                            // A world starts behind a progress bar.
                            ImGui::Render();
                            glClear(GL_COLOR_BUFFER_BIT);
                            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
                            SDL_GL_SwapWindow(win.window);
                            ImGui_ImplOpenGL3_NewFrame();
                            ImGui_ImplSDL2_NewFrame();
                            ImGui::NewFrame();
                            draw_progress(w, h, "Starting the world...");
                            session.start_requested_world();
                        }
                    }
                }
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
