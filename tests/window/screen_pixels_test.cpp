// Screens drawn in a real GL window and read back: what a player would see of the elements
// that are more than a rectangle. The runner gives the test a display (tests/CMakeLists.txt).
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/window/gl_program.h"
#include "app/window/gui_textures.h"
#include "app/window/screen_view.h"
#include "assets/images/image_maker.h"
#include "assets/models/model_maker.h"
#include "support/test_support.h"

namespace wh::window {
namespace {

constexpr int width = 480, height = 270;

struct rgb {
    int r, g, b;
};

class ScreenPixels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("screen test", 0, 0, width, height, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        gl_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(gl_, nullptr) << SDL_GetError();
        set_shader_header(true);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
        ImGui_ImplOpenGL3_Init("#version 300 es");
        images_ = std::make_unique<assets::image_maker>(test::source_dir() / "assets");
        models_ = std::make_unique<assets::model_maker>(test::source_dir() / "assets");
        textures_ = std::make_unique<gui_textures>(*images_);
        view_ = std::make_unique<screen_view>(*textures_, models_.get());
    }
    void TearDown() override {
        view_.reset();
        textures_.reset();
        if (ImGui::GetCurrentContext()) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (gl_) SDL_GL_DeleteContext(gl_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // One frame of the screen over black, with the pointer where it is given; what it sent.
    std::optional<screen_result> frame(const screen& s, ImVec2 pointer = {-1, -1}, bool pressed = false) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {float(width), float(height)};
        io.MousePos = pointer;
        io.MouseDown[0] = pressed;
        ImGui::NewFrame();
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        auto sent = view_->draw(s, float(width), float(height), screen_backend{}, "");
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        return sent;
    }
    // Draws the screen for a few frames and keeps the last one, top row first.
    void show(const screen& s) {
        for (int i = 0; i < 3; ++i) frame(s);
        pixels_.assign(std::size_t(width * height * 4), 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    rgb at(int x, int y) const {
        const std::size_t i = std::size_t(((height - 1 - y) * width + x) * 4);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // How many pixels of the box pass the test.
    template <class F>
    int count(int x0, int y0, int x1, int y1, F f) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += f(at(x, y));
        return n;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    std::unique_ptr<assets::image_maker> images_;
    std::unique_ptr<assets::model_maker> models_;
    std::unique_ptr<gui_textures> textures_;
    std::unique_ptr<screen_view> view_;
    std::vector<std::uint8_t> pixels_;
};

// A screen on black, so that what is drawn stands out.
screen black_screen() {
    screen s;
    s.size = {9, 4.5};
    s.add(ui::background_color{.color = 0xFF000000, .fullscreen = true});
    return s;
}
bool lit(rgb c) { return c.r + c.g + c.b > 60; }

TEST_F(ScreenPixels, AModelIsABodyNotAFlatPicture) {
    screen s = black_screen();
    // A plain white texture: drawn flat, it would fill its square.
    s.add(ui::model{.pos = {0, 0},
                    .size = {4, 4},
                    .mesh = "mobs_cow.b3d",
                    .textures = {"tintwheel_white_square.png"},
                    .rotation = {0, 90},
                    .mouse_control = false});
    show(s);
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (lit(at(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    ASSERT_GT(y1 - y0, 40) << "nothing drawn";
    // Seen from the side, a four-legged body fills much less than the box around it: the
    // gaps between its legs and under its head stay dark.
    const int area = (x1 - x0 + 1) * (y1 - y0 + 1);
    const int body = count(x0, y0, x1 + 1, y1 + 1, lit);
    EXPECT_LT(body, area * 8 / 10);
    EXPECT_GT(body, area / 4);
}

TEST_F(ScreenPixels, RichTextDrawsItsColours) {
    screen s = black_screen();
    s.add(ui::rich_text{.pos = {0, 0},
                        .size = {8, 2},
                        .text = "<global size=20><style color=#ff0000>Red</style> <style color=#00ff00>green</style>"
                                "\n<b>broken <tag and \\<not a tag>"});
    show(s);
    auto red = [](rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto green = [](rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; };
    EXPECT_GT(count(0, 0, width, height, red), 20);
    EXPECT_GT(count(0, 0, width, height, green), 20);
    // The second line is drawn too, in the usual white.
    auto white = [](rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(count(0, 0, width, height, white), 20);
}

TEST_F(ScreenPixels, AFieldLongerThanItsRoomIsSentWhole) {
    screen s = black_screen();
    s.add(ui::button{.pos = {0, 0}, .size = {9, 3}, .name = "go", .text = "Go"});
    const std::string long_text(3000, 'x');
    s.add(ui::field{.pos = {0, 3.5}, .size = {4, 0.8}, .name = "words", .text = long_text});
    // A click on the button, which covers the middle of the window.
    const ImVec2 middle{width / 2.0f, height / 2.0f};
    frame(s, middle);
    frame(s, middle, true);
    const auto sent = frame(s, middle);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->fields.contains("go"));
    EXPECT_EQ(sent->fields.at("words"), long_text);
}

}  // namespace
}  // namespace wh::window
